/*
 * Checks that files and folders meant for the owner alone end up with no rights for the group or
 * others, and that what already exists is changed no further than that. The fixture sets a
 * creation mask of 0 for each test, so a narrow mode must come from the code under test and not
 * from the environment. Modes are compared as octal text, and errors by their complete message,
 * which names the path and the system's reason.
 */
#include "platform/OwnerOnlyFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

class OwnerOnlyFilesTest : public testing::Test {
protected:
    // Runs `write`, expecting FileWriteError with exactly `message`.
    template <typename Write> void ExpectError(Write write, const std::string& message) {
        // FileWriteError alone is caught; any other exception leaves the helper and fails the
        // test.
        try {
            write();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    TempDir folder;
    // Anything created without a narrow mode of its own would be open to everyone.
    FileCreationMask noMask{0};
};

} // namespace

TEST_F(OwnerOnlyFilesTest, NewFoldersAreTheOwnersAndFoldersThatExistKeepTheirMode) {
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(0755));
    // The second round finds all the folders in place and must neither fail nor change a mode.
    for (int time = 0; time < 2; ++time) {
        CreateOwnerOnlyFolders(shared / "config" / "lorvent");
        EXPECT_EQ(ModeOf(shared), "0755");
        EXPECT_EQ(ModeOf(shared / "config"), "0700");
        EXPECT_EQ(ModeOf(shared / "config" / "lorvent"), "0700");
    }

    WriteFile(folder / "file", "not a folder");
    const fs::path below = folder / "file" / "lorvent";
    ExpectError([&] { CreateOwnerOnlyFolders(below); },
                "Cannot create folder \"" + below.string() + "\": Not a directory");
}

TEST_F(OwnerOnlyFilesTest, TighteningTakesAwayWhatTheGroupAndOthersMayDoAndNothingElse) {
    struct Case {
        unsigned before;
        const char* after;
    };
    // The result is the old mode with the last two octal digits cleared: 0755 becomes 0700.
    // Nothing is added, so 0400 stays 0400 and does not become 0600.
    const Case cases[] = {
        {0644, "0600"}, {0666, "0600"}, {0640, "0600"}, {0604, "0600"},
        {0755, "0700"}, {0600, "0600"}, {0400, "0400"},
    };
    const fs::path file = folder / "services.ini";
    for (const Case& c : cases) {
        WriteFile(file, "[OpenSubtitles]\nApiKey=k3y\n");
        fs::permissions(file, fs::perms(c.before));
        TightenToOwnerOnly(file);
        EXPECT_EQ(ModeOf(file), c.after) << std::oct << c.before;
        EXPECT_EQ(ReadFile(file), "[OpenSubtitles]\nApiKey=k3y\n");
        fs::remove(file);
    }

    // A file that does not exist is no error and is not created, whereas a path that leads through
    // a plain file is reported.
    TightenToOwnerOnly(folder / "missing.ini");
    EXPECT_FALSE(fs::exists(folder / "missing.ini"));

    WriteFile(folder / "file", "not a folder");
    const fs::path below = folder / "file" / "services.ini";
    ExpectError([&] { TightenToOwnerOnly(below); },
                "Cannot read the permissions of file \"" + below.string() + "\": Not a directory");
}

TEST_F(OwnerOnlyFilesTest, AFileMadeForItsOwnerIsTheirsWhetherNewOrFoundWider) {
    const fs::path file = folder / "services.ini";
    MakeOwnerOnlyFile(file);
    EXPECT_EQ(ModeOf(file), "0600");
    EXPECT_EQ(ReadFile(file), "");

    // An existing file is narrowed in place, so its content must survive.
    WriteFile(file, "[SubDB]\nAsk=false\n");
    fs::permissions(file, fs::perms(0644));
    MakeOwnerOnlyFile(file);
    EXPECT_EQ(ModeOf(file), "0600");
    EXPECT_EQ(ReadFile(file), "[SubDB]\nAsk=false\n");

    const fs::path unmade = folder / "missing" / "services.ini";
    ExpectError([&] { MakeOwnerOnlyFile(unmade); },
                "Cannot create file \"" + unmade.string() + "\": No such file or directory");
}

TEST_F(OwnerOnlyFilesTest, AnAtomicWriteGivesTheFileTheAccessAskedForWhateverTheOldOneHad) {
    const fs::path file = folder / "languages.ini";
    WriteFileAtomically(file, "new", FileAccess::OwnerOnly);
    EXPECT_EQ(ModeOf(file), "0600");

    fs::permissions(file, fs::perms(0644));
    WriteFileAtomically(file, "replaced", FileAccess::OwnerOnly);
    EXPECT_EQ(ModeOf(file), "0600");
    EXPECT_EQ(ReadFile(file), "replaced");

    // Replaces the fixture's mask of 0 from here on: 0666 without the bits of 022 gives 0644, and
    // the 0600 of the replaced file is not carried over.
    const FileCreationMask usual(022);
    WriteFileAtomically(file, "for everyone", FileAccess::UmaskDefault);
    EXPECT_EQ(ModeOf(file), "0644");
}
