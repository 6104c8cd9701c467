#pragma once

#include "opensubtitles/rest/RestPacing.h"

#include <chrono>
#include <vector>

namespace lorvent::test {

// A clock that moves only when waited on, and a record of the waits.
class RecordingWaiter : public rest::Waiter {
public:
    std::chrono::steady_clock::time_point Now() const override { return m_now; }
    void Sleep(std::chrono::milliseconds duration) override {
        m_waits.push_back(duration);
        m_now += duration;
    }
    const std::vector<std::chrono::milliseconds>& Waits() const { return m_waits; }

private:
    std::chrono::steady_clock::time_point m_now{std::chrono::hours(1)};
    std::vector<std::chrono::milliseconds> m_waits;
};

} // namespace lorvent::test
