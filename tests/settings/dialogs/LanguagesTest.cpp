/*
 * Drives the language dialog as a user would, by typing and clicking, and checks what it shows,
 * which codes it signals and what ends up in the ini file. Each test begins with Start, which puts
 * the wanted file in a temporary folder and only then creates the dialog. From there the fixture
 * gathers the results: `saved` takes the signalled codes, while the scripted prompts record
 * messages and opened pages instead of showing them.
 */
#include "settings/dialogs/Languages.h"

#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lorvent;
using namespace lorvent::test;

namespace {

class LanguagesTest : public testing::Test {
protected:
    // Without `ini` no file exists, so the dialog meets a missing one; that differs from passing
    // an empty text, which would create an empty file.
    void Start(const std::optional<std::string>& ini = std::nullopt) {
        if (ini)
            WriteFile(iniPath, *ini);
        dialog = std::make_unique<TFLanguages>(QString::fromStdString(iniPath.string()), prompts);
        QObject::connect(dialog.get(), &TFLanguages::CodesSaved,
                         [this](const LanguageCode& primary, const LanguageCode& secondary) {
                             saved.append({primary.Text(), secondary.Text()});
                         });
        dialog->show();
    }
    // The edit is cleared first because a full one takes no more letters. Key events pass through
    // the edit's own input handling, which is what turns "deu" into "DEU".
    void Type(QLineEdit& edit, const char* keys) {
        edit.clear();
        QTest::keyClicks(&edit, keys);
    }
    void Save() {
        QTest::mouseClick(dialog->findChild<QPushButton*>("AdvGlowButton4"), Qt::LeftButton);
    }

    TempDir folder;
    // Built from `folder`, so it has to stay declared after it; likewise `prompts` stays before
    // the dialog that uses it.
    std::filesystem::path iniPath = folder / "languages.ini";
    ScriptedPrompts prompts;
    std::unique_ptr<TFLanguages> dialog;
    // The codes of every CodesSaved, in order.
    QList<QStringList> saved;
};

} // namespace

TEST_F(LanguagesTest, ShowsItsControlsAndTheCodesReadFromTheFile) {
    // Only the primary code is given, so the ENG expected below for the secondary one is the
    // default.
    Start("[Language]\nPrimary=deu\n");
    EXPECT_EQ(dialog->windowTitle(), "Lorvent - language");
    EXPECT_EQ(dialog->size(), QSize(182, 98));
    // The edit shows a code read in lower case in capitals, as it does typed ones.
    EXPECT_EQ(dialog->EPrimaryLanguage().text(), "DEU");
    EXPECT_EQ(dialog->ESecondaryLanguage().text(), "ENG");
    EXPECT_EQ(dialog->PrimaryCode().Text(), "DEU");
    EXPECT_EQ(dialog->SecondaryCode().Text(), "ENG");
    EXPECT_TRUE(saved.isEmpty());
    const char* buttons[][2] = {
        {"AdvGlowButton1", "?"}, {"AdvGlowButton2", "?"}, {"AdvGlowButton4", "Save"}};
    for (const auto& button : buttons)
        EXPECT_EQ(dialog->findChild<QPushButton*>(button[0])->text(), button[1]);
}

TEST_F(LanguagesTest, TypingGivesAtMostThreeCapitals) {
    Start();
    // The first three letters become FRA and the fourth finds no room.
    Type(dialog->EPrimaryLanguage(), "fraX");
    EXPECT_EQ(dialog->EPrimaryLanguage().text(), "FRA");
}

TEST_F(LanguagesTest, SaveRefusesCodesOfAnotherLengthAndEqualCodesAndStaysOpen) {
    struct Case {
        const char* primary;
        const char* secondary;
        const char* title;
        const char* text;
        MessageIcon icon;
    };
    // A wrong length in either edit is an error, while two equal codes of the right length only
    // earn a warning.
    const Case cases[] = {
        {"EN", "ENG", "Language codes", "Language codes must be 3 characters long!",
         MessageIcon::Error},
        {"ENG", "", "Language codes", "Language codes must be 3 characters long!",
         MessageIcon::Error},
        {"ENG", "ENG", "Language selection", "Primary and secondary language should be different!",
         MessageIcon::Warning},
    };
    // One dialog serves all the cases, since a refusal must leave it open and usable.
    Start();
    for (const Case& c : cases) {
        prompts.shown.clear();
        Type(dialog->EPrimaryLanguage(), c.primary);
        Type(dialog->ESecondaryLanguage(), c.secondary);
        Save();
        // Stops the test here on a mismatch, because the next lines index the first message.
        ASSERT_EQ(prompts.shown.size(), 1) << c.primary << "/" << c.secondary;
        EXPECT_EQ(prompts.shown[0].title, c.title);
        EXPECT_EQ(prompts.shown[0].text, c.text);
        EXPECT_EQ(prompts.shown[0].icon, c.icon);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_FALSE(std::filesystem::exists(iniPath));
    }
}

TEST_F(LanguagesTest, SaveWritesBothKeysTellsTheCodesAndCloses) {
    // The file lacks Primary: saving must replace ITA where it stands, add the missing key after
    // it and leave the comment line alone. "Secundary" is the spelling the file uses, so it must
    // not be corrected here.
    Start("; kept\n[Language]\nSecundary=ITA\n");
    Type(dialog->EPrimaryLanguage(), "deu");
    Type(dialog->ESecondaryLanguage(), "eng");
    Save();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(saved, (QList<QStringList>{{"DEU", "ENG"}}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadFile(iniPath), "; kept\n[Language]\nSecundary=ENG\nPrimary=DEU\n");

    // With no file to preserve, the same codes are written afresh, and Primary now comes first.
    std::filesystem::remove(iniPath);
    dialog->show();
    Save();
    EXPECT_EQ(ReadFile(iniPath), "[Language]\nPrimary=DEU\nSecundary=ENG\n");
}

TEST_F(LanguagesTest, CodesLeftWithoutSaveStayInTheEditsButAreNotToldOrWritten) {
    Start("[Language]\nPrimary=HRV\nSecundary=ENG\n");
    Type(dialog->EPrimaryLanguage(), "FRA");
    dialog->close();
    EXPECT_EQ(dialog->EPrimaryLanguage().text(), "FRA");
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(ReadFile(iniPath), "[Language]\nPrimary=HRV\nSecundary=ENG\n");
}

TEST_F(LanguagesTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    const std::string old = "[Language]\nPrimary=HRV\nSecundary=ENG\n";
    Start(old);
    Type(dialog->EPrimaryLanguage(), "DEU");
    {
        // The limit is confined to this block so that it is gone before the results are examined.
        FileSizeLimit noRoom(4);
        Save();
    }
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompts.shown[0].text.startsWith("The language settings could not be saved."));
    EXPECT_TRUE(prompts.shown[0].text.contains(QString::fromStdString(iniPath.string())));
    EXPECT_TRUE(prompts.shown[0].text.contains("File too large"));
    // The codes are in force until the program ends all the same.
    EXPECT_EQ(saved, (QList<QStringList>{{"DEU", "ENG"}}));
    EXPECT_FALSE(dialog->isVisible());
    // A failed write must not cut the old file short.
    EXPECT_EQ(ReadFile(iniPath), old);
}

TEST_F(LanguagesTest, QuestionMarkButtonsOpenTheReferencePage) {
    Start();
    for (const char* name : {"AdvGlowButton1", "AdvGlowButton2"})
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    const QUrl page("https://www.loc.gov/standards/iso639-2/php/code_list.php");
    EXPECT_EQ(prompts.opened, (QList<QUrl>{page, page}));
}

TEST_F(LanguagesTest, ACodeOfTheWrongLengthInTheFileIsKeptAndRefusedOnSave) {
    Start("[Language]\nPrimary=ENGL\nSecundary=EN\n");
    EXPECT_EQ(dialog->PrimaryCode().Text(), "ENGL");
    EXPECT_EQ(dialog->SecondaryCode().Text(), "EN");
    // A code from the file may exceed three letters, but typing cannot lengthen it: X is dropped,
    // and Backspace then turns ENGL into ENG.
    QTest::keyClick(&dialog->EPrimaryLanguage(), Qt::Key_X);
    EXPECT_EQ(dialog->EPrimaryLanguage().text(), "ENGL");
    QTest::keyClick(&dialog->EPrimaryLanguage(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->EPrimaryLanguage().text(), "ENG");
    // The primary code is valid by now, so the refusal comes from the secondary one, still EN.
    Save();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Language codes must be 3 characters long!");
    EXPECT_TRUE(saved.isEmpty());
}
