/*
 * Turns the exception of a failed request into a sentence for the user. PlainCause chooses by the
 * exception's dynamic type: HttpProtocolError, raised when the server did answer, goes to
 * RefusalCause, and HttpTransportError goes to TransportCause, which picks a sentence by the kind
 * of failure. RefusalCause joins what the status means with what the server said, and passes the
 * server's words through ShowableExcerpt first, since they may hold arbitrary bytes.
 */
#include "FailureCause.h"

#include "Utf8Characters.h"
#include "WebPages.h"

namespace lorvent {
namespace {

Phrase Duration(std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    // A limit that is not a whole number of seconds stays in milliseconds instead of being
    // rounded: 30000 is told as 30 seconds, 1500 as 1500 milliseconds.
    if (ms % 1000 != 0)
        return LORVENT_COUNTED_PHRASE("FailureCause", "%n milliseconds")
            .Counting(static_cast<int>(ms), "%n millisecond");
    return LORVENT_COUNTED_PHRASE("FailureCause", "%n seconds")
        .Counting(static_cast<int>(ms / 1000), "%n second");
}

Phrase TransportCause(const HttpTransportError& error) {
    const Phrase limit = Duration(error.TimeLimit());
    switch (error.Kind()) {
    case HttpFailure::UnknownHost:
        return LORVENT_PHRASE("FailureCause", "Could not resolve host: %1.").With(error.Host());
    case HttpFailure::Refused:
        return LORVENT_PHRASE("FailureCause", "The connection was refused by %1.")
            .With(error.Host());
    case HttpFailure::ConnectTimedOut:
        return LORVENT_PHRASE("FailureCause", "Could not connect to %1 within %2.")
            .With(error.Host(), limit);
    case HttpFailure::NoAnswer:
        return LORVENT_PHRASE("FailureCause", "The server did not answer within %1.").With(limit);
    case HttpFailure::Stalled:
        return LORVENT_PHRASE("FailureCause", "The server stopped sending its answer for %1.")
            .With(limit);
    case HttpFailure::TransferTimedOut:
        return LORVENT_PHRASE("FailureCause", "The server did not finish its answer within %1.")
            .With(limit);
    // The reason is worded as a sentence already and lacks just its full stop, so neither host nor
    // limit is added.
    case HttpFailure::TooLarge:
    case HttpFailure::Unloadable:
        return Phrase::Joined({error.Reason(), "."}, {});
    // Leaves the switch for the general sentence below it.
    case HttpFailure::Other:
        break;
    }
    //: %2 is the network library's own description of the failure, in English.
    return LORVENT_PHRASE("FailureCause", "The connection to %1 failed: %2.")
        .With(error.Host(), std::string(error.what()));
}

// What a refusal means where its status says more than "no": the refusals of a service
// that wants an API key, an account and a pace of requests.
Phrase StatusMeaning(long status, RequestCredentials credentials) {
    // A 401 or 403 is explained just for requests sent with an API key; without one the result is
    // empty, and RefusalCause then tells what the server answered and nothing more. A 429 is
    // explained either way.
    const bool keyed = credentials == RequestCredentials::ApiKey;
    if (status == 401 && keyed)
        return LORVENT_PHRASE("FailureCause",
                              "The service refused the API key, the username or the password");
    if (status == 403 && keyed)
        return LORVENT_PHRASE("FailureCause", "The service refused the API key");
    if (status == 429)
        return LORVENT_PHRASE("FailureCause",
                              "The service still refused too many requests in a row after waiting");
    return {};
}

std::string ExcerptOf(std::string_view text) {
    return ShowableExcerpt(text, 200);
}

Phrase RefusalCause(const HttpProtocolError& error) {
    const std::string statusLine = error.what();
    // A web page's text is not quoted; the flag adds a remark about it further down.
    const bool webPage = IsWebPage(error.ServerMessage());
    std::string said = statusLine.empty() ? std::string() : ExcerptOf(statusLine);
    if (!error.ServerMessage().empty() && !webPage)
        said += (said.empty() ? "" : ": ") + ExcerptOf(error.ServerMessage());
    // A meaning the error brings with it goes before the one derived from its status.
    const Phrase meaning = error.Meaning().IsEmpty()
                               ? StatusMeaning(error.Status(), error.Credentials())
                               : error.Meaning();
    const std::string status = std::to_string(error.Status());
    // With neither a status line nor a message to quote, the number stands in. A bare 500 gives
    // "The server answered with the status 500."; a bare 429 has a meaning, so "status 429" goes
    // in the brackets after it.
    Phrase answered = said;
    //: Follows "The server answered" or a refusal's meaning and "(".
    if (said.empty() && meaning.IsEmpty())
        answered = LORVENT_PHRASE("FailureCause", "with the status %1").With(status);
    else if (said.empty())
        answered = LORVENT_PHRASE("FailureCause", "status %1").With(status);
    if (webPage)
        answered = LORVENT_PHRASE("FailureCause", "%1, a web page in place of the service's answer")
                       .With(answered);
    if (meaning.IsEmpty())
        return LORVENT_PHRASE("FailureCause", "The server answered %1.").With(answered);
    //: A refusal's meaning, then what the server answered.
    return LORVENT_PHRASE("FailureCause", "%1 (%2).").With(meaning, answered);
}

// The length of the valid, printable UTF-8 character at the start of `bytes`; 0 when the
// first byte is not one.
std::size_t PrintableCharacterLength(std::string_view bytes) {
    // Needs at least one byte; ShowableExcerpt calls it only while some are left.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return lead >= 0x20 && lead < 0x7F ? 1 : 0;
    // C1 control characters (U+0080 to U+009F) are not printable.
    if (lead == 0xC2 && bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) < 0xA0)
        return 0;
    return Utf8CharacterLength(bytes);
}

} // namespace

Phrase PlainCause(const HttpError& error) {
    if (const auto* protocol = dynamic_cast<const HttpProtocolError*>(&error))
        return RefusalCause(*protocol);
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error))
        return TransportCause(*transport);
    // An HttpError of neither type is told in its own words, unchanged.
    return std::string(error.what());
}

std::string ShowableExcerpt(std::string_view bytes, std::size_t maxBytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = PrintableCharacterLength(bytes.substr(at));
        // The limit counts bytes read, not characters written, so escapes can make the result
        // longer than maxBytes. A character that would cross the limit is left out whole: with a
        // limit of 4, "abc" followed by a two-byte character gives "abc...", as 3 + 2 > 4. An
        // unprintable byte has length 0 but still counts as 1.
        if (at + std::max<std::size_t>(length, 1) > maxBytes)
            return shown + "...";
        if (length > 0) {
            shown.append(bytes.substr(at, length));
            at += length;
        } else {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            // The high four bits come first: a line feed, 0x0A, becomes \x0A.
            shown += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
            ++at;
        }
    }
    return shown;
}

} // namespace lorvent
