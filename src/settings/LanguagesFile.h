#pragma once

#include "FirstStartLanguages.h"
#include "LanguagesIniLocation.h"

#include <utility>

namespace lorvent {

// The primary and secondary language codes kept in languages.ini, in its section
// "[Language]" under the keys "Primary" and "Secundary". Read and written where `paths`
// says; a code is kept as it was typed or read, of whatever length.
class LanguagesFile {
public:
    explicit LanguagesFile(LanguagesIniPaths paths) : m_paths(std::move(paths)) {}

    const LanguagesIniPaths& Paths() const { return m_paths; }

    // The codes in the file read, and the defaults for what it does not give: a missing or
    // unreadable file gives both. The user's own file is first made readable by its owner
    // only, where that can be done (older versions wrote it readable by everyone).
    LanguagePair Read() const;
    // Sets both codes in the file written, creating it and its folders where they are
    // missing; every other line of the file stays as it was. The user's own file and the
    // folders made for it are their owner's alone. Raises std::runtime_error, naming the
    // file, when it cannot be read or written; the old file is then left as it was.
    void Write(const LanguagePair& codes) const;

private:
    LanguagesIniPaths m_paths;
};

} // namespace lorvent
