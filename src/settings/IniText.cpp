/*
 * Splits ini text into lines, finds one key in one section, and either returns its value or builds
 * a new text with that value set. Both public functions rest on Locate, which gives line indexes
 * rather than offsets. The lines are views into the caller's text, which must therefore outlive
 * them. Since each keeps its line end, joining them gives back the text after any byte order mark,
 * and an update can copy the other lines as they are.
 */
#include "IniText.h"

#include "platform/AsciiText.h"
#include "platform/ByteOrderMarks.h"

#include <vector>

namespace lorvent {
namespace {

// One line of the text, its line end included.
struct Line {
    std::string_view whole;
    std::string_view content() const { return TrimmedAsciiSpace(whole); }
};

std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back({text.substr(0, length)});
        text.remove_prefix(length);
    }
    return lines;
}

std::optional<std::string_view> SectionName(std::string_view content) {
    // The length test comes first because front and back need a non-empty view. "[ Main ]" gives
    // "Main".
    if (content.size() < 2 || content.front() != '[' || content.back() != ']')
        return std::nullopt;
    return TrimmedAsciiSpace(content.substr(1, content.size() - 2));
}

// The value of a "key=value" line when its key is `key`.
std::optional<std::string_view> ValueOf(std::string_view content, std::string_view key) {
    // Only the first equals sign splits, so "a=b=c" holds the value "b=c" under "a".
    const size_t equals = content.find('=');
    if (equals == std::string_view::npos ||
        !EqualIgnoringAsciiCase(TrimmedAsciiSpace(content.substr(0, equals)), key))
        return std::nullopt;
    return TrimmedAsciiSpace(content.substr(equals + 1));
}

struct Located {
    std::vector<Line> lines;
    std::optional<size_t> section; // the index of the section's header line
    std::optional<size_t> key;     // the index of the key's line
    size_t lastEntry = 0;          // the last non-blank line of the section
};

Located Locate(std::string_view text, std::string_view section, std::string_view key) {
    text = WithoutUtf8ByteOrderMark(text);
    Located found;
    found.lines = Lines(text);
    bool inSection = false;
    for (size_t i = 0; i < found.lines.size(); ++i) {
        const std::string_view content = found.lines[i].content();
        if (const auto name = SectionName(content)) {
            // The first header of that name wins; any later header, even one repeating it, ends
            // the section.
            inSection = !found.section && EqualIgnoringAsciiCase(*name, section);
            if (inSection) {
                found.section = i;
                // Starting at the header lets an empty section get its new entry right below it.
                found.lastEntry = i;
            }
        } else if (inSection && !content.empty()) {
            found.lastEntry = i;
            // Of duplicate keys in the section, the first counts.
            if (!found.key && ValueOf(content, key))
                found.key = i;
        }
    }
    return found;
}

} // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
    const Located found = Locate(text, section, key);
    if (!found.key)
        return std::nullopt;
    return std::string(*ValueOf(found.lines[*found.key].content(), key));
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    const std::string lineEnd = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value) + lineEnd;
    const Located found = Locate(text, section, key);

    // Locate leaves the mark out of its lines, so it is put back here.
    std::string result(text.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark : "");
    for (size_t i = 0; i < found.lines.size(); ++i) {
        const std::string_view whole = found.lines[i].whole;
        // An empty found.key equals no index, so no line is replaced then.
        if (found.key == i) {
            result += entry;
            continue;
        }
        result += whole;
        if (!found.key && found.section && found.lastEntry == i) {
            // A last line without a line end needs one first: adding y=2 to "[A]\nx=1" gives
            // "[A]\nx=1\ny=2\n".
            if (!whole.ends_with('\n'))
                result += lineEnd;
            result += entry;
        }
    }
    if (!found.section) {
        if (!result.empty() && !result.ends_with('\n'))
            result += lineEnd;
        result += "[" + std::string(section) + "]" + lineEnd + entry;
    }
    return result;
}

} // namespace lorvent
