#include "LanguagesFile.h"

#include "IniText.h"
#include "platform/AtomicFile.h"
#include "platform/OwnerOnlyFiles.h"

#include <QFile>
#include <optional>
#include <stdexcept>

namespace lorvent {
namespace {

constexpr const char* Section = "Language";
constexpr const char* PrimaryKey = "Primary";
constexpr const char* SecondaryKey = "Secundary"; // so spelled in every languages.ini

// The whole file, or nothing when it does not exist; an error when it exists but cannot be
// read, so that a file we could not read is never replaced by one without its contents.
std::optional<QByteArray> ReadExisting(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read file \"" + path.toStdString() +
                                 "\": " + file.errorString().toStdString());
    return file.readAll();
}

} // namespace

LanguagePair LanguagesFile::Read() const {
    if (m_paths.usersOwn) {
        try {
            TightenToOwnerOnly(QFile::encodeName(m_paths.write).toStdString());
        } catch (const FileWriteError&) {
            // Not the user's to change (owned by another, on a read-only disk): the codes
            // are still read, and Write makes a new file of the owner's or says why not.
        }
    }
    std::string text;
    // A missing or unreadable file means the defaults.
    QFile file(m_paths.read);
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll().toStdString();
    const auto read = [&text](const char* key, const LanguageCode& fallback) {
        const std::optional<std::string> value = IniValue(text, Section, key);
        return value ? LanguageCode(QString::fromStdString(*value)) : fallback;
    };
    return {read(PrimaryKey, m_paths.defaults.primary),
            read(SecondaryKey, m_paths.defaults.secondary)};
}

void LanguagesFile::Write(const LanguagePair& codes) const {
    const std::filesystem::path file = QFile::encodeName(m_paths.write).toStdString();
    // The user's own configuration folder may not exist yet.
    CreateOwnerOnlyFolders(file.parent_path());
    const std::string old = ReadExisting(m_paths.write).value_or(QByteArray()).toStdString();
    const std::string withPrimary =
        WithIniValue(old, Section, PrimaryKey, codes.primary.Text().toStdString());
    WriteFileAtomically(
        file,
        WithIniValue(withPrimary, Section, SecondaryKey, codes.secondary.Text().toStdString()),
        m_paths.usersOwn ? FileAccess::OwnerOnly : FileAccess::UmaskDefault);
}

} // namespace lorvent
