#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvent::napiprojekt {

// An answer that is no XML of the service's shape, or whose subtitle cannot be decoded. The
// message is meant for the user.
class NapiprojektAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the answer to a subtitle request: `<result>` with a `<status>` of "success" and the
// subtitle's text in Base64 in `<subtitles><content>`. Empty when the status tells no success
// or the answer holds no subtitle: the service has none for the movie.
std::optional<std::string> ParseSubtitleAnswer(std::string_view body);

// The name whose extension a subtitle of text `bytes` takes: SubRip (".srt"), MicroDVD
// (".sub"), else the plain text the service also serves (".txt").
std::string SubtitleFileName(std::string_view bytes);

} // namespace lorvent::napiprojekt
