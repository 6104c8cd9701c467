#include "VideoExtensions.h"

#include "platform/FileNames.h"

#include <QFileInfo>
#include <algorithm>

namespace lorvent {

bool IsVideoFile(const QString& path) {
    const QString extension =
        QString::fromStdString(FileExtension(QFileInfo(path).fileName().toStdString())).toUpper();
    if (extension.size() < 2)
        return false;
    return std::any_of(VideoExtensions.begin(), VideoExtensions.end(), [&](std::string_view known) {
        return extension.mid(1) == QLatin1String(known.data(), qsizetype(known.size()));
    });
}

} // namespace lorvent
