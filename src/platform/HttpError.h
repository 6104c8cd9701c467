#pragma once

#include "Phrase.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace lorvent {

// Any failure of an HTTP request.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a refused request carried that the service may have refused it for.
enum class RequestCredentials { None, ApiKey };

// The server answered with a status outside 2xx. The message is the response's status
// line exactly as received, such as "HTTP/1.1 404 Not Found".
class HttpProtocolError : public HttpError {
public:
    // `serverMessage` is what the answer itself says, unchecked; `meaning` what the refusal
    // means, where the caller knows more than the status tells (such as a used-up download
    // limit).
    HttpProtocolError(const std::string& statusLine, long status, std::string serverMessage = {},
                      Phrase meaning = {},
                      RequestCredentials credentials = RequestCredentials::None)
        : HttpError(statusLine), m_status(status), m_serverMessage(std::move(serverMessage)),
          m_meaning(std::move(meaning)), m_credentials(credentials) {}
    long Status() const { return m_status; }
    const std::string& ServerMessage() const { return m_serverMessage; }
    const Phrase& Meaning() const { return m_meaning; }
    RequestCredentials Credentials() const { return m_credentials; }

private:
    long m_status;
    std::string m_serverMessage;
    Phrase m_meaning;
    RequestCredentials m_credentials;
};

// Why no complete answer arrived.
enum class HttpFailure {
    UnknownHost,      // the host name could not be resolved
    Refused,          // nothing accepts connections at the host's port
    ConnectTimedOut,  // no connection within the connect time-out
    NoAnswer,         // connected, but not a byte of an answer within the stall time-out
    Stalled,          // the answer stopped for the stall time-out before it was complete
    TransferTimedOut, // the request as a whole took longer than the transfer time-out
    TooLarge,         // the body passed the size limit
    Unloadable,       // the HTTP module, or libcurl, could not be loaded
    Other,            // a broken connection or answer, a local problem
};

// No complete answer arrived. The message is libcurl's reason, for TooLarge the limit, and for
// Unloadable the module and why it could not be loaded.
class HttpTransportError : public HttpError {
public:
    explicit HttpTransportError(const Phrase& reason, HttpFailure kind = HttpFailure::Other,
                                std::string host = {}, std::chrono::milliseconds timeLimit = {})
        : HttpError(reason.English()), m_reason(reason), m_kind(kind), m_host(std::move(host)),
          m_timeLimit(timeLimit) {}

    // The message, for a person to read.
    const Phrase& Reason() const { return m_reason; }
    HttpFailure Kind() const { return m_kind; }
    // The host of the request's URL.
    const std::string& Host() const { return m_host; }
    // The time-out that ended the request, for the kinds that are time-outs.
    std::chrono::milliseconds TimeLimit() const { return m_timeLimit; }

private:
    Phrase m_reason;
    HttpFailure m_kind;
    std::string m_host;
    std::chrono::milliseconds m_timeLimit;
};

// An answer of success without a body, where the body is what was asked for. The message is
// the cause in plain words.
class EmptyAnswerError : public HttpError {
public:
    EmptyAnswerError() : HttpError("The server's answer was empty.") {}
};

// Whether the request never reached a server: its host is unknown, refuses connections or
// accepted none within the connect time-out. Asking that host again soon would fail again.
inline bool NeverReachedTheServer(const HttpError& error) {
    const auto* transport = dynamic_cast<const HttpTransportError*>(&error);
    return transport && (transport->Kind() == HttpFailure::UnknownHost ||
                         transport->Kind() == HttpFailure::Refused ||
                         transport->Kind() == HttpFailure::ConnectTimedOut);
}

} // namespace lorvent
