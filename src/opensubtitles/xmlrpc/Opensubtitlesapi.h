#pragma once

#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvent::xmlrpc {

// What one XML-RPC call brought back. A call that failed in any way, and a reply with an
// empty body, give the empty answer, together with why in plain words.
struct XmlRpcAnswer {
    std::string text;
    std::optional<std::string> failure;
    // The call never reached the service (NeverReachedTheServer).
    bool unreachable = false;
};

// The OpenSubtitles XML-RPC methods Lorvent uses, each one POST of a fixed methodCall
// document. Answers come back unread.
class OpenSubtitlesApi {
public:
    explicit OpenSubtitlesApi(HttpClient http = HttpClient(),
                              std::string endpoint = std::string(fixed::OpenSubtitlesEndpoint));

    // Posts a complete methodCall document and returns the reply body; the empty text
    // and the failure's cause when the call fails in any way, a status outside 2xx
    // included.
    XmlRpcAnswer PostXmlRpc(const std::string& document) const;

    // The texts are sent as given, with &, < and > written as entities.
    XmlRpcAnswer LogIn(std::string_view userName, std::string_view password,
                       std::string_view language, std::string_view userAgent) const;
    XmlRpcAnswer LogOut(std::string_view token) const;
    XmlRpcAnswer SearchSubtitles(std::string_view token, std::string_view language,
                                 std::string_view hashText, std::uint64_t byteSize) const;

    // The client the archives behind search results are downloaded with.
    const HttpClient& Http() const { return m_http; }

private:
    HttpClient m_http;
    std::string m_endpoint;
};

} // namespace lorvent::xmlrpc
