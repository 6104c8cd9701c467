#include "MovieWindows.h"

#include "ReadOnlyFile.h"

#include <cstring>

namespace lorvent {

MovieWindows::MovieWindows(const std::filesystem::path& movie) {
    const ReadOnlyFile file(movie);
    m_size = file.Size();
    try {
        if (m_size) {
            m_headBytes = file.ReadAt(m_block.data(), WindowBytes, 0);
            if (*m_size >= WindowBytes)
                m_tailBytes =
                    file.ReadAt(m_block.data() + WindowBytes, WindowBytes, *m_size - WindowBytes);
        }
    } catch (const FileReadError& error) {
        // Zeros in place of the bytes that were not read would make the hash of another file.
        m_size.reset();
        m_headBytes = 0;
        m_tailBytes = 0;
        m_readFailure = error.what();
    }
    std::memset(m_block.data() + m_headBytes, 0, WindowBytes - m_headBytes);
    std::memset(m_block.data() + WindowBytes + m_tailBytes, 0, WindowBytes - m_tailBytes);
}

} // namespace lorvent
