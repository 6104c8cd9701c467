#include "VideoExtensions.h"

#include "platform/FileNames.h"

#include <algorithm>

namespace lorvent {

bool IsVideoFile(const QString& path) {
    // Runs for every file of a folder scan, most of them no movies: no file system look-up
    // and one conversion of the short file name only.
    const QString fileName = path.mid(path.lastIndexOf('/') + 1);
    const QString extension =
        QString::fromStdString(FileExtension(fileName.toStdString())).toUpper();
    if (extension.size() < 2)
        return false;
    const QStringView bare = QStringView(extension).mid(1);
    return std::any_of(VideoExtensions.begin(), VideoExtensions.end(),
                       [bare](std::string_view known) {
                           return bare == QLatin1String(known.data(), qsizetype(known.size()));
                       });
}

} // namespace lorvent
