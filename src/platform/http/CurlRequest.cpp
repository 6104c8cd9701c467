#include "CurlRequest.h"

#include <string_view>

namespace lorvent::http {
namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->bytesReceived += bytes;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->overLimit = true;
        return 0; // makes libcurl abort the transfer with CURLE_WRITE_ERROR
    }
    try {
        transfer->body.append(data, bytes);
    } catch (...) {
        return 0; // no exception may pass through libcurl
    }
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->bytesReceived += bytes;
    const std::string_view line(data, bytes);
    try {
        if (line.starts_with("HTTP/"))
            transfer->head.clear();
        transfer->head.append(line);
    } catch (...) {
        return 0;
    }
    return bytes;
}

} // namespace

std::string HostOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return url;
    std::string copy(host);
    curl_free(host);
    return copy;
}

CurlRequest::CurlRequest(const HttpRequest& request, const HttpLimits& limits, Transfer& transfer)
    : m_handle(curl_easy_init()) {
    CURL* h = m_handle.get();
    if (!h) {
        m_problem = "The HTTP library could not create a request";
        return;
    }
    transfer.maxBodyBytes = limits.maxBodyBytes;
    Set(curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()));
    Set(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    // Every request has a connection of its own, closed when it ends: a connection kept by a
    // thread's multi handle would meet a later request to the same service in whatever state
    // the service left it.
    Set(curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L));
    // Links come from the services' answers: they may fetch over the web, never read a
    // local file or speak another protocol.
    Set(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    Set(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(limits.connectTimeout.count())));
    Set(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.transferTimeout.count())));
    Set(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits.maxBodyBytes)));
    Set(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody));
    Set(curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer));
    Set(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &ReadHeader));
    Set(curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer));
    Set(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, transfer.reason));
    SetHeaders(request);
    if (!request.body.empty() || request.method == "POST") {
        Set(curl_easy_setopt(h, CURLOPT_POST, 1L));
        Set(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size())));
        Set(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data()));
    }
    // libcurl sends a GET, or a POST when there is a body, unless told otherwise.
    if (request.method != "GET" && request.method != "POST")
        Set(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str()));
}

void CurlRequest::Set(CURLcode code) {
    if (code != CURLE_OK && m_problem.empty())
        m_problem = curl_easy_strerror(code);
}

// The User-Agent through libcurl's own option, the other headers as given.
void CurlRequest::SetHeaders(const HttpRequest& request) {
    auto append = [this](const std::string& line) {
        curl_slist* grown = curl_slist_append(m_headers.get(), line.c_str());
        if (!grown) {
            if (m_problem.empty())
                m_problem = "Out of memory while building the request headers";
            return;
        }
        (void)m_headers.release();
        m_headers.reset(grown);
    };
    for (const HttpHeader& header : request.headers) {
        if (header.name == "User-Agent")
            Set(curl_easy_setopt(m_handle.get(), CURLOPT_USERAGENT, header.value.c_str()));
        else
            append(header.name + ": " + header.value);
    }
    // Sending the body at once saves the round trip of "Expect: 100-continue".
    append("Expect:");
    Set(curl_easy_setopt(m_handle.get(), CURLOPT_HTTPHEADER, m_headers.get()));
}

} // namespace lorvent::http
