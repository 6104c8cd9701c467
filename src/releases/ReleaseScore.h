#pragma once

#include "ReleaseFacts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// How well a subtitle made for one release fits a movie of another: the one place that
// names the weights and the threshold. They were chosen with the cases of ReleaseScoreTest;
// docs/user-guide.md tells how.
namespace lorvent::releases {

// What each fact adds when the movie's name and the subtitle's release both name it and
// agree. The same group means the same encode, so the subtitle's timing fits; the same
// source family usually keeps the timing of its master; an edition is a cut of its own; the
// same frame rate keeps the subtitle from drifting; resolution and year say the least.
inline constexpr int GroupWeight = 40;
inline constexpr int SourceWeight = 30;
inline constexpr int EditionWeight = 20;
inline constexpr int FrameRateWeight = 15;
inline constexpr int ResolutionWeight = 10;
inline constexpr int YearWeight = 5;
// A subtitle found by name is installed only at this score or more: the same group, or the
// same source family, or an edition and a resolution that agree. Title, year and episode
// alone, or with the resolution, are a guess.
inline constexpr int ScoreThreshold = 30;

struct ReleaseMatch {
    int score = 0;
    std::vector<std::string> agreed;   // such as "source BluRay"
    std::vector<std::string> differed; // such as "group OTHER (not GRP)"

    bool operator==(const ReleaseMatch&) const = default;
};

// How well a subtitle made for `release` fits the movie whose name tells `movie`. Empty when
// it cannot fit at all: another title (compared without regard to case, accents and
// punctuation), another year when both name one (of a movie: an episode's year is the year
// it was shown, its show's the year the show began), another season or episodes, an episode for
// a movie or a movie for an episode, another frame rate when both name one (unless
// `frameRatesConvert`: the subtitle will be converted to the movie's, and the rate is only a
// difference), or another part of a split movie (the whole movie's subtitle fits no part of it).
std::optional<ReleaseMatch> MatchRelease(const ReleaseFacts& movie, const ReleaseFacts& release,
                                         bool frameRatesConvert = false);

struct CandidateRelease {
    ReleaseFacts facts;
    std::int64_t downloads = 0; // as the service counts them
};

struct ChosenRelease {
    std::size_t index = 0; // in the candidates
    ReleaseMatch match;
};

// The candidates at or above ScoreThreshold, best first: the higher score, of equal scores the
// more downloaded, of those the first.
std::vector<ChosenRelease> RankReleases(const ReleaseFacts& movie,
                                        std::span<const CandidateRelease> candidates,
                                        bool frameRatesConvert = false);

// The one candidate to install: the first of RankReleases(). Empty when none reaches the
// threshold.
std::optional<ChosenRelease> ChooseRelease(const ReleaseFacts& movie,
                                           std::span<const CandidateRelease> candidates,
                                           bool frameRatesConvert = false);

} // namespace lorvent::releases
