// Arbitrary bytes as a subtitle fetched from OpenSubtitles, checked for the membership
// advertisement it may serve in place of subtitles. Bytes of 4 KiB or more taken for the
// advertisement are a finding, and so is anything but an answer (a crash, an exception, a
// hang).
#include "opensubtitles/common/MembershipAdvertisement.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (lorvent::ServedInstead(bytes) && size >= 4096)
        std::abort();
    return 0;
}
