/*
 * Compares, lowers and trims text by ASCII rules alone, with Lower as the one definition of letter
 * case behind the three case functions.
 */
#include "AsciiText.h"

#include <algorithm>

namespace lorvent {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

} // namespace

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different lengths unequal without reading past the shorter
    // one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimmedAsciiSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    // The second search cannot fail, as a non-space character was found. For "  ab " first is 2
    // and the last is 3, so the length is 2.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace lorvent
