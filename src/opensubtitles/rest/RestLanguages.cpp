#include "RestLanguages.h"

#include <QLocale>
#include <QString>
#include <array>
#include <utility>

namespace lorvent::rest {
namespace {

// Where the service's code is not the ISO 639-1 code of the language: its regional forms
// of Portuguese and Chinese, codes of its own for languages without an ISO 639-1 code,
// the one Norwegian it lists, and the three-letter codes its older XML-RPC service used.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> ServiceOwnCodes{{
    {"ast", "at"},    // Asturian
    {"chi", "zh-cn"}, // Chinese (simplified)
    {"mne", "me"},    // Montenegrin
    {"mni", "ma"},    // Manipuri
    {"nno", "no"},    // Norwegian Nynorsk
    {"nob", "no"},    // Norwegian Bokmål
    {"nor", "no"},    // Norwegian
    {"pob", "pt-br"}, // Portuguese (Brazil)
    {"por", "pt-pt"}, // Portuguese (Portugal)
    {"scc", "sr"},    // Serbian
    {"spl", "ea"},    // Spanish (Latin America)
    {"syr", "sy"},    // Syriac
    {"tgl", "tl"},    // Tagalog
    {"zhe", "ze"},    // Chinese bilingual
    {"zho", "zh-cn"}, // Chinese (simplified)
    {"zht", "zh-tw"}, // Chinese (traditional)
}};

} // namespace

std::string RestLanguageCode(std::string_view code) {
    const QString lower =
        QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).toLower();
    for (const auto& [own, service] : ServiceOwnCodes) {
        if (lower == QLatin1String(own.data(), static_cast<qsizetype>(own.size())))
            return std::string(service);
    }
    if (lower.size() == 3) {
        const QLocale::Language language = QLocale::codeToLanguage(lower, QLocale::ISO639Part2);
        if (language != QLocale::AnyLanguage) {
            const QString twoLetters = QLocale::languageToCode(language, QLocale::ISO639Part1);
            if (!twoLetters.isEmpty())
                return twoLetters.toStdString();
        }
    }
    throw LanguageCodeError("OpenSubtitles has no language for the code \"" + std::string(code) +
                            "\"");
}

} // namespace lorvent::rest
