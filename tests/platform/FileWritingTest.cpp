/*
 * Checks how a file name splits into base and extension, and two ways of writing a file: one that
 * replaces its target, and one that takes the first free name of a list. The writing tests work in
 * a temporary folder and mostly look at the whole folder afterwards, not just the file, so a
 * leftover temporary fails them. Failures come from a missing folder or a file size limit and must
 * arrive as FileWriteError.
 */
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "support/FolderSnapshot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace lorvent;
using lorvent::test::ReadFile;
using lorvent::test::TempDir;

TEST(FileNamesTest, ExtensionRunsFromTheLastDotOfTheFileName) {
    struct Case {
        const char* path;
        const char* extension;
        const char* base;
    };
    const Case cases[] = {
        {"/films/Movie.2016.mkv", ".mkv", "Movie.2016"},
        {"/films/a.b/movie", "", "movie"},
        {"/films/Heat.mpeg", ".mpeg", "Heat"},
        {"/films/a.", ".", "a"},
        {"/films/.hidden", ".hidden", ""},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path(c.path);
        // Only the last part of the path is split, so the dot in "/films/a.b/movie" plays no part
        // and its extension is empty.
        const std::string name = path.filename().string();
        EXPECT_EQ(FileExtension(name), c.extension) << c.path;
        EXPECT_EQ(FileBaseName(name), c.base) << c.path;
    }
}

TEST(AtomicFileTest, WritesNewFilesAndReplacesOldOnesLeavingNoTemporaryBehind) {
    TempDir dir;
    const auto target = dir / "movie.sub";
    // The length is given because a plain literal would end at the zero byte and leave just "a" to
    // write.
    WriteFileAtomically(target, std::string("a\0b", 3));
    EXPECT_EQ(ReadFile(target), std::string("a\0b", 3));
    WriteFileAtomically(target, "");
    EXPECT_EQ(ReadFile(target), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// Writes fail here through a file size limit, which holds for root as well.
TEST(AtomicFileTest, FailedWriteKeepsTheOldFileAndNamesTheTarget) {
    TempDir dir;
    const auto target = dir / "movie.sub";
    test::WriteFile(target, "old");
    {
        // The limit lives in its own block, so it covers only the write; 100000 bytes cannot fit
        // into 1000.
        test::FileSizeLimit limit(1000);
        try {
            WriteFileAtomically(target, std::string(100000, 'n'));
            FAIL() << "no error";
        } catch (const FileWriteError& error) {
            EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos);
        }
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFileTest, MissingFolderIsAClearError) {
    TempDir dir;
    EXPECT_THROW(WriteFileAtomically(dir / "gone" / "movie.sub", "x"), FileWriteError);
}

TEST(AtomicFileTest, NewFileTakesTheFirstFreeNameAndNeverReplacesOne) {
    struct Case {
        std::vector<std::string> taken;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{}, "a.srt"},
        {{"a.srt"}, "b.srt"},
        {{"a.srt", "b.srt"}, std::nullopt},
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const std::string& name : c.taken)
            test::WriteFile(dir / name, "old " + name);
        const auto before = test::SnapshotFolder(dir.Path());

        const auto took = WriteFileWithoutReplacing({dir / "a.srt", dir / "b.srt"}, "new");

        // The folder must equal its earlier state plus at most one entry: with "a.srt" taken,
        // "b.srt" appears and "a.srt" still holds "old a.srt"; with both taken, nothing changes.
        auto expected = before;
        if (c.expected)
            expected[*c.expected] = "new";
        EXPECT_EQ(took, c.expected ? std::optional(dir / *c.expected) : std::nullopt);
        EXPECT_EQ(test::SnapshotFolder(dir.Path()), expected) << c.taken.size() << " taken";
    }
}

TEST(AtomicFileTest, NewFileThatCannotBeWrittenLeavesNothing) {
    TempDir dir;
    test::FileSizeLimit limit(1000);
    EXPECT_THROW(WriteFileWithoutReplacing({dir / "a.srt"}, std::string(100000, 'n')),
                 FileWriteError);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}
