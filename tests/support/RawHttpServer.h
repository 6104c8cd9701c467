#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace lorvent::test {

// A loopback server that answers every request with the same raw bytes, whatever they
// are: a broken status line, a wrong Content-Length, half a body. After the bytes it
// closes the connection, or holds it open without a further byte when `holdOpen` is set.
// With a `byteInterval`, the bytes go out one at a time, that long apart.
class RawHttpServer {
public:
    explicit RawHttpServer(std::string rawAnswer, bool holdOpen = false,
                           std::chrono::milliseconds byteInterval = {});
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string Url(const std::string& path = "") const;

private:
    void Serve();

    void Send(int connection) const;

    std::string m_answer;
    bool m_holdOpen;
    std::chrono::milliseconds m_byteInterval;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace lorvent::test
