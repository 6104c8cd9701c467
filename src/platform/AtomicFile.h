#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace lorvent {

// A file could not be written; the message names the file and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who may read and write a file that is written anew.
enum class FileAccess {
    // What the user's file-creation mask (umask) leaves of read and write for everyone.
    UmaskDefault,
    // Its owner alone (0600), from the moment the file exists.
    OwnerOnly,
};

// Writes `bytes` to `target` so that `target` is replaced only by a complete file: the
// bytes go to a temporary file beside it, created with `access`, which is then renamed over
// it (so `target` takes that access, whatever the old file had). On failure the temporary
// file is removed, any old `target` is left as it was, and FileWriteError is raised.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         FileAccess access = FileAccess::UmaskDefault);

// Writes `bytes` completely to a new temporary file in the folder of the first name, then
// gives it the first of `names` that is free; a name that is taken keeps its file. Returns
// the name the file took, or nothing when every name was taken (the temporary file is then
// removed). Raises FileWriteError, naming the first name, when the bytes cannot be
// written; no existing file changes either way.
std::optional<std::filesystem::path>
WriteFileWithoutReplacing(std::initializer_list<std::filesystem::path> names,
                          std::string_view bytes);

} // namespace lorvent
