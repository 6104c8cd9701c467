#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace lorvent::test {

// A path as Qt holds it, decoded from its bytes as the program decodes the paths it is given.
inline QString QPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace lorvent::test
