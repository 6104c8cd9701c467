#pragma once

#include "RunSession.h"
#include "ServiceChoices.h"
#include "opensubtitles/rest/RestClient.h"

namespace lorvent {

class RunWindow;

// A run's session with OpenSubtitles over its REST API, with the user's API key and, when
// a username is set, the user's account. Once the download quota is used up, the service
// is not asked again in the run, and the user is told once when it renews.
class RestSession : public RunSession {
public:
    RestSession(HttpClient http, RestClientSettings rest, const ServiceChoices& choices,
                RunWindow& window);

    // Checks that the service has both language codes and logs in when there is an
    // account; tells the user and returns false when either fails.
    bool Start() override;
    AttemptResult Attempt(const std::filesystem::path& moviePath,
                          const OpenSubtitlesMovieHash& hash, const QString& language) override;
    void End() override;

private:
    bool Refuse(const QString& cause);

    OpenSubtitlesRestClient m_client;
    QString m_username;
    RunWindow& m_window;
    bool m_quotaReached = false;
};

// The message for a used-up download quota: that the limit is reached and, when the
// answer says, when it renews, in local time.
QString QuotaReachedMessage(const DownloadQuota& quota);

} // namespace lorvent
