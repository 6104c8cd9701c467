#pragma once

#include "sources/SubtitleFileRules.h"

#include <string_view>

namespace lorvent {

// `bytes` as UTF-8: a byte-order mark decides (UTF-8, UTF-16 or UTF-32, the mark then
// dropped from a text that is converted); else text that is valid UTF-8 stays as it is;
// else the usual code pages of the language (`languageCode`, a three-letter code of the
// language dialog): the first that reads it, or for a language whose pages read some bytes
// as other letters (windows-1250 and ISO-8859-2), the one that reads the most letters of the
// language, the first on a tie; else the encoding the detector names. A decoding that
// yields a C1 control character or a replacement character is refused and the next one
// tried. Line endings and everything else of the text stay as they were.
Utf8Text ConvertToUtf8(std::string_view bytes, std::string_view languageCode);

} // namespace lorvent
