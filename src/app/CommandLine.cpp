#include "CommandLine.h"

#include <filesystem>
#include <system_error>

namespace lorvent {
namespace {

// `relative` below `folder`, without "." and empty segments; ".." stays, since a link
// in front of it makes its meaning depend on the file system.
QByteArray Joined(const QByteArray& folder, const QByteArray& relative) {
    QByteArray joined = folder;
    for (const QByteArray& segment : relative.split('/')) {
        if (segment.isEmpty() || segment == ".")
            continue;
        if (!joined.endsWith('/'))
            joined += '/';
        joined += segment;
    }
    return joined;
}

} // namespace

QByteArrayList CommandLinePaths(int argc, const char* const argv[]) {
    std::error_code noCurrentFolder;
    const QByteArray current =
        QByteArray::fromStdString(std::filesystem::current_path(noCurrentFolder).native());
    QByteArrayList paths;
    for (int i = 1; i < argc; ++i) {
        const QByteArray path(argv[i]);
        // Without a current folder, a relative path names nothing and is skipped as a
        // missing one would be.
        const bool relative = !path.isEmpty() && !path.startsWith('/') && !noCurrentFolder;
        paths << (relative ? Joined(current, path) : path);
    }
    return paths;
}

} // namespace lorvent
