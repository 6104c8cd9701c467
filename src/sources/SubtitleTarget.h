#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lorvent {

// The last component of a name that may carry folders of either kind of separator; names
// from the service never decide where a file goes.
std::string_view LastComponent(std::string_view name);

// The name of a subtitle that its service serves as SubRip once fetched, whatever name its
// search gives (`name`, which may lack an extension or be an archive's): a run that only
// searches names the file as a run that fetches it does.
std::string SubRipName(std::string_view name);

// Where the subtitle of the result at list position `position` (from 0) goes: beside the
// movie, named after it, with "(position+1)" from the second result on, then `nameTag`
// (such as ".en" or ".en.forced", or nothing) and the extension of the subtitle's own file
// name: Heat(2).en.srt.
std::filesystem::path SubtitleTargetPath(const std::filesystem::path& moviePath, int position,
                                         std::string_view subtitleFileName,
                                         std::string_view nameTag = {});

} // namespace lorvent
