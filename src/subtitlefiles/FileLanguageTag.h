#pragma once

#include <string>
#include <string_view>

namespace lorvent {

// The language part of a subtitle's file name, such as "en" in Movie.en.srt: the ISO 639-1
// two-letter code of the language, the one form every media player reads, or, for a
// language without one, its three-letter code in lower case. `languageCode` is a
// three-letter code of the language dialog (either ISO 639-2 form, any case).
std::string FileLanguageTag(std::string_view languageCode);

} // namespace lorvent
