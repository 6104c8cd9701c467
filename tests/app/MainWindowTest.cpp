#include "MainWindowFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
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
    EXPECT_LE(width, 640);

    struct Control {
        const char* name;
        QString text;
        bool enabled;
    };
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
    const char* groups[][3] = {{"AdvToolBar1", "GAddFile", "GAddFolder"},
                               {"AdvToolBar2", "GDelete", "GDeleteAll"},
                               {"AdvToolBar3", "GLanguage", "CAllSubtitles"},
                               {"AdvToolBar5", "GDownload", nullptr},
                               {"AdvToolBar4", "GAbout", nullptr}};
    int lastLeft = -1;
    for (const auto& group : groups) {
        auto& frame = Find<QWidget>(group[0]);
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
    const int stopGap = bar.width() - stop.geometry().right();

    Main().resize(Main().width() + 200, Main().height() + 100);
    QApplication::processEvents();

    EXPECT_EQ(strip.height(), stripHeight);
    EXPECT_EQ(bar.height(), 38);
    EXPECT_EQ(bar.geometry().bottom(), Main().centralWidget()->height() - 1);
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
    prompts.fileChoices.push_back([]() -> QStringList { throw std::runtime_error("Disk gone"); });
    prompts.fileChoices.push_back([]() -> QStringList { throw 42; });
    Click("GAddFile");
    Click("GAddFile");

    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, "Disk gone.");
    EXPECT_EQ(prompts.shown[1].text, "");

    WriteFile(folder / "a.avi", "x");
    prompts.fileChoices.push_back([this] { return QStringList{QPath(folder / "a.avi")}; });
    Click("GAddFile");
    EXPECT_EQ(Captions(), QStringList{QPath(folder / "a.avi")});
}

TEST_F(MainWindowTest, LanguageButtonShowsTheDialogCentredOverTheWindowAsAModalWindow) {
    Click("GLanguage");
    EXPECT_TRUE(Languages().isVisible());
    EXPECT_EQ(Languages().windowModality(), Qt::ApplicationModal);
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
    const Case cases[] = {
        {std::nullopt, "HRV;ENG..."},
        {"[Language]\nPrimary=deu\n", "DEU;ENG..."},
        {"[Language]\r\nPrimary=FRA\r\nSecundary=ita\r\n", "FRA;ITA..."},
        {"[Language]\nPrimary=ENGL\nSecundary=EN\n", "ENGL;EN..."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(IniPath());
        Start(c.ini);
        EXPECT_EQ(Find("GLanguage").text(), c.caption);
    }
}

TEST_F(MainWindowTest, LanguageButtonShowsTheCodesTheDialogSaves) {
    Click("GLanguage");
    Languages().EPrimaryLanguage().setText("deu");
    Languages().ESecondaryLanguage().setText("FRA");
    Click("AdvGlowButton4");
    EXPECT_EQ(Find("GLanguage").text(), "DEU;FRA...");
    // Codes left without Save change nothing.
    Click("GLanguage");
    Languages().EPrimaryLanguage().setText("ITA");
    Languages().close();
    EXPECT_EQ(Find("GLanguage").text(), "DEU;FRA...");
}
