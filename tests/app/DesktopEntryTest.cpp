#include "app/ApplicationIcon.h"
#include "movies/VideoExtensions.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace lorvent;

namespace {

// The value of `key` in the desktop entry, or nothing when the entry lacks it.
std::optional<QString> EntryValue(const QByteArray& key) {
    QFile entry(LORVENT_DESKTOP_ENTRY);
    EXPECT_TRUE(entry.open(QIODevice::ReadOnly)) << LORVENT_DESKTOP_ENTRY;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return std::nullopt;
}

QSet<QString> DeclaredMimeTypes() {
    const QStringList types = EntryValue("MimeType").value_or("").split(';', Qt::SkipEmptyParts);
    return {types.begin(), types.end()};
}

} // namespace

TEST(DesktopEntryTest, DeclaresTheTypesOfEveryVideoExtensionAndNothingElse) {
    // Extensions the shared MIME database gives no type of their own, and SMI, whose types
    // are presentations and subtitles rather than movies.
    const QSet<QString> withoutMovieType = {"AAF", "AVCHD", "CAM", "DAT", "DSH",
                                            "FLA", "WRAP",  "SVI", "SMI"};
    const QSet<QString> declared = DeclaredMimeTypes();
    QSet<QString> ofTheTable;
    const QMimeDatabase database;
    for (std::string_view extension : VideoExtensions) {
        const QString name = QString::fromLatin1(extension.data(), qsizetype(extension.size()));
        QSet<QString> types;
        for (const QMimeType& type : database.mimeTypesForFileName("movie." + name.toLower()))
            types << type.name();
        ofTheTable += types;
        if (!withoutMovieType.contains(name)) {
            EXPECT_TRUE(types.intersects(declared)) << name.toStdString();
        }
        for (const QString& type : types) {
            if (type.startsWith("video/")) {
                EXPECT_TRUE(declared.contains(type)) << type.toStdString();
            }
        }
    }
    // Nothing beyond the table: no "Open with Lorvent" on files it would not add.
    EXPECT_EQ(declared - ofTheTable, QSet<QString>());
}

TEST(DesktopEntryTest, ClaimsNoFolderType) {
    // Where no file manager claims folders first, a folder type here would make Lorvent the
    // program that opens every folder.
    const QMimeDatabase database;
    for (const QString& type : DeclaredMimeTypes()) {
        const bool folder = type.startsWith("inode/") || type.startsWith("x-directory/") ||
                            database.mimeTypeForName(type).inherits("inode/directory");
        EXPECT_FALSE(folder) << type.toStdString();
    }
}

TEST(DesktopEntryTest, NamesTheWindowClassOfTheProgramItStarts) {
    // Qt gives an X11 window the class of the application's name, which the program leaves at
    // its executable's name: the entry's StartupWMClass is the program that Exec starts.
    const QString program = EntryValue("Exec").value_or("").section(' ', 0, 0);
    EXPECT_EQ(program, "lorvent");
    EXPECT_EQ(EntryValue("StartupWMClass"), program);
}

TEST(DesktopEntryTest, TheWindowIconComesInEveryInstalledSize) {
    QList<int> sides;
    for (const QSize& size : ApplicationIcon().availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sides << size.width();
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}
