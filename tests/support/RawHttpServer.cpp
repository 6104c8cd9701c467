/*
 * Sends prepared bytes to one client after another from a background thread, without checking that
 * they form valid HTTP. Serve() accepts a connection, waits for the end of the request headers,
 * hands over to Send() and then closes or keeps the socket. The m_stopping flag is how the
 * destructor ends the loop.
 */
#include "RawHttpServer.h"

#include "LoopbackServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace lorvent::test {
namespace {

// Reads the request up to the end of its headers (a body, if any, is left unread).
void SkipRequestHeaders(int connection) {
    std::string seen;
    char buffer[4096];
    // Searches the whole text so far, since the blank line may be split between two reads.
    while (seen.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        seen.append(buffer, static_cast<size_t>(got));
    }
}

} // namespace

RawHttpServer::RawHttpServer(std::string rawAnswer, bool holdOpen,
                             std::chrono::milliseconds byteInterval)
    : m_answer(std::move(rawAnswer)), m_holdOpen(holdOpen), m_byteInterval(byteInterval) {
    const LoopbackListener listener = ListenOnLoopback();
    m_socket = listener.socket;
    m_port = listener.port;
    m_thread = std::thread([this] { Serve(); });
}

RawHttpServer::~RawHttpServer() {
    // Set before the join, as Serve() runs until it sees the flag.
    m_stopping = true;
    m_thread.join();
    ::close(m_socket);
}

std::string RawHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void RawHttpServer::Serve() {
    // Connections kept open for their clients, closed only once the server stops.
    std::vector<int> held;
    while (!m_stopping) {
        pollfd waiting{m_socket, POLLIN, 0};
        // Wakes every 50 ms even without a client, so that a stop is noticed soon.
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        SkipRequestHeaders(connection);
        Send(connection);
        if (m_holdOpen)
            held.push_back(connection);
        else
            ::close(connection);
    }
    for (int connection : held)
        ::close(connection);
}

void RawHttpServer::Send(int connection) const {
    if (m_byteInterval.count() == 0) {
        (void)::send(connection, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
        return;
    }
    // An answer of 10 bytes at 100 ms takes about a second, so the flag is checked before each
    // byte to let the destructor cut it short.
    for (const char byte : m_answer) {
        if (m_stopping || ::send(connection, &byte, 1, MSG_NOSIGNAL) != 1)
            return;
        std::this_thread::sleep_for(m_byteInterval);
    }
}

} // namespace lorvent::test
