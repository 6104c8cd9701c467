/*
 * Gives tests a folder of their own, small file helpers, and guards over two process-wide
 * settings. The guards keep the earlier value when made and put it back when destroyed, so nested
 * ones must end in reverse order. WriteFile and ReadFile work in binary and throw when they fail,
 * which ends a test at its setup.
 */
#include "TempDir.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace lorvent::test {

TempDir::TempDir() {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and the path is taken
    // from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lorvent-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

namespace {

// Tests take permissions away from folders; give them back so that everything can go.
void RestorePermissions(const std::filesystem::path& folder) {
    ::chmod(folder.c_str(), 0700);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // is_directory follows links, so links are ruled out: one may lead to a folder outside the
        // temporary one, whose mode must stay.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            RestorePermissions(entry.path());
    }
}

} // namespace

TempDir::~TempDir() {
    RestorePermissions(m_path);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("Cannot write test file " + path.string());
}

std::string PatternBytes(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 509) & 0xff);
    return bytes;
}

std::string ModeOf(const std::filesystem::path& path) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o",
                  static_cast<unsigned>(std::filesystem::status(path).permissions()));
    return octal;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read test file " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace lorvent::test

namespace lorvent::test {

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    ::signal(SIGXFSZ, SIG_IGN); // the write returns EFBIG instead of killing the process
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // in the destructor.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace lorvent::test

namespace lorvent::test {

FileCreationMask::FileCreationMask(unsigned mask) : m_previous(::umask(mask)) {}

FileCreationMask::~FileCreationMask() {
    ::umask(m_previous);
}

} // namespace lorvent::test
