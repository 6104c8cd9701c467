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

// Blocking HTTP over libcurl. Every request gets a handle of its own that is released
// when the request ends; no connection, cookie or setting outlives a request. Bodies are
// bytes, passed through unchanged.
//
// A status outside 2xx raises HttpProtocolError; every other failure raises
// HttpTransportError, whose kind tells what went wrong.
class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {}) : m_limits(limits) {}

    // GET with the given User-Agent and no other request setting.
    std::string GetText(const std::string& url, const std::string& userAgent) const;
    // GET with libcurl's default headers, the whole body held in memory.
    std::string Download(const std::string& url) const;
    // POST of `body` with exactly the given headers added to libcurl's own.
    std::string PostText(const std::string& url, const std::string& body,
                         const std::vector<HttpHeader>& headers) const;

    // Any method with exactly the given headers added to libcurl's own. Every answer that
    // arrives is returned, whatever its status; only a failure to get one raises
    // (HttpTransportError). Certificates are checked against the system's store.
    HttpResponse Send(const HttpRequest& request) const;

private:
    HttpLimits m_limits;
};

} // namespace lorvent
