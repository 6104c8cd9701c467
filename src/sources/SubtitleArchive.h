#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvent {

// A subtitle archive could not be read, or lacks the subtitle it should hold.
class SubtitleArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArchiveMember {
    std::string storedName; // as the archive records it, folders included
    std::string bytes;
};

// Reads the first member of the ZIP archive `archive` (held whole in memory) whose stored
// name equals `name` regardless of the case of ASCII letters. A member that unpacks to
// more than `maxBytes` is refused, whatever its header claims. Raises SubtitleArchiveError.
ArchiveMember ReadArchiveMember(std::string_view archive, std::string_view name,
                                std::uint64_t maxBytes);

// Reads the first member of `archive` whose stored name `wanted` takes, within the same
// limit; empty when there is none. Raises SubtitleArchiveError.
std::optional<ArchiveMember>
ReadFirstArchiveMember(std::string_view archive,
                       const std::function<bool(std::string_view storedName)>& wanted,
                       std::uint64_t maxBytes);

} // namespace lorvent
