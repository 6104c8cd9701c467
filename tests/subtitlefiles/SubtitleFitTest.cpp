/*
 * Covers the two halves of deciding whether a subtitle suits a movie. LastCueEnd finds in the text
 * of any of several formats the time at which the last cue ends, or nothing when that cannot be
 * told. Misfit compares such a time with the movie's length and returns a description of the
 * problem, or nothing when the subtitle fits. The halves are tested apart, so the times given to
 * Misfit are plain numbers.
 */
#include "subtitlefiles/SubtitleFit.h"

#include "subtitlefiles/SubtitleTiming.h"

#include <gtest/gtest.h>

using namespace lorvent;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(SubtitleTimingTest, LastCueEndOfEveryFormat) {
    struct Case {
        const char* format;
        const char* text;
        // Matters for MicroDVD, which counts frames; the other formats carry times of their own.
        std::optional<double> frameRate;
        std::optional<milliseconds> end;
    };
    // The latest end counts, not the last cue in the file: 01:52:13,040 is 6733040 ms although a
    // cue at ten minutes follows it. Digits after the separator are a decimal fraction, so "04,5"
    // is 4500 ms. MicroDVD divides frames by the rate, 2550 / 25 = 102 s, or by the rate in its
    // first cue, 23976 / 23.976 = 1000 s. MPL2 counts tenths of a second. TMPlayer and the SAMI
    // sample state just starts, so the last start is the result.
    const Case cases[] = {
        {"SubRip, cues out of order",
         "1\r\n00:00:01,000 --> 00:00:02,500\r\nHi\r\n\r\n"
         "3\r\n01:52:10,250 --> 01:52:13,040\r\nBye\r\n\r\n"
         "2\r\n00:10:00,000 --> 00:10:01,000\r\nMid\r\n",
         std::nullopt, milliseconds(6733040)},
        {"SubRip after a byte-order mark",
         "\xEF\xBB\xBF"
         "1\n00:00:01,000 --> 00:00:04,5\nHi\n",
         std::nullopt, milliseconds(4500)},
        {"WebVTT without hours, cue settings after the end",
         "WEBVTT\n\n00:01.000 --> 59:58.120 align:start line:0\nHi\n", std::nullopt,
         milliseconds(3598120)},
        {"ASS",
         "[Events]\nFormat: Layer, Start, End, Style, Text\n"
         "Dialogue: 0,0:00:01.00,1:30:00.50,Default,,0,0,0,,Hi, there\n",
         std::nullopt, milliseconds(5400500)},
        {"SSA", "Dialogue: Marked=0,0:00:01.00,0:02:03.45,Default,NTP,0,0,0,,Hi\n", std::nullopt,
         milliseconds(123450)},
        {"MicroDVD at the movie's rate", "{0}{25}Hi\n{2500}{2550}Bye\n", 25.0,
         milliseconds(102000)},
        {"MicroDVD at the rate its first cue names", "{1}{1}23.976\n{100}{23976}Bye\n",
         std::nullopt, milliseconds(1000000)},
        {"MicroDVD without any rate", "{100}{200}Bye\n", std::nullopt, std::nullopt},
        {"MPL2", "[10][25]Hi\n[36000][36012]Bye\n", std::nullopt, milliseconds(3601200)},
        {"SubViewer", "[INFORMATION]\n00:00:01.00,00:00:02.00\nHi\n00:45:00.10,00:45:03.20\nBye\n",
         std::nullopt, milliseconds(2703200)},
        {"TMPlayer", "00:00:01:Hi\n1:20:00=Bye\n", std::nullopt, milliseconds(4800000)},
        {"SAMI", "<SAMI><BODY><SYNC Start=1000><P>Hi<SYNC Start=\"5400000\"><P>&nbsp;</BODY>",
         std::nullopt, milliseconds(5400000)},
        {"no timing at all", "Just some text\nand more\n", std::nullopt, std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(LastCueEnd(each.text, each.frameRate), each.end) << each.format;
}

// Each text holds a cue that ends at 2 s, then one whose numbers are too large for a time: that
// one is no cue, whatever its numbers would wrap around to.
TEST(SubtitleTimingTest, ACueWhoseNumbersOverflowIsNoCue) {
    // Some numbers fit an integer until they are converted: 5555555555555 hours, or
    // 200000000000000000 tenths of a second, are about 2 * 10^19 ms, beyond the signed 64-bit
    // maximum of about 9.2 * 10^18. Others, such as 99999999999999999999, do not fit even as
    // written. Both kinds must drop the cue without losing the good one before it.
    const struct {
        const char* format;
        const char* text;
        std::optional<double> frameRate;
    } cases[] = {
        {"SubRip, hours beyond any time",
         "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 5555555555555:00:00,000\n",
         std::nullopt},
        {"SubRip, a number beyond any integer",
         "00:00:01,000 --> 00:00:02,000\n99999999999999999999:00:00,000 --> 00:00:04,000\n"
         "00:00:03,000 --> 00:99999999999999999999:00,000\n",
         std::nullopt},
        {"ASS",
         "Dialogue: 0,0:00:01.00,0:00:02.00,D,,0,0,0,,Hi\n"
         "Dialogue: 0,0:00:03.00,5555555555555:00:00.00,D,,0,0,0,,Bye\n",
         std::nullopt},
        {"TMPlayer", "00:00:02:Hi\n5555555555555:00:00:Bye\n", std::nullopt},
        // What the fuzzer found first: a line that is a number beyond any integer.
        {"a number alone", "00:00:02:Hi\n9999999999999999999999999999999990\n", std::nullopt},
        {"MPL2", "[10][20]Hi\n[30][200000000000000000]Bye\n", std::nullopt},
        {"MicroDVD", "{25}{50}Hi\n{75}{9000000000000000000}Bye\n", 25.0},
        {"SAMI, a signed start",
         "<SAMI><SYNC Start=2000><P>Hi<SYNC Start=-5><SYNC Start=99999999999999999999><P>",
         std::nullopt},
    };
    // One expected value serves all the rows, since the valid cue is at 2 s in each format, be it
    // 50 frames at 25 per second or 20 tenths.
    for (const auto& each : cases)
        EXPECT_EQ(LastCueEnd(each.text, each.frameRate), milliseconds(2000)) << each.format;
}

TEST(SubtitleFitTest, EndsTooLateOrCoversTooLittle) {
    const milliseconds twoHours = minutes(120);
    const milliseconds halfHour = minutes(30);
    struct Case {
        const char* what;
        milliseconds lastCueEnd;
        milliseconds movie;
        // Lifts the lower bound alone; the check for ending too late still applies.
        bool foreignPartsOnly;
        // The exact wording expected, or nothing when the subtitle fits.
        std::optional<std::string> misfit;
    };
    // The grace at the end is 2% of the movie or one minute, whichever is longer, and its limit is
    // still allowed: 144 s passes and 145 s does not. At the other side the last cue must reach
    // 60% of the movie, 72 of 120 minutes, with the bound included. Cues ending at 52 min 10 s are
    // reported as "52 min", without the seconds, and parts that are zero are left out, as in "4
    // min".
    const Case cases[] = {
        // Two hours: 2% is 2 min 24 s of grace.
        {"ends with the movie", twoHours - seconds(40), twoHours, false, std::nullopt},
        {"ends within the grace", twoHours + seconds(144), twoHours, false, std::nullopt},
        {"ends just past the grace", twoHours + seconds(145), twoHours, false,
         "ends 2 min 25 s after the movie"},
        {"a PAL rate against a film's", twoHours + seconds(312), twoHours, false,
         "ends 5 min 12 s after the movie"},
        {"a longer cut", twoHours + minutes(62), twoHours, false, "ends 1 h 2 min after the movie"},
        // Half an hour: 2% is 36 s, under the minute's grace.
        {"short movie, within a minute", halfHour + seconds(60), halfHour, false, std::nullopt},
        {"short movie, past a minute", halfHour + seconds(61), halfHour, false,
         "ends 1 min 1 s after the movie"},
        {"at 60% exactly", minutes(72), twoHours, false, std::nullopt},
        {"the first of two parts", minutes(52) + seconds(10), twoHours, false,
         "covers only the first 52 min"},
        {"a tiny part", minutes(65), minutes(150), false, "covers only the first 1 h 5 min"},
        {"foreign parts only may end early", minutes(20), twoHours, true, std::nullopt},
        {"foreign parts only may not end late", twoHours + minutes(4), twoHours, true,
         "ends 4 min after the movie"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Misfit(each.lastCueEnd, each.movie, each.foreignPartsOnly), each.misfit)
            << each.what;
}
