#include "FileIconCache.h"

#include "movies/MoviePath.h"
#include "platform/AsciiText.h"

#include <QFileInfo>
#include <limits>

namespace lorvent {
namespace {

// The file name's extension without the dot, ASCII letters in lower case.
std::string ExtensionKey(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    return AsciiLowerCase(dot == std::string_view::npos ? std::string_view()
                                                        : name.substr(dot + 1));
}

} // namespace

FileIconCache::FileIconCache() : m_icons(1) {}

FileIconCache::Index FileIconCache::IndexFor(std::string_view path) {
    std::string key = ExtensionKey(path);
    if (const auto known = m_byExtension.find(key); known != m_byExtension.end())
        return known->second;
    if (m_icons.size() > std::numeric_limits<Index>::max())
        return 0;
    QIcon icon = m_provider.icon(QFileInfo(PathDisplayText(path)));
    // A file that does not exist (yet) has no icon; the next file of its kind may have one.
    if (icon.isNull())
        return 0;
    const auto index = static_cast<Index>(m_icons.size());
    m_icons.push_back(std::move(icon));
    m_byExtension.emplace(std::move(key), index);
    return index;
}

} // namespace lorvent
