#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace lorvent {

// When the last cue of a subtitle text ends, from the timing lines of the formats services
// serve: SubRip and WebVTT ("00:01:02,345 --> 00:01:05,000"), ASS and SSA ("Dialogue:" lines),
// SubViewer ("00:01:02.34,00:01:05.00"), MicroDVD ("{1500}{1560}", in frames), MPL2
// ("[625][650]", in tenths of a second), TMPlayer ("00:01:02:") and SAMI ("<SYNC Start=62345>"),
// whose cues name their start alone and end at the next. The latest end of any cue counts, in
// case the cues are out of order.
//
// MicroDVD counts frames: they are timed by `frameRate`, else by the rate its first cue names
// ("{1}{1}23.976"), else not at all. Empty when no cue's timing can be read.
std::optional<std::chrono::milliseconds> LastCueEnd(std::string_view text,
                                                    std::optional<double> frameRate);

} // namespace lorvent
