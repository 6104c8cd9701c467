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
    // LanguageLetters(), where the pages read some bytes as other letters.
    std::string_view letters = {};
};

// Central Europe wrote both windows-1250 and ISO-8859-2 (Unix, the web); they share most
// bytes, but where one reads a letter of these languages the other often reads a sign (0xB1:
// "ą" in ISO-8859-2, "±" in windows-1250) or another letter.
const std::array<LanguagePages, 21>& Table() {
    static const std::array<LanguagePages, 21> table{{
        {"pol", {"windows-1250", "ISO-8859-2"}, "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"},
        {"cze ces", {"windows-1250", "ISO-8859-2"}, "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
        {"slo slk", {"windows-1250", "ISO-8859-2"}, "áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"},
        {"slv", {"windows-1250", "ISO-8859-2"}, "čćđšžČĆĐŠŽ"},
        {"hrv scr bos", {"windows-1250", "ISO-8859-2"}, "čćđšžČĆĐŠŽ"},
        {"hun", {"windows-1250", "ISO-8859-2"}, "áéíóöőúüűÁÉÍÓÖŐÚÜŰ"},
        {"rum ron alb sqi", {"windows-1250"}},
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

const LanguagePages* EntryOf(std::string_view languageCode) {
    const std::string code = AsciiLowerCase(languageCode);
    for (const LanguagePages& entry : Table()) {
        if (Lists(entry.codes, code))
            return &entry;
    }
    return nullptr;
}

} // namespace

std::vector<std::string_view> UsualCodePages(std::string_view languageCode) {
    const LanguagePages* entry = EntryOf(languageCode);
    return entry ? entry->pages : Pages();
}

std::string_view LanguageLetters(std::string_view languageCode) {
    const LanguagePages* entry = EntryOf(languageCode);
    return entry ? entry->letters : std::string_view();
}

} // namespace lorvent
