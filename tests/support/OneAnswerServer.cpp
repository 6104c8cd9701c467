/*
 * Serves a single connection on a background thread, then makes its own port unusable. The
 * constructor opens the listener before it starts the thread, and Serve() accepts, reads the
 * request, breaks the port and sends the answer, in that order. The thread changes the socket
 * members without a lock, so the destructor joins it before it looks at them.
 */
#include "OneAnswerServer.h"

#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lorvent::test {
namespace {

// Reads a whole request: its headers and as many body bytes as Content-Length says.
void ReadRequest(int connection) {
    std::string seen;
    char buffer[4096];
    std::size_t end = std::string::npos;
    std::size_t expected = 0;
    for (;;) {
        if (end == std::string::npos && (end = seen.find("\r\n\r\n")) != std::string::npos) {
            // A match past the blank line would be body text, so it does not count. The 16 is the
            // length of "Content-Length: ".
            const std::size_t length = seen.find("Content-Length: ");
            if (length != std::string::npos && length < end)
                expected = std::strtoul(seen.c_str() + length + 16, nullptr, 10);
        }
        // The 4 is the blank line's own bytes: with end at 100 and a body of 20, the request is
        // complete at 124 bytes.
        if (end != std::string::npos && seen.size() >= end + 4 + expected)
            return;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

OneAnswerServer::OneAnswerServer(std::string rawAnswer, Then then)
    : m_answer(std::move(rawAnswer)), m_then(then) {
    // No room for waiting connections: once one waits, the kernel drops the rest.
    const LoopbackListener listener = ListenOnLoopback(0);
    m_socket = listener.socket;
    m_port = listener.port;
    m_thread = std::thread([this] { Serve(); });
}

OneAnswerServer::~OneAnswerServer() {
    m_thread.join();
    if (m_queued >= 0)
        ::close(m_queued);
    if (m_socket >= 0)
        ::close(m_socket);
}

std::string OneAnswerServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void OneAnswerServer::Serve() {
    pollfd waiting{m_socket, POLLIN, 0};
    // Gives up after ten seconds without a client, so the join in the destructor cannot wait
    // forever for one.
    if (::poll(&waiting, 1, 10000) <= 0)
        return;
    const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0)
        return;
    ReadRequest(connection);
    // The change comes before the answer, so the client meets it on its next request.
    if (m_then == Then::Refuse) {
        ::close(m_socket);
        // Tells the destructor that this descriptor is already closed; its number may belong to
        // something else by then.
        m_socket = -1;
    } else {
        // The client's connection has left the queue by now, so this one takes the place. It is
        // never accepted and stays open until the destructor.
        m_queued = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_port));
        (void)::connect(m_queued, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    (void)::send(connection, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
    ::close(connection);
}

} // namespace lorvent::test
