#pragma once

#include "NapiprojektClient.h"
#include "sources/SubtitleSource.h"

#include <filesystem>

namespace lorvent::napiprojekt {

// Napiprojekt as a subtitle source: Polish subtitles by the movie's own hash, which the
// source makes from the movie's head (NapiprojektHash). Asked for Polish alone; any other
// language is not asked.
//
// Too many requests stop the source for the rest of the run, and a service out of reach is
// not asked again; any other failure is the movie's alone.
class NapiprojektSource : public SubtitleSource {
public:
    NapiprojektSource(HttpClient http, std::string endpoint);

    std::string_view Label() const override { return napiprojekt::Label; }
    SearchKey SearchesBy() const override { return SearchKey::MovieFile; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }

    bool Start(std::span<const SourceLanguage>) override { return true; }
    std::optional<Phrase> WhyNotAsked(const MovieKeys& movie,
                                      const SourceLanguage& language) const override;
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override {}

private:
    NapiprojektClient m_client;
};

} // namespace lorvent::napiprojekt
