#include "platform/MovieWindows.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SamiFiles.h"
#include "support/FailingReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lorvent;
using namespace lorvent::test;

// A read interrupted by a signal is made again, and one that fails is no end of the file.
TEST(FileReadingTest, AnInterruptedReadIsMadeAgainAndAFailedOneIsNoEnd) {
    EXPECT_EQ(StepOf(4096, 0), ReadStep::Bytes);
    EXPECT_EQ(StepOf(0, 0), ReadStep::End);
    EXPECT_EQ(StepOf(-1, EINTR), ReadStep::Again);
    EXPECT_EQ(StepOf(-1, EIO), ReadStep::Failed);
}

// A file whose reads fail has no windows, which would be zeros, and tells which file and why.
TEST(FileReadingTest, AFileWhoseReadFailsHasNoWindowsAndTellsWhy) {
    TempDir folder;
    const std::filesystem::path movie = folder / "Heat.mkv";
    if (!MakeFailingReadFile(movie))
        GTEST_SKIP() << "no file whose reads fail can be made here (no /proc)";
    const std::string why =
        "The file \"" + movie.string() + "\" could not be read: Input/output error";

    const MovieWindows windows(movie);
    EXPECT_FALSE(windows.Size());
    EXPECT_TRUE(windows.Head().empty());
    EXPECT_EQ(windows.ReadFailure(), why);

    unsigned char byte = 0;
    try {
        (void)ReadOnlyFile(movie).ReadAt(&byte, 1, 0);
        ADD_FAILURE() << "the read did not fail";
    } catch (const FileReadError& error) {
        EXPECT_EQ(error.what(), why);
    }

    WriteFile(folder / "Heat.avi", "movie");
    const MovieWindows read(folder / "Heat.avi");
    EXPECT_EQ(read.Size(), 5u);
    EXPECT_EQ(read.ReadFailure(), "");
}

// A FIFO named like a movie or a subtitle is no file to read: opening it waits for no writer.
TEST(FileReadingTest, AFifoIsNoFileToReadAndHoldsNothingUp) {
    TempDir folder;
    for (const char* name : {"Heat.mkv", "Heat.smi"})
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
    EXPECT_FALSE(MovieWindows(folder / "Heat.mkv").Size());
    EXPECT_FALSE(IsSamiSubtitleFile((folder / "Heat.smi").native()));
}
