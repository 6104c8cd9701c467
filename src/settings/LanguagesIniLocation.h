#pragma once

#include "FirstStartLanguages.h"

#include <QString>

class QLocale;

namespace lorvent {

// Which languages.ini start-up reads, which one Save writes, and the codes in force where
// the file read does not give them.
struct LanguagesIniPaths {
    // One file, read and written (as a portable copy has it).
    LanguagesIniPaths(const QString& file) : read(file), write(file) {}
    LanguagesIniPaths(const QString& readFile, const QString& writeFile,
                      const LanguagePair& defaultCodes = {})
        : read(readFile), write(writeFile), defaults(defaultCodes) {}

    QString read;
    QString write;
    LanguagePair defaults;

    bool operator==(const LanguagesIniPaths&) const = default;
};

// Where languages.ini lives. A program in a folder that it can write (a portable copy) keeps
// the file beside itself, and the fixed default codes. An installed one cannot, so Save
// writes the user's own file in `userFolder`, and start-up reads that one once it exists,
// until then the one beside the executable (an administrator's default). When neither
// exists, the user has chosen nothing yet: the codes come from `userLocale`.
LanguagesIniPaths LanguagesIniLocation(const QString& executableFolder, const QString& userFolder,
                                       const QLocale& userLocale);

// LanguagesIniLocation for the running program: beside its executable, in the per-user
// configuration folder, and the user's locale.
LanguagesIniPaths ProgramLanguagesIni();

} // namespace lorvent
