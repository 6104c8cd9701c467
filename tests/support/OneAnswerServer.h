#pragma once

#include <string>
#include <thread>

namespace lorvent::test {

// A loopback server that answers its first request with raw bytes and then stops taking
// connections, so that a client meets a working server once and a broken one after: every
// later connection is refused, or is never made (it ends through the connect time-out).
class OneAnswerServer {
public:
    enum class Then { Refuse, NeverAccept };

    OneAnswerServer(std::string rawAnswer, Then then);
    ~OneAnswerServer();
    OneAnswerServer(const OneAnswerServer&) = delete;
    OneAnswerServer& operator=(const OneAnswerServer&) = delete;

    std::string Url(const std::string& path = "") const;

private:
    void Serve();

    std::string m_answer;
    Then m_then;
    int m_socket = -1;
    int m_queued = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace lorvent::test
