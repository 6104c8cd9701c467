/*
 * Checks how movie paths and release names are turned into facts such as title, year, season,
 * source and frame rate. A table pairs paths with the facts expected of them. Each path goes
 * through ReadMovieRelease, and Described flattens the result to one line, so that a row compares
 * every printed fact at once, including those that must be absent. Two further tests cover what a
 * line of text cannot show well: number parsing under a locale with a decimal comma, and which
 * facts are enough for a search by name.
 */
#include "releases/ReleaseNameReader.h"

#include "releases/FrameRateText.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

namespace lorvent::releases {
namespace {

// The facts in one line, only those named: "title=Heat year=1995 source=BluRay".
std::string Described(const ReleaseFacts& facts) {
    // The keys are added in a fixed order, the one below, and the expected lines in the table must
    // follow it. A fact that moved in this function would fail every row that names it beside a
    // neighbour it passed.
    std::string text;
    // An empty value is left out together with its key, so a fact the reader invents shows up as
    // an extra word in the line, and one it misses as a missing word. The space goes before each
    // pair except the first, which leaves no blank at either end.
    const auto add = [&text](const std::string& key, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : " ") + key + "=" + value;
    };
    add("title", facts.title);
    // An unset optional becomes an empty string, which the helper then drops. A season of 0 is
    // set, so it still prints as "season=0", as the rows for specials expect.
    add("year", facts.year ? std::to_string(*facts.year) : "");
    add("season", facts.season ? std::to_string(*facts.season) : "");
    // Episodes are joined by commas without spaces: a file named S03E01-03 yields 1, 2 and 3 and
    // prints "episodes=1,2,3". With no episodes the text stays empty and the key is left out.
    std::string episodes;
    for (const int episode : facts.episodes)
        episodes += (episodes.empty() ? "" : ",") + std::to_string(episode);
    add("episodes", episodes);
    // A yes-or-no fact, printed as fixed words when it holds and not at all otherwise. "Harbour
    // Nights - 07" without a season prints it, while "Harbour Nights S2 - 07" does not, because
    // there the 7 counts within season 2.
    add("numbered", facts.absoluteEpisode ? "from the start" : "");
    add("part", facts.part ? std::to_string(*facts.part) : "");
    add("group", facts.group);
    add("source", facts.source);
    add("resolution", facts.resolution);
    add("edition", facts.edition);
    // The rate is printed by the program's own formatter rather than std::to_string, which would
    // write 25 as "25.000000" and follow the locale.
    add("fps", facts.frameRate ? FrameRateText(*facts.frameRate) : "");
    return text;
}

// One row of the table: a path and the single line Described must give for it. The rows come in
// near pairs that fix a boundary, such as "Heat (1995)/movie.mkv", which takes its title from the
// folder, and "Heat (1995)/heat.mkv", which keeps the file's own title and takes the year from the
// folder.
struct NameCase {
    // Relative, and with folders where the case needs them, since ReadMovieRelease draws on the
    // folders for what the file name leaves out. It also serves as the message when the row fails.
    const char* path;
    // Written in the key order of Described. An empty string means that no fact at all may be
    // read, as for "video.mkv" or "1995.mkv", where a year alone gives neither title nor year.
    const char* facts;
};

// Real-world shapes of movie files, written for this test.
constexpr NameCase Names[] = {
    // Scene names of movies.
    {"Heat.1995.1080p.BluRay.x264-GRP.mkv",
     "title=Heat year=1995 group=GRP source=BluRay resolution=1080p"},
    {"The.Dark.Knight.2008.720p.BRRip.x264.AAC-ETRG.mp4",
     "title=The Dark Knight year=2008 group=ETRG source=BluRay resolution=720p"},
    {"Inception.2010.2160p.UHD.BluRay.REMUX.HDR.HEVC.Atmos-FGT.mkv",
     "title=Inception year=2010 group=FGT source=BluRay resolution=2160p"},
    {"Dune.Messiah.2026.1080p.WEB-DL.DDP5.1.Atmos.H.264-FLUX.mkv",
     "title=Dune Messiah year=2026 group=FLUX source=WEB-DL resolution=1080p"},
    {"Oppenheimer.2023.1080p.WEBRip.x265.10bit-RARBG",
     "title=Oppenheimer year=2023 group=RARBG source=WEBRip resolution=1080p"},
    {"Amelie.2001.DVDRip.XviD-DoNE.avi", "title=Amelie year=2001 group=DoNE source=DVDRip"},
    {"Movie.Title.2010.1080p.WEB.H264-GRP.mkv",
     "title=Movie Title year=2010 group=GRP source=WEB-DL resolution=1080p"},
    {"Heat.1995.1080p.BluRay.x264.DTS-HD.MA.5.1-GRP[rarbg].mkv",
     "title=Heat year=1995 group=GRP source=BluRay resolution=1080p"},
    {"Heat.1995.PROPER.720p.HDTV.x264-GRP.mkv",
     "title=Heat year=1995 group=GRP source=HDTV resolution=720p"},
    // Spaced, underscored and bracketed names.
    {"Heat (1995).mkv", "title=Heat year=1995"},
    {"Heat (1995) [1080p] [BluRay].mp4", "title=Heat year=1995 source=BluRay resolution=1080p"},
    {"the_matrix_1999_720p_bluray.mkv", "title=the matrix year=1999 source=BluRay resolution=720p"},
    {"Schindler's List 1993 Remastered 1080p.mkv",
     "title=Schindler's List year=1993 resolution=1080p edition=Remastered"},
    {"Charlotte's Web 2006.avi", "title=Charlotte's Web year=2006"},
    // A site or tags before the name.
    {"[YTS.MX] Heat (1995) [720p].mp4", "title=Heat year=1995 resolution=720p"},
    {"www.Torrenting.com - Heat.1995.720p.BRRip.x264-GRP.mkv",
     "title=Heat year=1995 group=GRP source=BluRay resolution=720p"},
    {"[ www.example.org ] Heat 1995.mkv", "title=Heat year=1995"},
    // Years and numbers that belong to the title.
    {"2001.A.Space.Odyssey.1968.1080p.BluRay.x264-GRP.mkv",
     "title=2001 A Space Odyssey year=1968 group=GRP source=BluRay resolution=1080p"},
    {"1917.2019.1080p.WEBRip.mp4", "title=1917 year=2019 source=WEBRip resolution=1080p"},
    {"Blade.Runner.2049.2017.2160p.mkv", "title=Blade Runner 2049 year=2017 resolution=2160p"},
    {"Apollo 13 (1995).mkv", "title=Apollo 13 year=1995"},
    {"300.2006.720p.HDDVD.mkv", "title=300 year=2006 resolution=720p"},
    {"Fahrenheit.451.1966.DVDRip.avi", "title=Fahrenheit 451 year=1966 source=DVDRip"},
    {"Ocean's.Eleven.2001.mkv", "title=Ocean's Eleven year=2001"},
    // Editions and frame rates.
    {"Blade.Runner.1982.The.Final.Cut.1080p.BluRay.mkv",
     "title=Blade Runner year=1982 source=BluRay resolution=1080p edition=Final Cut"},
    {"Kingdom.of.Heaven.2005.Directors.Cut.720p.BluRay.x264-GRP.mkv",
     "title=Kingdom of Heaven year=2005 group=GRP source=BluRay resolution=720p "
     "edition=Director's Cut"},
    {"Aliens.1986.Special.Edition.DVDRip.avi",
     "title=Aliens year=1986 source=DVDRip edition=Special Edition"},
    {"The.Hobbit.2012.EXTENDED.1080p.BluRay.x264-GRP.mkv",
     "title=The Hobbit year=2012 group=GRP source=BluRay resolution=1080p edition=Extended"},
    {"Movie.2010.UNRATED.DVDRip.XviD-GRP.avi",
     "title=Movie year=2010 group=GRP source=DVDRip edition=Unrated"},
    {"Heat.1995.25fps.DVDRip.avi", "title=Heat year=1995 source=DVDRip fps=25"},
    {"Heat.1995.23.976fps.720p.mkv", "title=Heat year=1995 resolution=720p fps=23.976"},
    // Episodes.
    {"The.Office.US.S02E01.720p.HDTV.x264-GRP.mkv",
     "title=The Office US season=2 episodes=1 group=GRP source=HDTV resolution=720p"},
    {"show.name.s1e2.mkv", "title=show name season=1 episodes=2"},
    {"Show Name - 1x02 - The Pilot [720p].mkv",
     "title=Show Name season=1 episodes=2 resolution=720p"},
    {"Show.Name.S01E01E02.1080p.WEB-DL.mkv",
     "title=Show Name season=1 episodes=1,2 source=WEB-DL resolution=1080p"},
    {"Show.Name.S01E01-E02.720p.mkv", "title=Show Name season=1 episodes=1,2 resolution=720p"},
    {"Show.Name.S03E01-03.mkv", "title=Show Name season=3 episodes=1,2,3"},
    {"Show Name (2005) - S01E02 - Re-Entry.mkv", "title=Show Name year=2005 season=1 episodes=2"},
    {"Show.Name.2005.S01E02.HDTV.x264-GRP.mkv",
     "title=Show Name year=2005 season=1 episodes=2 group=GRP source=HDTV"},
    {"Mr.Robot.S01.E05.1080p.mkv", "title=Mr Robot season=1 episodes=5 resolution=1080p"},
    // Names with characters outside ASCII.
    {"Amélie.2001.1080p.mkv", "title=Amélie year=2001 resolution=1080p"},
    {"Léon.1994.Extended.BluRay.mkv", "title=Léon year=1994 source=BluRay edition=Extended"},
    // The folders tell what the file name does not.
    {"Show Name/Season 1/E02.mkv", "title=Show Name season=1 episodes=2"},
    {"Show Name (2005)/Season 02/Episode 05.mkv", "title=Show Name year=2005 season=2 episodes=5"},
    {"Show Name/S03/Show Name - E04.mkv", "title=Show Name season=3 episodes=4"},
    {"Heat (1995)/movie.mkv", "title=Heat year=1995"},
    {"Heat.1995.1080p.BluRay.x264-GRP/video.mkv",
     "title=Heat year=1995 group=GRP source=BluRay resolution=1080p"},
    {"Heat (1995)/VIDEO_TS/VTS_01_1.VOB", ""},
    {"Movies/Heat (1995)/CD1/movie.avi", "title=Heat year=1995 part=1"},
    {"Holiday at the Lake/video.mkv", ""},
    // Shows kept in season folders, episodes named by their number and their own title.
    {"Harbour Nights/Season 2/03 - The Ferry.mkv", "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights/S02/03 The Ferry.mkv", "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights (2002)/Season 02/03.mkv",
     "title=Harbour Nights year=2002 season=2 episodes=3"},
    {"Harbour Nights/Season 2/S02E03 - The Ferry.mkv", "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights/Season 2/2x03 - The Ferry.mkv", "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights Season 2/03 - The Ferry.mkv", "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights/Season 2/Harbour Nights - 03 - The Ferry.mkv",
     "title=Harbour Nights season=2 episodes=3"},
    {"Harbour Nights/Specials/S00E01 - Pilot.mkv", "title=Harbour Nights season=0 episodes=1"},
    {"Harbour Nights/Specials/01 - Pilot.mkv", "title=Harbour Nights season=0 episodes=1"},
    {"Harbour.Nights.S00E01.Behind.the.Scenes.720p.mkv",
     "title=Harbour Nights season=0 episodes=1 resolution=720p"},
    // A leading number outside a season's folder stays the title's.
    {"Films/21 - Blackjack.mkv", "title=21 Blackjack"},
    // Episodes counted from the show's start.
    {"[SubsPlease] Harbour Nights - 07 (1080p) [A1B2C3D4].mkv",
     "title=Harbour Nights episodes=7 numbered=from the start group=SubsPlease resolution=1080p"},
    {"Harbour Nights - 112 [1080p][HEVC x265].mkv",
     "title=Harbour Nights episodes=112 numbered=from the start resolution=1080p"},
    {"[Group] Harbour Nights - 07v2 [720p].mkv",
     "title=Harbour Nights episodes=7 numbered=from the start group=Group resolution=720p"},
    {"[Group] Harbour Nights S2 - 07 [720p].mkv",
     "title=Harbour Nights season=2 episodes=7 group=Group resolution=720p"},
    {"Heat - 1995.mkv", "title=Heat year=1995"},
    // The movie's folder tells what its file does not; movies split over several files.
    {"Heat (1995)/CD1.avi", "title=Heat year=1995 part=1"},
    {"Heat (1995)/heat.mkv", "title=heat year=1995"},
    {"Heat.1995.1080p.BluRay.x264-GRP/heat.mkv",
     "title=heat year=1995 group=GRP source=BluRay resolution=1080p"},
    {"Heat (1995)/Heat.1995.DVDRip.XviD-GRP.CD2.avi",
     "title=Heat year=1995 part=2 group=GRP source=DVDRip"},
    {"Heat.1995.part1.avi", "title=Heat year=1995 part=1"},
    {"Heat 1995 Part 2.avi", "title=Heat year=1995 part=2"},
    {"Heat.1995.CD 2.avi", "title=Heat year=1995 part=2"},
    {"Deathly Hallows Part 2 (2011).mkv", "title=Deathly Hallows Part 2 year=2011"},
    {"Show.Name.S01E05.The.Finale.Part.2.720p.mkv",
     "title=Show Name season=1 episodes=5 resolution=720p"},
    // Names without a title.
    {"video.mkv", ""},
    {"01.avi", ""},
    {"VTS_01_1.VOB", ""},
    {"IMG_0042.MOV", ""},
    {"1995.mkv", ""},
    {"S01E02.mkv", "season=1 episodes=2"},
};

// Compares whole lines, so a row fails on a surplus fact as well as on a wrong one. To cover a new
// shape of name, add a row; the loop needs no change.
TEST(ReleaseNameReaderTest, ReadsEveryShapeOfName) {
    // EXPECT rather than ASSERT lets the loop go on after a failing row, so one run lists every
    // name that a change to the reader broke.
    for (const NameCase& name : Names)
        EXPECT_EQ(Described(ReadMovieRelease(name.path)), name.facts) << name.path;
}

// Names write rates with a dot whatever the country, and so do messages.
TEST(ReleaseNameReaderTest, FrameRatesAreReadAndWrittenWithADotUnderADecimalCommaLocale) {
    // Constructed before the first read and kept to the end of the test, so that the calls below
    // run while it lives.
    const test::DecimalCommaLocale german;
    // A machine may lack such a locale. The test is then skipped with the reason, since passing
    // under a dot locale would prove nothing.
    if (!german.Failure().empty())
        GTEST_SKIP() << german.Failure();
    // The comparison is exact, without a tolerance: the text must parse to the same double as the
    // literal 23.976. A parser that stopped at the dot, as one that follows a comma locale does,
    // would give 23 and fail here.
    EXPECT_EQ(ReadReleaseName("Heat.1995.23.976fps.720p.mkv").frameRate, 23.976);
    EXPECT_EQ(ReadReleaseName("Heat.1995.29.97fps.mkv").frameRate, 29.97);
    EXPECT_EQ(FrameRateText(23.976), "23.976");
    // 24000 / 1001 is 23.97602..., which prints the same as the rounded rate 23.976. The two
    // spellings of one film rate thus look alike in messages.
    EXPECT_EQ(FrameRateText(24000.0 / 1001), "23.976");
    // A whole rate prints without a point or trailing zeros.
    EXPECT_EQ(FrameRateText(25), "25");
    EXPECT_EQ(ReadFrameRate("23.976"), 23.976);
    // A comma is refused outright, even though the locale in force would take it for the decimal
    // sign. The result is empty rather than 23.
    EXPECT_EQ(ReadFrameRate("23,976"), std::nullopt);
}

// Searchable needs a title, and for an episode also a way to tell which one it is: a season with
// its episode, or a number counted from the show's start.
TEST(ReleaseNameReaderTest, OnlyNamesWithATitleAndAnEpisodesSeasonAreSearchedByName) {
    EXPECT_TRUE(ReadMovieRelease("Heat.1995.mkv").Searchable());
    // The file name holds only the episode; the title and the season come from the two folders
    // above it.
    EXPECT_TRUE(ReadMovieRelease("Show/Season 1/E02.mkv").Searchable());
    EXPECT_FALSE(ReadMovieRelease("video.mkv").Searchable());
    // Episode 2 of an unknown season could be any of several, so the name is not searched although
    // its title is known.
    EXPECT_FALSE(ReadMovieRelease("Show Name E02.mkv").Searchable());
    // No season is named here either, but 07 counts from the show's start and therefore names one
    // episode on its own.
    EXPECT_TRUE(ReadMovieRelease("[Group] Title - 07 [720p].mkv").Searchable());
}

} // namespace
} // namespace lorvent::releases
