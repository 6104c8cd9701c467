#pragma once

#include <QString>

namespace lorvent {

// Which languages.ini start-up reads and which one Save writes.
struct LanguagesIniPaths {
    // One file, read and written (as a portable copy has it).
    LanguagesIniPaths(const QString& file) : read(file), write(file) {}
    LanguagesIniPaths(const QString& readFile, const QString& writeFile)
        : read(readFile), write(writeFile) {}

    QString read;
    QString write;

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
