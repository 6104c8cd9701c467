#pragma once

#include "SubtitleSource.h"

#include <filesystem>
#include <optional>

namespace lorvent {

// Writes a fetched subtitle beside the movie, as a complete file: named after the movie,
// with "(position+1)" from the second result on, `nameTag` (see SubtitleTargetPath) and the
// extension of the subtitle's file name. Where the source replaces files, an older file of that
// name is replaced once the new one is complete. Otherwise no file is ever replaced: when the
// movie's name is taken the subtitle keeps its own name (its last component, when that is a usable
// file name), and when that is taken too it is not written. Returns where it went; empty when
// nowhere. Raises FileWriteError, naming the file, when the bytes cannot be written.
std::optional<std::filesystem::path> InstallSubtitle(const std::filesystem::path& moviePath,
                                                     int position, const FetchedSubtitle& subtitle,
                                                     bool replaceExisting,
                                                     std::string_view nameTag = {});

} // namespace lorvent
