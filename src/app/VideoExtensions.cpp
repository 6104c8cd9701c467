#include "VideoExtensions.h"

#include "MoviePath.h"
#include "platform/FileNames.h"

#include <algorithm>

namespace lorvent {

bool IsVideoFile(std::string_view path) {
    // Runs for every file of a folder scan, most of them no movies: no file system look-up
    // and one conversion of the short extension only.
    const std::string extension = FileExtension(path.substr(path.rfind('/') + 1));
    if (extension.size() < 2)
        return false;
    const QString bare = PathDisplayText(std::string_view(extension).substr(1)).toUpper();
    return std::any_of(VideoExtensions.begin(), VideoExtensions.end(),
                       [&bare](std::string_view known) {
                           return bare == QLatin1String(known.data(), qsizetype(known.size()));
                       });
}

} // namespace lorvent
