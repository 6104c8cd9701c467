#include "MainWindowFixture.h"
#include "app/VideoExtensions.h"

#include <QHeaderView>
#include <QPushButton>

using namespace lorvent;
using namespace lorvent::test;

namespace {

class MovieListTest : public MainWindowFixture {
protected:
    void ChooseFiles(const QStringList& files) {
        prompts.fileChoices.push_back([files] { return files; });
        Click("GAddFile");
    }
    void ClickHeader(int column) {
        QHeaderView* header = List().header();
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
    ASSERT_EQ(VideoExtensions.size(), std::size(expected));
    for (size_t i = 0; i < VideoExtensions.size(); ++i)
        EXPECT_EQ(VideoExtensions[i], expected[i]) << i;
}

TEST_F(MovieListTest, AddMovieFileTakesOnlyWholeVideoExtensionsInAnyLetterCase) {
    struct Case {
        const char* name;
        bool added;
    };
    const Case cases[] = {
        {"a.AVI", true},      {"b.avi", true},   {"c.Avi", true},           {"movie.avchd", true},
        {"movie.wrap", true}, {"clip.rm", true}, {"x.mp4", true},           {"a.avi.txt", false},
        {"a", false},         {"a.", false},     {"movie.avc", false},      {"movie.wra", false},
        {"clip.rmvb", false}, {".avi", true},    {"dir.avi/readme", false},
    };
    for (const Case& c : cases) {
        const QString path = "/films/" + QString(c.name);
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

TEST_F(MovieListTest, APathListedInAnyLetterCaseIsNotAddedTwice) {
    Main().AddMovieFile("/films/Heat.avi");
    Main().AddMovieFile("/FILMS/heat.AVI");
    Main().AddMovieFile("/films/Heat.avi");
    ChooseFiles({"/Films/HEAT.avi", "/films/Heat.avi.txt"});
    EXPECT_EQ(Captions(), (QStringList{"/films/Heat.avi", "/films/Heat.avi.txt"}));

    // Deleting forgets the path, so it can come back.
    Click("GDeleteAll");
    Main().AddMovieFile("/FILMS/heat.AVI");
    EXPECT_EQ(Captions(), QStringList{"/FILMS/heat.AVI"});
}

TEST_F(MovieListTest, AddFileTakesEveryChosenFileAndFinishesTheBatch) {
    ChooseFiles({"/films/notes.txt", "/films/b.avi", "/films/README"});
    EXPECT_EQ(Captions(), (QStringList{"/films/b.avi", "/films/notes.txt", "/films/README"}));
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));
    EXPECT_FALSE(Enabled("GDelete"));
}

TEST_F(MovieListTest, CancellingAddFileChangesNothing) {
    Click("GAddFile");
    EXPECT_EQ(prompts.fileDialogs, 1);
    EXPECT_EQ(Main().MovieCount(), 0);
    EXPECT_FALSE(Enabled("GDeleteAll"));
}

TEST_F(MovieListTest, EntriesStayInLinguisticPathOrder) {
    for (const char* name : {"c.avi", "a.avi", "B.avi", "b10.avi", "b9.avi", "_x.avi"})
        Main().AddMovieFile(QString("/films/") + name);
    // Letter case does not put "B" before "a"; digits are not read as numbers.
    EXPECT_EQ(Captions(), (QStringList{"/films/_x.avi", "/films/a.avi", "/films/B.avi",
                                       "/films/b10.avi", "/films/b9.avi", "/films/c.avi"}));
}

TEST_F(MovieListTest, HeaderClicksSortAndReverseWithAnArrowUntilTheNextAdd) {
    for (const char* name : {"a.avi", "b.avi", "c.avi"})
        Main().AddMovieFile(QString("/films/") + name);
    Main().SetFound(0, " ", FoundImage::NotFound);
    Main().SetFound(1, " HRV (SubDB)", FoundImage::Found);
    Main().SetFound(2, " ENG (OpenSubtitles)", FoundImage::Found);

    ClickHeader(1);
    EXPECT_EQ(Captions(), (QStringList{"/films/a.avi", "/films/c.avi", "/films/b.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorSection(), 1);
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    ClickHeader(1);
    EXPECT_EQ(Captions(), (QStringList{"/films/b.avi", "/films/c.avi", "/films/a.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::DescendingOrder);

    Main().AddMovieFile("/films/B2.avi");
    EXPECT_EQ(Captions(),
              (QStringList{"/films/a.avi", "/films/b.avi", "/films/B2.avi", "/films/c.avi"}));
    EXPECT_EQ(List().header()->sortIndicatorSection(), 0);
    EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(List().FoundText(1), " HRV (SubDB)");

    ClickHeader(0);
    EXPECT_EQ(Captions().first(), "/films/c.avi");
}

TEST_F(MovieListTest, FoundCellHoldsTextAndTickOrCross) {
    Main().AddMovieFile("/films/a.avi");
    EXPECT_EQ(List().FoundText(0), "");
    EXPECT_EQ(List().FoundImageIndex(0), -1);
    EXPECT_TRUE(List().topLevelItem(0)->icon(1).isNull());

    Main().SetFound(0, " HRV (SubDB)", FoundImage::Found);
    EXPECT_EQ(List().FoundText(0), " HRV (SubDB)");
    EXPECT_EQ(List().FoundImageIndex(0), 0);
    const QImage tick = List().topLevelItem(0)->icon(1).pixmap(16, 16).toImage();
    Main().SetFound(0, " ", FoundImage::NotFound);
    EXPECT_EQ(List().FoundImageIndex(0), 1);
    const QImage cross = List().topLevelItem(0)->icon(1).pixmap(16, 16).toImage();
    EXPECT_NE(tick, cross);
    EXPECT_EQ(List().topLevelItem(0)->textAlignment(1), int(Qt::AlignCenter));
}

TEST_F(MovieListTest, ExistingFilesGetTheirDesktopIcon) {
    const auto movie = folder / "movie.mkv";
    WriteFile(movie, "x");
    Main().AddMovieFile(QString::fromStdString(movie.string()));
    EXPECT_FALSE(List().topLevelItem(0)->icon(0).isNull());
}

TEST_F(MovieListTest, ClicksAndFocusDriveDeleteAndDeleteKeepsTheOthersUntilTheListEmpties) {
    ChooseFiles({"/films/a.avi", "/films/b.avi"});

    ClickEntry(1);
    EXPECT_TRUE(Enabled("GDelete"));
    // Moving to another control disables Delete whatever is selected.
    Find<QWidget>("CAllSubtitles").setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(Enabled("GDelete"));
    EXPECT_TRUE(List().HasSelection());

    ClickEntry(1);
    Click("GDelete");
    EXPECT_EQ(Captions(), QStringList{"/films/a.avi"});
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
    ChooseFiles({"/films/a.avi"});
    ClickEntry(0);
    ASSERT_TRUE(Enabled("GDelete"));
    List().clearSelection();
    ClickEntry(-1);
    EXPECT_FALSE(Enabled("GDelete"));
}

TEST_F(MovieListTest, DeleteKeyDeletesTheSelectedEntryWhateverTheButtonSays) {
    ChooseFiles({"/films/a.avi", "/films/b.avi"});
    QTest::keyClick(List().viewport(), Qt::Key_Delete);
    EXPECT_EQ(Main().MovieCount(), 2);

    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(Main().MovieCount(), 2) << "nothing selected";

    Main().SelectMovie(0);
    ASSERT_FALSE(Enabled("GDelete"));
    QTest::keyClick(&List(), Qt::Key_X);
    EXPECT_EQ(Main().MovieCount(), 2);
    QTest::keyClick(&List(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Captions(), QStringList{"/films/b.avi"});
}

TEST_F(MovieListTest, DeleteAllEmptiesTheListAndDisablesTheThreeButtons) {
    Click("GDeleteAll"); // disabled: nothing happens
    ChooseFiles({"/films/a.avi", "/films/b.avi"});
    ClickEntry(0);
    Click("GDeleteAll");
    EXPECT_EQ(Main().MovieCount(), 0);
    for (const char* name : {"GDelete", "GDeleteAll", "GDownload"})
        EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(MovieListTest, DoubleClickOpensTheSelectedMovieOnly) {
    ChooseFiles({"/films/a b.avi"});
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, EntryPoint(-1));
    EXPECT_TRUE(prompts.opened.isEmpty());

    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, EntryPoint(0));
    ASSERT_EQ(prompts.opened.size(), 1);
    EXPECT_EQ(prompts.opened[0], QUrl::fromLocalFile("/films/a b.avi"));
}
