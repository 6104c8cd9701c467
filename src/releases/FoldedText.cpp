/*
 * Folds text so that spellings differing in case, accents or punctuation compare equal.
 * FoldForMatching decodes one code point at a time with NextCodePoint and hands it to
 * AppendFolded, which appends its folded form or nothing. A code point of 0 means there is nothing
 * to fold. Spaces go too, so "Amélie (2001)" becomes "amelie2001".
 */
#include "FoldedText.h"

#include <cstdint>

namespace lorvent::releases {
namespace {

// The base letters of U+00C0 to U+00FF; "" for the two signs among them.
constexpr const char* Latin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// The base letters of U+0100 to U+017F, capital and small alternating; "1" stands for "ij"
// and "2" for "oe".
constexpr std::string_view LatinExtendedALetters = "aaaaaa"
                                                   "cccccccc"
                                                   "dddd"
                                                   "eeeeeeeeee"
                                                   "gggggggg"
                                                   "hhhh"
                                                   "iiiiiiiiii"
                                                   "11"
                                                   "jj"
                                                   "kkk"
                                                   "llllllllll"
                                                   "nnnnnnnnn"
                                                   "oooooo"
                                                   "22"
                                                   "rrrrrr"
                                                   "ssssssss"
                                                   "tttttt"
                                                   "uuuuuuuuuuuu"
                                                   "ww"
                                                   "yyy"
                                                   "zzzzzz"
                                                   "s";
// The table is indexed by code point minus 0x100 without a bounds check, so a letter too few would
// shift the later entries and let the last lookup run past the text.
static_assert(LatinExtendedALetters.size() == 0x80);

// Takes only code points from 0x80 up, since there is no one-byte form here; AppendFolded deals
// with ASCII itself. U+0430 becomes D0 B0.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// The code point that starts at `at`, and moves `at` past it; 0 for bytes that are not
// UTF-8 (skipped one at a time).
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (lead < 0x80)
        return lead;
    // `at` has moved past the lead byte only, so a sequence cut off by the end of the text is
    // retried from its next byte.
    if (more < 0 || at + static_cast<std::size_t>(more) > text.size())
        return 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. For C3 A9 that gives 3, then 3 << 6 | 0x29 = U+00E9.
    auto c = static_cast<char32_t>(lead & (0x3F >> more));
    for (; more > 0; --more) {
        const auto next = static_cast<unsigned char>(text[at]);
        // `at` stays on the byte that broke the sequence, so it is read afresh as a lead: in C3 41
        // the "A" still counts.
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
        ++at;
    }
    return c;
}

// The order of the tests matters: ASCII and the letter tables are dealt with first, so `c < 0xC0`
// further down covers only U+0080 to U+00BF.
void AppendFolded(std::string& out, char32_t c) {
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += static_cast<char>(c);
    } else if (c >= 0xC0 && c <= 0xFF) {
        out += Latin1Letters[c - 0xC0];
    } else if (c >= 0x100 && c <= 0x17F) {
        // U+0152 has index 82, where the table holds "2", and so gives "oe".
        const char letter = LatinExtendedALetters[c - 0x100];
        out += letter == '1' ? "ij" : letter == '2' ? "oe" : std::string(1, letter);
    } else if ((c >= 0x300 && c <= 0x36F) || c < 0xC0 || (c >= 0x2000 && c <= 0x206F)) {
        // Combining accents, Latin-1 signs and general punctuation tell no titles apart.
    } else if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) {
        // Basic Greek and Cyrillic capitals lie 0x20 below their small letters: U+0410 becomes
        // U+0430.
        AppendUtf8(out, c + 0x20);
    } else if (c >= 0x400 && c <= 0x40F) {
        // This Cyrillic block lies 0x50 below its small letters instead: U+0401 becomes U+0451.
        AppendUtf8(out, c + 0x50);
    } else {
        // Other characters are kept unchanged, so a title in a script without case still has
        // something to match.
        AppendUtf8(out, c);
    }
}

} // namespace

std::string FoldForMatching(std::string_view text) {
    std::string folded;
    // NextCodePoint moves `at` by at least one byte even on malformed input, so the loop ends.
    // Text of punctuation alone folds to an empty string.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        if (c != 0)
            AppendFolded(folded, c);
    }
    return folded;
}

} // namespace lorvent::releases
