// Arbitrary text as an OpenSubtitles answer, read by the login's and the search's readers.
// The model's own errors are the expected way to refuse an answer; anything else (a
// crash, another exception, a hang) is a finding.
#include "opensubtitles/xmlrpc/AnswerReaders.h"
#include "platform/ServiceSettings.h"

#include <string_view>

namespace {

using namespace lorvent;
using namespace lorvent::xmlrpc;

template <typename Read> void Expecting(Read read) {
    try {
        read();
    } catch (const XmlAnswerError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Expecting([&] { (void)ReadLogInAnswer(text); });
    Expecting([&] { (void)ReadSearchAnswer(text, fixed::MaxInstalledResults); });
    return 0;
}
