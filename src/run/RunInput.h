#pragma once

#include "settings/LanguageCode.h"
#include "settings/ServiceChoices.h"

#include <filesystem>
#include <vector>

namespace lorvent {

// What a download run works on. The run keeps no copy of the movies, the languages or the
// choice of all subtitles: it reads them afresh at every use, so that a face may change them
// while the run waits (the window's list and language dialog do).
class RunInput {
public:
    virtual ~RunInput() = default;

    virtual int MovieCount() const = 0;
    // The exact bytes of the movie's path.
    virtual std::filesystem::path MoviePath(int index) const = 0;
    // The wanted languages in order of preference; the first is the primary one. A language
    // is asked for only when none before it was served (or, with the language in the names,
    // for every language that has no subtitle yet).
    virtual std::vector<LanguageCode> Languages() const = 0;
    // Whether every subtitle found for a language is installed, and the later sources are
    // asked for the primary language after one served it.
    virtual bool AllSubtitles() const = 0;
    // How the services are asked; read once at the start of a run.
    virtual ServiceChoices Choices() const = 0;
    // Whether the run searches only and reports what it would install, fetching and writing
    // nothing (SubtitleFileRules::searchOnly).
    virtual bool SearchOnly() const { return false; }
    // Whether a source that found nothing for a movie and language lately is left unasked
    // about them until its wait is over (see history::WaitDaysAfterNones); read once at the
    // start of a run.
    virtual bool KeepsWaits() const = 0;
    // Whether the user has asked the run to stop: the run ends at its next stop check, and a
    // request of the walk over the movies that waits ends at once.
    virtual bool IsStopRequested() const = 0;
};

} // namespace lorvent
