#include "LanguagesIniLocation.h"

#include <QCoreApplication>
#include <QFile>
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

LanguagesIniPaths LanguagesIniLocation(const QString& executableFolder, const QString& userFolder) {
    const QString beside = executableFolder + FileName;
    if (CanWriteIn(executableFolder))
        return LanguagesIniPaths(beside);
    const QString own = userFolder + FileName;
    return {QFile::exists(own) ? own : beside, own};
}

LanguagesIniPaths ProgramLanguagesIni() {
    return LanguagesIniLocation(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

} // namespace lorvent
