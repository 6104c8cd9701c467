#include "run/MovieHashes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;

// Runs where OpenSSL has no MD5: SubDB cannot be asked, OpenSubtitles still can.
TEST(MovieHashesWithoutMd5Test, TheSubDBHashHasACauseAndTheOpenSubtitlesHashStands) {
    test::TempDir dir;
    test::WriteFile(dir / "movie.avi", std::string("\x01\0\0\0\0\0\0\0", 8));
    const MovieKeys hashes = HashMovie(dir / "movie.avi");
    EXPECT_EQ(hashes.subdbHash, "");
    EXPECT_EQ(hashes.subdbHashFailure, "The MD5 digest could not be computed");
    ASSERT_TRUE(hashes.openSubtitlesHash);
    EXPECT_EQ(hashes.openSubtitlesHash->hashText, "a");
}
