// languages.ini and services.ini byte for byte as Lorvent 2.0's language and Services dialogs
// save them: the settings read them with the same values, and write the same values back as
// the same bytes, so that a user's choices survive every later version.
#include "run/AllSources.h"
#include "settings/LanguagesFile.h"
#include "settings/ServiceChoicesFile.h"
#include "support/QtPath.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

// The tests name the files in this folder directly, so no choice of location plays a part.
class SavedSettingsTest : public testing::Test {
protected:
    TempDir folder;
};

} // namespace

TEST_F(SavedSettingsTest, LanguagesIniReadsTheSame) {
    // Both codes differ from the fixed pair HRV and ENG, so a value that was not read cannot pass
    // for one that was. "Secundary" is the spelling in users' files; under another key their
    // second language would be lost.
    const char* const saved = "[Language]\nPrimary=DEU\nSecundary=FRE\n";
    const fs::path ini = folder / "languages.ini";
    WriteFile(ini, saved);
    const LanguagesFile file(LanguagesIniPaths(QPath(ini)));
    const LanguagePair codes = file.Read();
    EXPECT_EQ(codes.primary, LanguageCode("DEU"));
    EXPECT_EQ(codes.secondary, LanguageCode("FRE"));

    // With the old file gone, Write has to produce the section line, the keys and their order
    // itself. Over the existing file it would only replace values, and the comparison would prove
    // little.
    fs::remove(ini);
    file.Write(codes);
    EXPECT_EQ(ReadFile(ini), saved);
}

TEST_F(SavedSettingsTest, ServicesIniReadsTheSame) {
    struct Case {
        const char* name;
        const char* saved;
        // Used in both directions: the expected result of reading the saved text, and the input
        // from which the same text must be written.
        ServiceChoices choices;
    };
    // Every key has a different value in the two cases, so one that is skipped in reading or
    // writing shows up in at least one of them. Sections and keys stand in alphabetical order with
    // a blank line between sections, whatever order the choices are given in: Protocol comes
    // before ApiKey in the initializer but after it in the file. The second case also demands that
    // defaults are written out, such as "Protocol=xml-rpc", and that reading them equals a plain
    // ServiceChoices().
    const Case cases[] = {
        {"every choice away from its default",
         "[Gestdown]\n"
         "Ask=true\n"
         "\n"
         "[Napiprojekt]\n"
         "Ask=true\n"
         "\n"
         "[OpenSubtitles]\n"
         "AppHrs=i2uBkInx8\n"
         "Protocol=rest\n"
         "Username=ana\n"
         "\n"
         "[Run]\n"
         "SkipMoviesWithSubtitles=true\n"
         "WaitAfterNothingFound=true\n"
         "\n"
         "[Search]\n"
         "ByName=false\n"
         "\n"
         "[SubDB]\n"
         "Ask=false\n"
         "\n"
         "[SubDL]\n"
         "ApiKey=subdlK3y\n"
         "\n"
         "[SubtitleFiles]\n"
         "CheckFit=true\n"
         "ConvertFrameRates=true\n"
         "HearingImpaired=avoid\n"
         "LanguageInNames=true\n"
         "MachineMadeAllowed=true\n"
         "SaveAsUtf8=true\n",
         {.sources = {{"gestdown", {{"Ask", "true"}}},
                      {"napiprojekt", {{"Ask", "true"}}},
                      {"opensubtitles",
                       {{"Protocol", "rest"}, {"ApiKey", "k3yOfAna9"}, {"Username", "ana"}}},
                      {"subdb", {{"Ask", "false"}}},
                      {"subdl", {{"ApiKey", "subdlK3y"}}}},
          .searchByName = false,
          .skipMoviesWithSubtitles = true,
          .waitAfterNothingFound = true,
          .languageInNames = true,
          .saveAsUtf8 = true,
          .hearingImpaired = HearingImpairedChoice::Avoid,
          .machineMadeAllowed = true,
          .checkFit = true,
          .convertFrameRates = true}},
        {"every choice at its default",
         "[Gestdown]\n"
         "Ask=false\n"
         "\n"
         "[Napiprojekt]\n"
         "Ask=false\n"
         "\n"
         "[OpenSubtitles]\n"
         "ApiKey=\n"
         "Protocol=xml-rpc\n"
         "Username=\n"
         "\n"
         "[Run]\n"
         "SkipMoviesWithSubtitles=false\n"
         "WaitAfterNothingFound=false\n"
         "\n"
         "[Search]\n"
         "ByName=true\n"
         "\n"
         "[SubDB]\n"
         "Ask=true\n"
         "\n"
         "[SubDL]\n"
         "ApiKey=\n"
         "\n"
         "[SubtitleFiles]\n"
         "CheckFit=false\n"
         "ConvertFrameRates=false\n"
         "HearingImpaired=either\n"
         "LanguageInNames=false\n"
         "MachineMadeAllowed=false\n"
         "SaveAsUtf8=false\n",
         ServiceChoices()},
    };
    for (const Case& c : cases) {
        // The texts are long, so the case's name is what identifies a failure.
        SCOPED_TRACE(c.name);
        const fs::path ini = folder / "services.ini";
        WriteFile(ini, c.saved);
        EXPECT_EQ(ReadServiceChoices(QPath(ini), AllSources()), c.choices);

        // Removed for the same reason as languages.ini above: the bytes must come from the choices
        // alone, not from lines already in the file.
        fs::remove(ini);
        WriteServiceChoices(QPath(ini), c.choices, AllSources());
        EXPECT_EQ(ReadFile(ini), c.saved);
    }
}
