#pragma once

#include "RestClient.h"
#include "sources/NameSearch.h"
#include "sources/PasswordProvider.h"
#include "sources/SubtitleSource.h"

#include <optional>
#include <string>

namespace lorvent::rest {

// OpenSubtitles over its REST API as a subtitle source, with the user's API key and, when a
// username is given, the user's account. Subtitles found by the movie's hash count; when
// `searchByName` is set and the hash finds none, the movie is searched for by the title its
// name tells, and the one result that fits it best is taken (BestByName). Subtitles made by a
// machine or an AI are searched for by name only when `machineMadeAllowed` is set; `byName`
// says how its results are chosen. The service converts a subtitle to another frame rate on
// request.
//
// Failures of the session (the login refused, the key refused, too many requests, the
// service out of reach at the login) end the run; a password refused at the login is not
// given again by itself. A host that cannot be reached later is told once, and the run goes
// on without OpenSubtitles. Once the download limit is used up the user is told
// once, with when it renews, and the source is not asked again in the run. A failure that
// concerns one movie (an unreadable answer to its search, its download refused, its link
// gone twice, its subtitle not saved) is that movie's alone.
class RestSource : public SubtitleSource {
public:
    RestSource(HttpClient http, RestClientSettings settings, std::string username,
               PasswordProvider* passwords, SourceNotices& notices, bool searchByName = false,
               bool machineMadeAllowed = false, Waiter& waiter = SystemWaiter(),
               NameChoice byName = {});

    std::string_view Label() const override;
    std::string FoundLabel(LanguageRole role) const override;
    SearchKey SearchesBy() const override { return SearchKey::OpenSubtitlesHash; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }
    bool ConvertsFrameRates() const override { return true; }

    // Checks that the service has every language of the run (codes of another length than
    // three are the run's own to refuse) and logs in when there is an account.
    bool Start(std::span<const SourceLanguage> languages) override;
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    // Asks for the file's link and fetches the file; this counts against the download limit.
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override;
    std::optional<DownloadQuota> Quota() const override { return m_quota; }
    // Once it has served the membership advertisement in place of a subtitle: what it means.
    std::optional<Phrase> Advice() const override;

    // Asks the service for the logged-in account's downloads.
    DownloadQuota AccountQuota();
    // Asks the service for what needs only the API key; raises when the key is refused.
    void CheckKey();

private:
    SearchOutcome SearchByName(const releases::ReleaseFacts& movie, const std::string& language);

    OpenSubtitlesRestClient m_client;
    bool m_searchByName;
    bool m_machineMadeAllowed;
    NameChoice m_byName;
    std::string m_username;
    PasswordProvider* m_passwords;
    SourceNotices& m_notices;
    std::optional<DownloadQuota> m_quota;
    bool m_metAdvertisement = false;
};

// The message for a used-up download limit: that it is reached and, when the service says,
// when it renews, in local time.
Phrase QuotaReachedMessage(const DownloadQuota& quota);

} // namespace lorvent::rest
