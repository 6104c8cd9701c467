#pragma once

#include "sources/DownloadQuota.h"
#include "sources/SourceDescription.h"
#include "sources/SubtitleSource.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lorvent {

class MovieReport;

// A source served a language of a movie: the subtitles it installed (or would install, in a
// run that searches only).
struct ServedStep {
    QString label; // the source's
    QString code;  // the language's, as the run asked for it
    bool byName = false;
    std::vector<std::filesystem::path> files;
};

// How a run ended.
struct RunEnd {
    enum class Why {
        Finished,     // every movie was taken
        Stopped,      // the user asked it to stop
        Refused,      // a source refused to start it (the user was told by a Notice)
        BadLanguages, // a language code was of the wrong length (LanguagesRefused)
        Failed,       // a failure ended it; `message` says which and why
    };
    Why why = Why::Finished;
    Phrase message = {};
    // For Failed: whether a service refused the session (SourceFailure::Refused).
    bool refused = false;
    // Set when every source the run asked was gone: none answered, and each could not be reached
    // or served something else than subtitles (the paid membership's advertisement). Not set
    // for a run that was stopped, or that asked nothing.
    struct SourcesGone {
        // The sources that were gone.
        std::vector<const SourceDescription*> gone;
        // The sources that need only switching on and would be asked for a movie and language
        // of the run (KeylessSources.h).
        std::vector<const SourceDescription*> toSwitchOn;
    };
    std::optional<SourcesGone> sourcesGone = std::nullopt;
};

// What a download run tells its face as it goes, on the run's thread. Rows are the movies'
// indexes in the run's input. Every call has a default that ignores it.
class RunListener {
public:
    virtual ~RunListener() = default;

    // The walk over `movieCount` movies begins.
    virtual void MoviesStarting(int /*movieCount*/) {}
    // The movie's Found text is now `text`; `found` tells whether a subtitle was found.
    virtual void FoundChanged(int /*row*/, const QString& /*text*/, bool /*found*/) {}
    // A subtitle for the movie was written as `file`.
    virtual void SubtitleInstalled(int /*row*/, const std::filesystem::path& /*file*/) {}
    // A source served a language of the movie, after its SubtitleInstalled calls.
    virtual void Served(int /*row*/, const ServedStep& /*step*/) {}
    // What each source said for each language of the movie (the Found cell's details).
    virtual void MovieReported(int /*row*/, const MovieReport& /*report*/) {}
    // The movie went through every step.
    virtual void MovieDone(int /*row*/) {}
    // The walk over the movies is over (or was stopped); the sessions end next.
    virtual void MoviesEnded() {}

    // A language code of the wrong length; the sessions end next and nothing is asked.
    virtual void LanguagesRefused() {}
    // A source tells the user what they must know at once: a refused login, a used-up
    // download limit, a service out of reach.
    virtual void Notice(const Phrase& /*text*/, NoticeTone /*tone*/) {}
    // No movie's container is read in this run (its module cannot be loaded): `text` says so
    // and why, in one line, at the first movie whose container was wanted. The run goes on as
    // if no container were wanted.
    virtual void ContainersUnread(const Phrase& /*text*/) {}
    // The source labelled `label` is not asked again in this run, for `failure`: it could not
    // be reached (FailureReach::Unreachable) or it stopped serving (FailureReach::Source,
    // such as a used-up download limit).
    virtual void SourceStopped(const std::string& /*label*/, const SourceFailure& /*failure*/) {}
    // What the service labelled `label` told of its downloads left.
    virtual void DownloadsLeft(const std::string& /*label*/, const DownloadQuota& /*quota*/) {}
    // What a source advises the user after the run (SubtitleSource::Advice).
    virtual void Advice(const Phrase& /*text*/) {}
    // The run is over: the last call of a run.
    virtual void RunEnded(const RunEnd& /*end*/) {}
};

} // namespace lorvent
