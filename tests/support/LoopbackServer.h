#pragma once

#include "platform/HttpClient.h"

#include <chrono>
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

// A port on 127.0.0.1 whose queue of connections waiting to be accepted is full: a new
// connection is never made, so requests to it end through the connect time-out.
class FullBacklogServer {
public:
    FullBacklogServer();
    ~FullBacklogServer();
    FullBacklogServer(const FullBacklogServer&) = delete;
    FullBacklogServer& operator=(const FullBacklogServer&) = delete;
    std::string Url(const std::string& path = "") const;

private:
    int m_socket = -1;
    int m_queued = -1;
    int m_port = 0;
};

// A loopback URL on which nothing listens, so a connection is refused.
std::string RefusingUrl(const std::string& path = "");

// A socket listening on a free port of 127.0.0.1, with room for `backlog` connections
// waiting to be accepted.
struct LoopbackListener {
    int socket;
    int port;
};
LoopbackListener ListenOnLoopback(int backlog = 16);

// A URL whose host name cannot be resolved. The name is refused before any look-up goes
// out (a label longer than 63 characters), so the test stays on this machine.
std::string UnresolvableUrl(const std::string& path = "");

// The connect and stall time-outs of QuickHttpClient: short enough for tests of silent
// servers, long enough that a loopback server on a busy machine is never taken for one.
inline constexpr std::chrono::milliseconds QuickTimeOut{500};
// An HTTP client with time-outs short enough for tests of silent servers.
HttpClient QuickHttpClient();

} // namespace lorvent::test
