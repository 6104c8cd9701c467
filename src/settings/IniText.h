#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lorvent {

// Reading and updating one value of a Windows-style ini text ("[Section]" lines, then
// "Key=Value" lines). Section and key names compare without regard to letter case; blanks
// around names and values do not count; a UTF-8 byte order mark and CRLF line ends are
// understood. Updating changes only the line of that key, so comments, other keys and
// other sections stay byte for byte.

// The value of `key` in `section`, or nothing when the section or the key is missing.
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// `text` with `key` in `section` set to `value`: the key's line is replaced, or a new line
// is added after the last entry of the section, or the section is appended.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace lorvent
