#pragma once

#include <optional>
#include <string_view>

namespace lorvent {

// The bytes that may start a text in one of the Unicode encodings to tell which it is.
struct ByteOrderMark {
    std::string_view bytes;
    // The encoding as ICU names it: "UTF-8", "UTF-16LE", "UTF-32BE", ...
    const char* encoding;
    // The bytes of one code unit: 1 for UTF-8, 2 for UTF-16, 4 for UTF-32. A text in the wider
    // ones holds zero bytes wherever it holds an ASCII character.
    int unitBytes;
};

// UTF-8's mark, which some editors put before text that is otherwise plain UTF-8.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The mark that starts `bytes`, the longer where two do (UTF-32LE's starts with UTF-16LE's);
// empty when none does.
std::optional<ByteOrderMark> LeadingByteOrderMark(std::string_view bytes);

// `bytes` without the UTF-8 mark that may start them.
std::string_view WithoutUtf8ByteOrderMark(std::string_view bytes);

} // namespace lorvent
