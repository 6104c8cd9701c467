#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lorvent::test {

// OpenSubtitles answers in the shapes the service sends.

// A struct member whose value is a string.
std::string Member(const std::string& name, const std::string& value);
// A LogIn answer: token, status, seconds.
std::string LoginAnswer(const std::string& token, const std::string& status);
// A search answer: status, the result list (`resultListValue`, such as an <array> or
// <boolean>0</boolean>), seconds.
std::string SearchAnswer(const std::string& status, const std::string& resultListValue);
// A result list of structs, each with the given string members among a few others.
using ResultMembers = std::vector<std::pair<std::string, std::string>>;
std::string ResultList(const std::vector<ResultMembers>& results);

} // namespace lorvent::test
