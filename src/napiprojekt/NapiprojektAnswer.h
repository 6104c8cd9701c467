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
// subtitle's text in Base64 in `<subtitles><content>`. Empty, as the service's clients read
// it, when the service has none for the movie: a `<result>` whose own `<status>` is another
// word or missing (the `<movie>` in it may hold a status of its own, "failed"), or that holds
// no subtitle (only the movie's cover and facts, or an empty `<content>`).
std::optional<std::string> ParseSubtitleAnswer(std::string_view body);

// The name whose extension a subtitle of text `bytes` takes: SubRip (".srt"), MicroDVD
// (".sub"), else the plain text the service also serves (".txt").
std::string SubtitleFileName(std::string_view bytes);

} // namespace lorvent::napiprojekt
