/*
 * Checks three translations of language codes: from a three-letter code to a web service's code,
 * from a Qt locale to a three-letter code, and from typed text to the language dialog's code. They
 * answer an unknown language differently: the first throws LanguageCodeError, the other two return
 * an empty string.
 */
#include "languages/ServiceLanguageCodes.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace lorvent::languages;

// The service's own forms win over plain ISO 639-1: "chi" must give "zh-cn" here, while
// TwoLetterCode gives "zh" for it.
TEST(ServiceLanguageCodesTest, ThreeLetterCodesBecomeTheCodesOfTheJsonServices) {
    const std::pair<std::string, std::string> cases[] = {
        // ISO 639-1 through either ISO 639-2 form, in any case
        {"hrv", "hr"},
        {"ENG", "en"},
        {"ger", "de"},
        {"deu", "de"},
        {"gre", "el"},
        {"ell", "el"},
        {"Fre", "fr"},
        {"sme", "se"},
        // the service's own forms
        {"pob", "pt-br"},
        {"por", "pt-pt"},
        {"chi", "zh-cn"},
        {"zho", "zh-cn"},
        {"zht", "zh-tw"},
        {"zhe", "ze"},
        {"nor", "no"},
        {"nob", "no"},
        {"ast", "at"},
        {"mni", "ma"},
        {"syr", "sy"},
        {"mne", "me"},
        {"spl", "ea"},
        {"scc", "sr"},
        {"tgl", "tl"}};
    for (const auto& [code, service] : cases)
        EXPECT_EQ(WebServiceCode(code, "OpenSubtitles"), service) << code;
}

TEST(ServiceLanguageCodesTest, ACodeWithoutAServiceLanguageIsAClearErrorNamingTheService) {
    // The code must match as a whole: "hr " is not trimmed, "eng,fre" is not split, and the
    // two-letter "en" is refused as well. A code that does not throw is recorded as a failure, and
    // the loop goes on to the rest.
    for (const std::string code : {"haw", "xxx", "en", "", "hr ", "eng,fre"}) {
        try {
            WebServiceCode(code, "OpenSubtitles");
            ADD_FAILURE() << code;
        } catch (const LanguageCodeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "OpenSubtitles has no language for the code \"" + code + "\"");
        }
    }
}

TEST(ServiceLanguageCodesTest, ALocaleGivesTheThreeLetterCodeTheServicesKnow) {
    const std::pair<const char*, const char*> cases[] = {
        // The bibliographic code where ISO 639-2 has two.
        {"de_DE", "GER"},
        {"fr", "FRE"},
        {"nl_BE", "DUT"},
        {"cs_CZ", "CZE"},
        {"el_GR", "GRE"},
        {"hr_HR", "HRV"},
        // OpenSubtitles' own codes.
        {"sr_RS", "SCC"},
        {"sr_Latn_RS", "SCC"},
        {"pt_BR", "POB"},
        {"pt_PT", "POR"},
        {"zh_TW", "ZHT"},
        {"zh_CN", "CHI"},
        // Cantonese has no ISO 639-2 code.
        {"yue_HK", ""},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(ServiceCodeOf(QLocale(locale)), code) << locale;
}

// Case is ignored, and "deu" and "fra" turn into "GER" and "FRE", yet "zho" stays "ZHO". A region
// is taken in "pt-BR" and "zh-TW", which have codes of their own, while "en-GB" gives nothing
// rather than falling back to "ENG".
TEST(ServiceLanguageCodesTest, TypedCodesOfEveryKindBecomeTheLanguageDialogsCode) {
    const std::pair<std::string, std::string> cases[] = {
        {"ENG", "ENG"},   {"hrv", "HRV"},   {"en", "ENG"},   {"HR", "HRV"},  {"deu", "GER"},
        {"de", "GER"},    {"ger", "GER"},   {"fra", "FRE"},  {"pob", "POB"}, {"pt-BR", "POB"},
        {"PT-br", "POB"}, {"zh-TW", "ZHT"}, {"scc", "SCC"},  {"zho", "ZHO"}, {"xx", ""},
        {"xxx", ""},      {"", ""},         {"english", ""}, {"en-GB", ""},  {"e", ""}};
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(LanguageDialogCode(typed), code) << typed;
}
