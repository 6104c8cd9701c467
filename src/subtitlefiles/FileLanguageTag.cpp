/*
 * Picks the language tag for a subtitle's file name: the two-letter code where there is one, else
 * the given code in lower case.
 */
#include "FileLanguageTag.h"

#include "languages/IsoLanguageCodes.h"

#include <QString>

namespace lorvent {

std::string FileLanguageTag(std::string_view languageCode) {
    if (std::string twoLetters = languages::TwoLetterCode(languageCode); !twoLetters.empty())
        return twoLetters;
    return QString::fromUtf8(languageCode.data(), static_cast<qsizetype>(languageCode.size()))
        .toLower()
        .toStdString();
}

} // namespace lorvent
