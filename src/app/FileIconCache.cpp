#include "FileIconCache.h"

#include <QFileInfo>

namespace lorvent {

QIcon FileIconCache::IconFor(const QString& path) {
    const QFileInfo file(path);
    const QString key = file.suffix().toLower();
    if (const auto known = m_byExtension.constFind(key); known != m_byExtension.constEnd())
        return *known;
    const QIcon icon = m_provider.icon(file);
    // A file that does not exist (yet) has no icon; the next file of its kind may have one.
    if (!icon.isNull())
        m_byExtension.insert(key, icon);
    return icon;
}

} // namespace lorvent
