/*
 * Checks the main window from the outside: texts and states at start-up, layout, message boxes,
 * the offer after a run that reached no source, the language button and the toolbar's icons.
 * Widgets are found by object name, in the main window first and then in the two dialogs, and are
 * clicked with mouse events, while the scripted prompts give the answers and record the boxes
 * shown. The icon tests have a fixture of their own, because palette and icon theme belong to the
 * whole application: they are set before the window is built and put back after the test.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

using namespace lorvent;
using namespace lorvent::test;

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsWithItsTextsAndOnlyTheAddLanguageAndAboutCommandsEnabled) {
    EXPECT_EQ(Main().windowTitle(), "Lorvent 2.0");
    // 607 wide, or as wide as the toolbar needs with the caption of its Services button.
    const int width = std::max(607, Main().centralWidget()->minimumSizeHint().width());
    EXPECT_EQ(Main().centralWidget()->size(), QSize(width, 346));
    // The expected width above follows the toolbar's own size hint, so it would accept a toolbar
    // of any width. This bound lets it grow from 607 to 640 at most.
    EXPECT_LE(width, 640);

    struct Control {
        const char* name;
        QString text;
        bool enabled;
    };
    // The fixture starts without languages.ini, so the language button shows the default pair HRV
    // and ENG. The list is empty, which keeps Delete, Delete all and Download disabled.
    const Control controls[] = {
        {"GAddFile", "Add file", true},
        {"GAddFolder", "Add folder", true},
        {"GDelete", "Delete", false},
        {"GDeleteAll", "Delete all", false},
        {"GLanguage", "HRV;ENG...", true},
        {"CAllSubtitles", "Get all subtitles for this language(s)", true},
        {"GDownload", "Download Subtitles", false},
        {"GServices", "Services", true},
        {"GAbout", "About", true},
        {"GStop", "", false},
    };
    for (const Control& control : controls) {
        EXPECT_EQ(Find(control.name).text(), control.text) << control.name;
        EXPECT_EQ(Enabled(control.name), control.enabled) << control.name;
    }
    EXPECT_FALSE(Find<QCheckBox>("CAllSubtitles").isChecked());
    EXPECT_EQ(Find<QToolButton>("GStop").toolTip(), "Stop");
    EXPECT_FALSE(Find<QToolButton>("GStop").icon().isNull());

    EXPECT_EQ(Find<QLabel>("Label1").text(), "Tip: Use drag & drop to add movie files and folders");
    const auto& progress = Find<QProgressBar>("Progress");
    EXPECT_EQ(progress.maximum(), 100);
    EXPECT_EQ(progress.value(), 0);
    EXPECT_FALSE(progress.isTextVisible());

    EXPECT_EQ(List().Model().Count(), 0);
    EXPECT_EQ(List().model()->headerData(0, Qt::Horizontal), "Movie file(s)");
    EXPECT_EQ(List().model()->headerData(1, Qt::Horizontal), "Found");
    EXPECT_EQ(List().header()->sectionSize(1), 150);
    EXPECT_FALSE(Main().StopRequested);
}

TEST_F(MainWindowTest, ToolbarGroupsStandLeftToRightWithTheirButtons) {
    // Each row names a group and the buttons inside it, with nullptr where there is no second
    // button. The rows follow the order on screen, in which AdvToolBar5 stands before AdvToolBar4.
    const char* groups[][3] = {{"AdvToolBar1", "GAddFile", "GAddFolder"},
                               {"AdvToolBar2", "GDelete", "GDeleteAll"},
                               {"AdvToolBar3", "GLanguage", "CAllSubtitles"},
                               {"AdvToolBar5", "GDownload", nullptr},
                               {"AdvToolBar4", "GAbout", nullptr}};
    // Below zero, so that the first group may stand at x = 0.
    int lastLeft = -1;
    for (const auto& group : groups) {
        auto& frame = Find<QWidget>(group[0]);
        // x() counts from the parent's left edge, so the comparison means left to right only while
        // the groups share one parent.
        EXPECT_GT(frame.x(), lastLeft) << group[0];
        lastLeft = frame.x();
        for (int i = 1; i < 3 && group[i]; ++i)
            EXPECT_TRUE(frame.isAncestorOf(&Find<QWidget>(group[i]))) << group[i];
    }
    // Only the first group has a caption; the others go without one.
    QStringList captions;
    for (const QLabel* label : Find<QWidget>("AdvToolBarPager1").findChildren<QLabel*>())
        captions << label->text();
    EXPECT_EQ(captions, QStringList{"Add movies"});
}

TEST_F(MainWindowTest, ResizingGrowsTheListAndKeepsTheStripAndBarHeights) {
    auto& strip = Find<QWidget>("AdvToolBarPager1");
    auto& bar = Find<QWidget>("W7InformationBar1");
    auto& progress = Find<QWidget>("Progress");
    auto& stop = Find<QWidget>("GStop");
    const int stripHeight = strip.height();
    const QSize listSize = List().size();
    const int progressWidth = progress.width();
    // right() is left + width - 1, so this is one more than the visible gap. The same formula is
    // used after the resize, and only the difference matters.
    const int stopGap = bar.width() - stop.geometry().right();

    Main().resize(Main().width() + 200, Main().height() + 100);
    // Lets the layouts settle into the new size before anything is measured.
    QApplication::processEvents();

    EXPECT_EQ(strip.height(), stripHeight);
    EXPECT_EQ(bar.height(), 38);
    // bottom() is top + height - 1: in a central widget 446 high, a bar that reaches the lower
    // edge has its bottom at 445.
    EXPECT_EQ(bar.geometry().bottom(), Main().centralWidget()->height() - 1);
    // The list takes the whole growth in both directions. The strip and the bar gain no height,
    // and within the bar the progress takes the 200 pixels of width while the stop button moves
    // along with the right edge.
    EXPECT_EQ(List().size(), listSize + QSize(200, 100));
    EXPECT_EQ(progress.width(), progressWidth + 200);
    EXPECT_EQ(bar.width() - stop.geometry().right(), stopGap);
}

TEST_F(MainWindowTest, AboutShowsTheServicesAuthorVersionLicenceAndLinkAndChangesNothing) {
    Click("GAbout");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "About");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompts.shown[0].text,
              "Download subtitles from:\nSubDB\nOpenSubtitles\nNapiprojekt\nSubDL\nGestdown\n\n"
              "Author: Lorvent developers\n"
              "Version: 2.0\n"
              "Licence: GNU General Public License, version 3 or later\n"
              "https://lorvent.example.org");
    EXPECT_FALSE(Enabled("GDelete"));
    EXPECT_FALSE(Enabled("GDownload"));
}

TEST_F(MainWindowTest, AnErrorLeavingAHandlerShowsTheStandardErrorBoxAndTheWindowGoesOn) {
    // The answers throw from inside the click's handler, first an exception with a message and
    // then a plain int that carries none. The box ends the message with a full stop, "Disk gone"
    // becoming "Disk gone.", and stays empty for the int.
    prompts.fileChoices.push_back([]() -> QStringList { throw std::runtime_error("Disk gone"); });
    prompts.fileChoices.push_back([]() -> QStringList { throw 42; });
    Click("GAddFile");
    Click("GAddFile");

    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, "Disk gone.");
    EXPECT_EQ(prompts.shown[1].text, "");

    // A third click has to work as usual, which shows that the two errors left the window usable.
    WriteFile(folder / "a.avi", "x");
    prompts.fileChoices.push_back([this] { return QStringList{QPath(folder / "a.avi")}; });
    Click("GAddFile");
    EXPECT_EQ(Captions(), QStringList{QPath(folder / "a.avi")});
}

// With nothing configured and no service reachable (as SubDB and OpenSubtitles over XML-RPC are
// gone), the run ends as it always has, at the login, in the standard error box; then the
// information bar offers what needs no key. A Polish episode: both keyless sources serve it.
TEST_F(MainWindowTest, ARunWithNothingReachableOffersTheSourcesWithoutAKey) {
    WriteFile(folder / "Show.Name.S01E02.avi", "x");
    Main().AddMovieFile((folder / "Show.Name.S01E02.avi").native());
    // AddMovieFile does not touch the buttons. Without this call Download would still be disabled,
    // the click on it would do nothing and no run would start.
    Main().FinishBatch();
    Languages().EPrimaryLanguage().setText("pol");
    Download();

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    ASSERT_TRUE(Find<QWidget>("WSourcesGone").isVisible());
    EXPECT_EQ(Find<QLabel>("LSourcesGone").toolTip(),
              "OpenSubtitles did not answer: out of reach or gone.");
    EXPECT_EQ(Find<QAbstractButton>("GSwitchOn").text(), "Switch on Napiprojekt and Gestdown");
    EXPECT_TRUE(Find<QLabel>("LGoneKeyPage").isVisible());

    // Closed, it goes; nothing was switched on.
    Click("GCloseSourcesGone");
    EXPECT_FALSE(Find<QWidget>("WSourcesGone").isVisible());
    EXPECT_TRUE(Find<QWidget>("Label1").isVisible());
    EXPECT_EQ(Services().Choices(), ServiceChoices());
}

TEST_F(MainWindowTest, LanguageButtonShowsTheDialogCentredOverTheWindowAsAModalWindow) {
    Click("GLanguage");
    EXPECT_TRUE(Languages().isVisible());
    EXPECT_EQ(Languages().windowModality(), Qt::ApplicationModal);
    // manhattanLength adds the horizontal and the vertical distance, so the centres may lie 8
    // pixels apart in all, for example 5 across and 3 down.
    EXPECT_LE(
        (Languages().frameGeometry().center() - Main().frameGeometry().center()).manhattanLength(),
        8);
    EXPECT_EQ(Languages().windowTitle(), "Lorvent - language");
}

TEST_F(MainWindowTest, LanguageButtonShowsTheCodesOfLanguagesIniFromTheStart) {
    struct Case {
        std::optional<std::string> ini;
        QString caption;
    };
    // No file gives both defaults, and a missing second code falls back to ENG on its own. Windows
    // line ends are read like plain ones, and lower case is shown in upper case. Codes that are
    // not three letters long, such as ENGL and EN, are shown as they stand.
    const Case cases[] = {
        {std::nullopt, "HRV;ENG..."},
        {"[Language]\nPrimary=deu\n", "DEU;ENG..."},
        {"[Language]\r\nPrimary=FRA\r\nSecundary=ita\r\n", "FRA;ITA..."},
        {"[Language]\nPrimary=ENGL\nSecundary=EN\n", "ENGL;EN..."},
    };
    for (const Case& c : cases) {
        // Start writes nothing for a case without a file, so what the case before it wrote has to
        // go first. Otherwise the result would depend on the order of the table. Start then
        // replaces the windows, and the new ones read the file afresh.
        std::filesystem::remove(IniPath());
        Start(c.ini);
        EXPECT_EQ(Find("GLanguage").text(), c.caption);
    }
}

TEST_F(MainWindowTest, LanguageButtonShowsTheCodesTheDialogSaves) {
    Click("GLanguage");
    Languages().EPrimaryLanguage().setText("deu");
    Languages().ESecondaryLanguage().setText("FRA");
    // This click saves. Both codes reach the caption, "deu" in upper case.
    Click("AdvGlowButton4");
    EXPECT_EQ(Find("GLanguage").text(), "DEU;FRA...");
    // Codes left without Save change nothing.
    Click("GLanguage");
    Languages().EPrimaryLanguage().setText("ITA");
    Languages().close();
    EXPECT_EQ(Find("GLanguage").text(), "DEU;FRA...");
}

namespace {

// The application's palette and icon theme as a test sets them, put back when it ends.
class ToolbarIconsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // A theme of one icon, document-open, in plain red.
        const std::filesystem::path theme = folder / "icons" / "lorvent-test";
        WriteFile(theme / "index.theme", "[Icon Theme]\nName=Lorvent test\n"
                                         "Directories=24x24/actions\n\n"
                                         "[24x24/actions]\nSize=24\nType=Fixed\n");
        // QImage::save creates no folders, so the icon's folder must exist before it is called.
        std::filesystem::create_directories(theme / "24x24" / "actions");
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // A failure here returns before the window is built. GoogleTest then skips the test's body
        // but still runs TearDown.
        ASSERT_TRUE(red.save(QPath(theme / "24x24" / "actions" / "document-open.png"), "PNG"));
        QIcon::setThemeSearchPaths({QPath(folder / "icons")});
        // With no fallback paths, an icon that the test theme lacks cannot turn up from elsewhere
        // on the machine, and its button has to keep its own glyph.
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName("lorvent-test");
        // Comes last because it builds and shows the window, and the buttons look for their theme
        // icons once it has shown.
        MainWindowFixture::SetUp();
    }
    // These settings outlive the window and would otherwise carry over into the tests that run
    // later in the same process.
    void TearDown() override {
        QApplication::setPalette(m_palette);
        QIcon::setThemeName(m_themeName);
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setFallbackSearchPaths(m_fallbackPaths);
    }

    // A dark palette as a desktop's dark theme sets it.
    static QPalette Dark() {
        // This constructor derives the remaining colours from the button colour. The calls below
        // name no colour group, so they set a role for disabled widgets too, and several of the
        // buttons tested are disabled.
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        return dark;
    }
    // The lightness of the drawn pixels of `icon` at 48 pixels, from the darkest to the
    // lightest; the faint ground of a filled shape is left out.
    static std::pair<float, float> DrawnLightness(const QIcon& icon) {
        const QImage image = icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32);
        // Both start at the far end, so the first drawn pixel sets both. An icon without a drawn
        // pixel gives {1, 0}.
        float darkest = 1, lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // 160 of 255 is about 63 percent opacity; fainter pixels, such as those of
                // smoothed edges, do not count either.
                if (pixel.alpha() < 160)
                    continue;
                darkest = std::min(darkest, pixel.lightnessF());
                lightest = std::max(lightest, pixel.lightnessF());
            }
        }
        return {darkest, lightest};
    }

private:
    // These initialisers run when the test object is constructed, before SetUp changes anything,
    // so they hold the state that TearDown must restore. Filling them in after the theme is set
    // would save the test's own values.
    QPalette m_palette = QApplication::palette();
    QString m_themeName = QIcon::themeName();
    QStringList m_searchPaths = QIcon::themeSearchPaths();
    QStringList m_fallbackPaths = QIcon::fallbackSearchPaths();
};

} // namespace

// The toolbar's own glyphs are drawn in the palette's text colour: dark on a light palette,
// light on a dark one, and drawn again when the palette changes; the strip's ground follows.
TEST_F(ToolbarIconsTest, OwnGlyphsAndTheStripFollowThePalette) {
    const QPalette light = QApplication::style()->standardPalette();
    // Both palettes go to the same window, so the second pass shows that glyphs already drawn are
    // drawn again.
    for (const auto& [palette, isDark] : {std::pair{light, false}, std::pair{Dark(), true}}) {
        QApplication::setPalette(palette);
        // What a running application's windows are told; a test runs no event loop of its own.
        QEvent changed(QEvent::ApplicationPaletteChange);
        // sendEvent returns only after the window has handled the event, so the icons can be read
        // straight away.
        QApplication::sendEvent(&Main(), &changed);
        // GAddFile is missing here because the test theme has an icon for it, whose red follows no
        // palette.
        for (const char* button :
             {"GAddFolder", "GDelete", "GDeleteAll", "GDownload", "GServices", "GAbout", "GStop"}) {
            const auto [darkest, lightest] = DrawnLightness(Find(button).icon());
            // The bound is put on the worst pixel, so one left in the old colour is enough to
            // fail. The text colour of Dark is 0xee, a lightness of 238 / 255, or about 0.93, well
            // above 0.8.
            if (isDark)
                EXPECT_GT(darkest, 0.8) << button;
            else
                EXPECT_LT(lightest, 0.2) << button;
        }
        // The captions too: the window's style sheet does not keep the old palette.
        const QColor caption = Find<QWidget>("GAddFile").palette().color(QPalette::ButtonText);
        EXPECT_EQ(caption.lightnessF() > 0.5, isDark) << caption.name().toStdString();
        auto& strip = Find<QWidget>("AdvToolBarPager1");
        // A pixel near the upper right corner stands for the strip's ground.
        const QColor ground = strip.grab().toImage().pixelColor(strip.width() - 4, 4);
        EXPECT_EQ(ground.lightnessF() < 0.5, isDark) << ground.name().toStdString();
    }
}

// Where the desktop's icon theme has the icon, the button shows it, looked up once the window
// has shown; elsewhere the glyph stays.
TEST_F(ToolbarIconsTest, TheIconThemesIconShowsWhereTheThemeHasIt) {
    auto& addFile = Find("GAddFile");
    // The theme's icon may arrive after the window has shown; qWaitFor handles events while it
    // waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return addFile.icon().name() == "document-open"; }));
    // The middle of the 24 by 24 icon, whose plain red tells it from a drawn glyph.
    EXPECT_EQ(addFile.icon().pixmap(24).toImage().pixelColor(12, 12), QColor(Qt::red));
    // The theme has no icon for this button: an empty name on an icon that is not null means that
    // the glyph stayed.
    EXPECT_EQ(Find("GAddFolder").icon().name(), "");
    EXPECT_FALSE(Find("GAddFolder").icon().isNull());
}
