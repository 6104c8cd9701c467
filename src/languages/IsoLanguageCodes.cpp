/*
 * Translates ISO 639-2 codes through QLocale: a code is first resolved to a Qt language, which is
 * then written out in the wanted form.
 */
#include "IsoLanguageCodes.h"

#include <QLocale>
#include <QString>
#include <algorithm>

namespace lorvent::languages {
namespace {

QLocale::Language LanguageOf(std::string_view code) {
    const QString lower =
        QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).toLower();
    // ISO639Part2 joins the bibliographic and terminological sets, so "ger" and "deu" give the
    // same language.
    return QLocale::codeToLanguage(lower, QLocale::ISO639Part2);
}

} // namespace

std::string TwoLetterCode(std::string_view code) {
    const QLocale::Language language = LanguageOf(code);
    if (language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part1).toStdString();
}

std::vector<std::string> IsoCodes(std::string_view code) {
    const QLocale::Language language = LanguageOf(code);
    if (language == QLocale::AnyLanguage)
        return {};
    std::vector<std::string> codes;
    for (const QLocale::LanguageCodeType type :
         {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T}) {
        const std::string other = QLocale::languageToCode(language, type).toStdString();
        // "GER" gives de, ger, deu; for "eng" both three-letter forms are equal, so the result is
        // en, eng.
        if (!other.empty() && std::ranges::find(codes, other) == codes.end())
            codes.push_back(other);
    }
    return codes;
}

} // namespace lorvent::languages
