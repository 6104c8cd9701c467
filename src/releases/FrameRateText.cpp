/*
 * Converts frame rates between double and text through the charconv functions, so a missing or
 * malformed rate comes back as an empty optional.
 */
#include "FrameRateText.h"

#include <array>
#include <charconv>

namespace lorvent::releases {

std::string FrameRateText(double rate) {
    std::array<char, 32> text;
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), rate, std::chars_format::general, 6);
    return std::string(text.data(), written.ptr);
}

std::optional<double> ReadFrameRate(std::string_view text) {
    double rate = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, rate, std::chars_format::fixed);
    // Parsing stops at the first unusable character, so "25fps" yields 25 with `stop` short of
    // `end` and is refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return rate;
}

} // namespace lorvent::releases
