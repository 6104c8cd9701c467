// Arbitrary bytes as a downloaded subtitle's text, read for when its last cue ends and judged
// against a movie as a run judges a subtitle found by name. The first byte picks the movie's
// frame rate (none, 23.976 or 25) and its length (0 to 4 h 15 min). A cue's end before the
// start of the movie is a finding, and so is anything but an answer (a crash, an exception,
// a hang, an overflow).
#include "subtitlefiles/SubtitleFit.h"
#include "subtitlefiles/SubtitleTiming.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace std::chrono;
    if (size == 0)
        return 0;
    const std::optional<double> rates[] = {std::nullopt, 24000.0 / 1001, 25.0};
    const std::optional<double> rate = rates[data[0] % 3];
    const minutes length(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<milliseconds> end = lorvent::LastCueEnd(text, rate);
    if (!end)
        return 0;
    if (*end < milliseconds(0))
        std::abort();
    (void)lorvent::Misfit(*end, length, data[0] % 2 == 0);
    return 0;
}
