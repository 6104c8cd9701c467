// What Lorvent keeps in the user's configuration folder is readable and writable by its owner
// only: services.ini holds their API key with OpenSubtitles.
#include "run/AllSources.h"
#include "settings/LanguagesFile.h"
#include "settings/LanguagesIniLocation.h"
#include "settings/ServiceChoicesFile.h"
#include "support/QtPath.h"
#include "support/TempDir.h"
#include "support/UnreachableFolder.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

// Each test starts with neither the portable nor the user's folder in place, so the code under
// test or the test itself has to create them. The C locale keeps the starting codes independent of
// the machine.
class OwnerOnlySettingsTest : public testing::Test {
protected:
    // The languages.ini of a program installed where it cannot write, as at start-up.
    LanguagesFile InstalledLanguages() const {
        // The unreachable folder rules out a languages.ini beside the program, which leaves the
        // one in the user's folder.
        return LanguagesFile(
            LanguagesIniLocation(QPath(unreachable.Path()), QPath(user), QLocale::c()));
    }
    LanguagesFile PortableLanguages() const {
        return LanguagesFile(LanguagesIniLocation(QPath(portable), QPath(user), QLocale::c()));
    }

    // Declared first because the members below take their paths from it; being destroyed in
    // reverse order, it also outlives them.
    TempDir tree;
    UnreachableFolder unreachable{tree.Path()};
    fs::path portable = tree / "portable";
    fs::path user = tree / "config" / "lorvent";
    const ServiceChoices choices{
        .sources = {{"opensubtitles",
                     {{"Protocol", "rest"}, {"ApiKey", "k3y-of-ana"}, {"Username", "ana"}}}}};
    // Anything created without a narrow mode of its own would be open to everyone.
    FileCreationMask noMask{0};
};

} // namespace

TEST_F(OwnerOnlySettingsTest, FilesSavedInANewConfigurationFolderAreTheOwnersAlone) {
    // This first write has to create both "config" and "lorvent", which is why the mode of the
    // parent is checked as well.
    WriteServiceChoices(QPath(user / "services.ini"), choices, AllSources());
    const LanguagesFile languages = InstalledLanguages();
    const LanguagePair codes = languages.Read();
    languages.Write(codes);

    EXPECT_EQ(ModeOf(tree / "config"), "0700");
    EXPECT_EQ(ModeOf(user), "0700");
    EXPECT_EQ(ModeOf(user / "services.ini"), "0600");
    EXPECT_EQ(ModeOf(user / "languages.ini"), "0600");
    // The narrow mode must not keep the owner's own program from reading the file back.
    EXPECT_EQ(ReadServiceChoices(QPath(user / "services.ini"), AllSources()), choices);

    // Saved again over themselves, they stay so, and nothing else is left beside them.
    WriteServiceChoices(QPath(user / "services.ini"), choices, AllSources());
    languages.Write(codes);
    EXPECT_EQ(ModeOf(user / "services.ini"), "0600");
    EXPECT_EQ(ModeOf(user / "languages.ini"), "0600");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(user))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    // The exact list would show a temporary file left behind by a save.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"languages.ini", "services.ini"}));
}

TEST_F(OwnerOnlySettingsTest, OlderFilesOpenToOthersAreTightenedAtStartAndOnSave) {
    const fs::path services = user / "services.ini";
    const fs::path languages = user / "languages.ini";
    // The second call finds files already narrowed to 0600, and writing into them need not widen
    // them, so the modes are set explicitly each time.
    const auto older = [&] {
        WriteFile(services, "[OpenSubtitles]\nApiKey=k3y-of-ana\nProtocol=rest\n");
        WriteFile(languages, "[Language]\nPrimary=FRA\nSecundary=ENG\n");
        fs::permissions(services, fs::perms(0644));
        fs::permissions(languages, fs::perms(0666));
    };

    older();
    EXPECT_EQ(ReadServiceChoices(QPath(services), AllSources()).sources["opensubtitles"]["ApiKey"],
              "k3y-of-ana");
    // Made after the files, because the location depends on whether the user's languages.ini
    // exists at that moment.
    const LanguagesFile languagesFile = InstalledLanguages();
    const LanguagePair codes = languagesFile.Read();
    EXPECT_EQ(codes.primary.Text(), "FRA");
    // Nothing has been saved yet, so it is the start-up steps alone that narrowed the modes.
    EXPECT_EQ(ModeOf(services), "0600");
    EXPECT_EQ(ModeOf(languages), "0600");

    // Opened up again while the program runs.
    older();
    WriteServiceChoices(QPath(services), choices, AllSources());
    languagesFile.Write(codes);
    EXPECT_EQ(ModeOf(services), "0600");
    EXPECT_EQ(ModeOf(languages), "0600");
    EXPECT_EQ(ReadFile(languages), "[Language]\nPrimary=FRA\nSecundary=ENG\n");
}

TEST_F(OwnerOnlySettingsTest, ALanguagesIniBesideAPortableProgramKeepsTheUsualMode) {
    // Replaces the fixture's empty mask with a common one: a new file asked for with 0666 then
    // gets 0644.
    const FileCreationMask usual(022);
    const fs::path beside = portable / "languages.ini";
    WriteFile(beside, "[Language]\nPrimary=DEU\n");
    // 0664 is neither the private 0600 nor the 0644 of a new file, so the checks below can tell a
    // file left alone from one that was changed.
    fs::permissions(beside, fs::perms(0664));
    const LanguagesFile languages = PortableLanguages();
    const LanguagePair codes = languages.Read();
    EXPECT_EQ(ModeOf(beside), "0664");

    languages.Write(codes);
    EXPECT_EQ(ReadFile(beside), "[Language]\nPrimary=DEU\nSecundary=ENG\n");
    // Unlike reading, saving does not keep the 0664: the file ends with the mode of a newly
    // created one, 0666 less 022.
    EXPECT_EQ(ModeOf(beside), "0644");
    EXPECT_FALSE(fs::exists(user));
}
