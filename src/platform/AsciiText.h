#pragma once

#include <string>
#include <string_view>

namespace lorvent {

// Letter case of the ASCII letters only, whatever the program's locale: header names, INI
// keys, archive member names and markup tags are matched this way, and a locale's own
// rules (a Turkish dotless i, Latin-1 letters) must not change what matches.

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);
std::string AsciiLowerCase(std::string_view text);

// `text` without the ASCII white space (space, tab, line ends, form feed, vertical tab) at
// either end.
std::string_view TrimmedAsciiSpace(std::string_view text);

} // namespace lorvent
