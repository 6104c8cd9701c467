/*
 * Builds folder trees on disk, lets CollectFolderFiles walk them and compares the paths it
 * gathers. Since the walk appends to a list owned by the caller, the tests can check its order,
 * what it leaves out, and what is already in the list when an exception ends it. Expected paths
 * are spelled from the start folder as it was passed in. The tests about limits and permissions
 * change the state of the process or of a folder and put it back before they end.
 */
#include "platform/FolderScan.h"

#include "support/TempDir.h"
#include "support/UnreachableFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace lorvent;
using lorvent::test::TempDir;
using lorvent::test::UnreachableFolder;
using lorvent::test::WriteFile;

namespace {

bool Any(std::string_view) {
    return true;
}

std::vector<std::string> Collect(const fs::path& start) {
    std::vector<std::string> files;
    CollectFolderFiles(start, Any, files);
    return files;
}

// For tests in which the order of a folder's entries does not matter, as the file system may list
// them in any order.
std::vector<std::string> Sorted(std::vector<std::string> files) {
    std::sort(files.begin(), files.end());
    return files;
}

// What a walk that stopped at a folder had collected.
std::vector<std::string> CollectedUntilError(const fs::path& start, std::string& error) {
    // Declared outside the try block, so the files gathered before the exception are still there
    // to return.
    std::vector<std::string> files;
    try {
        CollectFolderFiles(start, Any, files);
        // Unlike FAIL, this does not return from the function, which FAIL could not do here
        // because the function returns a value.
        ADD_FAILURE() << "no error";
    } catch (const FolderListingError& failure) {
        error = failure.what();
    }
    return files;
}

} // namespace

TEST(FolderScanTest, ReadsEveryFolderBeforeItsSubfoldersDepthFirst) {
    TempDir dir;
    for (const char* folder : {"A/A1/A11", "A/A2", "B"})
        fs::create_directories(dir / folder);
    for (const char* folder : {".", "A", "A/A1", "A/A1/A11", "A/A2", "B"}) {
        WriteFile(dir / folder / "1.avi", "x");
        WriteFile(dir / folder / "2.avi", "x");
    }
    const std::vector<std::string> files = Collect(dir.Path());
    ASSERT_EQ(files.size(), 12u);
    EXPECT_EQ(fs::path(files[0]).parent_path(), dir.Path());
    // Pre-order: the files of a folder come together, and those of every folder below it
    // follow them at once.
    std::vector<fs::path> folders;
    for (const std::string& file : files) {
        // Runs of files with the same parent become one entry, so 12 files must give 6 folders. A
        // folder whose files were split by another's would be entered twice and raise the count.
        if (folders.empty() || folders.back() != fs::path(file).parent_path())
            folders.push_back(fs::path(file).parent_path());
    }
    ASSERT_EQ(folders.size(), 6u);
    // Seen from "A", the folder "A/A1" is "A1" and counts as below, while "B" is "../B" and does
    // not.
    const auto isBelow = [](const fs::path& p, const fs::path& folder) {
        const auto rel = p.lexically_relative(folder);
        return !rel.empty() && *rel.begin() != "..";
    };
    // From i + 1 up to j lie the folders below folder i that follow it without a gap. One found
    // later, such as "A/A2" after "B", would mean the walk had left "A" and come back.
    for (size_t i = 0; i < folders.size(); ++i) {
        size_t j = i + 1;
        while (j < folders.size() && isBelow(folders[j], folders[i]))
            ++j;
        for (size_t k = j; k < folders.size(); ++k)
            EXPECT_FALSE(isBelow(folders[k], folders[i]))
                << folders[k] << " apart from " << folders[i];
    }
}

TEST(FolderScanTest, TakesPlainVisibleFilesThatAreWantedAndNeverEntersHiddenFoldersOrLinks) {
    TempDir dir;
    for (const char* file : {"real/b.MKV", "real/a.avi", "real/c.txt", "real/.secret.avi",
                             "real/S/d.mp4", "real/.hidden/deep/e.avi", "elsewhere/inside/f.avi"})
        WriteFile(dir / file, "x");
    // A folder whose name passes the filter must still not be taken for a file.
    fs::create_directory(dir / "real/folder.avi");
    fs::create_symlink(dir / "real/a.avi", dir / "real/linked.avi");
    fs::create_symlink(dir / "real/gone.avi", dir / "real/dangling.avi");
    fs::create_directory_symlink(dir / "elsewhere", dir / "real/link");
    // This link leads back to its own parent, so a walk that followed it would meet the same files
    // again under ever longer paths.
    fs::create_directory_symlink(dir / "real", dir / "real/loop");
    const std::string real = (dir / "real/").string();
    EXPECT_EQ(Sorted(Collect(dir / "real")),
              (std::vector<std::string>{real + "S/d.mp4", real + "a.avi", real + "b.MKV",
                                        real + "c.txt", real + "linked.avi"}));

    std::vector<std::string> videos;
    // The filter is given a name to judge and is case-sensitive here, so "b.MKV" and "c.txt" drop
    // out while the link to a file stays.
    CollectFolderFiles(
        dir / "real", [](std::string_view name) { return name.ends_with(".avi"); }, videos);
    EXPECT_EQ(Sorted(videos), (std::vector<std::string>{real + "a.avi", real + "linked.avi"}));

    // The chosen folder itself is read even when hidden or reached through a link.
    EXPECT_EQ(Collect(dir / "real/.hidden"), std::vector<std::string>{real + ".hidden/deep/e.avi"});
    EXPECT_EQ(Collect(dir / "real/link/"), std::vector<std::string>{real + "link/inside/f.avi"});
}

TEST(FolderScanTest, ADeepTreeIsWalkedWithOneListingOpenAtATime) {
    TempDir dir;
    fs::path deepest = dir.Path();
    for (int level = 0; level < 200; ++level)
        deepest /= "d";
    fs::create_directories(deepest);
    WriteFile(deepest / "bottom.avi", "x");
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit is lowered; keeping the hard one allows the old value to be set again.
    // With 200 levels and 64 descriptors, a walk that held a listing open for each level would run
    // out.
    const rlimit few{64, limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &few);
    std::vector<std::string> files;
    EXPECT_NO_THROW(CollectFolderFiles(dir.Path(), Any, files));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_EQ(files, std::vector<std::string>{(deepest / "bottom.avi").string()});
}

TEST(FolderScanTest, AFolderThatCannotBeListedEndsTheWalkNamingIt) {
    TempDir dir;
    std::string error;
    EXPECT_TRUE(CollectedUntilError(dir / "vanished", error).empty());
    EXPECT_EQ(error, "Cannot list the folder \"" + (dir / "vanished").string() +
                         "\": No such file or directory");

    // Read after its parent, whose own files stay; nothing below it is reached.
    const UnreachableFolder unreachable(dir.Path());
    WriteFile(unreachable.Parent() / "kept.avi", "x");
    EXPECT_EQ(CollectedUntilError(unreachable.Parent(), error),
              std::vector<std::string>{(unreachable.Parent() / "kept.avi").string()});
    EXPECT_NE(error.find(unreachable.Path().string()), std::string::npos) << error;
}

TEST(FolderScanTest, AFolderWithoutPermissionEndsTheWalk) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any folder; the folder that cannot be opened stands in";
    TempDir dir;
    fs::create_directories(dir / "closed/inner");
    WriteFile(dir / "open.avi", "x");
    ::chmod((dir / "closed").c_str(), 0);
    std::string error;
    // The closed folder is a subfolder of the start, whose own files are collected first, so
    // "open.avi" is there although the walk fails.
    EXPECT_EQ(CollectedUntilError(dir.Path(), error),
              std::vector<std::string>{(dir / "open.avi").string()});
    EXPECT_NE(error.find((dir / "closed").string()), std::string::npos) << error;
    ::chmod((dir / "closed").c_str(), 0755);
}
