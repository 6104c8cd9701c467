// Arbitrary bytes as an answer of Gestdown's show search and of its subtitle search, read as
// the source reads them. GestdownAnswerError is the expected way to refuse an answer;
// anything else (a crash, another exception, a hang) is a finding.
#include "gestdown/GestdownAnswers.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lorvent::gestdown;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    try {
        for (const GestdownShow& show : ParseShows(answer)) {
            // A show without its id cannot be searched; it is refused, never listed.
            if (show.id.empty())
                std::abort();
        }
    } catch (const GestdownAnswerError&) {
    }
    try {
        for (const GestdownSubtitle& subtitle : ParseEpisode(answer).subtitles) {
            if (subtitle.downloadUri.empty())
                std::abort();
        }
    } catch (const GestdownAnswerError&) {
    }
    return 0;
}
