/*
 * Runs one table of subtitle texts through the check that recognises a file made up solely of the
 * OpenSubtitles membership advertisement. The positive cases vary format, letter case, line ends
 * and markup; the negative ones show that a single cue of other text, or too large a file, is
 * enough to keep a subtitle.
 */
#include "opensubtitles/common/MembershipAdvertisement.h"

#include <gtest/gtest.h>
#include <string>

namespace lorvent {
namespace {

// The advertisement as OpenSubtitles serves it to users who do not pay, in the subtitle
// formats it comes in, and real subtitles that mention the site.
TEST(MembershipAdvertisementTest, OnlyAFileThatIsNothingButTheAdvertisementIsOne) {
    // Numbered from 2 so that it continues the advertisement's cue 1 as one ordinary SubRip file.
    const std::string dialogue = "2\n00:01:00,000 --> 00:01:03,000\nWhere were you last night?\n\n"
                                 "3\n00:01:04,000 --> 00:01:06,000\nThat was so long ago,\n"
                                 "I don't remember.\n";
    std::string longAdvertisement;
    // Each cue is 69 bytes, so the loop stops after 60 cues at 4140 bytes. The text is nothing but
    // the advertisement, which leaves the size as the only reason for the expected false.
    while (longAdvertisement.size() < 4096)
        longAdvertisement += "1\n00:00:01,000 --> 00:00:05,000\nBecome OpenSubtitles.org VIP "
                             "member\n\n";
    // Cues in another script count as real text although they hold no ASCII letters. An empty file
    // holds no other text either, yet it is not an advertisement.
    const struct {
        const char* what;
        std::string bytes;
        bool advertisement;
    } cases[] = {
        {"SubRip",
         "1\n00:00:01,000 --> 00:00:05,000\nBecome OpenSubtitles.org VIP member\n"
         "to get subtitles -> osdb.link/vip\n",
         true},
        {"another case, CRLF, byte-order mark, markup",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:05,000\r\n<font color=\"#ffff00\">BECOME "
         "OPENSUBTITLES.ORG VIP Member</font>\r\n\r\n2\r\n00:00:06,000 --> 00:00:09,000\r\n"
         "<i>to get subtitles -&gt; OSDB.LINK/VIP</i>\r\n",
         true},
        {"the link alone", "1\n00:00:01,000 --> 00:00:05,000\nosdb.link/vip\n", true},
        {"MicroDVD",
         "{1}{100}{y:i}Become OpenSubtitles.org VIP member|to get subtitles -> "
         "osdb.link/vip\n",
         true},
        {"WebVTT", "WEBVTT\n\n00:00:01.000 --> 00:00:05.000\nBecome OpenSubtitles.org VIP member\n",
         true},
        {"a subtitle with the advertisement in one cue among others",
         "1\n00:00:01,000 --> 00:00:05,000\nBecome OpenSubtitles.org VIP member\n\n" + dialogue,
         false},
        {"a subtitle in another script with the link in one cue",
         "1\n00:00:01,000 --> 00:00:05,000\nosdb.link/vip\n\n2\n00:01:00,000 --> 00:01:03,000\n"
         "\xD0\x93\xD0\xB4\xD0\xB5 \xD1\x82\xD1\x8B?\n",
         false},
        {"a subtitle that names the site",
         "1\n00:00:01,000 --> 00:00:05,000\n"
         "Subtitles from OpenSubtitles.org\n",
         false},
        {"the advertisement, 4 KiB or more", longAdvertisement, false},
        {"nothing", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMembershipAdvertisement(c.bytes), c.advertisement) << c.what;
}

} // namespace
} // namespace lorvent
