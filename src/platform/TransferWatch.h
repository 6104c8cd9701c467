#pragma once

#include <chrono>
#include <functional>

namespace lorvent {

// Thrown out of a watched wait when the thread's watch says to stop. It is no std::exception
// on purpose: the services turn every std::exception of a request into an outcome of their own
// (a source out of reach, an empty answer), while a stop must reach whoever installed the
// watch unchanged, whatever lies between.
class TransferStopped {};

// Takes part in the blocking waits made on the thread that installs it, while it lives: an
// HTTP transfer or a pause between requests that has waited for Patience calls `goOn`, and
// again at least every Interval, and ends at once with TransferStopped when it returns false.
// A run installs one on its thread that asks whether the user wants it to stop, so that a
// Stop ends the request under way at once.
//
// A wait that ends within Patience asks nothing: a prompt answer costs no check.
//
// Watches nest: the latest one is asked, and the one before comes back when it goes.
class TransferWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Patience{50};
    static constexpr std::chrono::milliseconds Interval{10};

    explicit TransferWatch(std::function<bool()> goOn);
    ~TransferWatch();
    TransferWatch(const TransferWatch&) = delete;
    TransferWatch& operator=(const TransferWatch&) = delete;

    // The longest a wait may block between two checks: Interval under a watch, `unwatched`
    // without one.
    static std::chrono::milliseconds Slice(std::chrono::milliseconds unwatched);
    // Asks this thread's watch, if any, once the wait that began at `began` has lasted
    // Patience; raises TransferStopped when it says to stop.
    static void Check(Clock::time_point began);
    // Sleeps for `duration`, checking the watch in between.
    static void Sleep(std::chrono::milliseconds duration);

private:
    std::function<bool()> m_goOn;
    TransferWatch* m_outer;
};

} // namespace lorvent
