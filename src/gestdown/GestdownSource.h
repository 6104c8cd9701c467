#pragma once

#include "GestdownClient.h"
#include "releases/ReleaseFacts.h"
#include "sources/SubtitleSource.h"

#include <map>

namespace lorvent::gestdown {

// Gestdown as a subtitle source: TV episodes only, found by the show's name, the season and
// the episode the movie's name tells; of the subtitles of the release that fits best, the run
// takes one (BestByName). A movie, an episode without its season, a show's name too short for
// the show search and a language the service has no code for are not asked (WhyNotAsked).
//
// Too many requests, and a refresh that outlasts the waits of the run, stop the source for the
// rest of the run; a service out of reach is not asked again; any other failure is the
// movie's alone.
class GestdownSource : public SubtitleSource {
public:
    GestdownSource(HttpClient http, GestdownClientSettings settings);

    std::string_view Label() const override { return gestdown::Label; }
    SearchKey SearchesBy() const override { return SearchKey::ReleaseName; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }

    // There is no session to open.
    bool Start(std::span<const SourceLanguage>) override { return true; }
    std::optional<Phrase> WhyNotAsked(const MovieKeys& movie,
                                      const SourceLanguage& language) const override;
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override {}

private:
    // The id of the show titled `title`, of `year` where the movie's name tells one; searched
    // for once a run.
    std::optional<std::string> ShowId(const std::string& title, std::optional<int> year);

    GestdownClient m_client;
    std::map<std::string, std::optional<std::string>> m_showIds;
};

// What a subtitle of `episode` of `version` was made for: the episode of the show titled
// `title`, and the version read as a release name, a lone word of which is the release group
// ("KILLERS").
releases::ReleaseFacts GestdownRelease(const GestdownEpisode& episode, std::string_view version,
                                       std::string_view title);

} // namespace lorvent::gestdown
