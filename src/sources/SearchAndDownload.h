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
    // Fetched subtitles that were the membership advertisement of OpenSubtitles, which are
    // never installed.
    int advertisements = 0;
    // Set when the source may not be asked again in this run (its quota is used up, or it
    // could not be reached); the subtitles installed before stay.
    std::optional<SourceFailure> sourceStopped;

    // Whether the source counts as having served the language: it listed results, and
    // neither a stop nor advertisements in place of subtitles left it with nothing installed.
    bool Served() const {
        return listedCount != 0 && (installed != 0 || (!sourceStopped && advertisements == 0));
    }
};

// Searches `source` for the movie's subtitles in `language` and installs the first result
// that has a subtitle (every result when `allSubtitles` is set) beside the movie, each under
// its position in the service's list. Only the first fixed::MaxInstalledResults positions
// are ever installed; `repaint` is called after each installed subtitle. A subtitle that is
// the membership advertisement of OpenSubtitles (IsMembershipAdvertisement) is not installed,
// only counted.
//
// A failure other than a used-up quota or a source out of reach leaves the call as the
// SourceFailure it is (a failed save as one of the source's MovieFailureReach); subtitles installed
// before stay.
DownloadResult SearchAndDownload(SubtitleSource& source, const MovieKeys& movie,
                                 const SourceLanguage& language, bool allSubtitles,
                                 const std::function<void()>& repaint);

} // namespace lorvent
