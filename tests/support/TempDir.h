#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lorvent::test {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return m_path / relative;
    }

private:
    std::filesystem::path m_path;
};

// Writes `bytes` to `path`, creating missing parent folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

// The permission bits of `path` in octal, such as "0600".
std::string ModeOf(const std::filesystem::path& path);

// `size` bytes in which no two 64 KiB windows look alike: contents for movie files.
std::string PatternBytes(size_t size);

} // namespace lorvent::test

namespace lorvent::test {

// Makes every file write of this process past `bytes` fail (EFBIG) while it lives; a way
// to make writes fail that also holds for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_previous;
};

// Sets the file-creation mask (umask) of this process while it lives. Under a mask of 0 a
// file or folder shows the mode it was created with, unnarrowed.
class FileCreationMask {
public:
    explicit FileCreationMask(unsigned mask);
    ~FileCreationMask();
    FileCreationMask(const FileCreationMask&) = delete;
    FileCreationMask& operator=(const FileCreationMask&) = delete;

private:
    unsigned m_previous;
};

} // namespace lorvent::test
