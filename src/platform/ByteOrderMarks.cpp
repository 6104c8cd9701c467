/*
 * Recognises a Unicode mark by comparing a text's first bytes with a fixed table, and cuts off
 * UTF-8's.
 */
#include "ByteOrderMarks.h"

#include <array>

namespace lorvent {

std::optional<ByteOrderMark> LeadingByteOrderMark(std::string_view bytes) {
    // Longest first.
    static constexpr std::array<ByteOrderMark, 5> Marks{{
        {std::string_view("\xFF\xFE\0\0", 4), "UTF-32LE", 4},
        {std::string_view("\0\0\xFE\xFF", 4), "UTF-32BE", 4},
        {Utf8ByteOrderMark, "UTF-8", 1},
        {"\xFF\xFE", "UTF-16LE", 2},
        {"\xFE\xFF", "UTF-16BE", 2},
    }};
    // The first match wins: FF FE 00 00 gives UTF-32LE because that entry stands before
    // UTF-16LE's, which matches too.
    for (const ByteOrderMark& mark : Marks) {
        if (bytes.starts_with(mark.bytes))
            return mark;
    }
    return std::nullopt;
}

std::string_view WithoutUtf8ByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(Utf8ByteOrderMark))
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    return bytes;
}

} // namespace lorvent
