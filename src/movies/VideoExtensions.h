#pragma once

#include <array>
#include <string_view>

namespace lorvent {

// The file extensions that make a file a movie, upper case and without the dot.
inline constexpr std::array<std::string_view, 28> VideoExtensions = {
    "AAF", "3GP", "ASF", "AVCHD", "AVI", "CAM", "DAT",  "DSH", "FLV", "MP2",
    "FLA", "M4V", "MKV", "WRAP",  "MNG", "MOV", "MPEG", "MPG", "MPE", "MP4",
    "MXF", "NSV", "OGG", "RM",    "SVI", "SMI", "SWF",  "WMV"};

// Whether the extension of the file name in `path` is, in any letter case, one of
// VideoExtensions as a whole: "a.avi" is, "a.avi.txt", "a." and "movie.avc" are not.
bool IsVideoFile(std::string_view path);

// Whether the file at `path` is a movie: a video file that is no SAMI subtitle (a ".smi"
// file may be either; see SamiFiles.h). Only a ".smi" file is read, and only its first bytes.
bool IsMovieFile(const std::string& path);

} // namespace lorvent
