#pragma once

#include "AtomicFile.h"

#include <filesystem>

namespace lorvent {

// Files that hold what is the user's alone, such as their API key with a service, are
// readable and writable by their owner only from the moment they exist. Each function raises
// FileWriteError, naming the file or folder and the reason, when it cannot do its part.

// Creates `folder` and the missing folders above it, each new one open to its owner only
// (0700); folders that exist keep their mode.
void CreateOwnerOnlyFolders(const std::filesystem::path& folder);

// Creates `file` empty, readable and writable by its owner only (0600), unless it exists; an
// existing file is tightened as TightenToOwnerOnly does.
void MakeOwnerOnlyFile(const std::filesystem::path& file);

// Takes from an existing file every permission of its group and of everyone else; its owner
// keeps theirs. A missing file stays missing.
void TightenToOwnerOnly(const std::filesystem::path& file);

} // namespace lorvent
