#pragma once

#include "SearchResponse.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place where the answers of LogIn and SearchSubtitles are read, through the
// methodResponse model. Members of the answer's top struct are taken by position, as the
// service lists them; members of a search result by name.
namespace lorvent::xmlrpc {

struct LogInReply {
    std::string token;  // the string of member 0
    std::string status; // the string of member 1; "200 OK" when the login was accepted
};

// Raises the model's XmlAnswerError for an answer that is not a methodResponse with two
// members (the empty answer of a failed call among them).
LogInReply ReadLogInAnswer(std::string_view answerText);

struct ListedSubtitle {
    std::optional<std::string> subFileName;    // the first "SubFileName", wherever it stands
    std::vector<std::string> zipDownloadLinks; // every "ZipDownloadLink", in member order
};

struct SearchReply {
    std::string status; // the string of member 0; "200 OK" on success
    // The number of results the answer lists (member 1's array); 0 unless the status is
    // "200 OK", and 0 when member 1 holds no array.
    int listedCount = 0;
    // The listed results in order, no more than the reader was asked for.
    std::vector<ListedSubtitle> results;
    // Set when a result could not be read: `results` then ends just before it, and the
    // error is the model's, to be raised when the caller gets that far.
    std::exception_ptr unreadableResult;
};

// Reads the status and, only when it is "200 OK", the result list and the first
// `maxResults` results. Raises the model's XmlAnswerError when the status or the list
// cannot be read.
SearchReply ReadSearchAnswer(std::string_view answerText, int maxResults);

// Why an answer that arrived could not be read, in plain words: the model's reason for an
// answer that is not XML or not a methodResponse, and for any other shape that it lacks
// what the reader looks for.
std::string BrokenAnswerCause(const XmlAnswerError& error);

} // namespace lorvent::xmlrpc
