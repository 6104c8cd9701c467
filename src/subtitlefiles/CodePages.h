#pragma once

#include <string_view>
#include <vector>

namespace lorvent {

// The code pages subtitles in a language were usually written in on Windows, most likely
// first, by their names as ICU knows them; empty for a language without a usual one.
// `languageCode` is a three-letter code of the language dialog, in any case.
std::vector<std::string_view> UsualCodePages(std::string_view languageCode);

// The letters beyond ASCII the language writes, in UTF-8, both cases, for a language whose
// usual code pages read some bytes as other characters: of those pages, the one that reads
// the most of these letters in a text is the text's. Empty for any other language.
std::string_view LanguageLetters(std::string_view languageCode);

} // namespace lorvent
