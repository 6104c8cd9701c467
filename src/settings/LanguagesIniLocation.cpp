#include "LanguagesIniLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <unistd.h>

namespace lorvent {
namespace {

const QString FileName = QStringLiteral("/languages.ini");

// Asks the system rather than reading permission bits: root, read-only mounts and access
// lists all get the answer a write would get.
bool CanWriteIn(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

} // namespace

LanguagesIniPaths LanguagesIniLocation(const QString& executableFolder, const QString& userFolder,
                                       const QLocale& userLocale) {
    const QString beside = executableFolder + FileName;
    if (CanWriteIn(executableFolder))
        return LanguagesIniPaths(beside);
    const QString own = userFolder + FileName;
    if (QFile::exists(own))
        return {own, own};
    if (QFile::exists(beside))
        return {beside, own};
    return {beside, own, LocaleLanguages(userLocale)};
}

LanguagesIniPaths ProgramLanguagesIni() {
    // The system locale follows LC_ALL, LC_MESSAGES, LANG and LANGUAGE: the language the
    // user reads their messages in.
    return LanguagesIniLocation(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                QLocale::system());
}

} // namespace lorvent
