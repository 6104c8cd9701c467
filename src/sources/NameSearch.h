#pragma once

#include "SubtitleSource.h"
#include "releases/ReleaseFacts.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lorvent {

// A search by name: the title of a movie (and its year, when known), or of an episode's show
// with the episode's season and number.
struct NameQuery {
    std::string title; // UTF-8
    std::optional<int> year;
    std::optional<int> season;
    std::optional<int> episode;
};

// The search for the movie whose name tells `movie`; an episode of several is searched for
// by its first.
NameQuery NameQueryOf(const releases::ReleaseFacts& movie);

// Adds what a query's kind asks for to a service's query items: the type `movieType` and the
// year for a movie, the type `episodeType` with "season_number" (where the episode has a
// season) and "episode_number" for an episode, as both services searched by name
// (OpenSubtitles over REST and SubDL) name them.
void AddKindItems(const NameQuery& query, std::string_view movieType, std::string_view episodeType,
                  std::map<std::string, std::string>& items);

// `items` as the query of a service's URL: "key=value" joined by "&", keys in the map's
// (alphabetical) order, every byte of a value but ASCII letters, digits and "-._~"
// percent-encoded (a title is UTF-8).
std::string QueryText(const std::map<std::string, std::string>& items);

// One result of a search by name, as a source read it from its service's answer.
struct NamedResult {
    releases::ReleaseFacts made; // what the subtitle was made for (ServiceRelease)
    std::int64_t downloads = 0;
    std::string release; // the release name, as the service gives it
    std::string link;    // where the source fetches it
    std::string fileName;
    SubtitleKind kind = {};
};

// What a subtitle was made for, by its release name and by what the service knows of the
// movie or episode: the service's title (its catalogue is surer than what an uploader
// typed), and its year, season and episode where the release name tells none.
releases::ReleaseFacts ServiceRelease(std::string_view releaseName, std::string_view title,
                                      std::optional<int> year, std::optional<int> season,
                                      std::optional<int> episode);

// How a source chooses among the results of a search by name.
struct NameChoice {
    // The source converts a subtitle to the movie's frame rate: a release of another rate is
    // scored, not ruled out.
    bool frameRatesConvert = false;
    // Every result that reaches the threshold is a candidate, best first and each subtitle
    // once, for a run that passes over subtitles that do not fit the movie: it tries the next
    // when one does not. Otherwise the best is the only one.
    bool alternatives = false;
};

// The result of a search by name worth a download: the first fixed::MaxScoredResults results
// are scored against the movie's name (releases::RankReleases), and the best at or above the
// threshold is the outcome's candidate (with the others after it, as `choice` says), marked as
// found by name, with the frame rate its release names. None when none reaches it.
SearchOutcome BestByName(const releases::ReleaseFacts& movie, std::span<const NamedResult> results,
                         NameChoice choice = {});

} // namespace lorvent
