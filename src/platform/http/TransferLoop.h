#pragma once

#include "CurlRequest.h"
#include "platform/HttpModule.h"

#include <chrono>
#include <curl/curl.h>
#include <string>

namespace lorvent::http {

// How a transfer driven by TransferLoop ended.
struct LoopEnd {
    enum class Kind {
        Done,        // libcurl ended it with `code` (CURLE_OK for a complete answer)
        Stalled,     // no byte moved for the stall time-out once connected
        Stopped,     // the wait's goOn said to stop
        MultiFailed, // the multi interface failed: `reason` says how
    };
    Kind kind = Kind::Done;
    CURLcode code = CURLE_OK;
    std::string reason = {};
};

// One easy handle driven through a multi handle of its own, so that the loop can watch for
// stalls with millisecond precision (libcurl's own low-speed check counts seconds) and ask the
// wait's goOn between slices. The multi handle belongs to this transfer alone while it runs: a
// request made from inside goOn, on the same thread, drives one of its own and leaves this one
// as it was.
class TransferLoop {
public:
    explicit TransferLoop(CURL* easy);
    ~TransferLoop();
    TransferLoop(const TransferLoop&) = delete;
    TransferLoop& operator=(const TransferLoop&) = delete;

    LoopEnd Run(const Transfer& transfer, std::chrono::milliseconds stallTimeout,
                const HttpWait& wait);
    // Whether the connection stands (or stood).
    bool Connected() const;

private:
    std::uint64_t Uploaded() const;

    CURL* m_easy;
    CURLM* m_multi;
    std::string m_failure; // why the handle could not be driven
};

} // namespace lorvent::http
