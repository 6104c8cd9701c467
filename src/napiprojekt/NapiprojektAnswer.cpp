/*
 * Turns the body of a Napiprojekt reply into subtitle bytes and picks a file name for such bytes.
 * ParseSubtitleAnswer loads the XML, checks the status and passes the content's text through the
 * Base64 decoder. Broken XML, a missing root or bad Base64 raises NapiprojektAnswerError, while an
 * answer without a subtitle gives an empty optional. SubtitleFileName looks at decoded bytes
 * alone.
 */
#include "NapiprojektAnswer.h"

#include <pugixml.hpp>

namespace lorvent::napiprojekt {
namespace {

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Base64 as the service sends it: white space between the characters is passed over.
std::string Base64Decoded(std::string_view text) {
    std::string bytes;
    unsigned int bits = 0;
    int count = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = Base64Value(c);
        // After the first "=" only more padding or white space may follow.
        if (value < 0 || padding > 0)
            throw NapiprojektAnswerError("The subtitle in the answer of Napiprojekt is not Base64");
        // `count` holds the bits not yet written: "TW" brings 19 and 22, 12 bits, of which the
        // upper 8 give 77 ("M") and 4 wait for the next character.
        bits = (bits << 6) | static_cast<unsigned int>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // Bits short of a byte are dropped: "TQ==" gives one byte and leaves 4 bits.
    return bytes;
}

} // namespace

std::optional<std::string> ParseSubtitleAnswer(std::string_view body) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size());
    if (!parsed)
        throw NapiprojektAnswerError("The answer of Napiprojekt is not well-formed XML: " +
                                     std::string(parsed.description()));
    const pugi::xml_node result = document.child("result");
    if (!result)
        throw NapiprojektAnswerError("The answer of Napiprojekt has no <result>");
    // Only the status of the result itself tells a subtitle found: a result without one holds
    // the movie's own status alone, or nothing.
    if (std::string_view(result.child("status").text().get()) != "success")
        return std::nullopt;
    // A missing element is a null node in pugixml and reads as empty text, so it ends as no
    // subtitle below.
    const std::string subtitle =
        Base64Decoded(result.child("subtitles").child("content").text().get());
    if (subtitle.empty())
        return std::nullopt;
    return subtitle;
}

std::string SubtitleFileName(std::string_view bytes) {
    // Tested first and anywhere in the text, so a cue arrow outweighs an opening "{".
    if (bytes.find("-->") != std::string_view::npos)
        return "subtitle.srt";
    const std::size_t first = bytes.find_first_not_of("\xEF\xBB\xBF \r\n\t");
    if (first != std::string_view::npos && bytes[first] == '{')
        return "subtitle.sub";
    return "subtitle.txt";
}

} // namespace lorvent::napiprojekt
