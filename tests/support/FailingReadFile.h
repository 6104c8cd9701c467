#pragma once

#include <filesystem>

namespace lorvent::test {

// Makes `path` a regular file, as stat sees it, whose every read fails with an I/O error, as a
// failing disk's would, with no privilege: a link to this process's own memory
// (/proc/self/mem), whose first page nothing maps. Returns false, with nothing made, where
// such a file cannot be had here (no /proc).
bool MakeFailingReadFile(const std::filesystem::path& path);

} // namespace lorvent::test
