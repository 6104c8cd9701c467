#include "SamiFiles.h"

#include "AsciiText.h"
#include "ByteOrderMarks.h"
#include "FileNames.h"
#include "ReadOnlyFile.h"

#include <array>

namespace lorvent {
namespace {

// Enough for a byte-order mark, the white space a writer may put first, and the tag, in the
// widest encoding.
constexpr std::size_t HeadBytes = 256;

// The ASCII characters that `text` starts with, in its code units of `unitBytes`; a unit that
// is no ASCII character ends them.
std::string LeadingAscii(std::string_view text, int unitBytes, bool bigEndian) {
    const auto unit = static_cast<std::size_t>(unitBytes);
    std::string ascii;
    for (std::size_t at = 0; at + unit <= text.size(); at += unit) {
        const std::string_view code = text.substr(at, unit);
        const char character = bigEndian ? code.back() : code.front();
        const std::string_view rest = bigEndian ? code.substr(0, unit - 1) : code.substr(1);
        if (static_cast<unsigned char>(character) >= 0x80 ||
            rest.find_first_not_of('\0') != std::string_view::npos)
            break;
        ascii += character;
    }
    return ascii;
}

// Whether `head`, the first bytes of a text, start as a SAMI subtitle does.
bool StartsAsSami(std::string_view head) {
    int unitBytes = 1;
    bool bigEndian = false;
    if (const std::optional<ByteOrderMark> mark = LeadingByteOrderMark(head)) {
        head.remove_prefix(mark->bytes.size());
        unitBytes = mark->unitBytes;
        bigEndian = std::string_view(mark->encoding).ends_with("BE");
    }
    const std::string ascii = LeadingAscii(head, unitBytes, bigEndian);
    return StartsWithIgnoringAsciiCase(TrimmedAsciiSpace(ascii), "<SAMI");
}

} // namespace

bool IsSamiSubtitleFile(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    if (!EqualIgnoringAsciiCase(FileExtension(name), ".smi"))
        return false;
    const ReadOnlyFile file(path);
    if (!file.Size())
        return false;
    std::array<unsigned char, HeadBytes> head;
    std::size_t got = 0;
    try {
        got = file.ReadAt(head.data(), head.size(), 0);
    } catch (const FileReadError&) {
        return false;
    }
    return StartsAsSami(std::string_view(reinterpret_cast<const char*>(head.data()), got));
}

} // namespace lorvent
