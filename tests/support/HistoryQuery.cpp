/*
 * Lets a test check a history database by running SQL on it and getting one value back as text.
 */
#include "HistoryQuery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace lorvent::test {

std::string QueryHistory(const std::filesystem::path& database, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    // Stays as it is when the callback never runs.
    std::string value = "(no row)";
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
            return 0;
        },
        &value, nullptr);
    sqlite3_close(db);
    return value;
}

} // namespace lorvent::test
