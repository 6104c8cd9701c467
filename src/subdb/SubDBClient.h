#pragma once

#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"

#include <string>
#include <string_view>

namespace lorvent::subdb {

// What became of one SubDB download request.
enum class SubDBOutcome {
    Hit,      // the body is the subtitle
    NotFound, // SubDB answered 404 or 400: it has no subtitle
    Failed,   // no usable answer; nothing of it is ever stored
    // The request never reached SubDB (NeverReachedTheServer); the cause says why.
    Unreachable,
};

struct SubDBAnswer {
    SubDBOutcome outcome;
    std::string subtitle;     // a hit's response body, byte for byte
    std::string failureCause; // why it failed, in plain words
};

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
    // given (the run passes a two-letter code). A 200 answer that cannot be a subtitle
    // (CanBeSubtitle) is a failure. Raises nothing.
    SubDBAnswer SubDBDownload(std::string_view movieHash, std::string_view language) const;

private:
    std::string UserAgent() const;

    HttpClient m_http;
    std::string m_endpoint;
    std::string m_projectAddress;
};

} // namespace lorvent::subdb
