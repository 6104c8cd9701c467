#pragma once

#include "MovieFacts.h"
#include "platform/Phrase.h"
#include "releases/ReleaseFacts.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace lorvent {

// What the sources can find a movie's subtitles by. MovieFile is the movie's file itself, for a
// source that makes a hash of its own from it.
enum class SearchKey { SubDBHash, OpenSubtitlesHash, ReleaseName, MovieFile };

// OpenSubtitles' hash of a movie file: its byte size and a 64-bit checksum.
struct OpenSubtitlesMovieHash {
    std::uint64_t byteSize = 0;
    // Lower-case hex digits of the hash value, without leading zeros ("0" for zero).
    std::string hashText;

    // All 16 digits, leading zeros included, as the REST service wants them.
    std::string SixteenDigits() const;
};

// One movie as a run hands it to the sources: its path and both hashes, made from one read of
// its file when its turn comes and reused by every request for it.
struct MovieKeys {
    std::filesystem::path path;
    // Empty when the file cannot be read; SubDB is asked with it all the same, unless a read
    // of it failed.
    std::string subdbHash;
    // Why there is no SubDB hash of a file that was read (this system's cryptography has no
    // MD5); SubDB is then not asked.
    std::string subdbHashFailure;
    // Empty when the file cannot be read; OpenSubtitles is then not asked.
    std::optional<OpenSubtitlesMovieHash> openSubtitlesHash;
    // What its file and folder names tell; sources that search by name need its title.
    releases::ReleaseFacts release = {};
    // What its container tells; empty when the run did not need it or the container could
    // not be read.
    std::optional<MovieFacts> facts = {};
    // Why a read of the file failed, naming it and the system's reason, as a sentence; no
    // source that searches by the file is then asked.
    std::string readFailure = {};

    // Why the movie cannot be searched by `key`; empty when it can.
    std::optional<Phrase> Lacks(SearchKey key) const;
    // Its OpenSubtitles hash. Raises SourceFailure, a failed search of this movie alone, where
    // there is none: a run does not ask for it then, and a source must not trust that.
    const OpenSubtitlesMovieHash& RequiredOpenSubtitlesHash() const;
};

} // namespace lorvent
