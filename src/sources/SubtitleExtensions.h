#pragma once

#include <string_view>

namespace lorvent {

// Whether `fileName` ends in the extension of a subtitle file that media players load beside
// a movie (.srt, .sub, .ass, .ssa, .vtt, .smi), in any letter case.
bool HasSubtitleExtension(std::string_view fileName);

} // namespace lorvent
