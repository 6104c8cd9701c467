// The HTTP module: libcurl, linked the ordinary way, behind HttpModule.
#include "CurlRequest.h"
#include "TransferLoop.h"
#include "platform/HttpModule.h"

#include <algorithm>
#include <cerrno>
#include <curl/curl.h>

namespace lorvent::http {
namespace {

// An empty `host` marks a failure that is not tied to a server, and a zero `timeLimit` one that no
// time limit caused.
HttpOutcome Failed(std::string reason, HttpFailure kind, std::string host,
                   std::chrono::milliseconds timeLimit = {}) {
    HttpOutcome outcome;
    outcome.end = HttpOutcome::End::Failed;
    outcome.failure = kind;
    outcome.reason = std::move(reason);
    outcome.host = std::move(host);
    outcome.timeLimit = timeLimit;
    return outcome;
}

// Why libcurl ended the transfer with `code`, in the kinds of HttpTransportError.
HttpOutcome TransferFailure(CURLcode code, CURL* handle, const Transfer& transfer,
                            const std::string& url, const HttpLimits& limits, bool connected) {
    // The error buffer stays empty when libcurl had nothing to add; the general text for the code
    // then stands in.
    std::string message = transfer.reason[0] != '\0' ? transfer.reason : curl_easy_strerror(code);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Failed(std::move(message), HttpFailure::UnknownHost, HostOf(url));
    case CURLE_COULDNT_CONNECT: {
        // Stays 0 if libcurl cannot supply the system error, so the failure is then reported as
        // Other rather than Refused.
        long osError = 0;
        (void)curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &osError);
        return Failed(std::move(message),
                      osError == ECONNREFUSED ? HttpFailure::Refused : HttpFailure::Other,
                      HostOf(url));
    }
    case CURLE_OPERATION_TIMEDOUT:
        // libcurl uses one code for both time-outs, so `connected` tells them apart. The transfer
        // limit also runs while connecting, so the shorter of the two is the one that expired:
        // with 15 s to connect and 300 s in all, 15 s is reported.
        if (!connected)
            return Failed(std::move(message), HttpFailure::ConnectTimedOut, HostOf(url),
                          std::min(limits.connectTimeout, limits.transferTimeout));
        return Failed(std::move(message), HttpFailure::TransferTimedOut, HostOf(url),
                      limits.transferTimeout);
    default:
        return Failed(std::move(message), HttpFailure::Other, HostOf(url));
    }
}

HttpOutcome Perform(const HttpRequest& request, const HttpLimits& limits, const HttpWait& wait) {
    // Declared before the handle, so that it outlives the handle's cleanup.
    Transfer transfer;
    const CurlRequest curl(request, limits, transfer);
    if (!curl.Problem().empty())
        return Failed(curl.Problem(), HttpFailure::Other, {});
    // Declared after `curl`, so it is destroyed first and takes the easy handle out of the multi
    // handle before that easy handle is cleaned up.
    TransferLoop loop(curl.Handle());
    const LoopEnd end = loop.Run(transfer, limits.stallTimeout, wait);
    switch (end.kind) {
    case LoopEnd::Kind::Stopped:
        return {HttpOutcome::End::Stopped};
    case LoopEnd::Kind::MultiFailed:
        return Failed(end.reason, HttpFailure::Other, {});
    case LoopEnd::Kind::Stalled:
        // bytesReceived counts headers too, so zero means that not even a status line came; bytes
        // sent do not count as an answer.
        return Failed("No byte moved for " + std::to_string(limits.stallTimeout.count()) + " ms",
                      transfer.bytesReceived == 0 ? HttpFailure::NoAnswer : HttpFailure::Stalled,
                      HostOf(request.url), limits.stallTimeout);
    case LoopEnd::Kind::Done:
        break;
    }
    // Must precede the general code check: a body that outgrows the limit in the write callback
    // ends with CURLE_WRITE_ERROR, which TransferFailure would report as Other.
    // CURLE_FILESIZE_EXCEEDED is the other way to hit the limit, when the announced length is
    // already too large.
    if (transfer.overLimit || end.code == CURLE_FILESIZE_EXCEEDED)
        return Failed({}, HttpFailure::TooLarge, HostOf(request.url));
    if (end.code != CURLE_OK)
        return TransferFailure(end.code, curl.Handle(), transfer, request.url, limits,
                               loop.Connected());
    HttpOutcome outcome;
    if (const CURLcode got =
            curl_easy_getinfo(curl.Handle(), CURLINFO_RESPONSE_CODE, &outcome.status);
        got != CURLE_OK)
        return Failed(curl_easy_strerror(got), HttpFailure::Other, {});
    // Any complete HTTP answer counts, a 404 as much as a 200; the caller judges by `status`.
    outcome.end = HttpOutcome::End::Answered;
    outcome.head = std::move(transfer.head);
    outcome.body = std::move(transfer.body);
    return outcome;
}

class CurlHttpModule : public HttpModule {
public:
    // The result is kept rather than thrown, so a failed initialisation surfaces as a failed
    // outcome from each Perform.
    CurlHttpModule() : m_initialised(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

    HttpOutcome Perform(const HttpRequest& request, const HttpLimits& limits,
                        const HttpWait& wait) override {
        if (!m_initialised)
            return Failed("The HTTP library could not be initialised", HttpFailure::Other, {});
        try {
            // The qualification is needed: a plain Perform would find this member function and
            // call itself. Standard exceptions, such as running out of memory, become a failed
            // outcome here.
            return http::Perform(request, limits, wait);
        } catch (const std::exception& error) {
            return Failed(error.what(), HttpFailure::Other, {});
        }
    }

private:
    bool m_initialised;
};

} // namespace
} // namespace lorvent::http

// What HttpClient looks up when the module is loaded (HttpModule.h names it).
extern "C" __attribute__((visibility("default"))) lorvent::HttpModule* LorventMakeHttpModule() {
    // No pointer is kept here, so the caller holds the only one.
    return new lorvent::http::CurlHttpModule;
}
