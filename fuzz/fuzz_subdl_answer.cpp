// Arbitrary bytes as an answer of SubDL's search, read as the search reads it.
// SubDLAnswerError is the expected way to refuse an answer; anything else (a crash, another
// exception, a hang) is a finding.
#include "subdl/SubDLAnswers.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lorvent::subdl;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    try {
        for (const SubDLSubtitle& subtitle : ParseSearchAnswer(answer).subtitles) {
            // A subtitle without its archive's path is refused, never listed.
            if (subtitle.url.empty())
                std::abort();
        }
    } catch (const SubDLAnswerError&) {
    }
    (void)ErrorMessage(answer);
    return 0;
}
