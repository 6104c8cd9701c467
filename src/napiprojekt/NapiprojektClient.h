#pragma once

#include "platform/HttpClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace lorvent::napiprojekt {

inline constexpr std::string_view Label = "Napiprojekt";
inline constexpr std::string_view Endpoint = "https://napiprojekt.pl/api/api-napiprojekt3.php";

// The one request Lorvent makes of Napiprojekt, with no account: the Polish subtitle of the
// movie of a hash (NapiprojektHash), as text, by a form POSTed to its API.
//
// Failures raise: HttpTransportError when no answer arrived, HttpProtocolError when the
// service refused (too many requests as such), EmptyAnswerError for an empty answer and
// NapiprojektAnswerError for one that cannot be read.
class NapiprojektClient {
public:
    NapiprojektClient(HttpClient http, std::string endpoint);

    // The subtitle's bytes; empty when the service has none for the movie.
    std::optional<std::string> PolishSubtitle(std::string_view movieHash);

private:
    HttpClient m_http;
    std::string m_endpoint;
};

} // namespace lorvent::napiprojekt
