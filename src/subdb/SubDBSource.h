#pragma once

#include "SubDBClient.h"
#include "sources/SubtitleSource.h"

namespace lorvent::subdb {

// SubDB as a subtitle source: one plain GET per movie and language, whose answer is the
// subtitle itself. It keeps no session. A hit is the movie's ".sub" file and replaces an older
// one of that name; a request that failed leaves the movie unserved and is told only in its
// tooltip (a host that cannot be reached is not asked again in the run), and a subtitle that
// cannot be saved ends the run.
class SubDBSource : public SubtitleSource {
public:
    explicit SubDBSource(SubDBClient client);

    std::string_view Label() const override;
    SearchKey SearchesBy() const override { return SearchKey::SubDBHash; }
    FailureReach MovieFailureReach() const override { return FailureReach::Run; }
    bool ReplacesExisting() const override { return true; }

    bool Start(std::span<const SourceLanguage>) override { return true; }
    // Asks with the first two characters of the code in lower case: HRV as hr.
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override {}

private:
    SubDBClient m_client;
};

// The code SubDB is asked with: the first two characters of the code in lower case. No table
// maps codes, so GER goes out as ge.
std::string SubDBLanguageCode(const SourceLanguage& language);

} // namespace lorvent::subdb
