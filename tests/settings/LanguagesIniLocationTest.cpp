#include "settings/LanguagesIniLocation.h"

#include "settings/LanguagesFile.h"
#include "support/QtPath.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/UnreachableFolder.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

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

    // The codes the program starts with, given where languages.ini lives.
    QStringList StartCodes(const QString& executableFolder, const QLocale& locale) {
        const LanguagePair codes =
            LanguagesFile(LanguagesIniLocation(executableFolder, QPath(user), locale)).Read();
        return {codes.primary.Text(), codes.secondary.Text()};
    }

    TempDir tree;
    UnreachableFolder unreachable{tree.Path()};
    fs::path user = tree / "config" / "lorvent";
    const QLocale german{QLocale::German, QLocale::Germany};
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
        EXPECT_EQ(LanguagesIniLocation(QPath(writable), QPath(user), german),
                  LanguagesIniPaths(beside));

        // Until the user has a file of their own, the codes come from their locale.
        const LanguagePair germanThenEnglish{LanguageCode("GER"), LanguageCode("ENG")};
        for (const fs::path& folder : UnwritableFolders()) {
            const QString unwritableBeside = QPath(folder / "languages.ini");
            EXPECT_EQ(LanguagesIniLocation(QPath(folder), QPath(user), german),
                      userFilePresent ? LanguagesIniPaths(own, own)
                                      : LanguagesIniPaths(unwritableBeside, own, germanThenEnglish))
                << folder;
        }
    }
}

TEST_F(LanguagesIniLocationTest, AnInstalledProgramSavesToTheUsersOwnFileAndReadsItNextTime) {
    const auto start = [&] {
        return LanguagesFile(LanguagesIniLocation(QPath(unreachable.Path()), QPath(user), german));
    };
    const LanguagePair first = start().Read();
    EXPECT_EQ(first.primary.Text(), "GER");
    start().Write({LanguageCode("FRA"), first.secondary});
    // The configuration folder did not exist before.
    EXPECT_EQ(ReadFile(user / "languages.ini"), "[Language]\nPrimary=FRA\nSecundary=ENG\n");

    EXPECT_EQ(start().Read().primary.Text(), "FRA");
}

TEST_F(LanguagesIniLocationTest, OnlyAnInstalledCopyWithoutAnyLanguagesIniStartsFromTheLocale) {
    struct Case {
        const char* locale;
        QStringList codes; // of an installed copy that finds no languages.ini
    };
    const Case cases[] = {
        // The code the services know (the codes of each locale: ServiceLanguageCodesTest).
        {"de_DE", {"GER", "ENG"}},
        {"pt_BR", {"POB", "ENG"}},
        {"hr_HR", {"HRV", "ENG"}},
        // English comes first for an English or an untranslated (C) locale.
        {"en_US", {"ENG", "HRV"}},
        {"en_GB", {"ENG", "HRV"}},
        {"C", {"ENG", "HRV"}},
        // Cantonese has no ISO 639-2 code: the fixed pair.
        {"yue_HK", {"HRV", "ENG"}},
    };
    const QStringList fixed = {"HRV", "ENG"};
    // Wherever a languages.ini exists, it decides, and a key it lacks takes the fixed code
    // whatever the locale.
    const std::string chosenIni = "[Language]\nPrimary=ITA\n";
    const QStringList chosen = {"ITA", "ENG"};
    const fs::path portable = tree / "portable";
    fs::create_directory(portable);
    // An administrator's languages.ini beside an installed copy, where the tests can make a
    // folder they cannot write (not as root).
    std::optional<fs::path> installedWithIni;
    if (::geteuid() != 0) {
        installedWithIni = tree / "installed";
        WriteFile(*installedWithIni / "languages.ini", chosenIni);
        ::chmod(installedWithIni->c_str(), 0555);
    }

    for (const Case& c : cases) {
        const QLocale locale(c.locale);
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(StartCodes(QPath(unreachable.Path()), locale), c.codes);
        // A copy that keeps languages.ini beside itself keeps the fixed pair.
        EXPECT_EQ(StartCodes(QPath(portable), locale), fixed);
        WriteFile(portable / "languages.ini", chosenIni);
        EXPECT_EQ(StartCodes(QPath(portable), locale), chosen);
        fs::remove(portable / "languages.ini");
        // A choice once saved wins over the locale.
        WriteFile(user / "languages.ini", chosenIni);
        EXPECT_EQ(StartCodes(QPath(unreachable.Path()), locale), chosen);
        fs::remove(user / "languages.ini");
        if (installedWithIni) {
            EXPECT_EQ(StartCodes(QPath(*installedWithIni), locale), chosen);
        }
    }
}
