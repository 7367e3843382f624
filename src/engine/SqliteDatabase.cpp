/*
 * Wraps SQLite connections and prepared statements in owning objects that turn error codes into
 * SqliteError. A statement is prepared by its constructor, then bound, stepped and read, and can
 * be reset for another run. exec and the query helpers do all of this with a temporary statement.
 */
#include "engine/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace qf {

namespace {

[[noreturn]] void throwFor(sqlite3* db, int rc) {
    // The message is read from the connection at once, as a later call on it may replace the text.
    // The mask keeps the primary code: 266 (SQLITE_IOERR_READ) becomes 10 (SQLITE_IOERR).
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw SqliteError(rc & 0xff, message);
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) throwFor(db, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// The source is left with null handles, and finalizing null does nothing, so the statement is
// finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void SqliteStatement::fail(int rc) const { throwFor(db_, rc); }

void SqliteStatement::bind(int index, std::string_view text) {
    // A view may be empty with a null data pointer; SQLite would bind that as NULL.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive this
    // call.
    int rc = sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc);
}

void SqliteStatement::bind(int index, int64_t value) {
    int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc);
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(rc);
}

void SqliteStatement::reset() {
    // The result is ignored because it only repeats the error of the last step. Resetting keeps
    // bound values, hence the separate clear.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string SqliteStatement::columnText(int column) const {
    // Text is fetched before its size, since fetching may convert the value and change the byte
    // count. NULL gives an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

int64_t SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message, so it is read before
        // closing. The destructor won't run after this throw, so the handle is closed here.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc & 0xff, message);
    }
    sqlite3_extended_result_codes(db_, 0);
}

// close_v2 puts off the real close until remaining statements are finalized, so a prepared
// statement may outlive this object.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

void SqliteDatabase::exec(std::string_view sql) {
    // Through prepare so that text after the first statement is never run by accident.
    SqliteStatement statement(db_, sql);
    while (statement.step()) {
    }
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) { return SqliteStatement(db_, sql); }

std::string SqliteDatabase::queryText(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    return statement.step() ? statement.columnText(0) : std::string();
}

// No row gives 0, the same as a stored 0 or NULL.
int64_t SqliteDatabase::queryInt(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    return statement.step() ? statement.columnInt64(0) : 0;
}

bool SqliteDatabase::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

// Autocommit is off between BEGIN and the matching COMMIT or ROLLBACK.
bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

} // namespace qf
