#include "HttpClient.h"

#include "AsciiText.h"
#include "HttpError.h"
#include "TransferWatch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// What the callbacks of one request fill, and libcurl's error text. libcurl holds pointers to it
// from the moment the handle is set up until curl_easy_cleanup: it must outlive the handle.
// The host part of `url`, for messages; the URL itself when it has none.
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

struct Transfer {
    // The request's URL, which outlives the transfer.
    const std::string* url = nullptr;
    std::string body;
    std::string statusLine;
    std::uint64_t maxBodyBytes = 0;
    std::uint64_t bytesReceived = 0; // headers and body
    bool overLimit = false;
    // Filled with the headers of the last response when set.
    std::vector<HttpHeader>* headers = nullptr;
    // libcurl's own words for a failure, where it has more to say than its code.
    char reason[CURL_ERROR_SIZE] = {};

    // Read from the URL only for a failure's message: most requests never need it.
    std::string Host() const { return HostOf(*url); }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->bytesReceived += bytes;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->overLimit = true;
        return 0; // makes libcurl abort the transfer with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Keeps the status line (and, when asked, the headers) of the last response seen, after
// any interim 1xx answer.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->bytesReceived += bytes;
    const std::string_view line = TrimmedAsciiSpace(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        transfer->statusLine.assign(line);
        if (transfer->headers)
            transfer->headers->clear();
    } else if (const size_t colon = line.find(':');
               transfer->headers && colon != std::string_view::npos) {
        transfer->headers->push_back({std::string(line.substr(0, colon)),
                                      std::string(TrimmedAsciiSpace(line.substr(colon + 1)))});
    }
    return bytes;
}

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw HttpTransportError(curl_easy_strerror(code));
}

void Check(CURLMcode code) {
    if (code != CURLM_OK)
        throw HttpTransportError(curl_multi_strerror(code));
}

EasyHandle NewHandle(const std::string& url, const HttpLimits& limits, Transfer& transfer) {
    EnsureCurlInitialised();
    EasyHandle handle(curl_easy_init());
    if (!handle)
        throw HttpTransportError("The HTTP library could not create a request");
    CURL* h = handle.get();
    transfer.url = &url;
    transfer.maxBodyBytes = limits.maxBodyBytes;
    Check(curl_easy_setopt(h, CURLOPT_URL, url.c_str()));
    Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    // Every request has a connection of its own, closed when it ends, as when each had a
    // multi handle of its own: a connection kept by the thread's handle would meet a later
    // request to the same service in whatever state the service left it.
    Check(curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L));
    // Links come from the services' answers: they may fetch over the web, never read a
    // local file or speak another protocol.
    Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                           static_cast<long>(limits.connectTimeout.count())));
    Check(
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.transferTimeout.count())));
    Check(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(limits.maxBodyBytes)));
    Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody));
    Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer));
    Check(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &ReadHeader));
    Check(curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer));
    Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, transfer.reason));
    return handle;
}

// The multi handle that drives the requests of the calling thread, one at a time. Kept for
// the thread's life: making one for every request cost a sixth of the request's own work.
CURLM* ThreadMultiHandle() {
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    thread_local const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi)
        throw HttpTransportError("The HTTP library could not create a request");
    return multi.get();
}

// One easy handle driven through the thread's multi handle, so that this loop can watch for
// stalls with millisecond precision (libcurl's own low-speed check counts seconds).
class Driver {
public:
    explicit Driver(CURL* easy) : m_easy(easy), m_multi(ThreadMultiHandle()) {
        const CURLMcode added = curl_multi_add_handle(m_multi, m_easy);
        if (added != CURLM_OK)
            throw HttpTransportError(curl_multi_strerror(added));
    }
    ~Driver() { curl_multi_remove_handle(m_multi, m_easy); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the transfer to its end; raises HttpTransportError when it stalls, and
    // TransferStopped when the thread's watch stops it.
    CURLcode Run(const Transfer& transfer, std::chrono::milliseconds stallTimeout) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point began = Clock::now();
        Clock::time_point lastMove = began;
        std::uint64_t moved = 0;
        bool connected = false;
        int running = 1;
        for (;;) {
            Check(curl_multi_perform(m_multi, &running));
            if (running == 0)
                break;
            const Clock::time_point now = Clock::now();
            // The stall clock runs once the connection stands; before, the connect time-out
            // applies.
            if (!connected && Connected()) {
                connected = true;
                lastMove = now;
            }
            const std::uint64_t nowMoved = transfer.bytesReceived + Uploaded();
            if (nowMoved != moved) {
                moved = nowMoved;
                lastMove = now;
            }
            const auto quiet =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - lastMove);
            if (connected && quiet >= stallTimeout)
                throw HttpTransportError(
                    "No byte moved for " + std::to_string(stallTimeout.count()) + " ms",
                    transfer.bytesReceived == 0 ? HttpFailure::NoAnswer : HttpFailure::Stalled,
                    transfer.Host(), stallTimeout);
            // Wake up in time for the stall check and the watch; libcurl's own time-outs
            // shorten the wait when they come first.
            const long longest =
                static_cast<long>(TransferWatch::Slice(std::chrono::milliseconds(1000)).count());
            const long wait =
                connected ? static_cast<long>((stallTimeout - quiet).count()) : longest;
            Check(curl_multi_poll(m_multi, nullptr, 0,
                                  static_cast<int>(std::clamp(wait, 1L, longest)), nullptr));
            // Leaving here removes the transfer and closes its connection.
            TransferWatch::Check(began);
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
                return message->data.result;
        }
        return CURLE_RECV_ERROR;
    }

    bool Connected() const {
        curl_off_t connectTime = 0;
        return curl_easy_getinfo(m_easy, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
               connectTime > 0;
    }

private:
    std::uint64_t Uploaded() const {
        curl_off_t uploaded = 0;
        (void)curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        return static_cast<std::uint64_t>(uploaded);
    }

    CURL* m_easy;
    CURLM* m_multi;
};

HttpTransportError TransportError(CURLcode code, CURL* handle, const Transfer& transfer,
                                  const HttpLimits& limits, bool connected) {
    const std::string message =
        transfer.reason[0] != '\0' ? transfer.reason : curl_easy_strerror(code);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return HttpTransportError(message, HttpFailure::UnknownHost, transfer.Host());
    case CURLE_COULDNT_CONNECT: {
        long osError = 0;
        (void)curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &osError);
        return HttpTransportError(
            message, osError == ECONNREFUSED ? HttpFailure::Refused : HttpFailure::Other,
            transfer.Host());
    }
    case CURLE_OPERATION_TIMEDOUT:
        if (!connected)
            return HttpTransportError(message, HttpFailure::ConnectTimedOut, transfer.Host(),
                                      std::min(limits.connectTimeout, limits.transferTimeout));
        return HttpTransportError(message, HttpFailure::TransferTimedOut, transfer.Host(),
                                  limits.transferTimeout);
    default:
        return HttpTransportError(message, HttpFailure::Other, transfer.Host());
    }
}

// Runs the transfer; returns the status of a complete answer.
long PerformTransfer(CURL* handle, Transfer& transfer, const HttpLimits& limits) {
    Driver driver(handle);
    const CURLcode code = driver.Run(transfer, limits.stallTimeout);
    if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        throw HttpTransportError("The answer is larger than the limit of " +
                                     std::to_string(limits.maxBodyBytes) + " bytes",
                                 HttpFailure::TooLarge, transfer.Host());
    if (code != CURLE_OK)
        throw TransportError(code, handle, transfer, limits, driver.Connected());
    long status = 0;
    Check(curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status));
    return status;
}

// The body of an answer whose status is 2xx.
std::string SucceededBody(HttpResponse answer) {
    if (!answer.Succeeded())
        throw HttpProtocolError(answer.statusLine, answer.status);
    return std::move(answer.body);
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

} // namespace

std::string HttpClient::GetText(const std::string& url, const std::string& userAgent) const {
    return SucceededBody(Send({"GET", url, {{"User-Agent", userAgent}}, {}}));
}

std::string HttpClient::Download(const std::string& url) const {
    return SucceededBody(Send({"GET", url, {}, {}}));
}

std::string HttpClient::PostText(const std::string& url, const std::string& body,
                                 const std::vector<HttpHeader>& headers) const {
    return SucceededBody(Send({"POST", url, headers, body}));
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualIgnoringAsciiCase(header.name, name))
            return header.value;
    }
    return {};
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    HttpResponse response;
    // Declared before the handle, so that it outlives the handle's cleanup.
    Transfer transfer;
    transfer.headers = &response.headers;
    EasyHandle handle = NewHandle(request.url, m_limits, transfer);
    CURL* h = handle.get();
    const HeaderList list = SetHeaders(h, request.headers);
    if (!request.body.empty() || request.method == "POST") {
        Check(curl_easy_setopt(h, CURLOPT_POST, 1L));
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size())));
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data()));
    }
    // libcurl sends a GET, or a POST when there is a body, unless told otherwise.
    if (request.method != "GET" && request.method != "POST")
        Check(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str()));
    response.status = PerformTransfer(h, transfer, m_limits);
    response.statusLine = std::move(transfer.statusLine);
    response.body = std::move(transfer.body);
    return response;
}

} // namespace lorvent
