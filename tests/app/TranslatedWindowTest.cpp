// The window with the catalogues installed as the program installs them at start. ctest runs
// each test under the locale its name gives (tests/app/CMakeLists.txt).
#include "MainWindowFixture.h"
#include "translations/Translators.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>

namespace lorvent::test {
namespace {

class TranslatedWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        installed = InstallTranslators(*qApp);
        Start();
    }
    QString Header(int section) {
        return List().model()->headerData(section, Qt::Horizontal).toString();
    }
    QString Text(const char* objectName) { return Find(objectName).text(); }

    int installed = 0;
};

// LANGUAGE=de, LANG=de_DE.UTF-8.
TEST_F(TranslatedWindowTest, GermanLocaleShowsTheGermanTexts) {
    EXPECT_GE(installed, 1);
    EXPECT_EQ(Text("GDownload"), "Untertitel herunterladen");
    EXPECT_EQ(Text("GAddFile"), "Datei hinzufügen");
    EXPECT_EQ(Text("GServices"), "Dienste");
    EXPECT_EQ(Text("CAllSubtitles"),
              "Alle Untertitel in dieser Sprache bzw. diesen Sprachen holen");
    EXPECT_EQ(Header(0), "Filmdatei(en)");
    EXPECT_EQ(Header(1), "Gefunden");
    EXPECT_EQ(Services().windowTitle(), "Lorvent – Dienste");
    EXPECT_EQ(Text("GSave"), "Speichern");
    EXPECT_EQ(Text("GAbout"), "Über");
}

// Qt's own catalogue translates the standard buttons, where the system has it.
TEST_F(TranslatedWindowTest, GermanLocaleGivesQtsOwnButtonsInGerman) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German catalogue is not installed (qt6-translations-l10n)";
    EXPECT_EQ(installed, 2);
    EXPECT_EQ(Text("GCancel"), "Abbrechen");
}

// LC_ALL=C with LANGUAGE=de: a C locale ignores LANGUAGE, as gettext does.
TEST_F(TranslatedWindowTest, CLocaleInstallsNothingWhateverLanguageSays) {
    EXPECT_EQ(installed, 0);
    EXPECT_EQ(Text("GDownload"), "Download Subtitles");
    EXPECT_EQ(Header(0), "Movie file(s)");
}

} // namespace
} // namespace lorvent::test
