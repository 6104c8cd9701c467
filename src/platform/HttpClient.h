#pragma once

#include "ServiceSettings.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace lorvent {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = settings::ConnectTimeout;
    std::chrono::milliseconds stallTimeout = settings::StallTimeout;
    std::chrono::milliseconds transferTimeout = settings::TransferTimeout;
    std::uint64_t maxBodyBytes = settings::MaxDownloadBytes;
};

struct HttpHeader {
    std::string name;
    std::string value;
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

private:
    HttpLimits m_limits;
};

} // namespace lorvent
