/*
 * Compares the end of a subtitle's last cue with the movie's length and words the misfit, testing
 * for a late end before an early one.
 */
#include "SubtitleFit.h"

#include <algorithm>

namespace lorvent {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds LeastLateness = std::chrono::minutes(1);
constexpr int LatenessPercent = 2;
constexpr int LeastCoveredPercent = 60;

// "1 h 4 min 12 s", "4 min 12 s", "52 min": to the second, or to the minute.
std::string SpanText(milliseconds span, bool seconds) {
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // Without seconds the minutes are rounded: 51 min 40 s reads "52 min".
    const long long minutes = seconds ? total / 60 : (total + 30) / 60;
    std::string text;
    const auto add = [&text](long long count, const char* unit) {
        text += (text.empty() ? "" : " ") + std::to_string(count) + " " + unit;
    };
    if (minutes >= 60)
        add(minutes / 60, "h");
    // A zero count is left out unless the text would be empty: two hours give "2 h", but 20 s
    // without seconds "0 min".
    if (minutes % 60 != 0 || (!seconds && minutes < 60))
        add(minutes % 60, "min");
    if (seconds && (total % 60 != 0 || total < 60))
        add(total % 60, "s");
    return text;
}

} // namespace

std::optional<std::string> Misfit(milliseconds lastCueEnd, milliseconds movieLength,
                                  bool foreignPartsOnly) {
    // The one-minute floor holds up to 50 minutes of movie; 120 minutes allow 2 min 24 s.
    const milliseconds allowed = std::max(LeastLateness, movieLength * LatenessPercent / 100);
    if (lastCueEnd > movieLength + allowed)
        return "ends " + SpanText(lastCueEnd - movieLength, true) + " after the movie";
    // For 100 minutes of movie, an end at exactly 60 still fits.
    if (!foreignPartsOnly && lastCueEnd * 100 < movieLength * LeastCoveredPercent)
        return "covers only the first " + SpanText(lastCueEnd, false);
    return std::nullopt;
}

} // namespace lorvent
