// Arbitrary bytes as an answer of the OpenSubtitles REST service, read as each kind of
// answer Lorvent reads. RestAnswerError is the expected way to refuse an answer; anything
// else (a crash, another exception, a hang) is a finding.
#include "opensubtitles/rest/RestAnswers.h"

#include <cstdlib>
#include <string_view>

namespace {

using namespace lorvent;
using namespace lorvent::rest;

template <typename Read> void Refusing(Read read) {
    try {
        read();
    } catch (const RestAnswerError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    Refusing([&] {
        if (ParseLoginAnswer(answer).token.empty())
            std::abort();
    });
    Refusing([&] { (void)ParseUserInfoAnswer(answer); });
    Refusing([&] { (void)ParseSearchAnswer(answer); });
    Refusing([&] {
        if (ParseDownloadAnswer(answer).link.empty())
            std::abort();
    });
    (void)ParseQuota(answer);
    (void)ErrorMessage(answer);
    return 0;
}
