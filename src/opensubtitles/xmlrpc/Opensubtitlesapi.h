#pragma once

#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lorvent::xmlrpc {

// The OpenSubtitles XML-RPC methods Lorvent uses, each one POST of a fixed methodCall
// document. Answers come back unread; a call that fails raises HttpError (EmptyAnswerError
// for a reply with an empty body, which holds none of what callers look for).
class OpenSubtitlesApi {
public:
    explicit OpenSubtitlesApi(HttpClient http = HttpClient(),
                              std::string endpoint = std::string(fixed::OpenSubtitlesEndpoint));

    // Posts a complete methodCall document and returns the reply body.
    std::string PostXmlRpc(const std::string& document) const;

    // The texts are sent as given, with &, < and > written as entities.
    std::string LogIn(std::string_view userName, std::string_view password,
                      std::string_view language, std::string_view userAgent) const;
    std::string LogOut(std::string_view token) const;
    std::string SearchSubtitles(std::string_view token, std::string_view language,
                                std::string_view hashText, std::uint64_t byteSize) const;

    // The client the archives behind search results are downloaded with.
    const HttpClient& Http() const { return m_http; }

private:
    HttpClient m_http;
    std::string m_endpoint;
};

} // namespace lorvent::xmlrpc
