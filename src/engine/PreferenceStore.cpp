/*
 * Keeps int and string preferences in memory and saves them to an SQLite file. Opening checks the
 * file, moves an invalid one aside and loads the rows into two maps, which answer every get. A set
 * changes the map at once and also notes the value as pending; commit writes the pending values in
 * one transaction. If that fails, a file store drops its connection but keeps the pending values,
 * and the next commit connects again. reopen discards them and reloads what was saved.
 */
#include "engine/PreferenceStore.h"

#include "engine/SqliteDatabase.h"

#include <sqlite3.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

namespace qf {

namespace fs = std::filesystem;

namespace {

// Marks our files in the SQLite header, so a foreign database is never taken for a save.
constexpr int64_t applicationId = 0x51464E31; // "QFN1"
// Stored as the file's user_version. openStoreFile compares it, so a change of layout needs a new
// number and a way to handle files with the old one.
constexpr int64_t formatVersion = 1;

// The file holds something that is not a usable save of ours.
struct InvalidStore : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// Keeps a reason on one log line, however many lines SQLite's check reported.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

// Only these codes condemn the content of the file and let openFile move it aside. A full disk, a
// lock or missing permission says nothing against the save, so those end as StoreError and leave
// it in place.
bool meansInvalid(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT; }

std::string describe(const SqliteError& e) {
    switch (e.code) {
    case SQLITE_FULL: return std::string("the disk is full (") + e.what() + ")";
    case SQLITE_READONLY: return std::string("it is read-only (") + e.what() + ")";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "it is in use by another running copy of the game";
    case SQLITE_IOERR: return std::string("a disk read or write failed, the disk may be full (") + e.what() + ")";
    case SQLITE_CANTOPEN: return std::string("it cannot be opened (") + e.what() + ")";
    default: return e.what();
    }
}

void createSchema(SqliteDatabase& db) {
    // One transaction covers the marks and the tables, so a crash midway leaves an empty database,
    // which the next opening fills as a new one.
    db.exec("BEGIN");
    db.exec("PRAGMA application_id = " + std::to_string(applicationId));
    db.exec("PRAGMA user_version = " + std::to_string(formatVersion));
    // STRICT keeps text as text: "0063..." stamps must never turn into numbers.
    db.exec("CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL"
            " CHECK (value BETWEEN -2147483648 AND 2147483647)) STRICT, WITHOUT ROWID");
    db.exec("CREATE TABLE strings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT, WITHOUT ROWID");
    db.exec("COMMIT");
}

// Opens and checks a save file; SQLite errors that mean "not a store" become InvalidStore.
std::unique_ptr<SqliteDatabase> openStoreFile(const fs::path& file) {
    // Local owner: when a check below throws, the connection closes before the caller handles the
    // error and possibly renames the file.
    std::unique_ptr<SqliteDatabase> db;
    try {
        db = std::make_unique<SqliteDatabase>(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // SQLite may quietly open a file read-only when it cannot be opened for writing, so
        // success alone does not prove that saving will work.
        if (db->readOnly()) throw StoreError("Saved game " + quoted(file) + " cannot be written: it is read-only");
        // One game per save; exclusive locking also keeps the WAL index in memory, so no -shm file.
        db->exec("PRAGMA locking_mode = EXCLUSIVE");
        int64_t appId = db->queryInt("PRAGMA application_id");
        std::string check = db->queryText("PRAGMA quick_check");
        // quick_check answers with the single row "ok" when it finds nothing; other text describes
        // damage.
        if (check != "ok") throw InvalidStore("damaged: " + check);
        int64_t objects = db->queryInt("SELECT count(*) FROM sqlite_schema");
        int64_t version = db->queryInt("PRAGMA user_version");
        // Neither mark nor objects means a file just created or still empty. The order of the
        // cases matters: a foreign file is ruled out before its version is read as ours, and
        // version 2 against our 1 is a StoreError, so a newer save is refused but not moved.
        // Version 0 under our mark is an unknown layout.
        if (appId == 0 && objects == 0) {
            createSchema(*db);
        } else if (appId != applicationId) {
            throw InvalidStore("not a Quillfern save");
        } else if (version > formatVersion) {
            throw StoreError("Saved game " + quoted(file) + " was written by a newer version of the game");
        } else if (version != formatVersion ||
                   db->queryInt("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"
                                " AND name IN ('ints', 'strings')") != 2) {
            throw InvalidStore("unknown layout");
        }
        // objects was counted before createSchema ran, so a new file skips this scan. In an
        // existing file, tables of the right names need not carry the STRICT and CHECK rules, so
        // the values themselves are tested.
        if (objects != 0 &&
            db->queryInt("SELECT (SELECT count(*) FROM ints WHERE typeof(key) != 'text' OR typeof(value) != 'integer'"
                         " OR value NOT BETWEEN -2147483648 AND 2147483647)"
                         " + (SELECT count(*) FROM strings WHERE typeof(key) != 'text' OR typeof(value) != 'text')") != 0)
            throw InvalidStore("values of the wrong kind or out of range");
        // Nothing of an existing file is written before this point, so a refused file stays as it was.
        if (db->queryText("PRAGMA journal_mode = WAL") != "wal")
            throw StoreError("Saved game " + quoted(file) + " cannot be switched to WAL mode");
        // A process crash keeps every commit; a power cut may lose the last few but not corrupt.
        db->exec("PRAGMA synchronous = NORMAL");
        // Takes the lock now, so a second copy of the game fails here and not at its first save.
        db->exec("BEGIN EXCLUSIVE");
        db->exec("COMMIT");
    } catch (const SqliteError& e) {
        if (meansInvalid(e.code)) throw InvalidStore(e.what());
        throw StoreError("Saved game " + quoted(file) + " cannot be used: " + describe(e));
    }
    return db;
}

// "<file>.broken-<mtime as YYYYMMDD-HHMMSS UTC>", with "-2", "-3" ... when taken.
fs::path asideName(const fs::path& file) {
    struct stat st {};
    // When stat fails the time is 0, and the name ends in .broken-19700101-000000.
    std::time_t mtime = ::stat(file.c_str(), &st) == 0 ? st.st_mtime : 0;
    std::tm parts {};
    gmtime_r(&mtime, &parts);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &parts);
    fs::path base = file;
    base += std::string(".broken-") + date;
    fs::path name = base;
    std::error_code ec;
    // The -wal name must be free as well, because moveAside puts the old journal there. The first
    // retry appends "-2".
    for (int n = 2; fs::exists(name, ec) || fs::exists(name.string() + "-wal", ec); ++n) {
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

fs::path moveAside(const fs::path& file) {
    fs::path aside = asideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        throw StoreError("Saved game " + quoted(file) + " is damaged and could not be moved aside: " + ec.message());
    // Journals belong to the file they were written for.
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path side = file.string() + suffix;
        // SQLite finds a journal by the database name plus suffix. Renaming both alike keeps the
        // old pair readable, and the new save does not pick up a stale journal.
        if (fs::exists(side, ec)) fs::rename(side, aside.string() + suffix, ec);
    }
    // The -shm file is only an index of the WAL that SQLite can rebuild, so it is not kept.
    fs::remove(file.string() + "-shm", ec);
    return aside;
}

} // namespace

// Statements prepared once per connection and reused by each commit. They must be destroyed before
// the database they were prepared on.
struct PreferenceStore::Statements {
    explicit Statements(SqliteDatabase& db)
        : begin(db.prepare("BEGIN IMMEDIATE")),
          commit(db.prepare("COMMIT")),
          putInt(db.prepare("INSERT OR REPLACE INTO ints (key, value) VALUES (?1, ?2)")),
          putString(db.prepare("INSERT OR REPLACE INTO strings (key, value) VALUES (?1, ?2)")) {}
    SqliteStatement begin, commit, putInt, putString;
};

// Only takes ownership. The factories call load() afterwards, which fills the maps and prepares
// the statements that writePending relies on.
PreferenceStore::PreferenceStore(fs::path file, std::unique_ptr<SqliteDatabase> db)
    : file_(std::move(file)), db_(std::move(db)) {}

PreferenceStore::~PreferenceStore() {
    // Statements before the connection they belong to.
    statements_.reset();
    db_.reset();
}

std::unique_ptr<PreferenceStore> PreferenceStore::openMemory() {
    auto db = std::make_unique<SqliteDatabase>(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    createSchema(*db);
    // The empty path marks a memory store. commit checks it before dropping a connection, since
    // closing this one would lose the whole database.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore({}, std::move(db)));
    store->load();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::openFile(const fs::path& file, std::string* log) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) throw StoreError("Save directory " + quoted(file.parent_path()) + " cannot be created: " + ec.message());
    }
    // A missing file passes, as opening creates it; a directory or device under that name is
    // refused before SQLite touches it.
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec))
        throw StoreError("Saved game " + quoted(file) + " is not a regular file");

    std::unique_ptr<PreferenceStore> store;
    try {
        store.reset(new PreferenceStore(file, openStoreFile(file)));
        store->load();
        return store;
    } catch (const InvalidStore& e) {
        // Needed when load() threw, because store then already owns the open connection.
        store.reset(); // closes the file before it moves
        fs::path aside = moveAside(file);
        if (log)
            *log += "Saved game " + quoted(file) + " was not a valid store (" + oneLine(e.what()) + "); moved it to " +
                    quoted(aside) + " and started a new game\n";
    }
    // Second and last attempt, now on a fresh file. Another InvalidStore becomes a StoreError, so
    // files are not moved aside in a loop.
    try {
        store.reset(new PreferenceStore(file, openStoreFile(file)));
        store->load();
    } catch (const InvalidStore& e) {
        throw StoreError("Saved game " + quoted(file) + " cannot be created: " + e.what());
    }
    return store;
}

fs::path PreferenceStore::defaultSaveDir() {
    // Turns an unset variable into an empty string, so unset and empty are treated alike below.
    auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // Used exactly as given, with no "quillfern" folder added, and it wins over the other sources.
    if (std::string dir = env("QUILLFERN_SAVE_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is invalid and is ignored.
    if (fs::path data = env("XDG_DATA_HOME"); data.is_absolute()) return data / "quillfern";
    fs::path home = env("HOME");
    if (home.empty()) {
        // Holds the strings that entry points to. home copies the directory before the buffer goes
        // out of scope.
        std::vector<char> buffer(16384);
        passwd entry {};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    if (home.empty()) throw StoreError("No home directory for the saved game; set QUILLFERN_SAVE_DIR");
    return home / ".local" / "share" / "quillfern";
}

// Replaces both maps with the rows on disk and prepares fresh statements. Pending changes are left
// alone, so reopen clears them itself.
void PreferenceStore::load() {
    ints_.clear();
    strings_.clear();
    try {
        SqliteStatement readInts = db_->prepare("SELECT key, value FROM ints");
        while (readInts.step()) {
            int64_t value = readInts.columnInt64(1);
            // Checked as 64 bits before the cast, which would otherwise silently change a value
            // such as 2147483648.
            if (readInts.columnType(1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX)
                throw InvalidStore("an int value is out of range");
            ints_.emplace(readInts.columnText(0), static_cast<int>(value));
        }
        SqliteStatement readStrings = db_->prepare("SELECT key, value FROM strings");
        while (readStrings.step()) strings_.emplace(readStrings.columnText(0), readStrings.columnText(1));
        statements_ = std::make_unique<Statements>(*db_);
    } catch (const SqliteError& e) {
        if (meansInvalid(e.code)) throw InvalidStore(e.what());
        throw StoreError("Saved game " + quoted(file_) + " cannot be read: " + describe(e));
    }
}

// Ints and strings are separate sets of keys: a key stored only as a string gives def here, though
// hasKey reports it.
int PreferenceStore::getInt(std::string_view key, int def) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    auto it = ints_.find(key);
    if (it == ints_.end()) it = ints_.emplace(std::string(key), value).first;
    else it->second = value;
    // One entry per key: setting 1 and then 2 before a commit writes only the 2.
    pendingInts_.insert_or_assign(it->first, value);
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string(def) : it->second;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    auto it = strings_.find(key);
    if (it == strings_.end()) it = strings_.emplace(std::string(key), std::string(value)).first;
    else it->second.assign(value);
    // Keeps its own copy of the value, and the disk stays unchanged until commit.
    pendingStrings_.insert_or_assign(it->first, std::string(value));
}

bool PreferenceStore::hasKey(std::string_view key) const { return ints_.contains(key) || strings_.contains(key); }

// Opens the file again after a failed commit dropped the connection. It does not load, so the
// values in memory stay as the game left them, and an invalid file is reported rather than moved
// aside.
void PreferenceStore::connect() {
    try {
        db_ = openStoreFile(file_);
        statements_ = std::make_unique<Statements>(*db_);
    } catch (const InvalidStore& e) {
        db_.reset();
        throw StoreError("Saved game " + quoted(file_) + " cannot be used: " + e.what());
    } catch (const SqliteError& e) {
        // Same order as in the destructor. With db_ empty, the next commit or reopen tries to
        // connect again.
        statements_.reset();
        db_.reset();
        throw StoreError("Saved game " + quoted(file_) + " cannot be used: " + describe(e));
    }
}

// Writes all pending values between BEGIN and COMMIT, so either all of them reach the file or
// none. An SqliteError at any step leaves the transaction to commit(), which undoes it.
void PreferenceStore::writePending() {
    Statements& s = *statements_;
    s.begin.step();
    s.begin.reset();
    for (const auto& [key, value] : pendingInts_) {
        s.putInt.bind(1, key);
        s.putInt.bind(2, static_cast<int64_t>(value));
        s.putInt.step();
        // A stepped statement must be reset before new values can be bound for the next row.
        s.putInt.reset();
    }
    for (const auto& [key, value] : pendingStrings_) {
        s.putString.bind(1, key);
        s.putString.bind(2, value);
        s.putString.step();
        s.putString.reset();
    }
    s.commit.step();
    s.commit.reset();
}

void PreferenceStore::commit() {
    // With nothing pending the disk is not touched, so calling commit often costs little.
    if (pendingInts_.empty() && pendingStrings_.empty()) return;
    if (!db_) connect();
    try {
        writePending();
    } catch (const SqliteError& e) {
        // The throw skipped the resets in writePending. They are done here because a statement
        // left mid-run can get in the way of the rollback, and a memory store uses the same
        // statements again.
        if (statements_) {
            statements_->begin.reset();
            statements_->commit.reset();
            statements_->putInt.reset();
            statements_->putString.reset();
        }
        // SQLite ends the transaction by itself after some errors, such as a full disk, and
        // ROLLBACK would then fail. Its own failure is ignored so that the first error is the one
        // reported.
        if (db_->inTransaction()) {
            try {
                db_->exec("ROLLBACK");
            } catch (const SqliteError&) {
            }
        }
        // After an I/O error the connection may stay unusable; the next commit opens a fresh one.
        if (!file_.empty()) {
            statements_.reset();
            db_.reset();
        }
        throw StoreError("The game could not be saved to " + quoted(file_) + ": " + describe(e));
    }
    // Reached only after a successful write. A failed commit keeps both maps, so the next one
    // retries those values along with any newer ones.
    pendingInts_.clear();
    pendingStrings_.clear();
}

// Returns to the last committed state: unsaved changes are dropped first, then the maps are read
// again from the database.
void PreferenceStore::reopen() {
    pendingInts_.clear();
    pendingStrings_.clear();
    if (!db_) connect();
    try {
        load();
    } catch (const InvalidStore& e) {
        throw StoreError("Saved game " + quoted(file_) + " cannot be read: " + e.what());
    }
}

} // namespace qf
