/*
 * Checks the movie list from adding to deleting: what is let in, how duplicates are told apart,
 * sorting, the Found column, selection, opening, accessibility and a large merge. Entries arrive
 * through AddMovieFile, through the scripted file and folder dialogs, or by a drop. AddMovieFile
 * leaves the buttons alone until FinishBatch is called, while the dialogs finish their batch
 * themselves. Paths under /films/ need not exist, since AddMovieFile goes by the text of the path;
 * the dialog and drop tests write real files first. Rows move whenever entries are added, sorted
 * or deleted, so a row number holds only until the next change.
 */
#include "MainWindowFixture.h"
#include "movies/MoviePath.h"
#include "movies/PathOrder.h"
#include "movies/VideoExtensions.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>
#include <random>

using namespace lorvent;
using namespace lorvent::test;

namespace {

// Adds ways to put files through the Add file dialog and to read cells by row and column, where
// column 0 holds the path and column 1 the Found text and image.
class MovieListTest : public MainWindowFixture {
protected:
    // Chooses files of these names in the test folder with Add file, making them first.
    void ChooseFiles(std::initializer_list<const char*> names) {
        for (const char* name : names)
            WriteFile(folder / name, "x");
        // Repeated names stay repeated in the dialog's answer, which lets a test choose the same
        // file twice at once.
        const QStringList files = QPaths(folder.Path(), names);
        // The answer must be queued before the click that asks for it. It holds its own copy of
        // the paths, so it does not depend on this call's variables.
        prompts.fileChoices.push_back([files] { return files; });
        Click("GAddFile");
    }
    QStringList Listed(std::initializer_list<const char*> names) {
        return QPaths(folder.Path(), names);
    }
    QVariant Cell(int row, int column, Qt::ItemDataRole role) {
        return List().model()->index(row, column).data(role);
    }
    QIcon CellIcon(int row, int column) {
        return Cell(row, column, Qt::DecorationRole).value<QIcon>();
    }
    void ClickHeader(int column) {
        QHeaderView* header = List().header();
        // Half a section's width from its left edge, because a press near a border would start
        // resizing the column instead of sorting. A section at 300 that is 150 wide is clicked at
        // 375.
        const QPoint middle(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
};

} // namespace

TEST(VideoExtensionsTest, HoldsTheTwentyEightExtensionsInTheirOrder) {
    const char* expected[] = {"AAF", "3GP", "ASF",  "AVCHD", "AVI", "CAM", "DAT",
                              "DSH", "FLV", "MP2",  "FLA",   "M4V", "MKV", "WRAP",
                              "MNG", "MOV", "MPEG", "MPG",   "MPE", "MP4", "MXF",
                              "NSV", "OGG", "RM",   "SVI",   "SMI", "SWF", "WMV"};
    // The loop below runs to the size of VideoExtensions and would read past the end of expected
    // if that were longer, so a difference must stop the test here.
    ASSERT_EQ(VideoExtensions.size(), std::size(expected));
    for (size_t i = 0; i < VideoExtensions.size(); ++i)
        EXPECT_EQ(VideoExtensions[i], expected[i]) << i;
}

TEST_F(MovieListTest, AddMovieFileTakesOnlyWholeVideoExtensionsInAnyLetterCase) {
    struct Case {
        const char* name;
        bool added;
    };
    // The whole text after the last dot of the name must match. "avc" and "wra" are only the
    // beginnings of AVCHD and WRAP, and "rmvb" merely begins with RM. A name that is nothing but
    // ".avi" counts, while the dot in "dir.avi/readme" belongs to the folder.
    const Case cases[] = {
        {"a.AVI", true},      {"b.avi", true},   {"c.Avi", true},           {"movie.avchd", true},
        {"movie.wrap", true}, {"clip.rm", true}, {"x.mp4", true},           {"a.avi.txt", false},
        {"a", false},         {"a.", false},     {"movie.avc", false},      {"movie.wra", false},
        {"clip.rmvb", false}, {".avi", true},    {"dir.avi/readme", false},
    };
    for (const Case& c : cases) {
        const std::string path = "/films/" + std::string(c.name);
        // Entries of earlier cases stay in the list, so only the difference counts. The names are
        // all different, so none is turned away as a duplicate.
        const int before = Main().MovieCount();
        Main().AddMovieFile(path);
        EXPECT_EQ(Main().MovieCount() - before, c.added ? 1 : 0) << c.name;
    }
    // AddMovieFile leaves the buttons to whoever finishes the batch.
    EXPECT_FALSE(Enabled("GDeleteAll"));
    Main().FinishBatch();
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));
}

TEST_F(MovieListTest, ThePathsExactBytesDecideWhetherItIsListedAlready) {
    Main().AddMovieFile("/films/Heat.avi");
    // Another letter case is another file on this file system.
    Main().AddMovieFile("/films/HEAT.AVI");
    Main().AddMovieFile("/films/Heat.avi");
    EXPECT_EQ(Captions(), (QStringList{"/films/Heat.avi", "/films/HEAT.AVI"}));

    // The names equal or resemble those under /films/, but the folder is another, so the paths are
    // new. The second Heat.avi of the same choice is dropped, as is the HEAT.avi chosen again
    // below.
    ChooseFiles({"Heat.avi", "HEAT.avi", "Heat.avi"});
    ChooseFiles({"HEAT.avi", "Heat.avi.txt"});
    EXPECT_EQ(Captions(), (QStringList{"/films/Heat.avi", "/films/HEAT.AVI"} +
                           Listed({"Heat.avi", "HEAT.avi", "Heat.avi.txt"})));

    // Deleting forgets the path, so it can come back.
    Click("GDeleteAll");
    Main().AddMovieFile("/films/HEAT.AVI");
    EXPECT_EQ(Captions(), QStringList{"/films/HEAT.AVI"});
}

TEST_F(MovieListTest, AddFileTakesEveryChosenFileAndFinishesTheBatch) {
    // Files picked by hand are taken whatever their extension, unlike those from AddMovieFile or a
    // drop.
    ChooseFiles({"notes.txt", "b.avi", "README"});
    // README comes last because letter case does not lead the order; by bytes, its capital R would
    // stand before "b" and "n".
    EXPECT_EQ(Captions(), Listed({"b.avi", "notes.txt", "README"}));
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));
    EXPECT_FALSE(Enabled("GDelete"));
}

TEST_F(MovieListTest, AddFileRefusesANameThatNamesNoFileOnDiskAndSaysSo) {
    // A Latin-1 name: the dialog shows and returns it with a replacement character.
    WriteFile(folder / "caf\xE9.avi", "x");
    WriteFile(folder / "b.avi", "x");
    // Turned back into bytes, the replacement character is EF BF BD and not E9, so this name
    // matches no file on disk.
    const QString shown = QPath(folder.Path()) + "/caf\uFFFD.avi";
    prompts.fileChoices.push_back([&] { return QStringList{shown, QPath(folder / "b.avi")}; });
    Click("GAddFile");

    // The refused name does not stop the others: b.avi is added and the batch is finished.
    EXPECT_EQ(Captions(), Listed({"b.avi"}));
    EXPECT_TRUE(Enabled("GDownload"));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(prompts.shown[0].text.startsWith("Cannot add \"" + shown + "\""))
        << prompts.shown[0].text.toStdString();
}

TEST_F(MovieListTest, CancellingAddFileChangesNothing) {
    // No answer is queued, which the scripted dialog treats as cancelled.
    Click("GAddFile");
    EXPECT_EQ(prompts.fileDialogs, 1);
    EXPECT_EQ(Main().MovieCount(), 0);
    EXPECT_FALSE(Enabled("GDeleteAll"));
}

TEST_F(MovieListTest, EntriesStayInLinguisticPathOrder) {
    // Sorted by bytes, B.avi (0x42) would come first, then _x.avi (0x5F) and only then a.avi
    // (0x61).
    for (const char* name : {"c.avi", "a.avi", "B.avi", "b10.avi", "b9.avi", "_x.avi"})
        Main().AddMovieFile(std::string("/films/") + name);
    // Letter case does not put "B" before "a"; digits are not read as numbers.
    EXPECT_EQ(Captions(), (QStringList{"/films/_x.avi", "/films/a.avi", "/films/B.avi",
                                       "/films/b10.avi", "/films/b9.avi", "/films/c.avi"}));
}

TEST_F(MovieListTest, HeaderClicksSortAndReverseWithAnArrowUntilTheNextAdd) {
    for (const char* name : {"a.avi", "b.avi", "c.avi"})
        Main().AddMovieFile(std::string("/films/") + name);
    Main().SetFound(0, " ", FoundImage::NotFound);
    Main().SetFound(1, " HRV (SubDB)", FoundImage::Found);
    Main().SetFound(2, " ENG (OpenSubtitles)", FoundImage::Found);

    // The texts sort as the single space, then " ENG", then " HRV", which gives a, c, b. A second
    // click on the same header turns the order round.
    ClickHeader(1);
    EXPECT_EQ(Captions(), (QStringList{"/films/a.avi", "/films/c.avi", "/films/b.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorSection(), 1);
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    ClickHeader(1);
    EXPECT_EQ(Captions(), (QStringList{"/films/b.avi", "/films/c.avi", "/films/a.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // A path listed already adds nothing, so nothing is re-sorted.
    Main().AddMovieFile("/films/a.avi");
    EXPECT_EQ(Captions(), (QStringList{"/films/b.avi", "/films/c.avi", "/films/a.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorSection(), 1);

    // An entry that is really new brings back ascending path order and moves the arrow to column
    // 0.
    Main().AddMovieFile("/films/B2.avi");
    EXPECT_EQ(Captions(),
              (QStringList{"/films/a.avi", "/films/b.avi", "/films/B2.avi", "/films/c.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorSection(), 0);
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // b.avi is at row 1 again and still has its text: what was found moves with the entry and not
    // with the row.
    EXPECT_EQ(List().Model().FoundText(1), " HRV (SubDB)");

    // Column 0 is already sorted upwards after the add, so a single click reverses it.
    ClickHeader(0);
    EXPECT_EQ(Captions().first(), "/films/c.avi");
}

TEST_F(MovieListTest, FoundCellHoldsTextAndTickOrCross) {
    Main().AddMovieFile("/films/a.avi");
    EXPECT_EQ(List().Model().FoundText(0), "");
    // -1 stands for no image, 0 for the tick and 1 for the cross.
    EXPECT_EQ(List().Model().FoundImageIndex(0), -1);
    EXPECT_TRUE(CellIcon(0, 1).isNull());

    Main().SetFound(0, " HRV (SubDB)", FoundImage::Found);
    EXPECT_EQ(List().Model().FoundText(0), " HRV (SubDB)");
    EXPECT_EQ(List().Model().FoundImageIndex(0), 0);
    const QImage tick = CellIcon(0, 1).pixmap(16, 16).toImage();
    Main().SetFound(0, " ", FoundImage::NotFound);
    EXPECT_EQ(List().Model().FoundImageIndex(0), 1);
    const QImage cross = CellIcon(0, 1).pixmap(16, 16).toImage();
    EXPECT_NE(tick, cross);
    EXPECT_EQ(Cell(0, 1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST_F(MovieListTest, ExistingFilesGetTheirDesktopIcon) {
    const auto movie = folder / "movie.mkv";
    WriteFile(movie, "x");
    Main().AddMovieFile(movie.native());
    // Which icon it is depends on the desktop, so only its presence is checked.
    EXPECT_FALSE(CellIcon(0, 0).isNull());
}

TEST_F(MovieListTest, ClicksAndFocusDriveDeleteAndDeleteKeepsTheOthersUntilTheListEmpties) {
    ChooseFiles({"a.avi", "b.avi"});

    ClickEntry(1);
    EXPECT_TRUE(Enabled("GDelete"));
    // Moving to another control disables Delete whatever is selected.
    Find<QWidget>("CAllSubtitles").setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(Enabled("GDelete"));
    // The selection outlives the loss of focus, so the state of Delete does not follow from
    // HasSelection alone.
    EXPECT_TRUE(List().HasSelection());

    // Clicking the entry again enables Delete; a click on the disabled button would delete
    // nothing.
    ClickEntry(1);
    Click("GDelete");
    EXPECT_EQ(Captions(), Listed({"a.avi"}));
    // Delete goes back to disabled although an entry remains, whereas the other two buttons depend
    // only on the list not being empty.
    EXPECT_FALSE(Enabled("GDelete"));
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));

    ClickEntry(0);
    Click("GDelete");
    EXPECT_EQ(Main().MovieCount(), 0);
    EXPECT_FALSE(Enabled("GDelete"));
    EXPECT_FALSE(Enabled("GDeleteAll"));
    EXPECT_FALSE(Enabled("GDownload"));
}

TEST_F(MovieListTest, AClickThatLeavesNothingSelectedDisablesDelete) {
    ChooseFiles({"a.avi"});
    ClickEntry(0);
    ASSERT_TRUE(Enabled("GDelete"));
    // Emptied by code first, so that the click below the entries finds nothing selected.
    List().clearSelection();
    ClickEntry(-1);
    EXPECT_FALSE(Enabled("GDelete"));
}

TEST_F(MovieListTest, DeleteKeyDeletesTheSelectedEntryWhateverTheButtonSays) {
    ChooseFiles({"a.avi", "b.avi"});
    QTest::keyClick(List().viewport(), Qt::Key_Delete);
    EXPECT_EQ(Main().MovieCount(), 2);

    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(Main().MovieCount(), 2) << "nothing selected";

    // Selecting by code, without a click, leaves the button disabled. The key goes by the
    // selection alone, and holding Shift does not stop it.
    List().Select(0);
    ASSERT_FALSE(Enabled("GDelete"));
    QTest::keyClick(&List(), Qt::Key_X);
    EXPECT_EQ(Main().MovieCount(), 2);
    QTest::keyClick(&List(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Captions(), Listed({"b.avi"}));
}

TEST_F(MovieListTest, DeleteAllEmptiesTheListAndDisablesTheThreeButtons) {
    Click("GDeleteAll"); // disabled: nothing happens
    ChooseFiles({"a.avi", "b.avi"});
    // Selects an entry so that Delete is enabled and has something to lose when the list is
    // emptied.
    ClickEntry(0);
    Click("GDeleteAll");
    EXPECT_EQ(Main().MovieCount(), 0);
    for (const char* name : {"GDelete", "GDeleteAll", "GDownload"})
        EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(MovieListTest, DoubleClickOpensTheSelectedMovieOnly) {
    ChooseFiles({"a b.avi"});
    // Tried while nothing is selected, so there is no movie that this double click could open.
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, EntryPoint(-1));
    EXPECT_TRUE(prompts.opened.isEmpty());

    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, EntryPoint(0));
    ASSERT_EQ(prompts.opened.size(), 1);
    EXPECT_EQ(prompts.opened[0], QUrl::fromLocalFile(QPath(folder / "a b.avi")));
}

TEST_F(MovieListTest, CellsAreReadableByAssistiveTechnology) {
    Main().AddMovieFile("/films/b.avi");
    Main().AddMovieFile("/films/a.avi");
    // Row 1 is b.avi: a.avi was added second but sorts before it.
    Main().SetFound(1, " HRV (SubDB)", FoundImage::Found);
    QCoreApplication::processEvents(); // the list lays its rows out

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
    // The pointers are followed below, so a null one must end the test here.
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "/films/a.avi");
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "/films/b.avi");
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), " HRV (SubDB)");
    EXPECT_EQ(table->columnDescription(0), "Movie file(s)");
}

TEST_F(MovieListTest, ALargeBatchMergesIntoTheListInPathOrderWithoutDuplicates) {
    // Names mixing letter case, accents, digits and Latin-1 bytes, in folders whose names
    // differ as little: only the whole path orders their files among each other.
    const char* const parts[] = {"e", "\xC3\xA9", "E", "\xC3\x89", "a", "A",  "\xC3\xA4", "b",
                                 "B", " ",        "_", "-",        "1", "10", "\xE9"};
    // One name is written as two literals because a hex escape takes in every hex digit that
    // follows it: in one piece, the 1 would become part of \x89.
    const char* const folders[] = {"F0",
                                   "F1",
                                   "f1",
                                   "F1 a",
                                   "F1-a",
                                   "\xC3\x89"
                                   "1",
                                   "\xC9"};
    const char* const extensions[] = {".avi", ".AVI", ".mkv", ".txt"};
    // A fixed seed gives the same files on every run. The standard fixes the numbers that mt19937
    // yields, and taking remainders instead of using a distribution keeps the names independent of
    // the library.
    std::mt19937 random(7);
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        // One to five parts. Short names come up repeatedly, which is why expected has to be freed
        // of duplicates.
        for (std::size_t length = 1 + random() % 5; length > 0; --length)
            name += parts[random() % std::size(parts)];
        files.push_back(folder / folders[i % std::size(folders)] /
                        (name + extensions[random() % std::size(extensions)]));
        WriteFile(files.back(), "x");
    }
    // What a plain sort of the same paths gives: linguistic order, bytes between equals.
    std::vector<std::string> expected;
    for (const auto& file : files) {
        if (IsVideoFile(file.native()))
            expected.push_back(file.native());
    }
    // Sorted by bytes first, because unique removes only equal neighbours. The second sort then
    // puts the paths in the list's order.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    std::sort(expected.begin(), expected.end(),
              [](const std::string& left, const std::string& right) {
                  // Different bytes can have equal display texts, since undecodable ones are all
                  // shown as the replacement character. The bytes then decide, so the expected
                  // order is never left open.
                  const int order = CompareTexts(PathDisplayText(left), PathDisplayText(right));
                  return order != 0 ? order < 0 : left < right;
              });
    // Raw paths and not captions, which may be the same for two different files.
    const auto listed = [this] {
        std::vector<std::string> paths;
        for (int i = 0; i < List().Model().Count(); ++i)
            paths.emplace_back(List().Model().Path(i));
        return paths;
    };

    // A few files first, one of them selected; then the whole tree, most of it new.
    Drop({files[0], files[1], files[2], files[3], files[3]});
    ASSERT_GT(List().Model().Count(), 0);
    // The last of the few rows. The large merge puts new entries before it, so the selection must
    // follow the path and not the row number.
    List().Select(List().Model().Count() - 1);
    const std::optional<std::string> selected = List().SelectedPath();
    prompts.folderChoices.push_back(QPath(folder.Path()));
    Click("GAddFolder");
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(List().SelectedPath(), selected);

    // Again, and a new file in between: nothing listed twice, the new one at its place.
    WriteFile(folder / "F1" / "b new.avi", "x");
    // No generated name contains "new", so no other path compares equal to this one and the bytes
    // need not be asked.
    expected.insert(
        std::lower_bound(expected.begin(), expected.end(), (folder / "F1" / "b new.avi").native(),
                         [](const std::string& left, const std::string& right) {
                             return CompareTexts(PathDisplayText(left), PathDisplayText(right)) < 0;
                         }),
        (folder / "F1" / "b new.avi").native());
    // F1 brings the new file along with those listed before. files[5] lies in another folder,
    // since 5 % 7 picks the sixth one; it is either listed already or no video, so it adds
    // nothing.
    Drop({folder / "F1", files[5]});
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(List().SelectedPath(), selected);
}
