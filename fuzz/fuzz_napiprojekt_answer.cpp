// Arbitrary bytes as Napiprojekt's answer to a subtitle request, read as the source reads it.
// NapiprojektAnswerError is the expected way to refuse an answer; anything else (a crash,
// another exception, a hang) is a finding.
#include "napiprojekt/NapiprojektAnswer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lorvent::napiprojekt;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    try {
        if (const std::optional<std::string> subtitle = ParseSubtitleAnswer(answer)) {
            // A subtitle is never empty, and its name always has an extension.
            if (subtitle->empty() || SubtitleFileName(*subtitle).find('.') == std::string::npos)
                std::abort();
        }
    } catch (const NapiprojektAnswerError&) {
    }
    return 0;
}
