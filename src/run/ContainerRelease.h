#pragma once

#include "releases/ReleaseFacts.h"
#include "sources/MovieFacts.h"

namespace lorvent {

// What a movie's name tells, with its frame rate and resolution taken from its container
// where the name tells none, so that a subtitle found by name is scored against the movie
// itself. The resolution is named as releases name it: 2160p, 1080p, 720p, 576p or 480p, by
// the picture's width first (a film cropped to 1920x800 is a 1080p release).
releases::ReleaseFacts WithContainerFacts(releases::ReleaseFacts release, const MovieFacts& facts);

} // namespace lorvent
