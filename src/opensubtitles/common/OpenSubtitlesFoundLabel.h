#pragma once

#include "sources/SubtitleSource.h"

#include <string>

namespace lorvent {

// The OpenSubtitles label of a Found text, whichever protocol found the subtitle: in lower
// case for a subtitle in the secondary language, so that a glance at the column tells a
// fallback from a first choice.
std::string OpenSubtitlesFoundLabel(LanguageRole role);

} // namespace lorvent
