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
    // Save writes `usersFile`, the user's own in their configuration folder; start-up reads
    // `readFile`, and takes `defaultCodes` where that does not give them.
    LanguagesIniPaths(const QString& readFile, const QString& usersFile,
                      const LanguagePair& defaultCodes = {})
        : read(readFile), write(usersFile), defaults(defaultCodes), usersOwn(true) {}

    QString read;
    QString write;
    LanguagePair defaults;
    // `write` is the user's own file, readable and writable by its owner only like everything
    // Lorvent keeps in the user's configuration folder.
    bool usersOwn = false;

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
