/*
 * Scores how well subtitle releases suit a movie and picks the best. MatchRelease first refuses
 * pairs that cannot belong together, then adds up weights for agreeing facts and records the
 * wording of agreements and differences. RankReleases runs it over the candidates, drops scores
 * below the threshold and sorts the rest; ChooseRelease takes the head of that list. Nothing is
 * kept between calls.
 */
#include "ReleaseScore.h"

#include "FoldedText.h"
#include "FrameRateText.h"
#include "ReleaseTerms.h"

#include <algorithm>
#include <cmath>

namespace lorvent::releases {
namespace {

// Adds `weight` when both name the fact and agree; notes a difference when both name it.
void Compare(ReleaseMatch& match, const std::string& fact, const std::string& movie,
             const std::string& release, bool same, int weight) {
    // An unknown fact neither scores nor counts as a difference; callers compute `same` even for
    // empty values, and this return discards it.
    if (movie.empty() || release.empty())
        return;
    if (same) {
        match.score += weight;
        match.agreed.push_back(fact + " " + movie);
    } else {
        match.differed.push_back(fact + " " + release + " (not " + movie + ")");
    }
}

// An unset season equals only another unset one, and the episode lists must be identical: a file
// with episodes 1 and 2 does not match a release of episode 1.
bool SameEpisode(const ReleaseFacts& movie, const ReleaseFacts& release) {
    return movie.season == release.season && movie.episodes == release.episodes;
}

} // namespace

std::optional<ReleaseMatch> MatchRelease(const ReleaseFacts& movie, const ReleaseFacts& release,
                                         bool frameRatesConvert) {
    // The tolerance absorbs rounding: 23.976 and 23.98 are the same rate, while 23.976 and 24
    // differ by 0.024 and are not.
    const bool otherFrameRate = movie.frameRate && release.frameRate &&
                                std::fabs(*movie.frameRate - *release.frameRate) > 0.01;
    if (FoldForMatching(movie.title) != FoldForMatching(release.title) ||
        movie.IsEpisode() != release.IsEpisode() ||
        (movie.IsEpisode() && !SameEpisode(movie, release)) ||
        (!movie.IsEpisode() && movie.year && release.year && *movie.year != *release.year) ||
        (otherFrameRate && !frameRatesConvert) || movie.part != release.part)
        return std::nullopt;

    ReleaseMatch match;
    const auto text = [](const std::optional<int>& year) {
        return year ? std::to_string(*year) : std::string();
    };
    Compare(match, "group", movie.group, release.group,
            FoldForMatching(movie.group) == FoldForMatching(release.group), GroupWeight);
    Compare(match, "source", movie.source, release.source,
            SourceFamily(movie.source) == SourceFamily(release.source), SourceWeight);
    Compare(match, "edition", movie.edition, release.edition, movie.edition == release.edition,
            EditionWeight);
    // A differing rate gets this far only when `frameRatesConvert` is set; it then loses the
    // weight and is listed as a difference.
    Compare(match, "frame rate", movie.frameRate ? FrameRateText(*movie.frameRate) : std::string(),
            release.frameRate ? FrameRateText(*release.frameRate) : std::string(), !otherFrameRate,
            FrameRateWeight);
    Compare(match, "resolution", movie.resolution, release.resolution,
            movie.resolution == release.resolution, ResolutionWeight);
    // Passing `true` is sound because two known, unequal movie years were already refused above.
    if (!movie.IsEpisode())
        Compare(match, "year", text(movie.year), text(release.year), true, YearWeight);
    // A release of another cut than the movie's names no edition where the movie names one.
    if (!movie.edition.empty() && release.edition.empty())
        match.differed.push_back("no edition (not " + movie.edition + ")");
    return match;
}

std::vector<ChosenRelease> RankReleases(const ReleaseFacts& movie,
                                        std::span<const CandidateRelease> candidates,
                                        bool frameRatesConvert) {
    std::vector<ChosenRelease> ranked;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        std::optional<ReleaseMatch> match =
            MatchRelease(movie, candidates[index].facts, frameRatesConvert);
        // Edition and resolution reach the limit exactly (20 + 10); resolution and year (15) fall
        // short.
        if (match && match->score >= ScoreThreshold)
            ranked.push_back({index, std::move(*match)});
    }
    // Downloads break ties alone: a score of 45 with 10 downloads precedes 30 with 9000. Stability
    // keeps full ties in candidate order.
    std::ranges::stable_sort(ranked, [&candidates](const ChosenRelease& a, const ChosenRelease& b) {
        if (a.match.score != b.match.score)
            return a.match.score > b.match.score;
        return candidates[a.index].downloads > candidates[b.index].downloads;
    });
    return ranked;
}

std::optional<ChosenRelease> ChooseRelease(const ReleaseFacts& movie,
                                           std::span<const CandidateRelease> candidates,
                                           bool frameRatesConvert) {
    std::vector<ChosenRelease> ranked = RankReleases(movie, candidates, frameRatesConvert);
    if (ranked.empty())
        return std::nullopt;
    return std::move(ranked.front());
}

} // namespace lorvent::releases
