#include "HttpClient.h"

#include "HttpError.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <string_view>

namespace lorvent {
namespace {

void EnsureCurlInitialised() {
    static const bool initialised = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw HttpTransportError("The HTTP library could not be initialised");
        return true;
    }();
    (void)initialised;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

struct Transfer {
    std::string body;
    std::string statusLine;
    std::uint64_t maxBodyBytes = 0;
    bool overLimit = false;
    // Filled with the headers of the last response when set.
    std::vector<HttpHeader>* headers = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->overLimit = true;
        return 0; // makes libcurl abort the transfer with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Keeps the status line (and, when asked, the headers) of the last response seen, after
// any interim 1xx answer.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const std::string_view line = Trimmed(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        transfer->statusLine.assign(line);
        if (transfer->headers)
            transfer->headers->clear();
    } else if (const size_t colon = line.find(':');
               transfer->headers && colon != std::string_view::npos) {
        transfer->headers->push_back(
            {std::string(line.substr(0, colon)), std::string(Trimmed(line.substr(colon + 1)))});
    }
    return bytes;
}

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw HttpTransportError(curl_easy_strerror(code));
}

EasyHandle NewHandle(const std::string& url, const HttpLimits& limits, Transfer& transfer) {
    EnsureCurlInitialised();
    EasyHandle handle(curl_easy_init());
    if (!handle)
        throw HttpTransportError("The HTTP library could not create a request");
    CURL* h = handle.get();
    transfer.maxBodyBytes = limits.maxBodyBytes;
    Check(curl_easy_setopt(h, CURLOPT_URL, url.c_str()));
    Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    // Links come from the services' answers: they may fetch over the web, never read a
    // local file or speak another protocol.
    Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds));
    // A stall is a second-long stretch without a single byte moving.
    Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
    Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stallTimeoutSeconds));
    Check(curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.transferTimeoutSeconds));
    Check(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(limits.maxBodyBytes)));
    Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody));
    Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer));
    Check(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &ReadHeader));
    Check(curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer));
    return handle;
}

// Runs the transfer; returns the status of a complete answer.
long PerformTransfer(CURL* handle, Transfer& transfer, const HttpLimits& limits) {
    char reason[CURL_ERROR_SIZE] = {};
    Check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason));
    const CURLcode code = curl_easy_perform(handle);
    if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        throw HttpTransportError("The answer is larger than the limit of " +
                                 std::to_string(limits.maxBodyBytes) + " bytes");
    if (code != CURLE_OK)
        throw HttpTransportError(reason[0] != '\0' ? reason : curl_easy_strerror(code));
    long status = 0;
    Check(curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status));
    return status;
}

std::string Perform(CURL* handle, Transfer& transfer, const HttpLimits& limits) {
    const long status = PerformTransfer(handle, transfer, limits);
    if (status < 200 || status > 299)
        throw HttpProtocolError(transfer.statusLine, status);
    return std::move(transfer.body);
}

// Sets the headers of a request: the User-Agent through libcurl's own option, the others
// as given. The returned list must outlive the transfer.
HeaderList SetHeaders(CURL* handle, const std::vector<HttpHeader>& headers) {
    HeaderList list;
    auto append = [&list](const std::string& line) {
        curl_slist* grown = curl_slist_append(list.get(), line.c_str());
        if (!grown)
            throw HttpTransportError("Out of memory while building the request headers");
        (void)list.release();
        list.reset(grown);
    };
    for (const HttpHeader& header : headers) {
        if (header.name == "User-Agent")
            Check(curl_easy_setopt(handle, CURLOPT_USERAGENT, header.value.c_str()));
        else
            append(header.name + ": " + header.value);
    }
    // Sending the body at once saves the round trip of "Expect: 100-continue".
    append("Expect:");
    Check(curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get()));
    return list;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string HttpClient::GetText(const std::string& url, const std::string& userAgent) const {
    Transfer transfer;
    EasyHandle handle = NewHandle(url, m_limits, transfer);
    Check(curl_easy_setopt(handle.get(), CURLOPT_USERAGENT, userAgent.c_str()));
    return Perform(handle.get(), transfer, m_limits);
}

std::string HttpClient::Download(const std::string& url) const {
    Transfer transfer;
    EasyHandle handle = NewHandle(url, m_limits, transfer);
    return Perform(handle.get(), transfer, m_limits);
}

std::string HttpClient::PostText(const std::string& url, const std::string& body,
                                 const std::vector<HttpHeader>& headers) const {
    Transfer transfer;
    EasyHandle handle = NewHandle(url, m_limits, transfer);
    CURL* h = handle.get();
    const HeaderList list = SetHeaders(h, headers);
    Check(curl_easy_setopt(h, CURLOPT_POST, 1L));
    Check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())));
    Check(curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data()));
    return Perform(h, transfer, m_limits);
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (SameLetters(header.name, name))
            return header.value;
    }
    return {};
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    HttpResponse response;
    Transfer transfer;
    transfer.headers = &response.headers;
    EasyHandle handle = NewHandle(request.url, m_limits, transfer);
    CURL* h = handle.get();
    const HeaderList list = SetHeaders(h, request.headers);
    if (!request.body.empty()) {
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size())));
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data()));
    }
    // libcurl sends a GET, or a POST when there is a body, unless told otherwise.
    if (request.method != (request.body.empty() ? "GET" : "POST"))
        Check(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str()));
    response.status = PerformTransfer(h, transfer, m_limits);
    response.statusLine = std::move(transfer.statusLine);
    response.body = std::move(transfer.body);
    return response;
}

} // namespace lorvent
