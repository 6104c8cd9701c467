#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace lorvent {

// Whether a subtitle whose last cue ends at `lastCueEnd` fits a movie of `movieLength`: empty
// when it does, otherwise why not. It does not when it ends more than a minute, or 2% of the
// movie when that is longer, after the movie ("ends 4 min 12 s after the movie": another cut,
// or another frame rate), nor, for a full subtitle, when it ends before 60% of the movie
// ("covers only the first 52 min": a part of a release split in two, or a shorter cut).
// Subtitles of foreign parts only may well end early.
std::optional<std::string> Misfit(std::chrono::milliseconds lastCueEnd,
                                  std::chrono::milliseconds movieLength, bool foreignPartsOnly);

} // namespace lorvent
