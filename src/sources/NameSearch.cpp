/*
 * Serves searches by a movie's name. On the way out, NameQueryOf picks what to ask from the
 * movie's facts, AddKindItems turns the kind, year and numbers into request items, and QueryText
 * encodes items as a query string. On the way back, ServiceRelease fills in what a result's name
 * leaves out, and BestByName ranks the results against the movie and lists them as candidates.
 */
#include "NameSearch.h"

#include "platform/ServiceSettings.h"
#include "releases/ReleaseNameReader.h"
#include "releases/ReleaseScore.h"

#include <algorithm>
#include <set>
#include <vector>

namespace lorvent {

NameQuery NameQueryOf(const releases::ReleaseFacts& movie) {
    if (!movie.IsEpisode())
        return {movie.title, movie.year, std::nullopt, std::nullopt};
    // A file of several episodes is searched by its first. The year is left out for an episode.
    return {movie.title, std::nullopt, movie.season, movie.episodes.front()};
}

void AddKindItems(const NameQuery& query, std::string_view movieType, std::string_view episodeType,
                  std::map<std::string, std::string>& items) {
    if (query.episode) {
        items["type"] = std::string(episodeType);
        // An episode counted from the show's start has no season to send.
        if (query.season)
            items["season_number"] = std::to_string(*query.season);
        items["episode_number"] = std::to_string(*query.episode);
        return;
    }
    items["type"] = std::string(movieType);
    if (query.year)
        items["year"] = std::to_string(*query.year);
}

// The service's title wins over the one read from the name, while its year and numbers only fill
// gaps: a name read as episode 3 stays 3 even if the service says 4.
releases::ReleaseFacts ServiceRelease(std::string_view releaseName, std::string_view title,
                                      std::optional<int> year, std::optional<int> season,
                                      std::optional<int> episode) {
    releases::ReleaseFacts made = releases::ReadReleaseName(releaseName);
    if (!title.empty())
        made.title = std::string(title);
    if (!made.year)
        made.year = year;
    // Some services number what they do not know 0.
    if (!made.IsEpisode() && episode && *episode > 0) {
        made.season = season;
        made.episodes = {*episode};
    }
    return made;
}

// Items come out in the map's key order. Only values are encoded; keys are written as they are, so
// they must need no escaping.
std::string QueryText(const std::map<std::string, std::string>& items) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string query;
    for (const auto& [key, value] : items) {
        query += (query.empty() ? "" : "&") + key + "=";
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            // Spelled out: the C library's letters follow the locale.
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~') {
                query += c;
            } else {
                query += '%';
                // The high four bits, then the low four: a space (0x20) becomes %20. The byte must
                // be unsigned, as a negative char would index before the digits.
                query += Digits[byte >> 4];
                query += Digits[byte & 0xF];
            }
        }
    }
    return query;
}

SearchOutcome BestByName(const releases::ReleaseFacts& movie, std::span<const NamedResult> results,
                         NameChoice choice) {
    const std::span<const NamedResult> scored =
        results.first(std::min(results.size(), static_cast<std::size_t>(fixed::MaxScoredResults)));
    std::vector<releases::CandidateRelease> candidates;
    for (const NamedResult& result : scored)
        candidates.push_back({result.made, result.downloads});
    SearchOutcome outcome;
    std::set<std::string> links;
    for (const releases::ChosenRelease& chosen :
         releases::RankReleases(movie, candidates, choice.frameRatesConvert)) {
        // The ranking's index counts within `candidates`, which was filled one for one from
        // `scored`, so it fits both.
        const NamedResult& result = scored[chosen.index];
        // A subtitle made for several releases is listed once, for the one that fits best.
        if (!links.insert(result.link).second)
            continue;
        // The count doubles as the candidate's position, so a skipped link leaves no gap: ranked
        // links a, a, b give positions 0 and 1.
        outcome.candidates.push_back(
            {outcome.listedCount++, result.link, result.fileName, std::nullopt,
             NameMatch{result.release, chosen.match.agreed, chosen.match.differed}, result.kind,
             result.made.frameRate});
        if (!choice.alternatives)
            break;
    }
    return outcome;
}

} // namespace lorvent
