// The saved game: int and string values by key, served from memory and kept in SQLite.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qf {

class SqliteDatabase;
class SqliteStatement;

// The store cannot be opened or written (directory unusable, disk full, file in use ...).
struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Main thread only. Writes land in memory at once and reach the backend at commit();
// destroying the store without commit() drops them, exactly like a crash would.
class PreferenceStore {
public:
    // The save file's name inside a save directory.
    static constexpr const char* saveFileName = "preferences.sqlite3";

    // A private in-memory database; reopen() keeps what was committed.
    static std::unique_ptr<PreferenceStore> openMemory();
    // Creates missing directories. A file that is not a valid store is moved aside as
    // "<file>.broken-<its mtime, UTC>" and a new store is started; that is reported as one
    // line ending in '\n' appended to *log. Throws StoreError when the file or directory
    // cannot be used; nothing is moved or changed then.
    static std::unique_ptr<PreferenceStore> openFile(const std::filesystem::path& file,
                                                     std::string* log = nullptr);
    // QUILLFERN_SAVE_DIR when set, else $XDG_DATA_HOME/quillfern, else ~/.local/share/quillfern.
    static std::filesystem::path defaultSaveDir();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key, std::string_view def = "") const;
    void setString(std::string_view key, std::string_view value);
    // Either slot holds the key.
    bool hasKey(std::string_view key) const;

    // Writes everything set since the last commit in one transaction. On failure throws
    // StoreError; the stored data stays as it was and the writes stay pending for the next try.
    void commit();
    // A restart: pending writes are dropped and memory is reloaded from what was committed.
    void reopen();

    size_t pendingWrites() const { return pendingInts_.size() + pendingStrings_.size(); }
    const std::filesystem::path& file() const { return file_; }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    using Table = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    struct Statements;

    PreferenceStore(std::filesystem::path file, std::unique_ptr<SqliteDatabase> db);
    void load();
    void connect();
    void writePending();

    std::filesystem::path file_; // empty for the in-memory store
    std::unique_ptr<SqliteDatabase> db_; // null after a failed commit until the next one reconnects
    std::unique_ptr<Statements> statements_;
    Table<int> ints_;
    Table<std::string> strings_;
    Table<int> pendingInts_;
    Table<std::string> pendingStrings_;
};

} // namespace qf
