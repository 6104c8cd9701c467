/*
 * Maps three-letter language codes to file-name tags: ENG gives "en" and DEU gives "de", while
 * SCC, POB, AST and XXQ are merely lower-cased.
 */
#include "subtitlefiles/FileLanguageTag.h"

#include <gtest/gtest.h>

using namespace lorvent;

TEST(FileLanguageTagTest, TwoLettersWhereTheLanguageHasThemElseThreeInLowerCase) {
    // The ISO 639 codes themselves: IsoLanguageCodesTest.
    const std::pair<const char*, const char*> cases[] = {
        {"ENG", "en"},  {"DEU", "de"},  {"SCC", "scc"},
        {"POB", "pob"}, {"AST", "ast"}, {"XXQ", "xxq"},
    };
    for (const auto& [code, tag] : cases)
        EXPECT_EQ(FileLanguageTag(code), tag) << code;
}
