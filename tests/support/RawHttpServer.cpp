#include "RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace lorvent::test {
namespace {

// Reads the request up to the end of its headers (a body, if any, is left unread).
void SkipRequestHeaders(int connection) {
    std::string seen;
    char buffer[4096];
    while (seen.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        seen.append(buffer, static_cast<size_t>(got));
    }
}

} // namespace

RawHttpServer::RawHttpServer(std::string rawAnswer, bool holdOpen)
    : m_answer(std::move(rawAnswer)), m_holdOpen(holdOpen) {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(m_socket, 16) != 0)
        throw std::runtime_error("The raw loopback server could not listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

RawHttpServer::~RawHttpServer() {
    m_stopping = true;
    m_thread.join();
    ::close(m_socket);
}

std::string RawHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void RawHttpServer::Serve() {
    std::vector<int> held;
    while (!m_stopping) {
        pollfd waiting{m_socket, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        SkipRequestHeaders(connection);
        (void)::send(connection, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
        if (m_holdOpen)
            held.push_back(connection);
        else
            ::close(connection);
    }
    for (int connection : held)
        ::close(connection);
}

} // namespace lorvent::test
