#pragma once

#include <string>

namespace lorvent::releases {

// A frame rate as names and messages give it, with no trailing zeros: "23.976", "25".
std::string FrameRateText(double rate);

} // namespace lorvent::releases
