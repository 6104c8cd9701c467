/*
 * Drives drag and drop onto the movie list with synthetic events and checks what ends up listed.
 * The dropped data carries exact path bytes when Drop builds it, or Qt's own encoding when
 * DropUrls does. Both hand it to DropOn, which sends enter, move and drop events to one widget.
 * The outcome is read back from the captions, the button states, the recorded prompts or the
 * model's raw paths.
 */
#include "MainWindowFixture.h"
#include "support/UnreachableFolder.h"

#include <QMimeData>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

class DropTest : public MainWindowFixture {
protected:
    DropResult DropUrls(QWidget& target, const QList<QUrl>& items) {
        QMimeData dropped;
        dropped.setUrls(items);
        return DropOn(target, dropped);
    }

    // Kept apart from the fixture's own folder, which also holds languages.ini and the services
    // file.
    TempDir tree;
};

} // namespace

TEST_F(DropTest, DroppedVideoFilesAreAddedAndEverythingElseSkippedSilently) {
    // Created and dropped out of order, so the sorted captions cannot simply repeat the order of
    // the drop.
    for (const char* file : {"c.avi", "a.mkv", "A.MKV", "b.mp4", "notes.txt"})
        WriteFile(tree / file, "x");
    // gone.avi has a video extension but was never written, and notes.txt exists but is no video.
    // Neither may raise a prompt.
    const DropResult dropped = Drop(
        {tree / "c.avi", tree / "notes.txt", tree / "a.mkv", tree / "gone.avi", tree / "b.mp4"});
    // DropOn sets a move as the drop's action before sending it, so the copy read back is the
    // list's own doing.
    EXPECT_TRUE(dropped.accepted);
    // Never a move: the source must not delete what was dropped.
    EXPECT_EQ(dropped.action, Qt::CopyAction);
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"a.mkv", "b.mp4", "c.avi"}));
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));

    // The exact bytes decide: another letter case is another file on this file system.
    Drop({tree / "a.mkv", tree / "A.MKV"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"a.mkv", "A.MKV", "b.mp4", "c.avi"}));
    Drop({tree / "A.MKV", tree / "c.avi"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"a.mkv", "A.MKV", "b.mp4", "c.avi"}));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(DropTest, FilesAndFoldersInAnyOrderEndSortedAsAddFolderWouldListThem) {
    // Of the files under F, z.txt is no video and h.avi lies in a hidden folder, so only x.avi and
    // S/y.mp4 count.
    for (const char* file : {"F/x.avi", "F/S/y.mp4", "F/z.txt", "F/.hidden/h.avi", "m.avi"})
        WriteFile(tree / file, "x");
    fs::create_directory_symlink(tree / "F", tree / "linkToF");
    fs::create_symlink(tree / "m.avi", tree / "linkToM.avi");
    const QStringList expected = QPaths(tree.Path(), {"F/S/y.mp4", "F/x.avi", "m.avi"});

    Drop({tree / "m.avi", tree / "F"});
    EXPECT_EQ(Captions(), expected);
    Click("GDeleteAll");
    Drop({tree / "F", tree / "m.avi"});
    EXPECT_EQ(Captions(), expected);

    Click("GDeleteAll");
    // The folder now comes in through the dialog and the file by a later drop: a drop must merge
    // into the entries already there.
    prompts.folderChoices.push_back(QPath(tree / "F"));
    Click("GAddFolder");
    Drop({tree / "m.avi"});
    EXPECT_EQ(Captions(), expected);

    // Links count as what they point at.
    Click("GDeleteAll");
    Drop({tree / "linkToF", tree / "linkToM.avi"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"linkToF/S/y.mp4", "linkToF/x.avi", "linkToM.avi"}));
}

TEST_F(DropTest, OnlyNonVideosOnAnEmptyListLeaveItEmptyAndTheButtonsDisabled) {
    WriteFile(tree / "notes.txt", "x");
    WriteFile(tree / "Extras/cover.jpg", "x");
    Drop({tree / "notes.txt", tree / "Extras"});
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_FALSE(Enabled("GDeleteAll"));
    EXPECT_FALSE(Enabled("GDownload"));
}

TEST_F(DropTest, OnlyTheListTakesDropsOfLocalFiles) {
    WriteFile(tree / "a.avi", "x");
    const QList<QUrl> video{QUrl::fromLocalFile(QPath(tree / "a.avi"))};
    // The same URL is accepted by the list further down, so a refusal here comes from the widget
    // and not from the data.
    for (const char* elsewhere :
         {"GAddFile", "AdvToolBar1", "GDownload", "W7InformationBar1", "Label1", "GStop"}) {
        EXPECT_FALSE(DropUrls(Find<QWidget>(elsewhere), video).accepted) << elsewhere;
        EXPECT_TRUE(Captions().isEmpty()) << elsewhere;
    }
    EXPECT_FALSE(DropUrls(*List().viewport(), {QUrl("https://example.org/a.avi")}).accepted);
    EXPECT_TRUE(DropUrls(*List().viewport(), video).accepted);
    EXPECT_EQ(Captions(), QStringList{QPath(tree / "a.avi")});
}

TEST_F(DropTest, ALongDroppedPathIsTakenWhole) {
    // Cut to 255 characters, the long path would name this other movie.
    const fs::path longFolder = tree / std::string(200, 'f');
    // The 1 is the slash before the name. With a temporary folder of 20 characters, longFolder has
    // 20 + 1 + 200 = 221, which leaves 255 - 222 = 33 for the name: 29 times m and ".avi". The
    // subtraction is unsigned, so the temporary folder's path must stay short, at most 48
    // characters for one m.
    const size_t nameLength = 255 - (longFolder.string().size() + 1);
    const fs::path decoy = longFolder / (std::string(nameLength - 4, 'm') + ".avi");
    // Both files must exist, because a path that names no file is skipped without a word.
    const fs::path whole = decoy.string() + " - extended.avi";
    ASSERT_EQ(decoy.string().size(), 255u);
    WriteFile(decoy, "x");
    WriteFile(whole, "x");
    Drop({whole});
    EXPECT_EQ(Captions(), QStringList{QPath(whole)});
}

TEST_F(DropTest, AFolderThatCannotBeListedEndsTheDrop) {
    WriteFile(tree / "a.avi", "x");
    WriteFile(tree / "z.avi", "x");
    fs::create_directory(tree / "D");
    const UnreachableFolder unreachable(tree / "D");
    Drop({tree / "a.avi", tree / "D", tree / "z.avi"});
    // a.avi was taken before D failed and stays. Finishing a batch with an entry in the list would
    // enable Delete all, which gives the check of that button its meaning.
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"a.avi"}));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    // The items after the folder are not looked at, and the drop ends unfinished.
    EXPECT_FALSE(Enabled("GDeleteAll"));
}

TEST_F(DropTest, TheUriListGivesTheExactBytesOfEveryLocalPath) {
    const std::string latin1 = "caf\xE9.avi";
    for (const std::string& name :
         {latin1, std::string("a#b?.avi"), std::string("local.avi"), std::string("remote.avi")})
        WriteFile(tree / name, "x");
    // Works on the raw bytes and keeps the slashes: "#" becomes %23, "?" becomes %3F and the byte
    // E9 becomes %E9. Left as they are, "#" and "?" would begin a fragment or a query and end the
    // path early.
    const auto encoded = [this](const std::string& name) {
        return QByteArray::fromStdString((tree / name).native()).toPercentEncoding("/");
    };
    QMimeData dropped;
    // remote.avi exists at the very path given, so only the foreign host name can keep it out.
    dropped.setData("text/uri-list", "# a comment, then the items\r\nfile://" + encoded(latin1) +
                                         "\r\nfile://" + encoded("a#b?.avi") +
                                         "\r\nfile://localhost" + encoded("local.avi") +
                                         "\r\nfile://elsewhere.example" + encoded("remote.avi") +
                                         "\r\nhttps://example.org/x.avi\r\n");
    ASSERT_TRUE(DropOn(*List().viewport(), dropped).accepted);

    // Raw paths are compared, because a caption no longer tells which byte stood behind a
    // replacement character.
    std::vector<std::string> listed;
    for (int i = 0; i < List().Model().Count(); ++i)
        listed.emplace_back(List().Model().Path(i));
    EXPECT_THAT(listed, testing::UnorderedElementsAre((tree / "a#b?.avi").native(),
                                                      (tree / latin1).native(),
                                                      (tree / "local.avi").native()));
    // Shown readably, with a replacement character for the byte that is no UTF-8.
    EXPECT_TRUE(Captions().contains(QPath(tree.Path()) + "/caf\uFFFD.avi"));
}
