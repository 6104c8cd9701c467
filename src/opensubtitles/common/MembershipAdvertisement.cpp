#include "MembershipAdvertisement.h"

#include "platform/AsciiText.h"
#include "platform/ByteOrderMarks.h"

#include <algorithm>
#include <array>
#include <string>

namespace lorvent {
namespace {

// Real subtitles of a whole movie are far larger; the advertisement is a few hundred bytes.
constexpr std::size_t AdvertisementBytesBelow = 4096;

// The pieces of the advertisement, in lower case; one of the first two must be there.
constexpr std::string_view Sentence = "become opensubtitles.org vip member";
constexpr std::string_view Link = "osdb.link/vip";
constexpr std::array<std::string_view, 5> Pieces = {Sentence, Link, "to get subtitles", "-&gt;",
                                                    "->"};

// A line that carries no words of the subtitle: a cue number, a cue's times, the header of
// a WebVTT file.
bool IsFrame(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
           line.find("-->") != std::string_view::npos || line.starts_with("webvtt");
}

// The line without markup: HTML-like tags, and the braces of SSA overrides and of MicroDVD
// frames; "|" breaks a MicroDVD line.
std::string WithoutMarkup(std::string_view line) {
    std::string text;
    char closing = 0;
    for (const char c : line) {
        if (closing) {
            if (c == closing)
                closing = 0;
        } else if (c == '<' || c == '{') {
            closing = c == '<' ? '>' : '}';
        } else {
            text += c == '|' ? ' ' : c;
        }
    }
    return text;
}

// The words of a subtitle in lower case, one line each.
std::string Words(std::string_view bytes) {
    const std::string lower = AsciiLowerCase(WithoutUtf8ByteOrderMark(bytes));
    std::string words;
    std::string_view rest = lower;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = TrimmedAsciiSpace(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && !IsFrame(line))
            words += WithoutMarkup(line) + '\n';
    }
    return words;
}

void EraseAll(std::string& text, std::string_view piece) {
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
}

// A letter or digit of any script: bytes outside ASCII belong to letters of other scripts,
// which a subtitle in another language is made of.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z');
}

} // namespace

bool IsMembershipAdvertisement(std::string_view bytes) {
    if (bytes.size() >= AdvertisementBytesBelow)
        return false;
    std::string words = Words(bytes);
    if (words.find(Sentence) == std::string::npos && words.find(Link) == std::string::npos)
        return false;
    for (const std::string_view piece : Pieces)
        EraseAll(words, piece);
    return std::none_of(words.begin(), words.end(), IsWordByte);
}

std::optional<Phrase> ServedInstead(std::string_view bytes) {
    if (!IsMembershipAdvertisement(bytes))
        return std::nullopt;
    //: Follows "served".
    return LORVENT_PHRASE(
        "MembershipAdvertisement",
        "an advertisement for the paid membership of OpenSubtitles instead of the subtitle");
}

Phrase AdvertisementAdvice() {
    return LORVENT_PHRASE(
        "MembershipAdvertisement",
        "OpenSubtitles served an advertisement for its paid membership instead of subtitles; "
        "Lorvent did not install it.\n"
        "opensubtitles.org now serves subtitles to paying members only. Lorvent can use "
        "opensubtitles.com instead, with a free API key.");
}

} // namespace lorvent
