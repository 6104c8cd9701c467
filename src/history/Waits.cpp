#include "Waits.h"

#include <algorithm>
#include <ctime>

namespace lorvent::history {
namespace {

constexpr Moment SecondsADay = 24 * 60 * 60;
constexpr int LongestWaitDays = 32;

} // namespace

int WaitDaysAfterNones(int nonesInARow) {
    if (nonesInARow <= 0)
        return 0;
    // 2^5 is the longest wait already; a longer series would only overflow the shift.
    return std::min(1 << std::min(nonesInARow - 1, 5), LongestWaitDays);
}

std::optional<Wait> WaitAt(const KeptAnswer& kept, Moment now) {
    if (kept.nonesInARow == 0 || !kept.lastNoneAt)
        return std::nullopt;
    const Wait wait{*kept.lastNoneAt,
                    *kept.lastNoneAt + WaitDaysAfterNones(kept.nonesInARow) * SecondsADay};
    if (now >= wait.askAgainAfter)
        return std::nullopt;
    return wait;
}

std::string LocalMinute(Moment moment) {
    const std::time_t time = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

Phrase WaitReason(const Wait& wait) {
    //: Both are a date and a time, such as 2026-12-14 21:05.
    return LORVENT_PHRASE("Waits", "nothing found on %1; asked again after %2")
        .With(LocalMinute(wait.nothingFoundAt), LocalMinute(wait.askAgainAfter));
}

} // namespace lorvent::history
