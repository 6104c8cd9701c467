#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lorvent::cli {

// `bytes` as a JSON string, quotes included: UTF-8 as it is, the characters JSON requires
// escaped, and each byte that is not part of well-formed UTF-8 as \udcXX (XX its value in
// hexadecimal), as Python escapes such bytes, so that no path is lost.
std::string JsonString(std::string_view bytes);
std::string JsonString(const QString& text);

} // namespace lorvent::cli
