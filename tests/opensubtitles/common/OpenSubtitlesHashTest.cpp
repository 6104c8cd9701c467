/*
 * Checks the OpenSubtitles movie hash: file size plus the 64-bit words of the first and last 64
 * KiB, modulo 2^64. Small cases have results worked out by hand, larger ones are compared with a
 * plain reference that works on the whole file in memory. A sparse file covers sizes past 32 bits,
 * and unreadable paths must give no hash.
 */
#include "opensubtitles/common/OpenSubtitlesHash.h"

#include "support/TempDir.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lorvent;
using lorvent::test::TempDir;

namespace {

// The sum of the whole little-endian words of `window`.
std::uint64_t WordSum(std::string_view window) {
    std::uint64_t sum = 0;
    // Stops before an incomplete word, so up to seven bytes at the end of a window are left out.
    for (size_t at = 0; at + 8 <= window.size(); at += 8) {
        unsigned char word[8];
        std::memcpy(word, window.data() + at, 8);
        std::uint64_t value = 0;
        // Shifting byte by byte gives the little-endian value whatever the byte order of the
        // machine.
        for (int i = 0; i < 8; ++i)
            value |= std::uint64_t(word[i]) << (8 * i);
        sum += value;
    }
    return sum;
}

// The hash from its definition, over the whole file held in memory.
std::uint64_t ReferenceHash(std::string_view file) {
    // Up to 64 KiB both windows are the whole file and its words count twice. At 100000 bytes the
    // tail starts at 34464, so 31072 bytes are in both; at 200007 it starts at 134471, which is no
    // multiple of 8.
    const size_t tailStart = file.size() > 65536 ? file.size() - 65536 : 0;
    return file.size() + WordSum(file.substr(0, 65536)) + WordSum(file.substr(tailStart));
}

std::string Hex(std::uint64_t value) {
    // Room for the 16 digits of a 64-bit value and the closing NUL.
    char text[17];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

TEST(OpenSubtitlesHashTest, SumsSizeAndBothWindows) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string hashText;
    };
    // The length is given because the literal contains NULs. The hash is 8 + 1 + 1 = 10, "a"; one
    // trailing byte adds only to the size, giving 11, "b". For 131072 bytes of 0xff, 16384 words
    // of -1 leave 131072 - 16384 = 114688, "1c000".
    const std::string one("\x01\0\0\0\0\0\0\0", 8);
    const std::string below60("\x10\x32\x54\x76\x98\xba\xdc\x0e", 8); // 0x0edcba9876543210
    const std::string pattern100k = test::PatternBytes(100000);
    const std::string pattern200k7 = test::PatternBytes(200007);
    const Case cases[] = {
        {"empty", "", "0"},
        {"one word, read by both passes", one, "a"},
        {"a trailing byte is ignored", one + "\x07", "b"},
        {"zeros give the size alone", std::string(65536, '\0'), "10000"},
        {"sums wrap", std::string(131072, '\xff'), "1c000"},
        {"value below 2^60 is not padded", below60, Hex(8 + 2 * 0x0edcba9876543210ull)},
        {"overlapping windows", pattern100k, Hex(ReferenceHash(pattern100k))},
        {"tail window ends at the last byte", pattern200k7, Hex(ReferenceHash(pattern200k7))},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const auto path = dir / "movie.avi";
        test::WriteFile(path, c.bytes);
        const auto hash = OpenSubtitlesHash(MovieWindows(path));
        ASSERT_TRUE(hash) << c.what;
        EXPECT_EQ(hash->byteSize, c.bytes.size()) << c.what;
        EXPECT_EQ(hash->hashText, c.hashText) << c.what;
    }
}

TEST(OpenSubtitlesHashTest, SparseFileOverFourGigabytesUsesItsFullSizeAndTrueEnd) {
    TempDir dir;
    const auto path = dir / "big.mkv";
    // Cut to 32 bits this size would be 12345, so a truncated size or offset changes the hash.
    const std::uint64_t size = (std::uint64_t(1) << 32) + 12345;
    const std::string head = test::PatternBytes(65536);
    // Taken from 100 bytes further in, so that the two windows are not simply the same bytes.
    const std::string tail = test::PatternBytes(65536 + 100).substr(100);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), ssize_t(head.size()));
    // Writing the tail at the end sets the file's full length; the gap between is never written
    // and takes no part in the hash.
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(size - tail.size())),
              ssize_t(tail.size()));
    ::close(fd);

    const auto hash = OpenSubtitlesHash(MovieWindows(path));
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->byteSize, size);
    EXPECT_EQ(hash->hashText, Hex(size + WordSum(head) + WordSum(tail)));
}

TEST(OpenSubtitlesHashTest, UnreadableFileGivesNoHash) {
    TempDir dir;
    EXPECT_FALSE(OpenSubtitlesHash(MovieWindows(dir / "missing.avi")));
    // A directory exists but has no bytes to read. It must give no hash, unlike an empty file,
    // whose hash is "0".
    EXPECT_FALSE(OpenSubtitlesHash(MovieWindows(dir.Path())));
}
