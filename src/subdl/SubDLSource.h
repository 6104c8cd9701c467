#pragma once

#include "SubDLClient.h"
#include "sources/NameSearch.h"
#include "sources/SubtitleSource.h"

namespace lorvent::subdl {

// SubDL as a subtitle source: searched by the title the movie's name tells (it has no hash
// search), the one result that fits the movie best taken (BestByName), its archive unpacked
// to the first subtitle file in it.
//
// A refused key, too many requests and a service out of reach stop the source for the rest
// of the run, which goes on with the others; any other failure is the movie's alone.
class SubDLSource : public SubtitleSource {
public:
    // `byName` tells whether results after the best are kept (SubDL converts no frame rates).
    SubDLSource(HttpClient http, SubDLClientSettings settings, NameChoice byName = {});

    std::string_view Label() const override { return fixed::SubDLLabel; }
    SearchKey SearchesBy() const override { return SearchKey::ReleaseName; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }

    // There is no session to open.
    bool Start(std::span<const SourceLanguage>) override { return true; }
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override {}

    // Makes one search to learn whether the service takes the key; raises SourceFailure.
    void CheckKey();

private:
    SubDLClient m_client;
    NameChoice m_byName;
};

} // namespace lorvent::subdl
