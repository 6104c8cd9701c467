/*
 * Packs small zip archives in memory and checks what the reader returns or throws for them. Lookup
 * by name ignores letter case and throws SubtitleArchiveError when nothing matches, while lookup
 * by a name rule reports the same situation with an empty result. The limit passed to both applies
 * to the unpacked bytes.
 */
#include "sources/SubtitleArchive.h"

#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

using namespace lorvent;

TEST(SubtitleArchiveTest, FindsTheFirstMemberRegardlessOfCase) {
    const std::string archive = test::BuildZip(
        {{"Sub/Heat.SRT", "deflated"}, {"sub/heat.srt", "second", false}, {"heat.srt", "x"}});
    // The second entry equals the asked name letter for letter, yet the first one wins, and
    // storedName keeps the archive's own spelling.
    const ArchiveMember member = ReadArchiveMember(archive, "sub/heat.srt", 1000);
    EXPECT_EQ(member.storedName, "Sub/Heat.SRT");
    EXPECT_EQ(member.bytes, "deflated");
    EXPECT_THROW(ReadArchiveMember(archive, "heat.sr", 1000), SubtitleArchiveError);
}

TEST(SubtitleArchiveTest, MemberOverTheLimitIsRefusedWhileUnpacking) {
    // A thousand zeros deflate to a few bytes: only the unpacked size tells.
    const std::string archive = test::BuildZip({{"big.srt", std::string(1000, '\0')}});
    // Guards the premise: the archive itself is below both limits, so its own size cannot cause
    // the refusal.
    ASSERT_LT(archive.size(), 1000u);
    EXPECT_EQ(ReadArchiveMember(archive, "big.srt", 1000).bytes.size(), 1000u);
    try {
        ReadArchiveMember(archive, "big.srt", 999);
        FAIL() << "no error";
    } catch (const SubtitleArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find("limit of 999 bytes"), std::string::npos);
    }
}

// Names come from the service: a message quotes them cut and escaped.
TEST(SubtitleArchiveTest, MessagesQuoteNamesCutAndEscaped) {
    const std::string archive = test::BuildZip({{"a.srt", "a"}});
    // The cut counts raw bytes before escaping: 4 bytes of escape sequence plus 196 letters make
    // the 200 that are quoted.
    const std::string name = "\x1b[2J" + std::string(300, 'n');
    try {
        ReadArchiveMember(archive, name, 1000);
        FAIL() << "no error";
    } catch (const SubtitleArchiveError& error) {
        EXPECT_EQ(std::string(error.what()), "The subtitle archive holds no file named \"\\x1B[2J" +
                                                 std::string(196, 'n') + "...\"");
    }
}

TEST(SubtitleArchiveTest, TheFirstMemberThatANameRuleTakesIsRead) {
    const std::string archive =
        test::BuildZip({{"readme.txt", "ads"}, {"Heat.srt", "subtitle"}, {"Heat.ass", "x"}});
    const auto isSrt = [](std::string_view name) { return name.ends_with(".srt"); };
    EXPECT_EQ(ReadFirstArchiveMember(archive, isSrt, 1000)->bytes, "subtitle");
    EXPECT_FALSE(ReadFirstArchiveMember(
        archive, [](std::string_view) { return false; }, 1000));
}
