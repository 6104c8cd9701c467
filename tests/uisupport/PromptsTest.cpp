/*
 * Checks how a message is completed and how an exception becomes an error box. ScriptedPrompts
 * takes the place of real windows and keeps each box for the test to read.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "uisupport/HandlerGuard.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lorvent;
using lorvent::test::ScriptedPrompts;

TEST(PromptsTest, FullStopIsAddedUnlessTheMessageEndsInOrBeforeAFullStop) {
    // The last character's code decides: up to that of '.' (0x2E) the text stays, above it a full
    // stop is added. So "a-" (0x2D) stays and "slash/" (0x2F) gets one.
    const char* cases[][2] = {
        {"File not found", "File not found."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"Really?", "Really?."},
        {"trailing blank ", "trailing blank "},
        {"(1)", "(1)"},
        {"a-", "a-"},
        {"ends in slash/", "ends in slash/."},
        {"", ""},
        {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFullStop(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(PromptsTest, GuardShowsWhatLeavesAHandlerInTheStandardErrorBox) {
    ScriptedPrompts prompts;
    bool ran = false;
    RunGuarded(prompts, [&] { ran = true; });
    RunGuarded(prompts, [] { throw std::runtime_error("Cannot open \xC3\xA9t\xC3\xA9.avi"); });
    // A thrown text is no std::exception and has no what(), so its box is expected with an empty
    // text.
    RunGuarded(prompts, [] { throw "not an exception"; });

    EXPECT_TRUE(ran);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8("Cannot open \xC3\xA9t\xC3\xA9.avi."));
    EXPECT_EQ(prompts.shown[1].text, "");
}
