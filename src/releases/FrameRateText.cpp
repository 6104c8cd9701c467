#include "FrameRateText.h"

#include <cstdio>

namespace lorvent::releases {

std::string FrameRateText(double rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", rate);
    return text;
}

} // namespace lorvent::releases
