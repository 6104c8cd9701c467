#include "SubtitlesBeside.h"

#include "platform/AsciiText.h"
#include "platform/FileNames.h"

#include <QLocale>
#include <array>
#include <string_view>

namespace lorvent {
namespace {

constexpr std::array<std::string_view, 5> SubtitleExtensions = {"srt", "sub", "ass", "ssa", "vtt"};

// The codes a file of the language may be named with, in lower case.
std::vector<std::string> CodesOf(const LanguageCode& code) {
    const QString lower = code.Text().toLower();
    std::vector<std::string> codes = {lower.toStdString()};
    const QLocale::Language language = QLocale::codeToLanguage(lower, QLocale::ISO639Part2);
    if (language == QLocale::AnyLanguage)
        return codes;
    for (const QLocale::LanguageCodeType type :
         {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T}) {
        const QString other = QLocale::languageToCode(language, type);
        if (!other.isEmpty())
            codes.push_back(other.toStdString());
    }
    return codes;
}

} // namespace

SubtitlesBeside::SubtitlesBeside(const std::filesystem::path& moviePath)
    : m_base(FileBaseName(moviePath.filename().string()) + ".") {
    std::error_code failed;
    for (std::filesystem::directory_iterator entry(moviePath.parent_path(), failed), end;
         !failed && entry != end; entry.increment(failed)) {
        std::string name = entry->path().filename().string();
        if (name.starts_with(m_base) && entry->is_regular_file(failed))
            m_names.push_back(std::move(name));
    }
}

std::optional<std::string> SubtitlesBeside::ForAnyLanguage() const {
    return Named({""});
}

std::optional<std::string> SubtitlesBeside::ForLanguage(const LanguageCode& code) const {
    std::vector<std::string> codes;
    for (const std::string& each : CodesOf(code))
        codes.push_back(each + ".");
    return Named(codes);
}

std::optional<std::string> SubtitlesBeside::Named(const std::vector<std::string>& codes) const {
    for (const std::string& name : m_names) {
        const std::string rest = AsciiLowerCase(std::string_view(name).substr(m_base.size()));
        for (const std::string& code : codes) {
            for (const std::string_view extension : SubtitleExtensions) {
                if (rest == code + std::string(extension))
                    return name;
            }
        }
    }
    return std::nullopt;
}

} // namespace lorvent
