#pragma once

#include "sources/MovieFacts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lorvent::history {

// Seconds since the Unix epoch: how the history keeps its moments.
using Moment = std::int64_t;

// A movie as its content makes it known, whatever its path: its two hashes and its size.
struct MovieContent {
    std::string subdbHash;
    std::string openSubtitlesHash;
    std::uint64_t size = 0;

    bool operator==(const MovieContent&) const = default;
};

// What tells an unchanged movie file from a changed one without reading it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// What a movie's container told when it was read; `facts` is empty when it could not be read,
// which is kept too, so that the file is not tried again while it stays as it is.
struct KeptFacts {
    std::optional<MovieFacts> facts;
};

// What a source answered when it was asked for a movie in a language.
enum class AnswerKind { Served, None, Failed };

// One source's answer for the movie under way, to be kept.
struct NewAnswer {
    std::string language; // the code, such as "HRV"
    std::string source;   // the source's name, such as "opensubtitles"
    AnswerKind kind = AnswerKind::None;
    std::string cause = {}; // why it failed
    Moment at = 0;
};

// What the history holds for one movie, language and source: the last answer, and the
// answers "none" since the source last served it (failures neither count nor break the
// series).
struct KeptAnswer {
    std::string language;
    std::string source;
    AnswerKind last = AnswerKind::None;
    std::string cause;
    Moment answeredAt = 0;
    int nonesInARow = 0;
    std::optional<Moment> lastNoneAt;
};

} // namespace lorvent::history
