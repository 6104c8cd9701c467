#include "GestdownClient.h"

#include "languages/ServiceLanguageCodes.h"
#include "platform/HttpError.h"
#include "platform/ProjectIdentity.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <charconv>

namespace lorvent::gestdown {
namespace {

// A path segment with every byte but ASCII letters, digits and "-._~" percent-encoded.
std::string PathSegment(std::string_view text) {
    return QUrl::toPercentEncoding(
               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
        .toStdString();
}

// The seconds a Retry-After header names; empty when it names none as a number.
std::optional<std::chrono::seconds> RetryAfter(const HttpResponse& answer) {
    const std::string text = answer.Header("Retry-After");
    long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

// The wait before asking again after `answer`, the last wait of the same request for a
// refresh being `refreshing`; empty when the answer asks for none.
std::optional<std::chrono::seconds> WaitAsked(const HttpResponse& answer,
                                              std::chrono::seconds refreshing) {
    // A wait of nothing would ask again at once, and again.
    constexpr std::chrono::seconds shortest{1};
    const std::optional<std::chrono::seconds> named = RetryAfter(answer);
    if (answer.status == 429 && named)
        return std::max(*named, shortest);
    if (answer.status == 423)
        return std::max({named.value_or(RefreshWait), 2 * refreshing, shortest});
    return std::nullopt;
}

Phrase MeaningOf(long status, std::chrono::seconds waited) {
    if (status == 423)
        return LORVENT_PHRASE("GestdownClient", "Gestdown was still refreshing after Lorvent "
                                                "waited %1 seconds for it in this run")
            .With(std::to_string(waited.count()));
    if (status == 429)
        return LORVENT_PHRASE("GestdownClient", "Gestdown refused too many requests");
    return {};
}

} // namespace

GestdownClient::GestdownClient(HttpClient http, GestdownClientSettings settings)
    : m_http(std::move(http)), m_settings(std::move(settings)) {}

HttpResponse GestdownClient::Get(const std::string& path) {
    std::chrono::seconds refreshing{0};
    for (;;) {
        HttpResponse answer = m_http.Send(
            {"GET",
             m_settings.endpoint + path,
             {{"User-Agent", std::string(fixed::ProgramUserAgent)}, {"Accept", "application/json"}},
             ""});
        if (answer.Succeeded() || answer.status == 404)
            return answer;
        std::optional<std::chrono::seconds> wait = WaitAsked(answer, refreshing);
        const std::chrono::seconds left = m_settings.waitBudget - m_waited;
        // A refresh takes as long as it takes: its last wait is what is left. A pace the
        // service asks for is kept to the second, or not at all.
        if (wait && answer.status == 423)
            wait = std::min(*wait, left);
        if (!wait || *wait <= std::chrono::seconds{0} || *wait > left)
            throw HttpProtocolError(answer.statusLine, answer.status, answer.body.substr(0, 200),
                                    MeaningOf(answer.status, m_waited));
        if (answer.status == 423)
            refreshing = *wait;
        m_settings.sleep(*wait);
        m_waited += *wait;
    }
}

std::vector<GestdownShow> GestdownClient::FindShows(std::string_view name) {
    const HttpResponse answer = Get("/shows/search/" + PathSegment(name));
    if (answer.status == 404)
        return {};
    return ParseShows(answer.body);
}

std::optional<GestdownEpisode> GestdownClient::Subtitles(std::string_view showId, int season,
                                                         int episode, std::string_view language) {
    const HttpResponse answer =
        Get("/subtitles/get/" + PathSegment(showId) + "/" + std::to_string(season) + "/" +
            std::to_string(episode) + "/" + PathSegment(language));
    if (answer.status == 404)
        return std::nullopt;
    return ParseEpisode(answer.body);
}

std::string GestdownClient::Download(std::string_view downloadUri) {
    // The answer names a path on the service; anything else is not followed.
    if (!downloadUri.starts_with('/') || downloadUri.starts_with("//"))
        throw GestdownAnswerError("The subtitle search of Gestdown names no path of the service");
    HttpResponse answer = Get(std::string(downloadUri));
    if (answer.status == 404)
        throw HttpProtocolError(
            answer.statusLine, answer.status, answer.body.substr(0, 200),
            LORVENT_PHRASE("GestdownClient", "Gestdown no longer has the subtitle"));
    if (answer.body.empty())
        throw EmptyAnswerError();
    if (answer.Header("Content-Type").starts_with("text/html"))
        throw GestdownAnswerError("Gestdown served a web page instead of the subtitle");
    return std::move(answer.body);
}

std::string GestdownLanguageCode(std::string_view code) {
    return languages::WebServiceCode(code, Label);
}

} // namespace lorvent::gestdown
