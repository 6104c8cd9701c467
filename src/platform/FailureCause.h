#pragma once

#include "HttpError.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvent {

// The cause of a failed request in words a user can act on, for a message box or a
// tooltip, such as "The server did not answer within 30 seconds.", "Could not resolve host:
// api.opensubtitles.org", "The connection was refused by api.opensubtitles.org." or "The
// server answered HTTP/1.1 503 Service Unavailable.".
std::string PlainCause(const HttpError& error);

// A service could not do what was asked. The message has two lines: what could not be
// done ("Cannot login to OpenSubtitles!") and why, in plain words.
class ServiceFailure : public std::runtime_error {
public:
    ServiceFailure(const std::string& headline, const std::string& cause)
        : std::runtime_error(headline + "\n" + cause), m_cause(cause) {}
    const std::string& Cause() const { return m_cause; }

private:
    std::string m_cause;
};

// The cause of any error in plain words: a ServiceFailure's cause, PlainCause for an
// HttpError, otherwise the error's message.
std::string FailureCauseOf(const std::exception& error);

// At most `maxBytes` of `bytes` (cut at a whole character, "..." appended when cut), with
// every control byte and every byte that is not part of a valid UTF-8 character written
// as \xNN: a piece of what a server sent, safe to quote in a message.
std::string ShowableExcerpt(std::string_view bytes, std::size_t maxBytes);

} // namespace lorvent
