#include "ServiceLanguageCodes.h"

#include "IsoLanguageCodes.h"

#include <QLocale>
#include <QString>
#include <array>

namespace lorvent::languages {
namespace {

// A code of OpenSubtitles' where its REST code is not the ISO 639-1 code of the language:
// its regional forms of Portuguese and Chinese, codes of its own for languages without an
// ISO 639-1 code, the one Norwegian it lists, and the three-letter codes its older XML-RPC
// service used.
struct OwnCode {
    std::string_view code; // three letters, lower case
    std::string_view webCode;
    // The locales whose language OpenSubtitles names with this code rather than the ISO 639-2
    // one; none where `language` is AnyLanguage.
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Territory territory = QLocale::AnyTerritory;
    QLocale::Script script = QLocale::AnyScript;

    bool Names(const QLocale& locale) const {
        return language != QLocale::AnyLanguage && locale.language() == language &&
               (territory == QLocale::AnyTerritory || locale.territory() == territory) &&
               (script == QLocale::AnyScript || locale.script() == script);
    }
};

const std::array<OwnCode, 16> OwnCodes{{
    {"ast", "at"},    // Asturian
    {"chi", "zh-cn"}, // Chinese (simplified)
    {"mne", "me"},    // Montenegrin
    {"mni", "ma"},    // Manipuri
    {"nno", "no"},    // Norwegian Nynorsk
    {"nob", "no"},    // Norwegian Bokmål
    {"nor", "no"},    // Norwegian
    {"pob", "pt-br", QLocale::Portuguese, QLocale::Brazil},
    {"por", "pt-pt"}, // Portuguese (Portugal)
    {"scc", "sr", QLocale::Serbian},
    {"spl", "ea"},    // Spanish (Latin America)
    {"syr", "sy"},    // Syriac
    {"tgl", "tl"},    // Tagalog
    {"zhe", "ze"},    // Chinese bilingual
    {"zho", "zh-cn"}, // Chinese (simplified)
    {"zht", "zh-tw", QLocale::Chinese, QLocale::AnyTerritory, QLocale::TraditionalHanScript},
}};

} // namespace

LanguageCodeError::LanguageCodeError(std::string_view service, std::string_view code)
    : std::runtime_error(std::string(service) + " has no language for the code \"" +
                         std::string(code) + "\"") {}

std::string WebServiceCode(std::string_view code, std::string_view service) {
    const QString lower =
        QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).toLower();
    for (const OwnCode& own : OwnCodes) {
        if (lower == QLatin1String(own.code.data(), static_cast<qsizetype>(own.code.size())))
            return std::string(own.webCode);
    }
    if (lower.size() == 3) {
        if (std::string twoLetters = TwoLetterCode(code); !twoLetters.empty())
            return twoLetters;
    }
    throw LanguageCodeError(service, code);
}

std::string LanguageDialogCode(std::string_view typed) {
    const QString lower =
        QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).toLower();
    for (const OwnCode& own : OwnCodes) {
        const QLatin1String code(own.code.data(), static_cast<qsizetype>(own.code.size()));
        const QLatin1String web(own.webCode.data(), static_cast<qsizetype>(own.webCode.size()));
        // A regional code names the first own code that has it: pt-br is POB.
        if (lower == code || (web.contains('-') && lower == web))
            return QString(code).toUpper().toStdString();
    }
    const QLocale::LanguageCodeTypes types = lower.size() == 2   ? QLocale::ISO639Part1
                                             : lower.size() == 3 ? QLocale::ISO639Part2
                                                                 : QLocale::LanguageCodeTypes{};
    if (types == QLocale::LanguageCodeTypes{})
        return {};
    const QLocale::Language language = QLocale::codeToLanguage(lower, types);
    if (language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part2B).toUpper().toStdString();
}

std::string ServiceCodeOf(const QLocale& locale) {
    for (const OwnCode& own : OwnCodes) {
        if (own.Names(locale))
            return QString::fromLatin1(own.code.data(), static_cast<qsizetype>(own.code.size()))
                .toUpper()
                .toStdString();
    }
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2B)
        .toUpper()
        .toStdString();
}

} // namespace lorvent::languages
