#pragma once

#include "platform/HttpClient.h"

#include <chrono>

namespace lorvent::rest {

// The clock and the sleep a client waits with. Tests give one that records the waits
// and moves its own clock, so that nothing sleeps.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual std::chrono::steady_clock::time_point Now() const = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

// The system's steady clock and a real sleep.
Waiter& SystemWaiter();

// Keeps to the rate limit the service announces: an answer's RateLimit-Remaining tells
// how many requests the current window still allows and RateLimit-Reset in how many
// seconds the next window starts. When none is left, or the service refused a request
// as one too many (429), the next request waits for the next window.
class RestPacing {
public:
    explicit RestPacing(Waiter& waiter, std::chrono::seconds longestWait);

    // Waits until the next request may go out; the thread's TransferWatch takes part in the
    // wait. Raises HttpProtocolError (429), without waiting, when the service asks for a wait
    // longer than the longest one allowed: the run would be held up for that long.
    void BeforeRequest();
    // Notes what an answer says about the rate limit.
    void AfterAnswer(const HttpResponse& answer);

private:
    Waiter& m_waiter;
    std::chrono::seconds m_longestWait;
    std::chrono::steady_clock::time_point m_readyAt{};
    long m_askedSeconds = 0;
};

} // namespace lorvent::rest
