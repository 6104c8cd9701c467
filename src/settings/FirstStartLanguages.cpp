#include "FirstStartLanguages.h"

#include "languages/ServiceLanguageCodes.h"

#include <QLocale>

namespace lorvent {

LanguagePair LocaleLanguages(const QLocale& locale) {
    const LanguageCode english(QStringLiteral("ENG"));
    // The C locale is the system's untranslated one, whose messages are English.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return {english, LanguageCode::DefaultPrimary()};
    const QString code = QString::fromStdString(languages::ServiceCodeOf(locale));
    if (code.size() != LanguageCode::Length)
        return {};
    return {LanguageCode(code), english};
}

} // namespace lorvent
