#pragma once

#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace lorvent::subdb {

// Whether a 200 answer's body can be a subtitle: it is not empty and, after an optional
// UTF-8 byte-order mark and white space, does not start an HTML or XML document ("<!DOCTYPE
// html", "<html", "<?xml" in any letter case), which is what parked domains, captive portals
// and proxies send in its place.
bool CanBeSubtitle(std::string_view body);

// Asks SubDB for a movie's subtitle in one language with a plain GET.
class SubDBClient {
public:
    explicit SubDBClient(HttpClient http = HttpClient(),
                         std::string endpoint = std::string(fixed::SubDBEndpoint),
                         std::string projectAddress = std::string(fixed::ProjectWebAddress));

    // Asks for the movie whose SubDBHash is `movieHash`. `language` goes into the query as
    // given (the run passes a two-letter code). Returns the subtitle, the answer's body byte
    // for byte, or nothing when SubDB has none (it answers 404 or 400). Raises HttpError for
    // any other failure, a 200 answer that cannot be a subtitle (CanBeSubtitle) included:
    // nothing of such an answer is ever stored.
    std::optional<std::string> SubDBDownload(std::string_view movieHash,
                                             std::string_view language) const;

private:
    std::string UserAgent() const;

    HttpClient m_http;
    std::string m_endpoint;
    std::string m_projectAddress;
};

} // namespace lorvent::subdb
