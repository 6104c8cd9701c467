#include "TransferLoop.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace lorvent::http {
namespace {

// Multi handles between requests: making one for every request cost a sixth of the request's
// own work. A request takes one while it runs, so a request made during another's wait, on any
// thread, gets one of its own. Kept for the process rather than per thread: this module is
// loaded at run time, where thread-local storage is dynamic and costs more than this lock.
class IdleMultis {
public:
    ~IdleMultis() {
        for (CURLM* multi : m_multis)
            curl_multi_cleanup(multi);
    }
    CURLM* Take() {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_multis.empty()) {
                CURLM* taken = m_multis.back();
                m_multis.pop_back();
                return taken;
            }
        }
        return curl_multi_init();
    }
    void GiveBack(CURLM* multi) {
        if (!multi)
            return;
        {
            const std::lock_guard lock(m_mutex);
            // As many as requests run at once in practice: a run's and a check's.
            if (m_multis.size() < MostKept) {
                m_multis.push_back(multi);
                return;
            }
        }
        curl_multi_cleanup(multi);
    }

private:
    static constexpr std::size_t MostKept = 4;
    std::mutex m_mutex;
    std::vector<CURLM*> m_multis;
};

IdleMultis& Idle() {
    static IdleMultis idle;
    return idle;
}

} // namespace

TransferLoop::TransferLoop(CURL* easy) : m_easy(easy), m_multi(Idle().Take()) {
    if (!m_multi) {
        m_failure = "The HTTP library could not create a request";
        return;
    }
    if (const CURLMcode added = curl_multi_add_handle(m_multi, m_easy); added != CURLM_OK)
        m_failure = curl_multi_strerror(added);
}

TransferLoop::~TransferLoop() {
    if (!m_multi)
        return;
    // Removing the transfer closes its connection.
    curl_multi_remove_handle(m_multi, m_easy);
    Idle().GiveBack(m_multi);
}

LoopEnd TransferLoop::Run(const Transfer& transfer, std::chrono::milliseconds stallTimeout,
                          const HttpWait& wait) {
    if (!m_failure.empty())
        return {LoopEnd::Kind::MultiFailed, CURLE_OK, m_failure};
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastMove = Clock::now();
    std::uint64_t moved = 0;
    bool connected = false;
    int running = 1;
    for (;;) {
        if (const CURLMcode performed = curl_multi_perform(m_multi, &running);
            performed != CURLM_OK)
            return {LoopEnd::Kind::MultiFailed, CURLE_OK, curl_multi_strerror(performed)};
        if (running == 0)
            break;
        const Clock::time_point now = Clock::now();
        // The stall clock runs once the connection stands; before, the connect time-out
        // applies.
        if (!connected && Connected()) {
            connected = true;
            lastMove = now;
        }
        const std::uint64_t nowMoved = transfer.bytesReceived + Uploaded();
        if (nowMoved != moved) {
            moved = nowMoved;
            lastMove = now;
        }
        const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastMove);
        if (connected && quiet >= stallTimeout)
            return {LoopEnd::Kind::Stalled};
        // Wake up in time for the stall check and the wait's question; libcurl's own
        // time-outs shorten the wait when they come first.
        const long longest = static_cast<long>(wait.slice.count());
        const long waitFor =
            connected ? static_cast<long>((stallTimeout - quiet).count()) : longest;
        if (const CURLMcode polled = curl_multi_poll(
                m_multi, nullptr, 0, static_cast<int>(std::clamp(waitFor, 1L, longest)), nullptr);
            polled != CURLM_OK)
            return {LoopEnd::Kind::MultiFailed, CURLE_OK, curl_multi_strerror(polled)};
        if (!wait.goOn(wait.context))
            return {LoopEnd::Kind::Stopped};
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            return {LoopEnd::Kind::Done, message->data.result};
    }
    return {LoopEnd::Kind::Done, CURLE_RECV_ERROR};
}

bool TransferLoop::Connected() const {
    curl_off_t connectTime = 0;
    return curl_easy_getinfo(m_easy, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
           connectTime > 0;
}

std::uint64_t TransferLoop::Uploaded() const {
    curl_off_t uploaded = 0;
    (void)curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    return static_cast<std::uint64_t>(uploaded);
}

} // namespace lorvent::http
