#pragma once

#include "RestAnswers.h"
#include "RestPacing.h"
#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"
#include "sources/NameSearch.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent::rest {

struct RestClientSettings {
    std::string endpoint = std::string(fixed::OpenSubtitlesRestEndpoint);
    std::string apiKey;
    std::string userAgent = std::string(fixed::ProgramUserAgent);
    std::chrono::seconds longestWait{fixed::RestLongestWaitSeconds};
};

// A subtitle file fetched through its download link.
struct FetchedFile {
    std::string bytes;
    DownloadAnswer download; // the answer whose link served the file
};

// The requests Lorvent makes of the OpenSubtitles REST service, for one session. Every
// request names the API key and the program, asks for JSON, and carries the login's
// token once there is one. Requests keep to the service's rate limit, and one refused as
// one too many (429) is sent again after the wait, at most twice.
//
// Failures raise: HttpTransportError when no answer arrived, HttpProtocolError with the
// service's own message (QuotaReachedError for a used-up download limit) when the service
// refused, RestAnswerError for an answer that
// cannot be read.
class OpenSubtitlesRestClient {
public:
    OpenSubtitlesRestClient(HttpClient http, RestClientSettings settings,
                            Waiter& waiter = SystemWaiter());

    // Logs in; later requests carry the token and go to the host the answer names.
    LoginAnswer Login(std::string_view username, std::string_view password);
    bool LoggedIn() const { return !m_token.empty(); }
    // The logged-in account's downloads.
    AccountInfo UserInfo();
    // Asks for the subtitle formats the service knows: a request that needs nothing but the
    // API key, so that its answer tells whether the key is accepted.
    void Formats();
    // The results for a movie hash (16 lower-case hexadecimal digits) in one language,
    // given in the service's code.
    std::vector<SubtitleResult> Search(std::string_view languageCode, std::string_view movieHash);
    // The results for a movie or an episode by name in one language; subtitles translated by
    // AI or by machine only when `machineMadeAllowed` is set.
    std::vector<SubtitleResult> SearchByName(std::string_view languageCode, const NameQuery& query,
                                             bool machineMadeAllowed = false);
    // Asks for a download link of a file, converted from one frame rate to another when
    // `convert` is given; this is what counts against the quota.
    DownloadAnswer RequestDownload(std::int64_t fileId,
                                   const std::optional<FrameRateChange>& convert = std::nullopt);
    // Asks for a link and fetches the file behind it; a link that has expired (410) by
    // the time it is fetched is asked for once more.
    FetchedFile FetchSubtitle(std::int64_t fileId,
                              const std::optional<FrameRateChange>& convert = std::nullopt);
    // Ends the session. The answer is not read and a failure is not reported: the token
    // expires on its own.
    void Logout();

    // Where requests go now: the configured endpoint, or the login's host.
    const std::string& Endpoint() const { return m_endpoint; }

private:
    HttpResponse Call(const std::string& method, const std::string& path,
                      const std::string& body = {});
    HttpResponse Succeeded(HttpResponse answer) const;
    std::vector<SubtitleResult> SearchFor(const std::map<std::string, std::string>& query);
    void SwitchHost(const std::string& baseUrl);

    HttpClient m_http;
    RestClientSettings m_settings;
    std::string m_endpoint;
    std::string m_token;
    RestPacing m_pacing;
};

} // namespace lorvent::rest
