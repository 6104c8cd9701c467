#include "app/ApplicationIcon.h"
#include "app/VideoExtensions.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lorvent;

namespace {

QSet<QString> DeclaredMimeTypes() {
    QFile entry(LORVENT_DESKTOP_ENTRY);
    EXPECT_TRUE(entry.open(QIODevice::ReadOnly)) << LORVENT_DESKTOP_ENTRY;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("MimeType=")) {
            const QStringList types = QString::fromUtf8(line.mid(9)).split(';', Qt::SkipEmptyParts);
            return {types.begin(), types.end()};
        }
    return {};
}

} // namespace

TEST(DesktopEntryTest, DeclaresTheTypesOfEveryVideoExtensionAndFolders) {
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
    EXPECT_TRUE(declared.contains("inode/directory"));
    // Nothing beyond the table: no "Open with Lorvent" on files it would not add.
    for (const QString& type : declared - ofTheTable)
        EXPECT_EQ(type, "inode/directory");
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
