/*
 * Wraps SQLite's C interface so that destructors release the handles and a failed open, prepare,
 * bind, step or commit is thrown as SqliteError. A statement is prepared on a connection, gets its
 * parameters bound and is stepped; its columns are read while it stands on a row. Statements and
 * transactions keep a reference to their connection, so it must outlive them.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>
#include <string>

namespace lorvent::history {

bool SqliteError::Damaged() const {
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB;
}

bool SqliteError::Unusable() const {
    return m_code == SQLITE_CANTOPEN || m_code == SQLITE_PERM || m_code == SQLITE_READONLY;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually sets the handle even when opening fails; it then holds the message and
        // still has to be closed. The message is copied first because closing frees it.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(opened);
        sqlite3_close(m_db);
        m_db = nullptr;
        // The low byte is the primary code that Damaged() and Unusable() compare with:
        // SQLITE_CANTOPEN_ISDIR, 526, becomes 14, SQLITE_CANTOPEN.
        throw SqliteError(opened & 0xff, message);
    }
    sqlite3_extended_result_codes(m_db, 0);
}

SqliteConnection::~SqliteConnection() {
    // Every statement must be finalized by now: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_close(m_db);
}

void SqliteConnection::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminating null, which a string_view does not promise.
    const std::string text(sql);
    const int result = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        Fail(result);
}

void SqliteConnection::Fail(int code) const {
    throw SqliteError(code & 0xff, sqlite3_errmsg(m_db));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : m_connection(connection) {
    const int result =
        sqlite3_prepare_v3(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    if (result != SQLITE_OK)
        connection.Fail(result);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (const int result = sqlite3_bind_int64(m_statement, index, value); result != SQLITE_OK)
        m_connection.Fail(result);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go once Bind
    // returns.
    if (const int result = sqlite3_bind_text(m_statement, index, text.data(),
                                             static_cast<int>(text.size()), SQLITE_TRANSIENT);
        result != SQLITE_OK)
        m_connection.Fail(result);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (const int result = sqlite3_bind_double(m_statement, index, value); result != SQLITE_OK)
        m_connection.Fail(result);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (const int result = sqlite3_bind_null(m_statement, index); result != SQLITE_OK)
        m_connection.Fail(result);
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    // Resetting before the throw leaves the statement reusable after a failure as well. The
    // bindings go too, so parameters must be bound again for each run; unbound ones count as NULL.
    Reset();
    if (result != SQLITE_DONE)
        m_connection.Fail(result);
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    // The byte count keeps text with embedded nulls whole. NULL and empty text both come back
    // empty; IsNull tells them apart.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string();
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(m_statement, column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

WriteTransaction::WriteTransaction(SqliteConnection& connection) : m_connection(connection) {
    m_connection.Execute("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    // Calls SQLite directly and ignores the result, because Execute could throw and an exception
    // leaving a destructor ends the program.
    if (m_open)
        sqlite3_exec(m_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::Commit() {
    m_connection.Execute("COMMIT");
    // Reached only when COMMIT succeeded; if it threw, the destructor still rolls back.
    m_open = false;
}

} // namespace lorvent::history
