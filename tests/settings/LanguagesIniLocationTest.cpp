#include "settings/LanguagesIniLocation.h"

#include "settings/Languages.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/UnreachableFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

QString QPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class LanguagesIniLocationTest : public testing::Test {
protected:
    // Folders the program cannot write in: one that no path reaches (not even root's), and,
    // where the tests do not run as root, one without write permission.
    std::vector<fs::path> UnwritableFolders() {
        std::vector<fs::path> folders{unreachable.Path()};
        if (::geteuid() != 0) {
            fs::create_directory(tree / "readonly");
            ::chmod((tree / "readonly").c_str(), 0555);
            folders.push_back(tree / "readonly");
        }
        return folders;
    }

    TempDir tree;
    UnreachableFolder unreachable{tree.Path()};
    fs::path user = tree / "config" / "lorvent";
};

} // namespace

TEST_F(LanguagesIniLocationTest, BesideTheExecutableWhenWritableOtherwiseTheUsersOwn) {
    const fs::path writable = tree / "portable";
    fs::create_directory(writable);
    const QString own = QPath(user / "languages.ini");
    for (const bool userFilePresent : {false, true}) {
        if (userFilePresent)
            WriteFile(user / "languages.ini", "[Language]\nPrimary=DEU\n");
        SCOPED_TRACE(userFilePresent ? "with the user's own file" : "without the user's file");

        const QString beside = QPath(writable / "languages.ini");
        EXPECT_EQ(LanguagesIniLocation(QPath(writable), QPath(user)), LanguagesIniPaths(beside));

        for (const fs::path& folder : UnwritableFolders()) {
            const QString unwritableBeside = QPath(folder / "languages.ini");
            EXPECT_EQ(LanguagesIniLocation(QPath(folder), QPath(user)),
                      LanguagesIniPaths(userFilePresent ? own : unwritableBeside, own))
                << folder;
        }
    }
}

TEST_F(LanguagesIniLocationTest, AnInstalledProgramSavesToTheUsersOwnFileAndReadsItNextTime) {
    ScriptedPrompts prompts;
    const auto start = [&] {
        return std::make_unique<TFLanguages>(
            LanguagesIniLocation(QPath(unreachable.Path()), QPath(user)), prompts);
    };
    auto dialog = start();
    EXPECT_EQ(dialog->PrimaryCode().Text(), "HRV");
    dialog->EPrimaryLanguage().setText("FRA");
    QTest::mouseClick(dialog->findChild<QPushButton*>("AdvGlowButton4"), Qt::LeftButton);
    EXPECT_TRUE(prompts.shown.isEmpty());
    // The configuration folder did not exist before.
    EXPECT_EQ(ReadFile(user / "languages.ini"), "[Language]\nPrimary=FRA\nSecundary=ENG\n");

    dialog = start();
    EXPECT_EQ(dialog->PrimaryCode().Text(), "FRA");
}
