#include "platform/FolderScan.h"

#include "support/TempDir.h"
#include "support/UnreachableFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace lorvent;
using lorvent::test::TempDir;
using lorvent::test::UnreachableFolder;
using lorvent::test::WriteFile;

namespace {

std::vector<fs::path> Collect(const fs::path& start) {
    std::vector<fs::path> list;
    CollectFolders(start, list);
    return list;
}

} // namespace

TEST(FolderScanTest, CollectsEveryFolderBeforeItsSubfoldersDepthFirst) {
    TempDir dir;
    for (const char* folder : {"A/A1/A11", "A/A2", "B"})
        fs::create_directories(dir / folder);
    const auto list = Collect(dir.Path());
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], dir.Path());
    // Pre-order: every folder is followed at once by all of its descendants.
    auto isBelow = [](const fs::path& p, const fs::path& folder) {
        const auto rel = p.lexically_relative(folder);
        return !rel.empty() && *rel.begin() != "..";
    };
    for (size_t i = 0; i < list.size(); ++i) {
        size_t j = i + 1;
        while (j < list.size() && isBelow(list[j], list[i]))
            ++j;
        for (size_t k = j; k < list.size(); ++k)
            EXPECT_FALSE(isBelow(list[k], list[i])) << list[k] << " apart from " << list[i];
    }
}

TEST(FolderScanTest, NeverEntersHiddenFoldersOrLinks) {
    TempDir dir;
    fs::create_directories(dir / "real/.hidden/deep");
    fs::create_directories(dir / "elsewhere/inside");
    fs::create_directory_symlink(dir / "elsewhere", dir / "real/link");
    fs::create_directory_symlink(dir / "real", dir / "real/loop");
    EXPECT_EQ(Collect(dir / "real"), std::vector<fs::path>{dir / "real"});
    // The chosen folder itself is scanned even when hidden or reached through a link.
    EXPECT_EQ(Collect(dir / "real/.hidden"),
              (std::vector<fs::path>{dir / "real/.hidden", dir / "real/.hidden/deep"}));
    EXPECT_EQ(Collect(dir / "real/link"),
              (std::vector<fs::path>{dir / "real/link", dir / "real/link/inside"}));
}

TEST(FolderScanTest, ListsPlainVisibleFilesSortedByName) {
    TempDir dir;
    for (const char* file : {"b.MKV", "a.avi", "c.txt", ".secret.avi", "S/d.mp4"})
        WriteFile(dir / file, "x");
    fs::create_symlink(dir / "a.avi", dir / "linked.avi");
    fs::create_symlink(dir / "gone.avi", dir / "dangling.avi");
    EXPECT_EQ(ListFolderFiles(dir.Path()),
              (std::vector<std::string>{"a.avi", "b.MKV", "c.txt", "linked.avi"}));
}

TEST(FolderScanTest, UnlistableFolderIsAnErrorNamingIt) {
    TempDir dir;
    try {
        ListFolderFiles(dir / "vanished");
        FAIL() << "no error";
    } catch (const FolderListingError& error) {
        EXPECT_NE(std::string(error.what()).find((dir / "vanished").string()), std::string::npos);
    }
    EXPECT_EQ(Collect(dir / "vanished"), std::vector<fs::path>{dir / "vanished"});
}

// A folder that cannot be opened stays in the walk's list, without subfolders, so that
// listing it fails when its turn comes.
TEST(FolderScanTest, AFolderThatCannotBeOpenedIsKeptAndFailsItsListing) {
    TempDir dir;
    const UnreachableFolder unreachable(dir.Path());
    const auto list = Collect(dir.Path());
    EXPECT_EQ(list.back(), unreachable.Path());
    EXPECT_THROW(ListFolderFiles(unreachable.Path()), FolderListingError);
}

TEST(FolderScanTest, AFolderWithoutPermissionIsKeptAndFailsItsListing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any folder; the folder that cannot be opened stands in";
    TempDir dir;
    fs::create_directories(dir / "closed/inner");
    ::chmod((dir / "closed").c_str(), 0);
    EXPECT_EQ(Collect(dir.Path()), (std::vector<fs::path>{dir.Path(), dir / "closed"}));
    EXPECT_THROW(ListFolderFiles(dir / "closed"), FolderListingError);
}
