#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace lorvent::test {
namespace {

// Binds a TCP socket to a free port on 127.0.0.1; returns the socket and its port.
std::pair<int, int> BindLoopback() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind() on 127.0.0.1 failed");
    }
    return {fd, ntohs(address.sin_port)};
}

} // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

LoopbackServer::LoopbackServer() {
    // Recorded once the body is read and before the answer goes out, so a request is on
    // record by the time its client has the answer.
    m_server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({request.method, request.target, request.headers, request.body});
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("The loopback server could not bind a port");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    m_server.stop();
    m_thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

SilentServer::SilentServer() {
    const LoopbackListener listener = ListenOnLoopback();
    m_socket = listener.socket;
    m_port = listener.port;
}

SilentServer::~SilentServer() {
    ::close(m_socket);
}

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

FullBacklogServer::FullBacklogServer() {
    // With no room in the queue, the first connection fills it and the kernel drops the
    // opening packets of every later one.
    const LoopbackListener listener = ListenOnLoopback(0);
    m_socket = listener.socket;
    m_port = listener.port;
    m_queued = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(m_port));
    if (m_queued < 0 ||
        ::connect(m_queued, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("connect() to 127.0.0.1 failed");
}

FullBacklogServer::~FullBacklogServer() {
    ::close(m_queued);
    ::close(m_socket);
}

std::string FullBacklogServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string UnresolvableUrl(const std::string& path) {
    return "http://" + std::string(64, 'x') + ".invalid" + path;
}

LoopbackListener ListenOnLoopback(int backlog) {
    auto [fd, port] = BindLoopback();
    if (::listen(fd, backlog) != 0) {
        ::close(fd);
        throw std::runtime_error("listen() on 127.0.0.1 failed");
    }
    return {fd, port};
}

HttpClient QuickHttpClient() {
    HttpLimits limits;
    limits.connectTimeout = QuickTimeOut;
    limits.stallTimeout = QuickTimeOut;
    return HttpClient(limits);
}

std::string RefusingUrl(const std::string& path) {
    // A port that was just free and is closed again: nothing listens on it.
    auto [fd, port] = BindLoopback();
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace lorvent::test
