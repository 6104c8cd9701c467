/*
 * Holds a run's input as constant values, beside one atomic flag per movie that the face's thread
 * may set while the run's thread reads it.
 */
#include "RunSnapshot.h"

namespace lorvent {

RunSnapshot::RunSnapshot(Values values, std::function<bool()> stopRequested)
    : m_values(std::move(values)), m_stopRequested(std::move(stopRequested)),
      m_withdrawn(std::make_unique<std::atomic<bool>[]>(m_values.movies.size())) {}

void RunSnapshot::Withdraw(int index) {
    // Relaxed order is enough because the flag announces no other data. The index is not checked.
    m_withdrawn[static_cast<std::size_t>(index)].store(true, std::memory_order_relaxed);
}

std::filesystem::path RunSnapshot::MoviePath(int index) const {
    return m_values.movies[static_cast<std::size_t>(index)];
}

bool RunSnapshot::IsWithdrawn(int index) const {
    return m_withdrawn[static_cast<std::size_t>(index)].load(std::memory_order_relaxed);
}

} // namespace lorvent
