// Saved-game store: key and value fidelity, restarts, crashes and damaged or unusable files.
#include "engine/PreferenceStore.h"
#include "engine/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

namespace qf {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string readFile(const fs::path& p) {
    // A file that cannot be opened yields an empty string, not an error. Comparisons with
    // non-empty expected bytes therefore also prove that the file exists.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Byte comparison that does not print megabytes on failure.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    // Used instead of EXPECT_EQ on strings that can be hundreds of kilobytes long. The message
    // gives just the sizes, so contents of equal length that differ show the same number twice.
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "contents differ (" << actual.size() << " bytes, expected "
                                         << expected.size() << ")";
}

void writeFile(const fs::path& p, const std::string& bytes) {
    // The stream is flushed and closed when the function returns. That lets setMtime run right
    // afterwards without a late write changing the time again.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// 2024-01-31 09:30:00 UTC: broken files are named after their own date.
constexpr std::time_t fixedMtime = 1706693400;
// This is fixedMtime written out in UTC, so the two constants have to change together.
const char* const fixedAsideSuffix = ".broken-20240131-093000";

void setMtime(const fs::path& p, std::time_t t) {
    // The two entries are access time and modification time, each as seconds and nanoseconds. The
    // assertion returns from this helper alone; the calling test goes on but is marked as failed.
    timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

// Exits the forked child with a message when a check fails there.
void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "child check failed: %s\n", what);
        // _Exit ends the child without running destructors or exit handlers, which belong to the
        // parent test process. Exit code 1 makes an expectation of code 0 fail in the parent.
        std::_Exit(1);
    }
}

// Gives each test a directory of its own and a save path in it. The file itself is not created, so
// a test decides whether it starts from nothing, from a real save or from damaged bytes.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised suite and test names contain slashes, which would otherwise turn the one
        // directory name into nested directories.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / ("qf-prefs-" + std::to_string(getpid()) + "-" + name);
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / PreferenceStore::saveFileName;
    }
    void TearDown() override {
        std::error_code ec;
        // A test can end with the directory read-only, which would block the removal. The
        // error_code overloads keep a cleanup problem from throwing out of TearDown.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // Everything in dir except the save itself.
    std::vector<std::string> othersInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to make exact list
        // comparisons possible. An open store's "-wal" file would be listed too, which is why
        // callers look after the store is closed.
        std::sort(names.begin(), names.end());
        return names;
    }
    void writeCommitted(std::initializer_list<std::pair<const char*, int>> values) {
        // The store is local and closes when the function returns. Callers rely on that, because
        // they read the file's bytes or open it again straight away.
        auto store = PreferenceStore::openFile(file);
        for (const auto& [key, value] : values) store->setInt(key, value);
        store->commit();
    }

    fs::path dir;
    fs::path file;
};

// ---- semantics shared by both backends ----

enum class Backend { Memory, File };

class PreferenceStoreBackendTest : public TempDirTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        // The base has to run first, since it sets the path that open uses for the file backend.
        TempDirTest::SetUp();
        open();
    }
    void open() { store = GetParam() == Backend::Memory ? PreferenceStore::openMemory() : PreferenceStore::openFile(file); }
    // What the next run of the game sees.
    void restart() {
        if (GetParam() == Backend::Memory) {
            // The memory backend keeps its data in the object itself, so the restart happens in
            // place; destroying the store would lose the committed values too.
            store->reopen();
        } else {
            // The old store must be closed before the new one is opened. Plain assignment would
            // call openFile while the old store still holds the file, and that second open is
            // refused.
            store.reset();
            open();
        }
    }

    std::unique_ptr<PreferenceStore> store;
};

INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreBackendTest, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "File"; });

TEST_P(PreferenceStoreBackendTest, AbsentKeysReadTheirDefaultWithoutCreatingTheKey) {
    // The reads come before the hasKey checks on purpose: a store that saved the default while
    // reading would be caught by them.
    EXPECT_EQ(store->getInt("TotalCoins"), 0);
    EXPECT_EQ(store->getInt("TotalCoins", 250), 250);
    EXPECT_EQ(store->getString("SelectedEventName"), "");
    EXPECT_EQ(store->getString("SelectedEventName", "EVENT_1"), "EVENT_1");
    EXPECT_FALSE(store->hasKey("TotalCoins"));
    EXPECT_FALSE(store->hasKey("SelectedEventName"));
}

TEST_P(PreferenceStoreBackendTest, IntAndStringOfOneKeyAreSeparateSlots) {
    store->setInt("Slot", 7);
    // hasKey is true as soon as one of the two slots is filled. Reading the empty slot still gives
    // the caller's default.
    EXPECT_TRUE(store->hasKey("Slot"));
    EXPECT_EQ(store->getString("Slot", "none"), "none");
    store->setString("Slot", "seven");
    store->commit();
    restart();
    EXPECT_EQ(store->getInt("Slot"), 7);
    EXPECT_EQ(store->getString("Slot"), "seven");
}

TEST_P(PreferenceStoreBackendTest, OddKeysAreExactAndDistinct) {
    // The s suffix builds std::string with the full length, so "nul\0inside" keeps its 10
    // characters where a plain C string would stop after three.
    const std::vector<std::string> keys = {
        ""s, " "s, "  LevelNumber"s, "LevelNumber "s, "LevelNumber"s, "levelnumber"s, "LEVELNUMBER"s,
        "!"s, "/"s, "/DLC/"s, "a/b\\c"s, "Émincé"s, "日本語"s, "🍰 cake"s, "tab\there"s, "new\nline"s,
        "nul\0inside"s, "'; DROP TABLE ints; --"s, "\"quoted\""s, "?1"s, "%_*"s, std::string(5000, 'k'),
    };
    // All keys are written before any is read, and each gets its own number. If case were folded,
    // "levelnumber" (6) would overwrite "LevelNumber" (5), and reading the latter back would show
    // it.
    for (size_t i = 0; i < keys.size(); ++i) {
        store->setInt(keys[i], static_cast<int>(i) + 1);
        store->setString(keys[i], "value of " + keys[i]);
    }
    store->commit();
    restart();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int>(i) + 1);
        EXPECT_EQ(store->getString(keys[i]), "value of " + keys[i]);
    }
    // Near misses that must stay absent: one has two trailing spaces where a stored key has one,
    // the other is the part of a stored key in front of its NUL character.
    EXPECT_FALSE(store->hasKey("LevelNumber  "));
    EXPECT_FALSE(store->hasKey("nul"));
}

TEST_P(PreferenceStoreBackendTest, ValuesSurviveExactly) {
    // Both ends of the int range and their neighbours, so that a sign or width error in storage
    // shows up.
    const std::vector<int> ints = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    // Countdown stamps are decimal strings and must come back as the same text, never as numbers.
    const std::vector<std::string> strings = {
        ""s, " "s, "63871234567890"s, "0063871234567890"s, "1e5"s, " 42 "s, "-0"s, "Table 1"s,
        "Ünïcödé ✓"s, "nul\0inside"s, std::string(1 << 20, 'x') + "end"s,
    };
    for (size_t i = 0; i < ints.size(); ++i) store->setInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < strings.size(); ++i) store->setString("str" + std::to_string(i), strings[i]);
    store->commit();
    restart();
    // The default 12345 is not among the values, so a lost key cannot pass for a stored 0. The
    // default "absent" does the same for the stored empty string.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->getInt("int" + std::to_string(i), 12345), ints[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->getString("str" + std::to_string(i), "absent"), strings[i]) << "string #" << i;
}

TEST_P(PreferenceStoreBackendTest, OnlyCommittedWritesOutliveARestart) {
    store->setInt("LevelNumber", 4);
    store->setString("SelectedSceneName", "Table 1");
    store->commit();

    // The next frame's writes are read back at once but never committed.
    store->setInt("LevelNumber", 5);
    store->setInt("TotalCoins", 90);
    store->setString("SelectedSceneName", "Table 2");
    EXPECT_EQ(store->getInt("LevelNumber"), 5);
    // Three distinct keys were written since the commit. The writes are visible to reads at once
    // but stay pending until the next commit, and the restart discards them.
    EXPECT_EQ(store->pendingWrites(), 3u);
    restart();

    EXPECT_EQ(store->getInt("LevelNumber"), 4);
    EXPECT_FALSE(store->hasKey("TotalCoins"));
    EXPECT_EQ(store->getString("SelectedSceneName"), "Table 1");
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_P(PreferenceStoreBackendTest, LastWriteOfAFrameWins) {
    store->setString("chat", std::string(1000, 'a'));
    store->commit();
    // Two writes to one key within a frame must leave the later value. The 1000-character string
    // is then replaced by a shorter one, of which no old tail may remain.
    store->setInt("coins", 1);
    store->setInt("coins", 2);
    store->setString("chat", "short");
    store->commit();
    restart();
    EXPECT_EQ(store->getInt("coins"), 2);
    EXPECT_EQ(store->getString("chat"), "short");
}

// ---- file backend ----

using PreferenceStoreFileTest = TempDirTest;

TEST_F(PreferenceStoreFileTest, CreatesMissingDirectoriesAndKeepsWal) {
    // Neither "a" nor "b" exists yet, so opening the store has to create the whole chain.
    file = dir / "a" / "b" / "save.db";
    auto store = PreferenceStore::openFile(file);
    store->setInt("x", 1);
    store->commit();
    EXPECT_TRUE(fs::is_regular_file(file));
    // Checked while the store is open, because SQLite normally removes the "-wal" file when the
    // last connection closes.
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
    store.reset();
    // Opened through plain SQLite after the store has closed, to see what the file itself records.
    // WAL mode is stored in the database file, so a new connection reports it.
    SqliteDatabase peek(file.string(), SQLITE_OPEN_READONLY);
    EXPECT_EQ(peek.queryText("PRAGMA journal_mode"), "wal");
    // The same number is written in decimal as 1363562033 in the hand-made databases further down.
    // They have to agree for those files to be taken as saves of this game.
    EXPECT_EQ(peek.queryInt("PRAGMA application_id"), 0x51464E31);
}

TEST_F(PreferenceStoreFileTest, DestroyedWithoutCommitKeepsCommittedValues) {
    auto store = PreferenceStore::openFile(file);
    store->setInt("LevelNumber", 3);
    store->commit();
    store->setInt("LevelNumber", 4);
    store.reset(); // killed between frames
    std::string log;
    // The log string receives a message when opening had to deal with a bad file. It staying empty
    // shows that a sudden end counts as a normal state and not as damage.
    store = PreferenceStore::openFile(file, &log);
    EXPECT_EQ(store->getInt("LevelNumber"), 3);
    EXPECT_EQ(log, "");
}

TEST_F(PreferenceStoreFileTest, ASecondCopyOfTheGameIsRefused) {
    auto first = PreferenceStore::openFile(file);
    first->setInt("x", 1);
    first->commit();
    try {
        // The first store is still alive here. The refusal has to be a StoreError that says the
        // file is in use; the file must not be treated as damaged.
        PreferenceStore::openFile(file);
        FAIL() << "second open succeeded";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
    }
    // The failed attempt must not disturb the first store, which goes on writing. Once it is
    // closed, the file can be opened again.
    first->setInt("x", 2);
    first->commit();
    first.reset();
    EXPECT_EQ(PreferenceStore::openFile(file)->getInt("x"), 2);
}

TEST_F(PreferenceStoreFileTest, DirectoryThatCannotBeCreatedIsAClearError) {
    fs::path blocker = dir / "not-a-dir";
    writeFile(blocker, "plain file");
    try {
        // A regular file stands where a directory is needed, so creating the path fails whatever
        // rights the user has. The file must be left as it was.
        PreferenceStore::openFile(blocker / "saves" / "save.db");
        FAIL() << "open succeeded";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be created"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readFile(blocker), "plain file");
    EXPECT_THROW(PreferenceStore::openFile(dir), StoreError); // a directory where the file should be
}

// A real save with enough rows to span many pages.
std::string sampleStoreBytes(const fs::path& file) {
    {
        // The block closes the store before the bytes are read. With WAL, committed rows can still
        // sit in the "-wal" file until closing folds them into the main file.
        auto store = PreferenceStore::openFile(file);
        // The string values alone come to 2000 times 100 bytes, which is well above the 40000
        // bytes the caller asks for.
        for (int i = 0; i < 2000; ++i) {
            store->setInt("UPGRADE_TABLE_1_STEAK_" + std::to_string(i), i);
            store->setString("user_messages_" + std::to_string(i), std::string(100, 'm'));
        }
        store->commit();
    }
    std::string bytes = readFile(file);
    // Frees the path again: the caller gets the bytes and decides when and in what form to write
    // them back.
    fs::remove(file);
    return bytes;
}

std::string foreignDatabaseBytes(const fs::path& file, const std::string& setup) {
    {
        SqliteDatabase db(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        size_t start = 0;
        while (start < setup.size()) {
            // Statements are split at each semicolon, so setup must not have one inside a quoted
            // value. Without a semicolon find gives npos, substr takes the rest of the text, and
            // start moves to the end, which stops the loop.
            size_t end = setup.find(';', start);
            db.exec(setup.substr(start, end - start));
            start = end == std::string::npos ? setup.size() : end + 1;
        }
    }
    std::string bytes = readFile(file);
    fs::remove(file);
    return bytes;
}

TEST_F(PreferenceStoreFileTest, InvalidFilesAreMovedAsideAndTheGameStartsFresh) {
    std::string real = sampleStoreBytes(file);
    // The cases below cut at 12288 bytes and read from offset 14096 (4096 plus 10000). With a
    // shorter save, substr would throw or a cut would remove nothing.
    ASSERT_GT(real.size(), 40000u);
    std::string garbage;
    // A fixed formula gives the same bytes in each run. Values run from 0 to 250 and repeat after
    // 251 bytes: i = 0 gives 0 and i = 1 gives 138.
    for (int i = 0; i < 10000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The overwritten save keeps its length: 4096 good bytes, 10000 bad ones, then the rest from
    // offset 14096. The last case has the right application id and version, so it is refused for
    // its value alone: 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits.
    const std::vector<Case> cases = {
        {"text", "these are not the saved games you are looking for"},
        {"binary garbage", garbage},
        {"header only", real.substr(0, 100)},
        {"truncated to three pages", real.substr(0, 3 * 4096)},
        {"truncated in the middle", real.substr(0, real.size() / 2 + 123)},
        {"header intact, body overwritten", real.substr(0, 4096) + garbage + real.substr(4096 + garbage.size())},
        {"another program's database", foreignDatabaseBytes(file, "CREATE TABLE notes (t TEXT)")},
        {"int value out of range",
         foreignDatabaseBytes(file, "PRAGMA application_id = 1363562033; PRAGMA user_version = 1;"
                                    "CREATE TABLE ints (key TEXT PRIMARY KEY, value INTEGER);"
                                    "CREATE TABLE strings (key TEXT PRIMARY KEY, value TEXT);"
                                    "INSERT INTO ints VALUES ('coins', 4294967296)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty directory. All share one modification time, so a file moved
        // aside by the previous case would take the expected name and force a numbered one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(file, c.bytes);
        // The time is set after writing, since the write itself would change it, and before
        // opening, since the name of the moved file comes from it.
        setMtime(file, fixedMtime);

        std::string log;
        auto store = PreferenceStore::openFile(file, &log);
        fs::path aside = file.string() + fixedAsideSuffix;
        EXPECT_TRUE(sameBytes(readFile(aside), c.bytes)) << "the damaged file is kept as it was";
        EXPECT_NE(log.find("was not a valid store"), std::string::npos) << log;
        EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
        // The first line break is also the last character, so the message is exactly one line.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line";
        // Several damaged files still contain readable rows of the old save, and the last one
        // holds "coins". None of it may show up in the fresh store.
        EXPECT_FALSE(store->hasKey("UPGRADE_TABLE_1_STEAK_1"));
        EXPECT_FALSE(store->hasKey("coins"));

        // The replacement has to be a full working store: it takes a commit, and the next open
        // finds the value and logs nothing, so the damage is reported once.
        store->setInt("LevelNumber", 1);
        store->commit();
        store.reset();
        log.clear();
        store = PreferenceStore::openFile(file, &log);
        EXPECT_EQ(store->getInt("LevelNumber"), 1);
        EXPECT_EQ(log, "");
    }
}

TEST_F(PreferenceStoreFileTest, EmptyFileIsANewStoreAndNothingIsMoved) {
    // A file of zero bytes holds nothing to rescue, and SQLite itself reads it as an empty
    // database. It is therefore filled in place with no message and no copy.
    writeFile(file, "");
    std::string log;
    PreferenceStore::openFile(file, &log).reset();
    EXPECT_EQ(log, "");
    EXPECT_EQ(othersInDir(), std::vector<std::string>{});
}

TEST_F(PreferenceStoreFileTest, RepeatedDamageGetsNumberedNames) {
    for (const char* bytes : {"first broken file", "second broken file", "third broken file"}) {
        writeFile(file, bytes);
        // The same time in each round gives the same wanted name, so the second and third files
        // have to avoid the ones already there. Numbering begins at "-2"; the first file has no
        // number.
        setMtime(file, fixedMtime);
        PreferenceStore::openFile(file).reset();
        fs::remove(file);
    }
    std::string base = std::string(PreferenceStore::saveFileName) + fixedAsideSuffix;
    EXPECT_EQ(othersInDir(), (std::vector<std::string>{base, base + "-2", base + "-3"}));
    // The contents are checked as well, to show that a later file did not replace an earlier one
    // under its name.
    EXPECT_EQ(readFile(dir / (base + "-3")), "third broken file");
}

TEST_F(PreferenceStoreFileTest, SaveOfANewerVersionIsNeverMovedAside) {
    // The argument is built before writeFile opens the path, which matters because the helper
    // creates and removes a database at that same path. The application id is the game's own and
    // just the version, 2, is too high.
    writeFile(file, foreignDatabaseBytes(file, "PRAGMA application_id = 1363562033; PRAGMA user_version = 2;"
                                               "CREATE TABLE future (x)"));
    std::string before = readFile(file);
    // Moving such a file aside would make a good save seem lost after going back to an older game.
    // Opening fails instead, and the bytes and the directory stay as they were.
    EXPECT_THROW(PreferenceStore::openFile(file), StoreError);
    EXPECT_TRUE(sameBytes(readFile(file), before));
    EXPECT_EQ(othersInDir(), std::vector<std::string>{});
}

TEST_F(PreferenceStoreFileTest, DefaultSaveDirFollowsEnvironment) {
    struct Env {
        const char* name;
        // Empty when the variable was not set at all, which differs from being set to an empty
        // text. The restore at the end needs that difference.
        std::optional<std::string> saved;
    };
    std::vector<Env> envs = {{"QUILLFERN_SAVE_DIR", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
    for (Env& e : envs)
        if (const char* v = std::getenv(e.name)) e.saved = v;

    struct Case {
        const char* saveDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The order of preference, one step per row. The first variable is used as it is, with no
    // subdirectory added. An empty one counts as unset, and a relative XDG_DATA_HOME is passed
    // over in favour of the path under HOME.
    const Case cases[] = {
        {"/saves/here", "/xdg", "/home/p", "/saves/here"},
        {"", "/xdg", "/home/p", "/xdg/quillfern"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quillfern"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/quillfern"},
    };
    for (const Case& c : cases) {
        // The order has to match envs, because the loop pairs the two by index. A null pointer
        // means that the variable is removed.
        const char* values[] = {c.saveDir, c.xdg, c.home};
        for (size_t i = 0; i < envs.size(); ++i) {
            if (values[i]) setenv(envs[i].name, values[i], 1);
            else unsetenv(envs[i].name);
        }
        // EXPECT and not ASSERT: a failed row must not leave the function before the environment
        // is restored below.
        EXPECT_EQ(PreferenceStore::defaultSaveDir(), fs::path(c.expected));
    }
    // The environment belongs to the whole process, so tests that run later would otherwise see
    // the values of the last row.
    for (Env& e : envs) {
        if (e.saved) setenv(e.name, e.saved->c_str(), 1);
        else unsetenv(e.name);
    }
}

// ---- real process faults (run in a forked child) ----

using PreferenceStoreFaultDeathTest = TempDirTest;

// EXPECT_EXIT runs the block in a child process, and SIGKILL gives that child no chance to run
// destructors or close the database. What the parent finds afterwards is just what the commits had
// put into the files.
TEST_F(PreferenceStoreFaultDeathTest, KilledProcessKeepsEveryCommittedFrame) {
    EXPECT_EXIT(
        {
            auto store = PreferenceStore::openFile(file);
            for (int frame = 1; frame <= 50; ++frame) {
                // Both keys change in each frame and are committed together, so the parent can
                // tell that they come from the same frame: frame 50 goes with the stamp
                // 63871234567890 + 50 = 63871234567940.
                store->setInt("frame", frame);
                store->setString("stamp", std::to_string(63871234567890LL + frame));
                store->commit();
            }
            store->setInt("frame", 51);
            store->setInt("lost", 1);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(fs::exists(file.string() + "-wal")) << "the crash left its journal behind";
    std::string log;
    auto store = PreferenceStore::openFile(file, &log);
    EXPECT_EQ(log, "");
    // Frame 51 was set but not committed, so 50 is the last number that may survive, and the key
    // "lost" must not exist.
    EXPECT_EQ(store->getInt("frame"), 50);
    EXPECT_EQ(store->getString("stamp"), "63871234567940");
    EXPECT_FALSE(store->hasKey("lost"));
}

// As root every file is writable, so the child drops to an unprivileged user first.
void becomeNobody() {
    // The group goes first, because after setuid the process no longer has the right to change its
    // group. The test process needs that right to begin with; without it the child ends here with
    // code 1.
    require(setgid(65534) == 0 && setuid(65534) == 0, "drop privileges");
}

TEST_F(PreferenceStoreFaultDeathTest, ReadOnlyDirectoryOrFileIsAClearErrorAndKeepsData) {
    struct Case {
        const char* name;
        fs::perms dirPerms;
        fs::perms filePerms;
    };
    using fs::perms;
    // The save belongs to the parent's user, so the rights for others apply to the child. In the
    // second case the file itself is writable, but the directory does not let SQLite create its
    // "-wal" file beside it. In the third case it is the other way round.
    const Case cases[] = {
        {"read-only directory and file", perms(0755), perms(0644)},
        {"read-only directory, writable file", perms(0755), perms(0666)},
        {"read-only file", perms(0777), perms(0644)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        writeCommitted({{"LevelNumber", 12}, {"TotalCoins", 3400}});
        // Taken after writeCommitted has closed the store, so the bytes include the committed
        // values and can be compared once the child is done.
        std::string before = readFile(file);
        fs::permissions(dir, c.dirPerms);
        fs::permissions(file, c.filePerms);
        EXPECT_EXIT(
            {
                becomeNobody();
                try {
                    // The child must fail while opening and not at a later commit, so that the
                    // player learns of the problem before any progress is made. The message goes
                    // to stderr, where the parent matches it against the pattern.
                    PreferenceStore::openFile(file);
                    require(false, "open should fail");
                } catch (const StoreError& e) {
                    std::fprintf(stderr, "%s\n", e.what());
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "Saved game .* read-only");
        // Makes the directory usable again for the parent's own checks. An unwritable save must
        // not be mistaken for a damaged one, so nothing may have been moved aside.
        fs::permissions(dir, perms(0755));
        EXPECT_TRUE(sameBytes(readFile(file), before));
        EXPECT_EQ(othersInDir(), std::vector<std::string>{});
        auto store = PreferenceStore::openFile(file);
        EXPECT_EQ(store->getInt("LevelNumber"), 12);
        EXPECT_EQ(store->getInt("TotalCoins"), 3400);
    }
}

TEST_F(PreferenceStoreFaultDeathTest, FullDiskFailsTheWholeFrameAndALaterCommitSavesIt) {
    // A value from before the failure, closed and on disk, which must survive the failed frame as
    // well as the later commit.
    writeCommitted({{"LevelNumber", 12}});
    EXPECT_EXIT(
        {
            auto store = PreferenceStore::openFile(file);
            store->setInt("TotalCoins", 500);
            store->setString("user_messages_1", std::string(4 << 20, 'm'));

            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            rlimit small = limit;
            small.rlim_cur = 256 * 1024;
            require(setrlimit(RLIMIT_FSIZE, &small) == 0, "set file size limit");
            try {
                // The frame holds a string of 4 MiB while the child may not write past 262144
                // bytes in a file, so the commit cannot fit. SIGXFSZ is ignored beforehand; by
                // default it would kill the process, whereas now the write returns an error that
                // commit can report.
                store->commit();
                require(false, "commit should fail");
            } catch (const StoreError& e) {
                // The text goes to stderr because the parent compares the child's stderr with the
                // expected pattern.
                std::fprintf(stderr, "%s\n", e.what());
            }
            require(store->getInt("TotalCoins") == 500, "writes stay in memory");
            require(store->pendingWrites() == 2, "writes stay pending");
            {
                // Nothing of the failed frame reached the file.
                auto look = PreferenceStore::openFile(file);
                require(look->getInt("LevelNumber") == 12, "old value kept");
                require(!look->hasKey("TotalCoins") && !look->hasKey("user_messages_1"), "frame left out");
            }
            require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "restore file size limit");
            store->commit();
            require(store->pendingWrites() == 0, "retry commits");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "could not be saved .* disk");
    // The child left through _Exit without closing its store, so these values come from the
    // repeated commit alone. The small value and the 4 MiB string arrive together, as one frame.
    auto store = PreferenceStore::openFile(file);
    EXPECT_EQ(store->getInt("LevelNumber"), 12);
    EXPECT_EQ(store->getInt("TotalCoins"), 500);
    EXPECT_EQ(store->getString("user_messages_1").size(), 4u << 20);
}

} // namespace
} // namespace qf
