#include "RestPacing.h"

#include "platform/HttpError.h"
#include "platform/TransferWatch.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lorvent::rest {
namespace {

class SystemClockWaiter : public Waiter {
public:
    std::chrono::steady_clock::time_point Now() const override {
        return std::chrono::steady_clock::now();
    }
    void Sleep(std::chrono::milliseconds duration) override { TransferWatch::Sleep(duration); }
};

// A header holding a non-negative whole number; anything else counts as absent, as
// malformed rate limit fields must be ignored.
std::optional<long> Seconds(const HttpResponse& answer, std::string_view name) {
    const std::string text = answer.Header(name);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

Waiter& SystemWaiter() {
    static SystemClockWaiter waiter;
    return waiter;
}

RestPacing::RestPacing(Waiter& waiter, std::chrono::seconds longestWait)
    : m_waiter(waiter), m_longestWait(longestWait) {}

void RestPacing::BeforeRequest() {
    const auto now = m_waiter.Now();
    if (now >= m_readyAt)
        return;
    if (m_askedSeconds > m_longestWait.count())
        throw HttpProtocolError({}, 429, {},
                                LORVENT_PHRASE("RestPacing",
                                               "The service asks to wait %1 seconds before the "
                                               "next request, longer than Lorvent waits")
                                    .With(std::to_string(m_askedSeconds)));
    m_waiter.Sleep(std::chrono::ceil<std::chrono::milliseconds>(m_readyAt - now));
}

void RestPacing::AfterAnswer(const HttpResponse& answer) {
    const std::optional<long> remaining = Seconds(answer, "RateLimit-Remaining");
    const bool refused = answer.status == 429;
    if (!refused && (!remaining || *remaining > 0))
        return;
    // A refusal that does not say how long to wait gets the second the service's
    // documented limits are counted in.
    std::optional<long> wait = Seconds(answer, "RateLimit-Reset");
    if (!wait)
        wait = Seconds(answer, "Retry-After");
    if (!wait && !refused)
        return;
    m_askedSeconds = refused ? std::max(wait.value_or(1), 1L) : *wait;
    // A wait longer than the longest one is never made, however long: held at just past it,
    // the time it ends is one the clock can hold.
    m_readyAt = m_waiter.Now() +
                std::chrono::seconds(std::min<long>(m_askedSeconds, m_longestWait.count() + 1));
}

} // namespace lorvent::rest
