/*
 * Pins how RestLanguageCode turns a three-letter code into the one the service takes, and the
 * LanguageCodeError, quoting the code as given, that it raises where there is none.
 */
#include "opensubtitles/rest/RestLanguages.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::rest;

TEST(RestLanguagesTest, ThreeLetterCodesBecomeTheServiceCodes) {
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
        EXPECT_EQ(RestLanguageCode(code), service) << code;
}

TEST(RestLanguagesTest, ACodeWithoutAServiceLanguageIsAClearError) {
    // A code of two letters, an empty one, one with a space behind it and a list of two are
    // refused like an unknown one: input is neither trimmed nor split.
    for (const std::string code : {"haw", "xxx", "en", "", "hr ", "eng,fre"}) {
        try {
            // Coming back without an exception is the failure here, so the line after the call
            // reports it.
            RestLanguageCode(code);
            ADD_FAILURE() << code;
        } catch (const LanguageCodeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "OpenSubtitles has no language for the code \"" + code + "\"");
        }
    }
}
