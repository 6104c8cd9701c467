#pragma once

namespace lorvent::containers {

// Loads FFmpeg's libavformat, libavcodec and libavutil the first time it is called, with their
// own logging silenced, and says whether they could be; no other function of theirs may be
// called when they could not (LibavOnDemand.cpp).
bool LibavLoaded();

} // namespace lorvent::containers
