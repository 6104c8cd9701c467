#include "FailureCause.h"

#include "Utf8Characters.h"
#include "WebPages.h"

namespace lorvent {
namespace {

std::string Duration(std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    if (ms % 1000 != 0)
        return std::to_string(ms) + " milliseconds";
    return ms == 1000 ? "1 second" : std::to_string(ms / 1000) + " seconds";
}

std::string TransportCause(const HttpTransportError& error) {
    const std::string within = " within " + Duration(error.TimeLimit()) + ".";
    switch (error.Kind()) {
    case HttpFailure::UnknownHost:
        return "Could not resolve host: " + error.Host() + ".";
    case HttpFailure::Refused:
        return "The connection was refused by " + error.Host() + ".";
    case HttpFailure::ConnectTimedOut:
        return "Could not connect to " + error.Host() + within;
    case HttpFailure::NoAnswer:
        return "The server did not answer" + within;
    case HttpFailure::Stalled:
        return "The server stopped sending its answer for " + Duration(error.TimeLimit()) + ".";
    case HttpFailure::TransferTimedOut:
        return "The server did not finish its answer" + within;
    case HttpFailure::TooLarge:
    case HttpFailure::Unloadable:
        return std::string(error.what()) + ".";
    case HttpFailure::Other:
        break;
    }
    return "The connection to " + error.Host() + " failed: " + error.what() + ".";
}

// What a refusal means where its status says more than "no": the refusals of a service
// that wants an API key, an account and a pace of requests.
std::string StatusMeaning(long status, RequestCredentials credentials) {
    const bool keyed = credentials == RequestCredentials::ApiKey;
    if (status == 401 && keyed)
        return "The service refused the API key, the username or the password";
    if (status == 403 && keyed)
        return "The service refused the API key";
    if (status == 429)
        return "The service still refused too many requests in a row after waiting";
    return {};
}

std::string ExcerptOf(std::string_view text) {
    return ShowableExcerpt(text, 200);
}

std::string RefusalCause(const HttpProtocolError& error) {
    const std::string statusLine = error.what();
    const bool webPage = IsWebPage(error.ServerMessage());
    std::string answered = statusLine.empty() ? std::string() : ExcerptOf(statusLine);
    if (!error.ServerMessage().empty() && !webPage)
        answered += (answered.empty() ? "" : ": ") + ExcerptOf(error.ServerMessage());
    const std::string meaning = error.Meaning().empty()
                                    ? StatusMeaning(error.Status(), error.Credentials())
                                    : error.Meaning();
    if (answered.empty())
        answered =
            (meaning.empty() ? "with the status " : "status ") + std::to_string(error.Status());
    if (webPage)
        answered += ", a web page in place of the service's answer";
    if (meaning.empty())
        return "The server answered " + answered + ".";
    return meaning + " (" + answered + ").";
}

// The length of the valid, printable UTF-8 character at the start of `bytes`; 0 when the
// first byte is not one.
std::size_t PrintableCharacterLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return lead >= 0x20 && lead < 0x7F ? 1 : 0;
    // C1 control characters (U+0080 to U+009F) are not printable.
    if (lead == 0xC2 && bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) < 0xA0)
        return 0;
    return Utf8CharacterLength(bytes);
}

} // namespace

std::string PlainCause(const HttpError& error) {
    if (const auto* protocol = dynamic_cast<const HttpProtocolError*>(&error))
        return RefusalCause(*protocol);
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error))
        return TransportCause(*transport);
    return error.what();
}

std::string ShowableExcerpt(std::string_view bytes, std::size_t maxBytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = PrintableCharacterLength(bytes.substr(at));
        if (at + std::max<std::size_t>(length, 1) > maxBytes)
            return shown + "...";
        if (length > 0) {
            shown.append(bytes.substr(at, length));
            at += length;
        } else {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            shown += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
            ++at;
        }
    }
    return shown;
}

} // namespace lorvent
