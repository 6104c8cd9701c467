/*
 * Sends blocking HTTP requests through a module that is loaded on demand. GetText, Download and
 * PostText each build a request for Send, which has the module perform it and turns the outcome
 * into a response or an exception. A refusal is still a response to Send; SucceededBody is what
 * makes the three shorter calls raise for it. Clients made without a loader share one module slot,
 * while a client given a loader has its own.
 */
#include "HttpClient.h"

#include "AsciiText.h"
#include "HttpError.h"
#include "HttpModule.h"
#include "LoadedModule.h"
#include "TransferWatch.h"

#include <exception>
#include <string_view>

namespace lorvent {
namespace {

using HttpModuleSlot = LoadedModule<HttpModule>;

// The module as the program's own search finds it, for every client made without a loader of
// its own.
std::shared_ptr<HttpModuleSlot> ProgramHttpModule() {
    // Initialised once, at the first call, even when several threads make it together.
    static const std::shared_ptr<HttpModuleSlot> module =
        std::make_shared<HttpModuleSlot>(ModuleLoader(), HttpModuleFile, HttpModuleMaker);
    return module;
}

// What the module asks between the slices of a wait: the thread's watch. Whatever the watch
// raises (TransferStopped) is kept, the transfer stopped, and raised again on this side of
// the module.
struct WatchedWait {
    TransferWatch::Clock::time_point began = TransferWatch::Clock::now();
    std::exception_ptr raised;

    static bool GoOn(void* context) {
        auto& wait = *static_cast<WatchedWait*>(context);
        try {
            TransferWatch::Check(wait.began);
            return true;
        } catch (...) {
            // The exception must not pass through the module's code, so it waits here while the
            // false asks for a stop.
            wait.raised = std::current_exception();
            return false;
        }
    }
};

// The response of an answer: its status line and headers read from the head as received.
HttpResponse ResponseOf(HttpOutcome& outcome) {
    HttpResponse response;
    response.status = outcome.status;
    response.body = std::move(outcome.body);
    // A view into outcome.head, which has to stay unchanged while the lines are read; the response
    // gets copies.
    std::string_view head = outcome.head;
    for (bool first = true; !head.empty(); first = false) {
        const std::size_t end = head.find('\n');
        // A last line without a line feed runs to the end of the head.
        const std::string_view line =
            TrimmedAsciiSpace(head.substr(0, end == std::string_view::npos ? head.size() : end));
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 1);
        if (first) {
            response.statusLine.assign(line);
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            response.headers.push_back({std::string(line.substr(0, colon)),
                                        std::string(TrimmedAsciiSpace(line.substr(colon + 1)))});
        }
    }
    return response;
}

// The body of an answer whose status is 2xx.
std::string SucceededBody(HttpResponse answer) {
    // The exception is given the status line and the number; the body of the refusal is dropped.
    if (!answer.Succeeded())
        throw HttpProtocolError(answer.statusLine, answer.status);
    return std::move(answer.body);
}

} // namespace

HttpClient::HttpClient(HttpLimits limits) : m_limits(limits), m_module(ProgramHttpModule()) {}

HttpClient::HttpClient(HttpLimits limits, ModuleLoader modules)
    : m_limits(limits), m_module(std::make_shared<HttpModuleSlot>(
                            std::move(modules), HttpModuleFile, HttpModuleMaker)) {}

HttpModule& HttpClient::Module() const {
    try {
        return m_module->Get();
    } catch (const ModuleError& error) {
        // Translated so that callers meet a module that cannot be loaded as one more transport
        // failure.
        throw HttpTransportError(error.Told(), HttpFailure::Unloadable);
    }
}

void HttpClient::LoadModule() const {
    (void)Module();
}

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
    // When a header is repeated, the first one counts. A missing header and an empty one both give
    // an empty string.
    for (const HttpHeader& header : headers) {
        if (EqualIgnoringAsciiCase(header.name, name))
            return header.value;
    }
    return {};
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    HttpModule& module = Module();
    // Made after Module() has returned, so the time spent loading the module does not count
    // towards the wait. The module gets its address, and it lives until the outcome has been dealt
    // with.
    WatchedWait watched;
    HttpOutcome outcome = module.Perform(
        request, m_limits,
        {&WatchedWait::GoOn, &watched, TransferWatch::Slice(std::chrono::milliseconds(1000))});
    switch (outcome.end) {
    case HttpOutcome::End::Answered:
        break;
    case HttpOutcome::End::Stopped:
        // Relies on GoOn having filled raised before it returned false, as rethrow_exception needs
        // a non-null pointer. It does not return, so the next case is not entered.
        std::rethrow_exception(watched.raised);
    case HttpOutcome::End::Failed:
        // The sentence for an answer that is too large is worded here, where the limit is known;
        // other failures keep the module's reason.
        throw HttpTransportError(outcome.failure == HttpFailure::TooLarge
                                     ? LORVENT_PHRASE("HttpClient", "The answer is larger than "
                                                                    "the limit of %1 bytes")
                                           .With(std::to_string(m_limits.maxBodyBytes))
                                     : Phrase(outcome.reason),
                                 outcome.failure, std::move(outcome.host), outcome.timeLimit);
    }
    return ResponseOf(outcome);
}

} // namespace lorvent
