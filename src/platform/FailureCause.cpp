#include "FailureCause.h"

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
    std::string answered = statusLine.empty() ? std::string() : ExcerptOf(statusLine);
    if (!error.ServerMessage().empty())
        answered += (answered.empty() ? "" : ": ") + ExcerptOf(error.ServerMessage());
    const std::string meaning = error.Meaning().empty()
                                    ? StatusMeaning(error.Status(), error.Credentials())
                                    : error.Meaning();
    if (answered.empty())
        answered =
            (meaning.empty() ? "with the status " : "status ") + std::to_string(error.Status());
    if (meaning.empty())
        return "The server answered " + answered + ".";
    return meaning + " (" + answered + ").";
}

// The length of the valid, printable UTF-8 character at the start of `bytes`; 0 when the
// first byte is not one.
std::size_t PrintableCharacterLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2)
            low = 0xA0; // C1 control characters are not printable
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    }
    if (length == 0 || bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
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
