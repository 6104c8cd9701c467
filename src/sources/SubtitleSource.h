#pragma once

#include "DownloadQuota.h"
#include "MovieKeys.h"
#include "SourceFailure.h"
#include "SubtitleFileRules.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// Whether a language is the user's first choice or the fallback.
enum class LanguageRole { Primary, Secondary };

// A language as a run asks for it.
struct SourceLanguage {
    std::string code;      // as the language dialog holds it, in UTF-8, such as "HRV"
    std::string lowerCase; // the same code in lower case
};

// How a subtitle found by the movie's name, not its hash, fits the movie: the release it was
// made for, and the facts of the movie's name that agreed with that release and that differed.
struct NameMatch {
    std::string release;
    std::vector<std::string> agreed;
    std::vector<std::string> differed;

    bool operator==(const NameMatch&) const = default;
};

// The frame rates a subtitle's times are converted between: those it was timed for, and the
// movie's.
struct FrameRateChange {
    double from = 0;
    double to = 0;

    bool operator==(const FrameRateChange&) const = default;
};

// One subtitle a search found.
struct SubtitleCandidate {
    // Its place in the service's list, from 0: the installed file is named after the movie,
    // with "(position+1)" from the second place on.
    int position = 0;
    // Where the source fetches it: a link, or the service's own id of the file.
    std::string link;
    // The name whose extension its installed file takes: its file name as the search answer
    // gives it, where the fetched file keeps it; where only the fetch tells the file's own name
    // (a download that names it, an archive), the name of the format the service serves, so
    // that a run that only searches names the file as a run that fetches it does.
    std::string fileName;
    // The subtitle itself, when the search answer is the subtitle.
    std::optional<std::string> bytes;
    // Set when it was found by the movie's name.
    std::optional<NameMatch> byName = std::nullopt;
    SubtitleKind kind = {};
    // The frame rate its times count in, where the source tells it.
    std::optional<double> frameRate = std::nullopt;
    // Set by a run for the fetch of a source that ConvertsFrameRates(): the source serves the
    // subtitle converted so.
    std::optional<FrameRateChange> convert = std::nullopt;
};

// What one search of one movie in one language found.
struct SearchOutcome {
    // The results that count as found; 0 for none. Subtitles may be fewer or none.
    int listedCount = 0;
    // In the service's order.
    std::vector<SubtitleCandidate> candidates;
    // A result the source could not read, after the last candidate: raised only when
    // installing goes on past the last candidate.
    std::optional<SourceFailure> unreadableAfter;
};

// A fetched subtitle, ready to be installed.
struct FetchedSubtitle {
    std::string bytes;
    // The name whose extension the installed file takes.
    std::string fileName;
    // The name the file keeps when the movie's name is taken; empty for none.
    std::string ownName;
    // What the service sent in place of the subtitle, such as an advertisement, in words that
    // follow "served": it is not installed.
    std::optional<Phrase> servedInstead = std::nullopt;
};

// Where a source tells the user what the user must know at once (a refused login, a used-up
// quota, a service out of reach). The run shows each as a message box titled with the
// program's name; an Error as the standard error box.
enum class NoticeTone { Plain, Information, Warning, Error };
class SourceNotices {
public:
    virtual ~SourceNotices() = default;
    virtual void Tell(const Phrase& text, NoticeTone tone) = 0;
};

// `failure` of the source labelled `label`, once `notices` told the user of it where the source
// is out of reach (FailureReach::Unreachable): the run goes on without it, and says so once.
SourceFailure ToldWhenOutOfReach(SourceNotices& notices, std::string_view label,
                                 SourceFailure failure);

// A subtitle service as a run sees it, whichever protocol speaks to it: a session started
// before the first movie and ended after the last, a search per movie and language, a fetch
// per subtitle. Every failure is a SourceFailure; a new service is one folder with its
// client, its answer readers and one implementation of this, listed where the run lists its
// sources.
class SubtitleSource {
public:
    virtual ~SubtitleSource() = default;

    // The service's short name, shown in the Found column, tooltips and messages.
    virtual std::string_view Label() const = 0;
    // The label in the Found text of a subtitle in a language of `role`.
    virtual std::string FoundLabel(LanguageRole) const { return std::string(Label()); }
    virtual SearchKey SearchesBy() const = 0;
    // How far a failure that concerns one movie reaches, a failed save of its subtitle
    // included.
    virtual FailureReach MovieFailureReach() const = 0;
    // Whether its subtitle replaces an older file of the same name. Otherwise no file is
    // ever replaced.
    virtual bool ReplacesExisting() const { return false; }
    // Whether it can serve a subtitle converted to another frame rate (SubtitleCandidate::
    // convert).
    virtual bool ConvertsFrameRates() const { return false; }

    // Opens the session for a run that asks for `languages`. Returns false when the run must
    // end at once; the user has been told why.
    virtual bool Start(std::span<const SourceLanguage> languages) = 0;
    // Why the source is not asked about `movie` in `language` at all, in words that follow
    // "not asked (": a language it has no subtitles in, a movie its searches cannot name
    // ("TV episodes only"). Empty when it is asked. Such a pair is told as not asked, never as
    // one that found nothing or failed: nothing is sent, and no answer is kept for it.
    virtual std::optional<Phrase> WhyNotAsked(const MovieKeys& /*movie*/,
                                              const SourceLanguage& /*language*/) const {
        return std::nullopt;
    }
    // Searches a pair WhyNotAsked() leaves asked; a pair it names finds nothing.
    virtual SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) = 0;
    virtual FetchedSubtitle Fetch(const SubtitleCandidate& candidate) = 0;
    // Ends the session; raises nothing.
    virtual void End() = 0;
    // The downloads the service allows, as far as it has told; empty when it has not.
    virtual std::optional<DownloadQuota> Quota() const { return std::nullopt; }
    // What the user should know and may change after a run with this source, such as another
    // way to reach the service; empty when nothing.
    virtual std::optional<Phrase> Advice() const { return std::nullopt; }
};

} // namespace lorvent
