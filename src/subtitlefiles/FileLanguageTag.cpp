#include "FileLanguageTag.h"

#include <QLocale>
#include <QString>

namespace lorvent {

std::string FileLanguageTag(std::string_view languageCode) {
    const QString code =
        QString::fromUtf8(languageCode.data(), static_cast<qsizetype>(languageCode.size()))
            .toLower();
    const QLocale::Language language = QLocale::codeToLanguage(code, QLocale::ISO639Part2);
    if (language != QLocale::AnyLanguage) {
        const QString twoLetters = QLocale::languageToCode(language, QLocale::ISO639Part1);
        if (!twoLetters.isEmpty())
            return twoLetters.toStdString();
    }
    return code.toStdString();
}

} // namespace lorvent
