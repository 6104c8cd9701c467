#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lorvent::history {

// A failure of the database; Code() is SQLite's primary result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    int Code() const { return m_code; }
    // Whether the file is no database, or a damaged one: nothing in it can be trusted.
    bool Damaged() const;
    // Whether the file cannot be opened or written as it is (its permissions, a read-only copy).
    bool Unusable() const;

private:
    int m_code;
};

class SqliteConnection;

// One prepared statement, reset for its next use when a step loop ends.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as SQLite counts them.
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindNull(int index);
    // Runs to the next row; false, with the statement reset, when there is none.
    bool Step();
    // Runs a statement that returns no row, and resets it.
    void Run();
    void Reset();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    double Double(int column) const;
    bool IsNull(int column) const;

private:
    SqliteConnection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

// An open database file. Every call that fails raises SqliteError.
class SqliteConnection {
public:
    // Opens `file` for reading and writing, creating it when missing.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(std::string_view sql);
    // Raises the error `code` names, with the connection's message.
    [[noreturn]] void Fail(int code) const;
    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Runs statements as one transaction that takes the write lock at once (BEGIN IMMEDIATE), so
// that two writers queue on the busy time-out instead of failing on a lock upgrade. Rolled
// back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteConnection& connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& m_connection;
    bool m_open = true;
};

} // namespace lorvent::history
