/*
 * Converts paths between raw bytes, Qt text and file URLs, giving nothing for text or URIs that
 * yield no usable local path.
 */
#include "MoviePath.h"

#include <QByteArray>
#include <QFile>
#include <sys/stat.h>

namespace lorvent {

QString PathDisplayText(std::string_view bytes) {
    // fromRawData does not copy, which is fine here because the decoded string owns its
    // characters.
    return QFile::decodeName(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

std::optional<std::string> ExistingPathBytes(const QString& chosen) {
    const QByteArray bytes = QFile::encodeName(chosen);
    struct stat info {};
    // Text that encoding and decoding would change is refused before the disk is asked, even if
    // its bytes happen to name a file.
    if (bytes.isEmpty() || QFile::decodeName(bytes) != chosen ||
        ::stat(bytes.constData(), &info) != 0)
        return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> LocalPathOfUri(const QByteArray& uri) {
    if (!uri.left(5).toLower().startsWith("file:"))
        return std::nullopt;
    QByteArray rest = uri.mid(5);
    if (rest.startsWith("//")) {
        const qsizetype pathStart = rest.indexOf('/', 2);
        const QByteArray host = rest.mid(2, pathStart < 0 ? -1 : pathStart - 2).toLower();
        if (pathStart < 0 || (!host.isEmpty() && host != "localhost"))
            return std::nullopt;
        rest = rest.mid(pathStart);
    }
    // A query or a fragment is no part of the path: "?" and "#" in names come encoded.
    for (const char end : {'?', '#'}) {
        if (const qsizetype at = rest.indexOf(end); at >= 0)
            rest.truncate(at);
    }
    const QByteArray path = QByteArray::fromPercentEncoding(rest);
    // Checked after decoding, since "%00" becomes a null that would cut the path short in C calls.
    if (!path.startsWith('/') || path.contains('\0'))
        return std::nullopt;
    return path.toStdString();
}

QUrl PathUrl(std::string_view bytes) {
    const QByteArray path = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

} // namespace lorvent
