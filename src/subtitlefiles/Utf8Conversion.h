#pragma once

#include <string>
#include <string_view>

namespace lorvent {

// A subtitle's text after the attempt to make it UTF-8.
struct Utf8Text {
    std::string bytes;
    // The encoding it was converted from, such as "windows-1250"; "UTF-8" for text that
    // was UTF-8 already; empty when the encoding could not be told and `bytes` are the
    // bytes as they came.
    std::string from;
};

// `bytes` as UTF-8: a byte-order mark decides (UTF-8, UTF-16 or UTF-32, the mark then
// dropped from a text that is converted); else text that is valid UTF-8 stays as it is;
// else the usual code pages of the language (`languageCode`, a three-letter code of the
// language dialog) are tried in order; else the encoding the detector names. A decoding that
// yields a C1 control character or a replacement character is refused and the next one
// tried. Line endings and everything else of the text stay as they were.
Utf8Text ConvertToUtf8(std::string_view bytes, std::string_view languageCode);

} // namespace lorvent
