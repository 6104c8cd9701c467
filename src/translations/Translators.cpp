/*
 * Picks the interface language from the environment and the system's language list, then loads the
 * matching translations. A locale that asks for no translation ends the work before the list is
 * read.
 */
#include "Translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <string_view>

namespace lorvent {
namespace {

// The locale that decides the messages' language, as the C library resolves it.
std::string_view MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so LC_ALL="" lets LC_MESSAGES decide.
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

bool Untranslated(std::string_view locale) {
    // The "C." prefix catches forms such as "C.UTF-8".
    return locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX";
}

// Loads `catalogue` into a translator owned by `application` and installs it.
bool Install(QCoreApplication& application, const QLocale& language, const QString& catalogue,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(language, catalogue, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // Otherwise the unused translator would stay with its parent until the application ends.
    delete translator;
    return false;
}

} // namespace

int InstallTranslators(QCoreApplication& application) {
    if (Untranslated(MessagesLocale()))
        return 0;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        // The list is in order of preference: with English before German, the search stops here
        // even if a German catalogue exists.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return 0;
        if (Install(application, language, QStringLiteral("lorvent"), QStringLiteral(":/i18n"))) {
            // Qt's texts are sought only in the language just found, and their absence still
            // leaves the program's own installed.
            const bool qt = Install(application, language, QStringLiteral("qtbase"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return qt ? 2 : 1;
        }
    }
    return 0;
}

} // namespace lorvent
