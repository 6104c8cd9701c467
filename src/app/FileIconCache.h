#pragma once

#include <QFileIconProvider>
#include <QIcon>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lorvent {

// The desktop's small icons for files. Finding one means a MIME-type lookup that may read
// the file; movies of one kind share one icon, so it is looked up once per file extension
// and entries hold a small index into the icons found.
class FileIconCache {
public:
    using Index = std::uint16_t;

    FileIconCache();
    // The index of the icon for the file at `path` (its bytes).
    Index IndexFor(std::string_view path);
    const QIcon& Icon(Index index) const { return m_icons[index]; }

private:
    QFileIconProvider m_provider;
    // Index 0 is no icon.
    std::vector<QIcon> m_icons;
    std::unordered_map<std::string, Index> m_byExtension;
};

} // namespace lorvent
