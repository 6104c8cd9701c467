// Arbitrary bytes as a subtitle's text, made UTF-8 in a language the first byte picks: bytes
// whose encoding cannot be told come back as they came, and what was converted is UTF-8 that
// a second conversion leaves as it is.
#include "subtitlefiles/Utf8Conversion.h"

#include <cstdlib>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const languages[] = {"HRV", "RUS", "GRE", "TUR", "HEB", "ARA",
                                            "CHI", "ZHT", "JPN", "KOR", "ENG", "XXX"};
    if (size == 0)
        return 0;
    const char* language = languages[data[0] % std::size(languages)];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const lorvent::Utf8Text converted = lorvent::ConvertToUtf8(bytes, language);
    if (converted.from.empty() && converted.bytes != bytes)
        std::abort();
    if (!converted.from.empty()) {
        const lorvent::Utf8Text again = lorvent::ConvertToUtf8(converted.bytes, language);
        if (again.from != "UTF-8" || again.bytes != converted.bytes)
            std::abort();
    }
    return 0;
}
