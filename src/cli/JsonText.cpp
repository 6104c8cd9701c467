/*
 * Writes JSON strings byte by byte, so that even text that is not valid UTF-8 gives an ASCII-safe
 * escape instead of an error. Both overloads end in the same loop, the QString one by way of
 * UTF-8.
 */
#include "JsonText.h"

#include "platform/Utf8Characters.h"

#include <cstdio>

namespace lorvent::cli {
namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string JsonString(std::string_view bytes) {
    std::string out = "\"";
    out.reserve(bytes.size() + 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8CharacterLength(bytes.substr(at));
            if (length == 0) {
                AppendEscape(out, "\\udc%02x", byte);
                ++at;
            } else {
                out.append(bytes.substr(at, length));
                at += length;
            }
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // JSON itself lets 0x7f stand as it is; it is escaped here along with the control
            // characters below 0x20.
            if (byte < 0x20 || byte == 0x7f)
                AppendEscape(out, "\\u%04x", byte);
            else
                out += static_cast<char>(byte);
        }
        ++at;
    }
    return out + "\"";
}

std::string JsonString(const QString& text) {
    return JsonString(text.toStdString());
}

} // namespace lorvent::cli
