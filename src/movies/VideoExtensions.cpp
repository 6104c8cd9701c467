#include "VideoExtensions.h"

#include "MoviePath.h"
#include "platform/AsciiText.h"
#include "platform/FileNames.h"
#include "platform/SamiFiles.h"

#include <algorithm>

namespace lorvent {

bool IsVideoFile(std::string_view path) {
    // Runs for every file of a folder scan, most of them no movies: no file system look-up,
    // and nothing converted while the extension is ASCII, as nearly all are.
    const std::string_view dotted = FileExtension(path.substr(path.rfind('/') + 1));
    if (dotted.size() < 2)
        return false;
    const std::string_view extension = dotted.substr(1);
    if (std::all_of(extension.begin(), extension.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::any_of(VideoExtensions.begin(), VideoExtensions.end(),
                           [extension](std::string_view known) {
                               return EqualIgnoringAsciiCase(extension, known);
                           });
    // Other letters may become ASCII ones in upper case: a dotless i becomes "I".
    const QString bare = PathDisplayText(extension).toUpper();
    return std::any_of(VideoExtensions.begin(), VideoExtensions.end(),
                       [&bare](std::string_view known) {
                           return bare == QLatin1String(known.data(), qsizetype(known.size()));
                       });
}

bool IsMovieFile(const std::string& path) {
    return IsVideoFile(path) && !IsSamiSubtitleFile(path);
}

} // namespace lorvent
