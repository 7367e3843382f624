// Minimal RAII wrapper over a SQLite connection and its prepared statements.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qf {

// A failed SQLite call; code is the primary result code (SQLITE_FULL, SQLITE_NOTADB ...).
struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are 1-based; text is copied, so the view may die afterwards.
    void bind(int index, std::string_view text);
    void bind(int index, int64_t value);
    // True while a row is ready; false once the statement is done.
    bool step();
    // Makes the statement ready for new bindings.
    void reset();

    std::string columnText(int column) const;
    int64_t columnInt64(int column) const;
    // SQLITE_INTEGER, SQLITE_TEXT ... of the current row.
    int columnType(int column) const;

private:
    [[noreturn]] void fail(int rc) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDatabase {
public:
    // flags are SQLITE_OPEN_* bits; ":memory:" opens a private in-memory database.
    SqliteDatabase(const std::string& path, int flags);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void exec(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    // First column of the first row as text ("" when no row).
    std::string queryText(std::string_view sql);
    int64_t queryInt(std::string_view sql);
    bool readOnly() const;
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

} // namespace qf
