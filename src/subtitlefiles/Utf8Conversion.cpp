#include "Utf8Conversion.h"

#include "CodePages.h"
#include "platform/ByteOrderMarks.h"
#include "platform/Utf8Characters.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <optional>
#include <uchardet/uchardet.h>
#include <vector>

namespace lorvent {
namespace {

QByteArrayView View(std::string_view bytes) {
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The text decoded from `encoding`, unless the decoding fails or yields a character no
// subtitle holds.
std::optional<std::string> Decoded(std::string_view bytes, const char* encoding) {
    QStringDecoder decoder(encoding);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(View(bytes));
    if (decoder.hasError())
        return std::nullopt;
    const bool foreign = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
    });
    if (foreign)
        return std::nullopt;
    return text.toStdString();
}

// What the detector makes of `bytes`; empty when it cannot tell, or when there is no
// detector (it could not be made: out of memory), and the text is then left as it came.
std::string DetectedEncoding(std::string_view bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(
        uchardet_new(), uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    return charset ? charset : "";
}

// `bytes` cut after each line feed; the last line may have none.
std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return lines;
}

// How many characters of `text` are among `letters` (both UTF-8).
std::size_t LetterCount(std::string_view text, std::string_view letters) {
    std::size_t count = 0;
    while (!letters.empty()) {
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(letters), 1);
        const std::string_view letter = letters.substr(0, length);
        for (std::size_t at = text.find(letter); at != std::string_view::npos;
             at = text.find(letter, at + length))
            ++count;
        letters.remove_prefix(length);
    }
    return count;
}

// The encoding that reads `bytes` without a character no subtitle holds: of the language's
// usual code pages, the one that reads the most letters of the language (LanguageLetters),
// the first of them when it names none or on a tie; else the one the detector names; none
// when neither does.
std::optional<std::string> EncodingOf(std::string_view bytes, std::string_view languageCode) {
    const std::string_view letters = LanguageLetters(languageCode);
    std::optional<std::string> best;
    std::size_t bestLetters = 0;
    for (const std::string_view page : UsualCodePages(languageCode)) {
        const std::optional<std::string> text = Decoded(bytes, std::string(page).c_str());
        if (!text)
            continue;
        if (letters.empty())
            return std::string(page);
        const std::size_t count = LetterCount(*text, letters);
        if (!best || count > bestLetters) {
            best = std::string(page);
            bestLetters = count;
        }
    }
    if (best)
        return best;
    const std::string detected = DetectedEncoding(bytes);
    if (!detected.empty() && detected != "ASCII" && detected != "UTF-8" &&
        Decoded(bytes, detected.c_str()))
        return detected;
    return std::nullopt;
}

} // namespace

Utf8Text ConvertToUtf8(std::string_view bytes, std::string_view languageCode) {
    if (const std::optional<ByteOrderMark> mark = LeadingByteOrderMark(bytes)) {
        const std::string_view text = bytes.substr(mark->bytes.size());
        if (mark->unitBytes == 1 && IsWellFormedUtf8(text))
            return {std::string(bytes), mark->encoding};
        if (std::optional<std::string> decoded = Decoded(text, mark->encoding))
            return {std::move(*decoded), mark->encoding};
    }
    // Lines that are UTF-8 stay as they are; the others, all of one code page, are converted:
    // a text of one code page throughout, or one joined from a UTF-8 file and an older one.
    const std::vector<std::string_view> lines = Lines(bytes);
    std::string foreign;
    for (const std::string_view line : lines) {
        if (!IsWellFormedUtf8(line))
            foreign += line;
    }
    if (foreign.empty())
        return {std::string(bytes), "UTF-8"};
    const std::optional<std::string> encoding = EncodingOf(foreign, languageCode);
    if (!encoding)
        return {std::string(bytes), {}};
    std::string text;
    for (const std::string_view line : lines) {
        if (IsWellFormedUtf8(line)) {
            text += line;
        } else if (std::optional<std::string> decoded = Decoded(line, encoding->c_str())) {
            text += *decoded;
        } else {
            return {std::string(bytes), {}};
        }
    }
    return {std::move(text), *encoding};
}

} // namespace lorvent
