#include "SearchAndDownload.h"

#include "MembershipAdvertisement.h"
#include "SubtitleInstaller.h"
#include "platform/AtomicFile.h"
#include "platform/ServiceSettings.h"

namespace lorvent {
namespace {

// Returns false when the subtitle was an advertisement, which is not installed.
bool Install(SubtitleSource& source, const MovieKeys& movie, const SubtitleCandidate& candidate) {
    const FetchedSubtitle subtitle = source.Fetch(candidate);
    if (IsMembershipAdvertisement(subtitle.bytes))
        return false;
    try {
        InstallSubtitle(movie.path, candidate.position, subtitle, source.ReplacesExisting());
    } catch (const FileWriteError& error) {
        throw SourceFailure(SourceStep::Save, source.MovieFailureReach(), error.what());
    }
    return true;
}

} // namespace

DownloadResult SearchAndDownload(SubtitleSource& source, const MovieKeys& movie,
                                 const SourceLanguage& language, bool allSubtitles,
                                 const std::function<void()>& repaint) {
    const SearchOutcome found = source.Search(movie, language);
    DownloadResult result;
    result.listedCount = found.listedCount;
    // Every candidate of one position is installed: the stop after the first result takes
    // effect before the next position.
    std::optional<int> tried;
    bool pastTheEnd = true;
    for (const SubtitleCandidate& candidate : found.candidates) {
        if (candidate.position >= fixed::MaxInstalledResults ||
            (!allSubtitles && tried && *tried != candidate.position)) {
            pastTheEnd = false;
            break;
        }
        tried = candidate.position;
        try {
            if (!Install(source, movie, candidate)) {
                ++result.advertisements;
                continue;
            }
        } catch (const SourceFailure& failure) {
            if (failure.Reach() != FailureReach::Source &&
                failure.Reach() != FailureReach::Unreachable)
                throw;
            result.sourceStopped = failure;
            return result;
        }
        ++result.installed;
        result.byName = candidate.byName;
        repaint();
    }
    if (found.unreadableAfter && pastTheEnd && (allSubtitles || !tried))
        throw *found.unreadableAfter;
    return result;
}

} // namespace lorvent
