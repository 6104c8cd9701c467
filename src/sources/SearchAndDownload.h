#pragma once

#include "SubtitleSource.h"

#include <functional>
#include <optional>

namespace lorvent {

// What became of one movie and language at one source.
struct DownloadResult {
    // The results the source listed; 0 for none.
    int listedCount = 0;
    int installed = 0;
    // How the last subtitle installed fits the movie, when it was found by name.
    std::optional<NameMatch> byName;
    // Fetched files that were something else than the subtitle (FetchedSubtitle::servedInstead),
    // which are never installed, and what the last of them was.
    int notSubtitles = 0;
    Phrase servedInstead;
    // Set when the source may not be asked again in this run (its quota is used up, or it
    // could not be reached); the subtitles installed before stay.
    std::optional<SourceFailure> sourceStopped;
    // Results of foreign parts only, and those installed beside the full ones; they serve no
    // language.
    int forcedListed = 0;
    int forcedInstalled = 0;
    // Results passed over for their kind (SubtitleFileRules).
    int machineMadePassedOver = 0;
    int forcedPassedOver = 0;
    // What the texts installed were converted to UTF-8 from, each encoding once, in order:
    // "UTF-8" for a text that was UTF-8 already, empty for one whose encoding could not be
    // told and that was written as it came.
    std::vector<std::string> convertedFrom;
    // Why each subtitle found by name that did not fit the movie was passed over, in words that
    // follow "a result that" (SubtitleFileRules::misfit).
    std::vector<std::string> misfits;
    // The frame rates the last subtitle installed was converted between.
    std::optional<FrameRateChange> converted;

    // Whether the source counts as having served the language: it listed results, and
    // neither a stop, nor advertisements in place of subtitles, nor results of a kind passed
    // over, nor subtitles that do not fit the movie left it with nothing installed.
    bool Served() const {
        const int setApart = machineMadePassedOver + forcedPassedOver + forcedListed;
        return listedCount > setApart && (installed != 0 || (!sourceStopped && notSubtitles == 0 &&
                                                             setApart == 0 && misfits.empty()));
    }
};

// Searches `source` for the movie's subtitles in `language` and installs the first result
// that has a subtitle (every result when `allSubtitles` is set) beside the movie, each under
// its position in the service's list. Only the first fixed::MaxInstalledResults positions
// are ever installed; `installed`, when given, is told where each subtitle was written. What the
// source served in place of a subtitle is not installed, only counted.
//
// `rules` choose among the results by their kind (ChooseCandidates), put the language in the
// names, make the texts UTF-8, and pass over subtitles found by name that do not fit the
// movie: the next result is tried then, and none after the first that fits is fetched
// (each fetch may cost quota). Subtitles of foreign parts only are installed after the
// full ones, with ".forced" after the language.
//
// A failure other than a used-up quota or a source out of reach leaves the call as the
// SourceFailure it is (a failed save as one of the source's MovieFailureReach); subtitles
// installed before stay.
using InstalledCallback = std::function<void(const std::filesystem::path& file)>;
DownloadResult SearchAndDownload(SubtitleSource& source, const MovieKeys& movie,
                                 const SourceLanguage& language, bool allSubtitles,
                                 const InstalledCallback& installed,
                                 const SubtitleFileRules& rules = {});

} // namespace lorvent
