#pragma once

#include "platform/HttpClient.h"

#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lorvent::test {

// What a loopback server saw of one request.
struct RecordedRequest {
    std::string method;
    std::string target; // path and query, as sent
    httplib::Headers headers;
    std::string body;

    std::string Header(const std::string& name) const;
};

// An HTTP server on 127.0.0.1 with a free port, running on its own thread from
// construction to destruction. Register handlers on Http() before the first request;
// every request is recorded in the order it arrived.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return m_server; }
    int Port() const { return m_port; }
    std::string Url(const std::string& path = "") const;
    std::vector<RecordedRequest> Requests() const;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
};

// A port on 127.0.0.1 that accepts connections but never answers: requests to it end
// only through the client's time-outs.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Url(const std::string& path = "") const;

private:
    int m_socket = -1;
    int m_port = 0;
};

// A loopback URL on which nothing listens, so a connection is refused.
std::string RefusingUrl(const std::string& path = "");

// A socket listening on a free port of 127.0.0.1.
struct LoopbackListener {
    int socket;
    int port;
};
LoopbackListener ListenOnLoopback();

// An HTTP client with time-outs short enough for tests of silent servers.
HttpClient QuickHttpClient();

} // namespace lorvent::test
