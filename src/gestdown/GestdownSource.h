#pragma once

#include "GestdownClient.h"
#include "sources/NameSearch.h"
#include "sources/SubtitleSource.h"

#include <map>

namespace lorvent::gestdown {

// Gestdown as a subtitle source: TV episodes only, found by the show's name, the season and
// the episode the movie's name tells; the one subtitle that fits the release best is taken
// (BestByName). A movie, or an episode without its season, is not asked.
//
// Too many requests stop the source for the rest of the run, and a service out of reach is
// not asked again; a show still being refreshed after the waits, and any other failure, are
// the movie's alone.
class GestdownSource : public SubtitleSource {
public:
    // `byName` tells whether results after the best are kept (Gestdown converts no frame
    // rates).
    GestdownSource(HttpClient http, GestdownClientSettings settings, NameChoice byName = {});

    std::string_view Label() const override { return gestdown::Label; }
    SearchKey SearchesBy() const override { return SearchKey::ReleaseName; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }

    // There is no session to open.
    bool Start(std::span<const SourceLanguage>) override { return true; }
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override {}

private:
    // The id of the show titled `title`, searched for once a run.
    std::optional<std::string> ShowId(const std::string& title);

    GestdownClient m_client;
    NameChoice m_byName;
    std::map<std::string, std::optional<std::string>> m_showIds;
};

// What a subtitle of `episode` of `version` was made for: the show's episode, and the
// version read as a release name, a lone word of which is the release group ("KILLERS").
releases::ReleaseFacts GestdownRelease(const GestdownEpisode& episode, std::string_view version);

} // namespace lorvent::gestdown
