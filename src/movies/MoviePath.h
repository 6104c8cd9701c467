#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace lorvent {

// A movie is named by the exact bytes of its path, however they are encoded: an old disk
// may hold Latin-1 names that are no valid UTF-8. The window shows those bytes as readable
// text and gets names back from Qt's dialogs as text; these are the only conversions
// between the two.

// The path as the window shows it: the bytes decoded, invalid ones as replacement
// characters.
QString PathDisplayText(std::string_view bytes);

// The bytes of the existing file or folder that `chosen` (a name from a Qt dialog) names,
// or nothing when no existing file has exactly that name: a dialog shows an undecodable
// name with replacement characters, which no longer name the file on disk.
std::optional<std::string> ExistingPathBytes(const QString& chosen);

// The path bytes of a "file:" URI of this machine as a URI list carries it, percent-encoded
// bytes decoded as bytes; nothing for any other URI.
std::optional<std::string> LocalPathOfUri(const QByteArray& uri);

// A file URL that names exactly the bytes of `path`, for opening the file with its program.
QUrl PathUrl(std::string_view bytes);

} // namespace lorvent
