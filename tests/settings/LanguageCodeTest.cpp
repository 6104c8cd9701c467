/*
 * Checks that LanguageCode keeps any text unchanged, tells whether it has three characters, and
 * yields the two-letter code for SubDB, and that the default pair stays fixed.
 */
#include "settings/LanguageCode.h"

#include "subdb/SubDBSource.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lorvent;

TEST(LanguageCodeTest, ExactlyThreeCharactersAreACodeAndSubDBGetsTheFirstTwoInLowerCase) {
    struct Case {
        QString text;
        bool validLength;
        QString subdb;
    };
    // "ČEŠ" is three characters but five bytes in UTF-8, so both the length check and the cut to
    // "če" must count characters, not bytes.
    const Case cases[] = {
        {"HRV", true, "hr"}, {"eng", true, "en"},   {"Deu", true, "de"}, {"ČEŠ", true, "če"},
        {"EN", false, "en"}, {"ENGL", false, "en"}, {"", false, ""},     {"E", false, "e"},
    };
    for (const Case& c : cases) {
        const LanguageCode code(c.text);
        EXPECT_EQ(code.HasValidLength(), c.validLength) << c.text.toStdString();
        EXPECT_EQ(QString::fromStdString(subdb::SubDBLanguageCode(code.ForSources())), c.subdb)
            << c.text.toStdString();
        EXPECT_EQ(code.Text(), c.text);
    }
    EXPECT_FALSE(LanguageCode().HasValidLength());
}

TEST(LanguageCodeTest, DefaultsAreCroatianThenEnglish) {
    EXPECT_EQ(LanguageCode::DefaultPrimary().Text(), "HRV");
    EXPECT_EQ(LanguageCode::DefaultSecondary().Text(), "ENG");
}
