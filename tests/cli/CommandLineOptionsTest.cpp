/*
 * Checks in-process how duration texts and the words of a command line become values, and which
 * texts must give no duration.
 */
#include "cli/CommandLineOptions.h"

#include <gtest/gtest.h>

using namespace lorvent::cli;
using namespace std::chrono;

TEST(CommandLineOptionsTest, DurationsCombineTheirUnits) {
    // The parts are added up, so 1w2d is 7 + 2 = 9 days and 0d is a valid zero. A number or unit
    // standing alone, an unknown unit, a sign, a blank or a count as huge as 9999999999w gives
    // nullopt.
    const std::pair<std::string, std::optional<seconds>> cases[] = {
        {"36h", hours(36)},
        {"2w", weeks(2)},
        {"1w2d", days(9)},
        {"1d12h", hours(36)},
        {"0d", seconds(0)},
        {"", std::nullopt},
        {"h", std::nullopt},
        {"2", std::nullopt},
        {"1d2", std::nullopt},
        {"2x", std::nullopt},
        {"-1d", std::nullopt},
        {"1 d", std::nullopt},
        {"9999999999w", std::nullopt},
    };
    for (const auto& [text, duration] : cases)
        EXPECT_EQ(ParseDuration(text), duration) << text;
}

TEST(CommandLineOptionsTest, OptionsMayFollowPathsUntilADoubleDash) {
    const lorvent::SourceCatalogue none;
    // -qa bundles two switches and -lde holds its own value. The --force after the double dash is
    // a path, so the option stays unset.
    std::vector<std::string> words = {"lorvent-cli", "a.mkv",  "-qa", "--language=pt-BR",
                                      "-lde",        "--json", "--",  "--force"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    const ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), none);
    EXPECT_EQ(parsed.options.paths, (std::vector<std::string>{"a.mkv", "--force"}));
    EXPECT_TRUE(parsed.options.quiet && parsed.options.allSubtitles && parsed.options.json);
    EXPECT_FALSE(parsed.options.force);
    ASSERT_EQ(parsed.options.languages.size(), 2u);
    EXPECT_EQ(parsed.options.languages[0].Text(), "POB");
    EXPECT_EQ(parsed.options.languages[1].Text(), "GER");
}
