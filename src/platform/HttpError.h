#pragma once

#include <stdexcept>
#include <string>

namespace lorvent {

// Any failure of an HTTP request.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server answered with a status outside 2xx. The message is the response's status
// line exactly as received, such as "HTTP/1.1 404 Not Found".
class HttpProtocolError : public HttpError {
public:
    HttpProtocolError(const std::string& statusLine, long status)
        : HttpError(statusLine), m_status(status) {}
    long Status() const { return m_status; }

private:
    long m_status;
};

// No complete answer arrived: name look-up, connection, time-out, broken transfer, or a
// body over the size limit. The message is libcurl's reason.
class HttpTransportError : public HttpError {
public:
    using HttpError::HttpError;
};

} // namespace lorvent
