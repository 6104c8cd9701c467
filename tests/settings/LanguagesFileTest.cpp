/*
 * Runs LanguagesFile against a real languages.ini in a temporary folder. Read takes each code from
 * the file or, failing that, from the defaults; Write sets both codes and leaves the other lines
 * alone. A file that exists but cannot be read gives defaults on Read and an exception on Write.
 */
#include "settings/LanguagesFile.h"

#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

QStringList Texts(const LanguagePair& codes) {
    return {codes.primary.Text(), codes.secondary.Text()};
}

class LanguagesFileTest : public testing::Test {
protected:
    // The order of these members matters: the path is built from the folder, and the file object
    // from the path.
    TempDir folder;
    fs::path ini = folder / "languages.ini";
    // Defaults other than the fixed pair, so that a test tells where each code came from.
    LanguagesFile file{LanguagesIniPaths(QString::fromStdString(ini.string()),
                                         QString::fromStdString(ini.string()),
                                         {LanguageCode("GER"), LanguageCode("ITA")})};
};

} // namespace

TEST_F(LanguagesFileTest, ReadGivesTheCodesAsTheFileHasThemAndTheDefaultsForTheRest) {
    struct Case {
        const char* text; // nullptr: no file
        QStringList codes;
    };
    // Each code falls back on its own. In the last case the empty Primary is a value and stays
    // empty, while "Secondary" is not the key's spelling, "Secundary", so the second code is the
    // default ITA.
    const Case cases[] = {
        {nullptr, {"GER", "ITA"}},
        {"", {"GER", "ITA"}},
        {"[Language]\nPrimary=DEU\nSecundary=ENG\n", {"DEU", "ENG"}},
        {"[Language]\nSecundary=ENG\n", {"GER", "ENG"}},
        {"[Other]\nPrimary=FRA\n", {"GER", "ITA"}},
        // As written by hand or by other programs, of whatever case and length.
        {"\xEF\xBB\xBF[language]\r\nprimary = deu\r\nSECUNDARY=ENGL\r\n", {"deu", "ENGL"}},
        {"[Language]\nPrimary=\nSecondary=FRA\n", {"", "ITA"}},
    };
    for (const Case& c : cases) {
        // Without this the file of the previous case would still be there for a case that wants
        // none.
        fs::remove(ini);
        if (c.text)
            WriteFile(ini, c.text);
        EXPECT_EQ(Texts(file.Read()), c.codes) << (c.text ? c.text : "(no file)");
    }
}

TEST_F(LanguagesFileTest, WriteSetsBothCodesAndKeepsEveryOtherLine) {
    WriteFile(ini, "; kept\n[Other]\nPrimary=XXX\n\n[Language]\nSecundary=ITA\nOwn=1\n");
    file.Write({LanguageCode("DEU"), LanguageCode("ENG")});
    // Secundary is replaced where it stands, and Primary, missing from its section, is added at
    // the end of it. The Primary under [Other] does not count.
    EXPECT_EQ(ReadFile(ini),
              "; kept\n[Other]\nPrimary=XXX\n\n[Language]\nSecundary=ENG\nOwn=1\nPrimary=DEU\n");
    EXPECT_EQ(Texts(file.Read()), (QStringList{"DEU", "ENG"}));
}

TEST_F(LanguagesFileTest, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverReplaced) {
    // A folder where the file should be: it exists, and no read of it succeeds.
    fs::create_directory(ini);
    WriteFile(ini / "inside", "kept");
    EXPECT_EQ(Texts(file.Read()), (QStringList{"GER", "ITA"}));
    try {
        file.Write({LanguageCode("DEU"), LanguageCode("ENG")});
        ADD_FAILURE() << "the write did not fail";
    } catch (const std::runtime_error& error) {
        // The message has to name the file, so that the user can tell which one could not be
        // written.
        EXPECT_NE(std::string(error.what()).find(ini.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFile(ini / "inside"), "kept");
}
