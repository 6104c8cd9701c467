/*
 * Checks how command-line arguments become entries of the main window's list. Most tests write
 * files into a temporary tree, pass paths through CommandLinePaths to OpenPaths, and compare the
 * captions, buttons and prompts that result. One test also looks at the converted paths
 * themselves.
 */
#include "app/CommandLine.h"

#include "MainWindowFixture.h"
#include "support/UnreachableFolder.h"

#include <array>
#include <vector>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;

namespace {

class CommandLineTest : public MainWindowFixture {
protected:
    // Starts the intake as the program does with `arguments` after its own name.
    void Open(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv{"lorvent"};
        // The pointers stay owned by `arguments`, which outlives the call.
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        Main().OpenPaths(CommandLinePaths(int(argv.size()), argv.data()));
    }

    TempDir tree;
};

// Restores the current folder when it goes.
class CurrentFolder {
public:
    // The old folder is read in the initializer, before the body changes it.
    explicit CurrentFolder(const fs::path& folder) : m_previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~CurrentFolder() { fs::current_path(m_previous); }

private:
    fs::path m_previous;
};

} // namespace

TEST_F(CommandLineTest, FilesAndFoldersAreAddedAsADropAddsThem) {
    for (const char* file : {"b.mkv", "notes.txt", "F/x.avi", "F/S/y.mp4", "F/z.txt", "F/.h/h.avi"})
        WriteFile(tree / file, "x");
    // b.mkv is named twice but listed once; the missing file, the text files and the hidden
    // folder's video add nothing and raise no message.
    Open({tree / "b.mkv", tree / "F", tree / "notes.txt", tree / "gone.avi", tree / "b.mkv"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"b.mkv", "F/S/y.mp4", "F/x.avi"}));
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// A SAMI subtitle shares ".smi" with a video format: the file's text tells which it is, both
// named and in a folder.
TEST_F(CommandLineTest, ASmiFileIsAMovieUnlessItsTextIsSami) {
    // A byte-order mark and a blank line stand before the tag, so the check must look past both.
    const std::string sami = "\xEF\xBB\xBF\r\n<SAMI><BODY><SYNC Start=1000><P>Hi</BODY></SAMI>";
    // The length 4 is needed because the bytes start with zeros, at which a plain C string would
    // end.
    const std::string video = std::string("\0\0\x01\xBA", 4) + " video frames";
    WriteFile(tree / "Heat.mkv", "movie");
    WriteFile(tree / "Heat.smi", sami);
    WriteFile(tree / "Clip.smi", video);
    // Here the extension is in capitals, the tag in small letters after blanks.
    WriteFile(tree / "F/Film.SMI", "  <sami>");
    WriteFile(tree / "F/Other.SMI", video);
    Open({tree / "Heat.smi", tree / "Clip.smi", tree / "F"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"Clip.smi", "F/Other.SMI"}));
}

TEST_F(CommandLineTest, NothingToAddLeavesTheStartUpAsItWas) {
    WriteFile(tree / "notes.txt", "x");
    // The first round passes just the program's name, the second a text file, a missing file and
    // an empty argument.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {tree / "notes.txt", tree / "gone.avi", ""}}) {
        Open(arguments);
        EXPECT_TRUE(Captions().isEmpty());
        EXPECT_FALSE(Enabled("GDeleteAll"));
        EXPECT_FALSE(Enabled("GDownload"));
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
}

TEST_F(CommandLineTest, RelativePathsAreTakenFromTheCurrentFolder) {
    WriteFile(tree / "F/x.avi", "x");
    WriteFile(tree / "b.mkv", "x");
    // Goes out of scope before the fixture removes the tree, so the process has left that folder
    // by then.
    const CurrentFolder inTree(tree.Path());
    // Asked of the system rather than taken from the tree, whose path could differ if it runs
    // through a link.
    const std::string here = fs::current_path().native();
    // The count 4 includes the program's name, which gives no path. Relative paths come back
    // absolute and tidied, while "/a/./b" is kept as written.
    const QByteArrayList paths = CommandLinePaths(
        4, std::array<const char*, 4>{"lorvent", "./F//x.avi", "b.mkv", "/a/./b"}.data());
    EXPECT_EQ(paths, (QByteArrayList{QByteArray::fromStdString(here + "/F/x.avi"),
                                     QByteArray::fromStdString(here + "/b.mkv"), "/a/./b"}));
    Open({"./F//x.avi", "b.mkv"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"b.mkv", "F/x.avi"}));
}

TEST_F(CommandLineTest, AFolderThatCannotBeListedIsReportedAndEndsTheIntake) {
    WriteFile(tree / "a.avi", "x");
    WriteFile(tree / "z.avi", "x");
    fs::create_directory(tree / "D");
    const UnreachableFolder unreachable(tree / "D");
    // The order matters: a.avi precedes the failing folder and stays listed, z.avi follows it and
    // is not added.
    Open({tree / "a.avi", tree / "D", tree / "z.avi"});
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"a.avi"}));
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
}
