#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace lorvent {

// The downloads a service allows an account (or an address, without one) in its current
// period, as the service last told them.
struct DownloadQuota {
    int allowed = 0;      // per period; 0 when not told
    int remaining = 0;    // left in the current period
    std::string renewsIn; // the time left, in the service's words; empty when not told
    std::optional<std::chrono::system_clock::time_point> renewsAt;
};

} // namespace lorvent
