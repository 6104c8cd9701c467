#pragma once

#include "ServiceSettings.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = fixed::ConnectTimeout;
    std::chrono::milliseconds stallTimeout = fixed::StallTimeout;
    std::chrono::milliseconds transferTimeout = fixed::TransferTimeout;
    std::uint64_t maxBodyBytes = fixed::MaxDownloadBytes;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body; // sent when not empty
};

struct HttpResponse {
    long status = 0;
    std::string statusLine; // as received, such as "HTTP/1.1 429 Too Many Requests"
    std::vector<HttpHeader> headers;
    std::string body;

    // Whether the status is one of success (2xx): the only answers whose body is what was
    // asked for.
    bool Succeeded() const { return status >= 200 && status <= 299; }
    // The value of the first header of that name, compared without regard to case; empty
    // when there is none.
    std::string Header(std::string_view name) const;
};

} // namespace lorvent
