#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The answers of SubDL's search, read with QJsonDocument into plain structs: only the
// members Lorvent uses; those that only help to score a result read as unknown when they
// are absent, null or of another type.
namespace lorvent::subdl {

// An answer that is not JSON, or lacks what the search needs. The message is meant for the
// user.
class SubDLAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SubDLSubtitle {
    std::string releaseName;
    // Every release the uploader says it fits, the release name among them.
    std::vector<std::string> releases;
    std::string url; // the archive's path on the download host
    std::optional<int> season;
    std::optional<int> episode;
    // Made for the deaf and hard of hearing.
    bool hearingImpaired = false;
};

struct SubDLSearchAnswer {
    // Whether the service found the movie or show at all; when it did not, there is nothing
    // else.
    bool found = false;
    std::string title; // of the movie or show the subtitles are for
    std::optional<int> year;
    std::vector<SubDLSubtitle> subtitles;
};

// Reads a search answer. One that says "status": false is a movie the service does not know
// when its error says so; any other error raises SubDLAnswerError with the service's words.
SubDLSearchAnswer ParseSearchAnswer(std::string_view body);
// The "error" (else the "message") of an error answer; empty when it has none.
std::string ErrorMessage(std::string_view body);

} // namespace lorvent::subdl
