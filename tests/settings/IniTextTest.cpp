/*
 * Checks the lookup and the change of one ini value on plain strings, with no file on disk.
 * IniValue finds a value by section and key, and WithIniValue returns the whole text with that
 * value set.
 */
#include "settings/IniText.h"

#include <gtest/gtest.h>

using namespace lorvent;

TEST(IniTextTest, ReadsAValueBySectionAndKeyInAnyLetterCase) {
    struct Case {
        const char* text;
        // No value means that the key is absent from the section; a key with nothing after the
        // equals sign gives an empty string instead.
        std::optional<std::string> primary;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"[Language]\nPrimary=DEU\n", "DEU"},
        {"\xEF\xBB\xBF[Language]\r\nPrimary=deu\r\nSecundary=ENG\r\n", "deu"},
        {"; saved by hand\n[ language ]\n  primary =  FRA  \n", "FRA"},
        {"[Other]\nPrimary=XXX\n[Language]\nSecundary=ENG\n", std::nullopt},
        {"[Language]\nSecundary=ENG\n[Other]\nPrimary=XXX\n", std::nullopt},
        {"[Language]\nPrimary=\n", ""},
        {"[Language]\nPrimaryX=ABC\nPrimary=ITA", "ITA"},
        {"Primary=ABC\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniValue(c.text, "Language", "Primary"), c.primary) << c.text;
}

TEST(IniTextTest, WritingChangesOnlyTheKeysLine) {
    struct Case {
        const char* before;
        const char* after;
    };
    // A missing key goes below the last key of its section, before the blank line, and takes the
    // line ending of the text: CRLF stays CRLF. A last line without an ending gets one first.
    const Case cases[] = {
        {"", "[Language]\nPrimary=DEU\n"},
        {"; mine\n[Language]\nPrimary=HRV\nSecundary=ENG\n",
         "; mine\n[Language]\nPrimary=DEU\nSecundary=ENG\n"},
        {"[Language]\r\nSecundary=ENG\r\n\r\n[Other]\r\nKey=1\r\n",
         "[Language]\r\nSecundary=ENG\r\nPrimary=DEU\r\n\r\n[Other]\r\nKey=1\r\n"},
        {"\xEF\xBB\xBF[Other]\nKey=1", "\xEF\xBB\xBF[Other]\nKey=1\n[Language]\nPrimary=DEU\n"},
        {"[Language]\nSecundary=ENG", "[Language]\nSecundary=ENG\nPrimary=DEU\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithIniValue(c.before, "Language", "Primary", "DEU"), c.after) << c.before;
}
