/*
 * Compares SubDBHash with a hash computed independently from the definition: MD5 over two 64 KiB
 * windows, the start and the end of the file. ExpectedHash builds that block from bytes in memory,
 * while the code under test reads the same bytes from disk through MovieWindows.
 */
#include "subdb/SubDBHash.h"

#include "support/TempDir.h"

#include <QCryptographicHash>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lorvent;
using namespace lorvent::subdb;
using lorvent::test::TempDir;

namespace {

// Digested with a second MD5 implementation, independent of the one under test.
std::string Md5Hex(const std::string& block) {
    // The length is passed explicitly because the block can contain zero bytes, which would end a
    // C string early.
    return QCryptographicHash::hash(QByteArrayView(block.data(), qsizetype(block.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// The block built from the definition: head window, then the 64 KiB that end at the last
// byte; parts that a short file cannot fill stay zero.
std::string ExpectedHash(const std::string& file) {
    std::string block(131072, '\0');
    block.replace(0, std::min<size_t>(file.size(), 65536), file, 0, 65536);
    // Below 65536 bytes the second half stays zero. At exactly 65536 both windows are the same
    // bytes, and at 100000 the tail starts at 34464 and overlaps the head.
    if (file.size() >= 65536)
        block.replace(65536, 65536, file, file.size() - 65536, 65536);
    return Md5Hex(block);
}

} // namespace

TEST(SubDBHashTest, DigestsHeadAndTailWindowsForEverySize) {
    TempDir dir;
    for (size_t size : {0u, 1u, 65535u, 65536u, 100000u, 131072u, 200000u}) {
        const std::string bytes = test::PatternBytes(size);
        const auto path = dir / ("movie" + std::to_string(size) + ".avi");
        test::WriteFile(path, bytes);
        const std::string hash = SubDBHash(MovieWindows(path));
        EXPECT_EQ(hash, ExpectedHash(bytes)) << size << " bytes";
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(hash.size(), 32u);
    }
}

TEST(SubDBHashTest, SparseFileOverFourGigabytesHashesItsTrueEnd) {
    TempDir dir;
    const auto path = dir / "big.mkv";
    // Cut to 32 bits, this size would be 12345, so a narrow offset would read the wrong tail.
    const off_t size = (off_t(1) << 32) + 12345;
    const std::string head = test::PatternBytes(65536);
    // 70000 - 4464 = 65536 bytes, exactly one window.
    const std::string tail = test::PatternBytes(70000).substr(4464);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), ssize_t(head.size()));
    // Ends at the intended size and leaves a hole after the head, so gigabytes need not be
    // written.
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), size - off_t(tail.size())),
              ssize_t(tail.size()));
    ::close(fd);

    EXPECT_EQ(SubDBHash(MovieWindows(path)), Md5Hex(head + tail));
}

TEST(SubDBHashTest, UnreadableFileGivesTheEmptyText) {
    TempDir dir;
    EXPECT_EQ(SubDBHash(MovieWindows(dir / "missing.avi")), "");
    // A folder exists but cannot be read as a file; it gives the same empty text as a missing
    // path.
    EXPECT_EQ(SubDBHash(MovieWindows(dir.Path())), "");
}
