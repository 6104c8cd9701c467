#pragma once

#include "Opensubtitlesapi.h"
#include "sources/SubtitleSource.h"

#include <string>

namespace lorvent::xmlrpc {

// OpenSubtitles over XML-RPC as a subtitle source: an anonymous login per run, a search by
// the movie's hash per movie and language, its results' ZIP archives, and a logout.
//
// A login the service refuses is told with "Cannot login to OpenSubtitles!" and ends the
// run; a search answer whose status is not "200 OK" is told with "Error getting response
// from OpenSubtitles!" and leaves the movie unserved. A search or download that cannot reach
// its host after the login is told once, and the run goes on without OpenSubtitles. Any other
// call that failed, an answer that cannot be read, a download or archive that fails and a
// subtitle that cannot be saved end the run.
class XmlRpcSource : public SubtitleSource {
public:
    XmlRpcSource(OpenSubtitlesApi api, SourceNotices& notices);

    std::string_view Label() const override;
    std::string FoundLabel(LanguageRole role) const override;
    SearchKey SearchesBy() const override { return SearchKey::OpenSubtitlesHash; }
    FailureReach MovieFailureReach() const override { return FailureReach::Run; }

    bool Start(std::span<const SourceLanguage> languages) override;
    // Searches with the code as the language dialog holds it. Every result that names its
    // subtitle file is a candidate for each of its archive links, at the result's position.
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    // Downloads the archive and unpacks the member named as the candidate's file.
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    // Logs out; the answer is not read.
    void End() override;
    // Once it has served its membership advertisement in place of a subtitle: that the REST
    // protocol serves subtitles without the membership.
    std::optional<Phrase> Advice() const override;

private:
    // The failure of a call at `step`; a service out of reach after the login is told to the
    // user at once, as it is not asked again in the run.
    SourceFailure Failed(SourceStep step, const HttpError& error);

    OpenSubtitlesApi m_api;
    SourceNotices& m_notices;
    std::string m_token;
    bool m_metAdvertisement = false;
};

} // namespace lorvent::xmlrpc
