#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace lorvent {

// A file could not be written; the message names the file and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to `target` so that `target` is replaced only by a complete file: the
// bytes go to a temporary file beside it, which is then renamed over it. On failure the
// temporary file is removed, any old `target` is left as it was, and FileWriteError is
// raised.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Writes `bytes` to `target` as WriteFileAtomically does, but never over an existing file:
// returns false, with nothing changed, when `target` already exists.
bool WriteNewFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Renames `from` to `to` unless `to` already exists, in which case neither file changes.
// Returns whether the rename happened; when it did not, errno says why.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace lorvent
