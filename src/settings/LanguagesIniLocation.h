#pragma once

#include <QString>

namespace lorvent {

// Which languages.ini start-up reads and which one Save writes.
struct LanguagesIniPaths {
    // One file, read and written (as a portable copy has it).
    LanguagesIniPaths(const QString& file) : read(file), write(file) {}
    // Save writes `usersFile`, the user's own in their configuration folder; start-up reads
    // `readFile`.
    LanguagesIniPaths(const QString& readFile, const QString& usersFile)
        : read(readFile), write(usersFile), usersOwn(true) {}

    QString read;
    QString write;
    // `write` is the user's own file, readable and writable by its owner only like everything
    // Lorvent keeps in the user's configuration folder.
    bool usersOwn = false;

    bool operator==(const LanguagesIniPaths&) const = default;
};

// Where languages.ini lives. A program in a folder that it can write (a portable copy) keeps
// the file beside itself. An installed one cannot, so Save writes the user's own file in
// `userFolder`, and start-up reads that one once it exists, until then the one beside the
// executable (a missing file means the default codes).
LanguagesIniPaths LanguagesIniLocation(const QString& executableFolder, const QString& userFolder);

// LanguagesIniLocation for the running program: beside its executable, and in the per-user
// configuration folder.
LanguagesIniPaths ProgramLanguagesIni();

} // namespace lorvent
