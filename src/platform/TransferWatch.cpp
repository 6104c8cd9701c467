/*
 * Keeps a per-thread chain of watches: constructing one makes it current and destroying it brings
 * back the outer one, so watches must go in reverse order of construction, on the thread that made
 * them.
 */
#include "TransferWatch.h"

#include <algorithm>
#include <thread>

namespace lorvent {
namespace {

thread_local TransferWatch* current = nullptr;

} // namespace

TransferWatch::TransferWatch(std::function<bool()> goOn)
    : m_goOn(std::move(goOn)), m_outer(current) {
    current = this;
}

TransferWatch::~TransferWatch() {
    current = m_outer;
}

std::chrono::milliseconds TransferWatch::Slice(std::chrono::milliseconds unwatched) {
    return current ? std::min(unwatched, Interval) : unwatched;
}

void TransferWatch::Check(Clock::time_point began) {
    if (current && Clock::now() - began >= Patience && !current->m_goOn())
        throw TransferStopped();
}

void TransferWatch::Sleep(std::chrono::milliseconds duration) {
    const Clock::time_point began = Clock::now();
    const Clock::time_point end = began + duration;
    for (Clock::time_point now = began; now < end; now = Clock::now()) {
        // Rounding up keeps a remainder under 1 ms from becoming a zero sleep that spins.
        std::this_thread::sleep_for(Slice(std::chrono::ceil<std::chrono::milliseconds>(end - now)));
        Check(began);
    }
}

} // namespace lorvent
