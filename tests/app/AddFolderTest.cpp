#include "MainWindowFixture.h"
#include "support/UnreachableFolder.h"

#include <QDir>
#include <algorithm>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace lorvent;
using namespace lorvent::test;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

namespace {

// The folders of a tree as the scan reads them: each before its subfolders, siblings in
// the order the file system lists them, hidden folders and links left out.
std::vector<fs::path> WalkOrder(const fs::path& folder) {
    std::vector<fs::path> order{folder};
    std::error_code unlistable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unlistable)) {
        if (entry.is_directory() && !entry.is_symlink() &&
            !entry.path().filename().string().starts_with('.')) {
            for (fs::path& below : WalkOrder(entry.path()))
                order.push_back(std::move(below));
        }
    }
    return order;
}

class AddFolderTest : public MainWindowFixture {
protected:
    void ChooseFolder(const fs::path& chosen) {
        prompts.folderChoices.push_back(QPath(chosen));
        Click("GAddFolder");
    }

    TempDir tree;
};

} // namespace

TEST_F(AddFolderTest, TakesTheVideoFilesOfTheWholeTreeSortedByPathOnce) {
    for (const char* file : {"b.MKV", "a.avi", "c.txt", "S/d.mp4"})
        WriteFile(tree / file, "x");
    const QStringList expected = QPaths(tree.Path(), {"a.avi", "b.MKV", "S/d.mp4"});

    ChooseFolder(tree.Path());
    EXPECT_EQ(Captions(), expected);
    EXPECT_TRUE(Enabled("GDeleteAll"));
    EXPECT_TRUE(Enabled("GDownload"));

    ChooseFolder(tree.Path());
    EXPECT_EQ(Captions(), expected);
    EXPECT_EQ(prompts.folderDialogTitles, QStringList(2, "Choose a movie folder"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(AddFolderTest, NeverEntersHiddenFoldersOrLinksButScansAHiddenChosenFolder) {
    for (const char* file : {"real/a.avi", "real/.secret.avi", "real/.hidden/h.avi",
                             "real/.hidden/inner/i.avi", "elsewhere/e.avi"})
        WriteFile(tree / file, "x");
    fs::create_directory_symlink(tree / "elsewhere", tree / "real/link");
    fs::create_directory_symlink(tree / "real", tree / "real/loop");

    ChooseFolder(tree / "real");
    EXPECT_EQ(Captions(), QPaths(tree.Path(), {"real/a.avi"}));

    ChooseFolder(tree / "real/.hidden");
    EXPECT_THAT(Captions(),
                UnorderedElementsAreArray(QPaths(tree.Path(), {"real/a.avi", "real/.hidden/h.avi",
                                                               "real/.hidden/inner/i.avi"})));
}

TEST_F(AddFolderTest, AFolderWithoutVideosLeavesAnEmptyListAndTheButtonsDisabled) {
    WriteFile(tree / "notes.txt", "x");
    WriteFile(tree / "sub/cover.jpg", "x");
    ChooseFolder(tree.Path());
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_FALSE(Enabled("GDeleteAll"));
    EXPECT_FALSE(Enabled("GDownload"));
}

TEST_F(AddFolderTest, DialogOpensAtTheStartUpFolderThenAtTheLastChosenOne) {
    const QString startUp = QDir::currentPath();
    fs::create_directories(tree / "A");
    fs::create_directories(tree / "B");
    // The folder current when the window was made counts, not the one current at the click.
    ASSERT_TRUE(QDir::setCurrent(QPath(tree / "B")));
    Click("GAddFolder"); // cancelled
    ChooseFolder(tree / "A");
    Click("GAddFolder"); // cancelled: the last choice stays
    Click("GAddFolder");
    EXPECT_EQ(prompts.folderDialogStarts,
              (QStringList{startUp, startUp, QPath(tree / "A"), QPath(tree / "A")}));
    // The scan walks with full paths and leaves the current folder alone.
    EXPECT_EQ(QDir::currentPath(), QPath(tree / "B"));
    QDir::setCurrent(startUp);
}

TEST_F(AddFolderTest, AFolderThatCannotBeListedEndsTheScanKeepingWhatWasAdded) {
    WriteFile(tree / "a.avi", "x");
    const auto sideVideo = [this](int i) { return tree / ("side" + std::to_string(i)) / "v.avi"; };
    for (int i = 0; i < 3; ++i)
        WriteFile(sideVideo(i), "x");
    const UnreachableFolder unreachable(tree.Path());
    WriteFile(unreachable.Parent() / "deep.avi", "x");
    for (int i = 3; i < 6; ++i)
        WriteFile(sideVideo(i), "x");

    // The walk stops at the folder it could not list, so only the folders before it in walk
    // order give entries.
    const std::vector<fs::path> order = WalkOrder(tree.Path());
    const auto failing = std::find(order.begin(), order.end(), unreachable.Path());
    ASSERT_NE(failing, order.end());
    QStringList expected{QPath(tree / "a.avi"), QPath(unreachable.Parent() / "deep.avi")};
    for (int i = 0; i < 6; ++i) {
        if (std::find(order.begin(), failing, sideVideo(i).parent_path()) != failing)
            expected << QPath(sideVideo(i));
    }

    ChooseFolder(tree.Path());
    EXPECT_THAT(Captions(), UnorderedElementsAreArray(expected));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_THAT(prompts.shown[0].text.toStdString(),
                AllOf(HasSubstr(unreachable.Path().string()), HasSubstr("too long")));
    // The command ended at the error, before the batch was finished.
    EXPECT_FALSE(Enabled("GDownload"));
}
