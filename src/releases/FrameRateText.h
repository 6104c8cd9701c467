#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lorvent::releases {

// Frame rates as names and messages write them, with a dot whatever the locale: a locale's
// decimal comma would read "23.976" as 23 and write "23,976".

// A frame rate with no trailing zeros and at most six digits: "23.976", "25".
std::string FrameRateText(double rate);

// The rate that all of `text` writes, such as "23.976" or "25"; empty when `text` is anything
// else.
std::optional<double> ReadFrameRate(std::string_view text);

} // namespace lorvent::releases
