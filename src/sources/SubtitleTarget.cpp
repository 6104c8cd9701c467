/*
 * Builds the installed subtitle's path from the movie's folder and base name, taking nothing but
 * the extension from the service's name.
 */
#include "SubtitleTarget.h"

#include "platform/FileNames.h"

namespace lorvent {

std::string_view LastComponent(std::string_view name) {
    // Both separators count on every platform, so "subs\Heat.srt" gives "Heat.srt", and a name
    // ending in a separator gives an empty one.
    const std::size_t separator = name.find_last_of("/\\");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

std::string SubRipName(std::string_view name) {
    return FileBaseName(LastComponent(name)) + ".srt";
}

std::filesystem::path SubtitleTargetPath(const std::filesystem::path& moviePath, int position,
                                         std::string_view subtitleFileName,
                                         std::string_view nameTag) {
    std::string name = FileBaseName(moviePath.filename().string());
    if (position >= 1)
        name += "(" + std::to_string(position + 1) + ")";
    name += nameTag;
    name += FileExtension(LastComponent(subtitleFileName));
    return moviePath.parent_path() / name;
}

} // namespace lorvent
