// Arbitrary bytes as the rate-limit headers of an answer of the OpenSubtitles REST service:
// the first byte picks the status (a refusal as too many requests when odd), and the lines
// after it are the values of RateLimit-Remaining, RateLimit-Reset and Retry-After. The wait
// before the next request is either made, no longer than the longest one, or refused with
// HttpProtocolError; a longer or negative wait is a finding, and so is anything else but an
// answer (a crash, another exception, a hang, an overflow).
#include "opensubtitles/rest/RestPacing.h"
#include "platform/HttpError.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace std::chrono;

constexpr seconds LongestWait{60};

class CountingWaiter : public lorvent::rest::Waiter {
public:
    steady_clock::time_point Now() const override { return m_now; }
    void Sleep(milliseconds duration) override {
        if (duration < milliseconds(0) || duration > LongestWait)
            std::abort();
        m_now += duration;
    }

private:
    steady_clock::time_point m_now{hours(1)};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    lorvent::HttpResponse answer;
    answer.status = data[0] % 2 == 1 ? 429 : 200;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const char* name : {"RateLimit-Remaining", "RateLimit-Reset", "Retry-After"}) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        answer.headers.push_back({name, std::string(rest.substr(0, end))});
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    CountingWaiter waiter;
    lorvent::rest::RestPacing pacing(waiter, LongestWait);
    pacing.AfterAnswer(answer);
    try {
        pacing.BeforeRequest();
    } catch (const lorvent::HttpProtocolError&) {
    }
    return 0;
}
