#pragma once

#include <string_view>
#include <vector>

namespace lorvent {

// The code pages subtitles in a language were usually written in on Windows, most likely
// first, by their names as ICU knows them; empty for a language without a usual one.
// `languageCode` is a three-letter code of the language dialog, in any case.
std::vector<std::string_view> UsualCodePages(std::string_view languageCode);

} // namespace lorvent
