#include "CodePages.h"

#include "platform/AsciiText.h"

#include <array>
#include <string>
#include <utility>

namespace lorvent {
namespace {

using Pages = std::vector<std::string_view>;

// The languages of each code page, by their ISO 639-2 codes (both forms where they differ)
// and the codes of the subtitle services; a language written in two scripts lists both.
struct LanguagePages {
    std::string_view codes; // blank-separated
    Pages pages;
};

const std::array<LanguagePages, 15>& Table() {
    static const std::array<LanguagePages, 15> table{{
        {"hrv scr bos slv pol cze ces slo slk hun rum ron alb sqi", {"windows-1250"}},
        {"srp scc", {"windows-1250", "windows-1251"}},
        {"rus ukr bul bel mac mkd", {"windows-1251"}},
        {"eng fre fra ger deu spa spl ita por pob dut nld swe dan nor nob nno fin ice isl cat "
         "glg baq eus ind may msa afr",
         {"windows-1252"}},
        {"gre ell", {"windows-1253"}},
        {"tur aze", {"windows-1254"}},
        {"heb", {"windows-1255"}},
        {"ara per fas urd", {"windows-1256"}},
        {"est lav lit", {"windows-1257"}},
        {"vie", {"windows-1258"}},
        {"tha", {"windows-874"}},
        {"chi zho", {"GB18030", "Big5"}},
        {"zht", {"Big5", "GB18030"}},
        {"jpn", {"Shift_JIS", "EUC-JP"}},
        {"kor", {"EUC-KR"}},
    }};
    return table;
}

bool Lists(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        const std::size_t blank = codes.find(' ');
        if (codes.substr(0, blank) == code)
            return true;
        codes.remove_prefix(blank == std::string_view::npos ? codes.size() : blank + 1);
    }
    return false;
}

} // namespace

std::vector<std::string_view> UsualCodePages(std::string_view languageCode) {
    const std::string code = AsciiLowerCase(languageCode);
    for (const LanguagePages& entry : Table()) {
        if (Lists(entry.codes, code))
            return entry.pages;
    }
    return {};
}

} // namespace lorvent
