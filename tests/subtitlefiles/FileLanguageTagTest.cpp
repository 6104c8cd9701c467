#include "subtitlefiles/FileLanguageTag.h"

#include <gtest/gtest.h>

using namespace lorvent;

TEST(FileLanguageTagTest, TwoLettersWhereTheLanguageHasThemElseThreeInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"ENG", "en"}, {"hrv", "hr"},  {"GER", "de"},  {"DEU", "de"},  {"FRE", "fr"},
        {"chi", "zh"}, {"SCC", "scc"}, {"POB", "pob"}, {"AST", "ast"}, {"XXQ", "xxq"},
    };
    for (const auto& [code, tag] : cases)
        EXPECT_EQ(FileLanguageTag(code), tag) << code;
}
