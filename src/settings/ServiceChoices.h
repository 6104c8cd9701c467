#pragma once

#include "sources/SourceDescription.h"
#include "sources/SubtitleFileRules.h"

#include <map>
#include <string>

namespace lorvent {

// The user's choices of how the services are asked. The defaults are the program's
// behaviour when nothing is configured.
struct ServiceChoices {
    // What the user chose for each source, by the source's name; a source, or a field, that
    // is not here has its defaults.
    std::map<std::string, SourceValues> sources;
    // Whether a language the hash finds nothing in is searched for by the movie's name.
    bool searchByName = true;
    // Whether a run passes over a movie, or one of its languages, whose subtitle already lies
    // beside it: each download counts against the service's daily limit.
    bool skipMoviesWithSubtitles = false;
    // Whether the window's runs leave a source that found nothing for a movie lately unasked
    // about it until its wait is over, as the command line does unless told otherwise.
    bool waitAfterNothingFound = false;
    // Names every subtitle Heat.en.srt rather than Heat.srt, and keeps one per language.
    bool languageInNames = false;
    // Converts every subtitle text to UTF-8 before it is written.
    bool saveAsUtf8 = false;
    // Orders the results of the services that tell which are for the hearing impaired.
    HearingImpairedChoice hearingImpaired = HearingImpairedChoice::Either;
    // Takes subtitles translated by a machine or an AI, which are passed over otherwise.
    bool machineMadeAllowed = false;
    // Passes over a subtitle found by name whose last cue ends well after the movie, or a full
    // one that ends well before it, and tries the next result.
    bool checkFit = false;
    // Has a subtitle found by name that is timed for another frame rate than the movie's
    // converted to the movie's by a source that can, and passes it over at one that cannot.
    bool convertFrameRates = false;

    // The values chosen for `source`; none when nothing was chosen for it.
    const SourceValues& ValuesOf(const SourceDescription& source) const;
    // The value of field `key` of `source`, else the field's default.
    std::string Value(const SourceDescription& source, std::string_view key) const;
    SourceOptions Options() const {
        return {searchByName, machineMadeAllowed, convertFrameRates, checkFit};
    }
    // Whether a run reads what each movie's container tells of it (MovieFacts).
    bool NeedMovieFacts() const { return skipMoviesWithSubtitles || checkFit || convertFrameRates; }

    bool operator==(const ServiceChoices&) const = default;
};

} // namespace lorvent
