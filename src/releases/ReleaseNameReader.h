#pragma once

#include "ReleaseFacts.h"

#include <filesystem>
#include <string_view>

namespace lorvent::releases {

// Reads a release name (UTF-8), such as "Heat.1995.1080p.BluRay.x264-GRP.mkv" or
// "The Office (2005) - S02E01E02 - The Dundies [720p]": dotted, spaced, underscored or
// bracketed, with or without the extension of a video or subtitle file. A site or tag in
// brackets before the name is skipped. The title is what stands before the first fact; a
// year that starts the name belongs to the title ("2001 A Space Odyssey 1968", "1917 2019").
// A name that is only a number or a placeholder ("01", "video", "VTS_01_1") has no title.
ReleaseFacts ReadReleaseName(std::string_view name);

// Reads a movie's file name and, where it is not enough (no title, or an episode without
// its season), the names of the folders above it: "Show/Season 2/E05.mkv" is the fifth
// episode of the second season of Show, "Heat (1995)/movie.mkv" is Heat. A folder gives a
// movie its title only when its name tells a release fact too: "Holiday/video.mkv" has none.
ReleaseFacts ReadMovieRelease(const std::filesystem::path& moviePath);

} // namespace lorvent::releases
