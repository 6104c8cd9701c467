#pragma once

#include "HttpError.h"
#include "HttpMessages.h"

#include <chrono>
#include <string>

namespace lorvent {

// How a request's waits are watched: after every slice of a wait the module asks `goOn`, with
// `context`, and stops the transfer at once when it says false. The caller's own state (its
// thread's watch) stays on its side of the module.
struct HttpWait {
    bool (*goOn)(void* context) = nullptr;
    void* context = nullptr;
    // The longest a wait blocks between two questions.
    std::chrono::milliseconds slice{1000};
};

// What became of one request. No exception leaves the module: whatever went wrong is told here.
struct HttpOutcome {
    enum class End {
        Answered, // a complete answer arrived, whatever its status
        Failed,   // no complete answer did
        Stopped,  // the wait's goOn said to stop
    };
    End end = End::Failed;

    // Answered: the status, and the status line and header lines of the last response (after
    // any interim 1xx one) as received, each with its line end; the body.
    long status = 0;
    std::string head = {};
    std::string body = {};

    // Failed: why, in the kinds and words of HttpTransportError; no words for TooLarge, whose
    // limit the caller knows.
    HttpFailure failure = HttpFailure::Other;
    std::string reason = {};
    std::string host = {};
    std::chrono::milliseconds timeLimit = {};
};

// HTTP over libcurl: the module lorvent-http.so, which links libcurl (and the twenty-odd
// libraries it brings) so that the program maps none of them until its first request.
// HttpClient is its one user. Each request has a transfer of its own, also one made while
// another of the same thread waits (from inside its goOn). Certificates are checked against
// the system's store; links may fetch over HTTP and HTTPS alone.
class HttpModule {
public:
    virtual ~HttpModule() = default;
    virtual HttpOutcome Perform(const HttpRequest& request, const HttpLimits& limits,
                                const HttpWait& wait) = 0;
};

// The module's file, looked for where the loader looks for the program's libraries, and the
// function it exports: `HttpModule* ()`, the caller owning what it returns.
inline constexpr const char* HttpModuleFile = "lorvent-http.so";
inline constexpr const char* HttpModuleMaker = "LorventMakeHttpModule";

} // namespace lorvent
