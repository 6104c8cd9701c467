#pragma once

#include <string>
#include <vector>

namespace lorvent::test {

// A raw HTTP answer that no sound server sends, and what a user is told about it.
struct BrokenAnswer {
    const char* what;
    std::string raw;
    bool holdOpen; // the connection stays open, without a further byte, after the answer
    std::string cause;
};

// The broken answers that every client of the services must turn into a failure, each with
// its cause as PlainCause words it (for QuickHttpClient's limits). A client tests them all
// through a RawHttpServer.
const std::vector<BrokenAnswer>& BrokenAnswers();

} // namespace lorvent::test
