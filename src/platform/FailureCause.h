#pragma once

#include "HttpError.h"
#include "Phrase.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lorvent {

// The cause of a failed request in words a user can act on, for a message box or a
// tooltip, such as "The server did not answer within 30 seconds.", "Could not resolve host:
// api.opensubtitles.org.", "The connection was refused by api.opensubtitles.org.", "The
// server answered HTTP/1.1 503 Service Unavailable." or "The service refused the API key
// (HTTP/1.1 403 Forbidden: You cannot consume this service)."; what the server said is cut
// and escaped, and a web page it sent in place of the service's answer (a proxy's challenge)
// is only named.
Phrase PlainCause(const HttpError& error);

// At most `maxBytes` of `bytes` (cut at a whole character, "..." appended when cut), with
// every control byte and every byte that is not part of a valid UTF-8 character written
// as \xNN: a piece of what a server sent, safe to quote in a message.
std::string ShowableExcerpt(std::string_view bytes, std::size_t maxBytes);

} // namespace lorvent
