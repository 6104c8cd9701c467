#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QString>

namespace lorvent {

// The desktop's small icon for a file. Finding it means a MIME-type lookup that may read the
// file; movies of one kind share one icon, so icons are kept by file extension.
class FileIconCache {
public:
    QIcon IconFor(const QString& path);

private:
    QFileIconProvider m_provider;
    QHash<QString, QIcon> m_byExtension;
};

} // namespace lorvent
