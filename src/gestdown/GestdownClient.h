#pragma once

#include "GestdownAnswers.h"
#include "platform/HttpClient.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent::gestdown {

inline constexpr std::string_view Label = "Gestdown";
inline constexpr std::string_view Endpoint = "https://api.gestdown.info";
// The most the client waits in all, over every request of a run, while the service refreshes
// a show (423) or asks for a slower pace (429): as long as a run waits for any service's rate
// limit. A library of hours then loses a minute to a busy service, not a minute an episode.
inline constexpr std::chrono::seconds WaitBudget{60};
// The first wait before asking again about a show being refreshed when the answer names none.
inline constexpr std::chrono::seconds RefreshWait{10};

struct GestdownClientSettings {
    std::string endpoint = std::string(Endpoint);
    // How a wait is made: the thread's watched sleep, or a test's record of it.
    std::function<void(std::chrono::milliseconds)> sleep;
    std::chrono::seconds waitBudget = WaitBudget;
};

// The requests Lorvent makes of Gestdown, none with a key: the show search by name, the
// subtitles of one episode in one language, and the download of one subtitle.
//
// A 423 ("refreshing the show, try again later") is asked again after a wait that doubles
// each time, from what its Retry-After names or RefreshWait; a 429 (too many requests) after
// the wait its Retry-After names. The waits of all requests together stay within
// `waitBudget`: past it, or for a 429 that names no wait, it raises HttpProtocolError with
// what the status means. Other failures raise HttpTransportError, HttpProtocolError,
// EmptyAnswerError or GestdownAnswerError.
class GestdownClient {
public:
    explicit GestdownClient(HttpClient http, GestdownClientSettings settings);

    // The shows whose names hold `name`; none when the service knows none.
    std::vector<GestdownShow> FindShows(std::string_view name);
    // The subtitles of an episode of the show of id `showId` in `language` ("en"); empty when
    // the service knows no such episode.
    std::optional<GestdownEpisode> Subtitles(std::string_view showId, int season, int episode,
                                             std::string_view language);
    // The subtitle at `downloadUri`, a path the subtitle search gave.
    std::string Download(std::string_view downloadUri);

private:
    // The answer to a GET of `path`, after the waits the service asks for; a 404 is returned.
    HttpResponse Get(const std::string& path);

    HttpClient m_http;
    GestdownClientSettings m_settings;
    // The waits made so far, by every request.
    std::chrono::seconds m_waited{0};
};

// Gestdown's code for a three-letter language code of the language dialog: the one the web
// services know ("HRV" gives "hr", "POB" gives "pt-br"). Raises languages::LanguageCodeError,
// naming Gestdown, for a code without one.
std::string GestdownLanguageCode(std::string_view code);

} // namespace lorvent::gestdown
