#pragma once

#include <filesystem>
#include <string>

namespace lorvent::test {

// What a plain query of a history file answers: the first value of its first row, "NULL" for
// none, "(no row)" when there is no row.
std::string QueryHistory(const std::filesystem::path& database, const char* sql);

} // namespace lorvent::test
