#pragma once

#include "platform/HttpMessages.h"

#include <cstdint>
#include <curl/curl.h>
#include <memory>
#include <string>

namespace lorvent::http {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// What the callbacks of one request fill, and libcurl's error text. libcurl holds pointers to it
// from the moment the handle is set up until curl_easy_cleanup: it must outlive the handle.
struct Transfer {
    std::string body;
    // The status line and headers of the last response seen, after any interim 1xx answer.
    std::string head;
    std::uint64_t maxBodyBytes = 0;
    std::uint64_t bytesReceived = 0; // headers and body
    bool overLimit = false;
    // libcurl's own words for a failure, where it has more to say than its code.
    char reason[CURL_ERROR_SIZE] = {};
};

// The host part of `url`, for messages; the URL itself when it has none.
std::string HostOf(const std::string& url);

// One request set up on an easy handle, filling `transfer`, which (like `request`) must
// outlive it. A failure to set it up is kept for Problem().
class CurlRequest {
public:
    CurlRequest(const HttpRequest& request, const HttpLimits& limits, Transfer& transfer);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* Handle() const { return m_handle.get(); }
    // Why the request could not be set up, such as a setting libcurl refused; empty when it
    // was, and only then may it be performed.
    const std::string& Problem() const { return m_problem; }

private:
    void Set(CURLcode code);
    void SetHeaders(const HttpRequest& request);

    EasyHandle m_handle;
    HeaderList m_headers;
    std::string m_problem;
};

} // namespace lorvent::http
