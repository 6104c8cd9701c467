#pragma once

#include "settings/LanguageCode.h"
#include "settings/ServiceChoices.h"

#include <filesystem>
#include <vector>

namespace lorvent {

// What a download run works on. The run reads the movies' count, the languages and the
// choices once, when it starts: a face that lets its user go on editing keeps them as they were
// then (RunSnapshot), and tells the run of movies taken off its list through IsWithdrawn.
class RunInput {
public:
    virtual ~RunInput() = default;

    virtual int MovieCount() const = 0;
    // The exact bytes of the movie's path.
    virtual std::filesystem::path MoviePath(int index) const = 0;
    // Whether the movie at `index` was taken off the face's list since the run started: it is
    // not asked for when its turn comes. May be called on the run's thread while the face
    // changes it.
    virtual bool IsWithdrawn(int /*index*/) const { return false; }
    // The wanted languages in order of preference; the first is the primary one. A language
    // is asked for only when none before it was served (or, with the language in the names,
    // for every language that has no subtitle yet).
    virtual std::vector<LanguageCode> Languages() const = 0;
    // Whether every subtitle found for a language is installed, and the later sources are
    // asked for the primary language after one served it.
    virtual bool AllSubtitles() const = 0;
    // How the services are asked.
    virtual ServiceChoices Choices() const = 0;
    // Whether the run searches only and reports what it would install, fetching and writing
    // nothing (SubtitleFileRules::searchOnly).
    virtual bool SearchOnly() const { return false; }
    // Whether a source that found nothing for a movie and language lately is left unasked
    // about them until its wait is over (see history::WaitDaysAfterNones).
    virtual bool KeepsWaits() const = 0;
    // Whether the user has asked the run to stop: the run ends at its next stop check, and a
    // request of the walk over the movies that waits ends at once. Called on the run's thread
    // while the face may set it.
    virtual bool IsStopRequested() const = 0;
};

} // namespace lorvent
