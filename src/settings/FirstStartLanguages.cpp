#include "FirstStartLanguages.h"

#include <QLocale>

namespace lorvent {
namespace {

// OpenSubtitles names these with codes of its own rather than the ISO 639-2 one (SRP, POR,
// CHI), and its REST service reads them too.
QString OpenSubtitlesOwnCode(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Serbian:
        return QStringLiteral("SCC");
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Brazil ? QStringLiteral("POB") : QString();
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("ZHT") : QString();
    default:
        return {};
    }
}

} // namespace

LanguagePair LocaleLanguages(const QLocale& locale) {
    const LanguageCode english(QStringLiteral("ENG"));
    // The C locale is the system's untranslated one, whose messages are English.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return {english, LanguageCode::DefaultPrimary()};
    QString code = OpenSubtitlesOwnCode(locale);
    // Where ISO 639-2 has two codes for a language (GER and DEU), the services know the
    // bibliographic one.
    if (code.isEmpty())
        code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part2B).toUpper();
    if (code.size() != LanguageCode::Length)
        return {};
    return {LanguageCode(code), english};
}

} // namespace lorvent
