#pragma once

#include "platform/ReadOnlyFile.h"

#include <cstdint>
#include <filesystem>

struct AVIOContext;

namespace lorvent::containers {

// A file as libavformat's input: reads at a position of its own over ReadOnlyFile, and counts
// every byte it reads. The buffer is small, since a demuxer that jumps from header to index
// would otherwise read a full buffer at each landing.
class CountedFileInput {
public:
    explicit CountedFileInput(const std::filesystem::path& file);
    ~CountedFileInput();
    CountedFileInput(const CountedFileInput&) = delete;
    CountedFileInput& operator=(const CountedFileInput&) = delete;

    // Null when the file cannot be opened or is no regular file.
    AVIOContext* Context() const { return m_context; }
    std::uint64_t BytesRead() const { return m_bytesRead; }

private:
    static int Read(void* opaque, std::uint8_t* into, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    ReadOnlyFile m_file;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
    std::uint64_t m_bytesRead = 0;
    AVIOContext* m_context = nullptr;
};

} // namespace lorvent::containers
