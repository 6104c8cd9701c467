/*
 * Serves libavformat's reads and seeks from a file through two static callbacks, which get the
 * object back as their opaque pointer. Seek merely sets the position; Read checks it against the
 * size taken at construction, then advances it together with the byte count. A constructor step
 * that fails leaves the context null, so callers have to test it before use.
 */
#include "CountedFileInput.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cstdio>

namespace lorvent::containers {
namespace {

constexpr int BufferSize = 4096;

} // namespace

CountedFileInput::CountedFileInput(const std::filesystem::path& file) : m_file(file) {
    const std::optional<std::uint64_t> size = m_file.Size();
    if (!size)
        return;
    m_size = *size;
    auto* buffer = static_cast<unsigned char*>(av_malloc(BufferSize));
    if (buffer == nullptr)
        return;
    // The context keeps this object's address for both callbacks, so the object must stay in place
    // while the context is used.
    m_context = avio_alloc_context(buffer, BufferSize, 0, this, &Read, nullptr, &Seek);
    if (m_context == nullptr)
        av_free(buffer);
}

CountedFileInput::~CountedFileInput() {
    if (m_context == nullptr)
        return;
    // libavformat may have replaced the buffer it was given; the context owns whichever.
    av_freep(&m_context->buffer);
    // avio_context_free leaves the buffer alone, hence the order.
    avio_context_free(&m_context);
}

int CountedFileInput::Read(void* opaque, std::uint8_t* into, int size) {
    auto& input = *static_cast<CountedFileInput*>(opaque);
    if (size <= 0 || input.m_position >= input.m_size)
        return AVERROR_EOF;
    std::size_t got = 0;
    try {
        got = input.m_file.ReadAt(into, static_cast<std::size_t>(size), input.m_position);
    } catch (const FileReadError&) {
        // Nothing may leave this function but what libavformat expects.
        return AVERROR(EIO);
    }
    if (got == 0)
        return AVERROR_EOF;
    input.m_position += got;
    input.m_bytesRead += got;
    return static_cast<int>(got);
}

std::int64_t CountedFileInput::Seek(void* opaque, std::int64_t offset, int whence) {
    auto& input = *static_cast<CountedFileInput*>(opaque);
    const auto size = static_cast<std::int64_t>(input.m_size);
    std::int64_t target = 0;
    // AVSEEK_FORCE is a flag that may be added to whence, so it is masked out before the cases are
    // compared.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return size;
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = static_cast<std::int64_t>(input.m_position) + offset;
        break;
    case SEEK_END:
        target = size + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (target < 0)
        return AVERROR(EINVAL);
    // A target past the end is accepted: in a file of 1000 bytes, SEEK_END with 24 gives 1024, and
    // the next Read reports the end.
    input.m_position = static_cast<std::uint64_t>(target);
    return target;
}

} // namespace lorvent::containers
