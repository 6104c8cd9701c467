#pragma once

#include <string>

namespace lorvent {

// ".smi" names both a video format and SAMI subtitles, which media players load beside a
// movie. The file's first bytes tell them apart: a SAMI subtitle's text starts, after white
// space (and a byte-order mark of UTF-8, UTF-16 or UTF-32), with "<SAMI" in any letter case.

// Whether the file at `path` (its bytes) has the extension ".smi", in any letter case, and
// SAMI's start. No other file is looked at, and of such a file only the first few hundred
// bytes are read; one that cannot be read is no subtitle.
bool IsSamiSubtitleFile(const std::string& path);

} // namespace lorvent
