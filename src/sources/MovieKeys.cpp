/*
 * Tells whether a movie can be searched by a given key and, if not, why. RequiredOpenSubtitlesHash
 * builds on the same answer, so its exception carries the reason Lacks gives.
 */
#include "MovieKeys.h"

#include "SourceFailure.h"

#include <algorithm>

namespace lorvent {

// "1a2b" becomes twelve zeros and "1a2b". The min keeps the unsigned subtraction from wrapping; a
// longer text comes back unchanged.
std::string OpenSubtitlesMovieHash::SixteenDigits() const {
    return std::string(16 - std::min<std::size_t>(hashText.size(), 16), '0') + hashText;
}

std::optional<Phrase> MovieKeys::Lacks(SearchKey key) const {
    // A search by name needs nothing from the file's contents, so a failed read does not stop it.
    if (!readFailure.empty() && key != SearchKey::ReleaseName)
        return readFailure;
    switch (key) {
    case SearchKey::SubDBHash:
        if (!subdbHashFailure.empty())
            return subdbHashFailure;
        break;
    case SearchKey::OpenSubtitlesHash:
    case SearchKey::MovieFile:
        // Both hashes come from one read of the file.
        if (!openSubtitlesHash)
            return LORVENT_PHRASE("MovieKeys", "The movie file could not be read.");
        break;
    case SearchKey::ReleaseName:
        if (!release.Searchable())
            return LORVENT_PHRASE("MovieKeys", "The movie's name tells no title to search by.");
        break;
    }
    return std::nullopt;
}

const OpenSubtitlesMovieHash& MovieKeys::RequiredOpenSubtitlesHash() const {
    // Lacks surely holds a phrase here: without the hash it returns either the read failure or its
    // own sentence.
    if (!openSubtitlesHash)
        throw SourceFailure(SourceStep::Search, FailureReach::Movie,
                            *Lacks(SearchKey::OpenSubtitlesHash));
    return *openSubtitlesHash;
}

} // namespace lorvent
