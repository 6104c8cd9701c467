/*
 * Checks which of several offered subtitle releases is chosen for a movie, and when none may be.
 * Each row of the table gives a movie, its offers with their download counts, and the release
 * expected to win. Names are first read into facts by the release name reader, and ChooseRelease
 * then weighs the facts, so a change to either can move a result here. A second test looks at one
 * comparison closely: its score and the wording of what agreed and differed.
 */
#include "releases/ReleaseScore.h"

#include "releases/ReleaseNameReader.h"

#include <gtest/gtest.h>

namespace lorvent::releases {
namespace {

// One subtitle on offer, as a service would list it.
struct Offered {
    // A bare release name without folders, read by ReadReleaseName. The same pointer is what the
    // test reports as chosen.
    const char* release;
    // Decides between offers that score alike. It cannot lift an offer over a better match: 5
    // downloads of the same release beat 900 of a DVDRip.
    std::int64_t downloads;
};

// One decision to be made. Many rows give the wrong offer by far the most downloads, so that a
// choice by popularity would fail them.
struct ChoiceCase {
    // The rule the row stands for, printed when it fails.
    const char* why;
    // Read by ReadMovieRelease, so folders count: the split movie's row has one.
    const char* movie;
    // The order matters to the test, since the chosen index points back into this list.
    std::vector<Offered> offered;
    const char* chosen; // "" when nothing may be installed
};

// The cases the weights and the threshold were chosen by: the subtitle a user would pick by
// hand for the movie, or none where every offer is a guess.
const ChoiceCase Choices[] = {
    {"the same release wins over more downloaded ones",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"Heat.1995.720p.BluRay.x264-OTHER", 100},
      {"Heat.1995.1080p.BluRay.x264-GRP", 5},
      {"Heat.1995.DVDRip.XviD-DVD", 900}},
     "Heat.1995.1080p.BluRay.x264-GRP"},
    {"another encode of the same source keeps the timing",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"Heat.1995.720p.BluRay.x264-OTHER", 100}},
     "Heat.1995.720p.BluRay.x264-OTHER"},
    {"another source is a guess, whatever the resolution",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"Heat.1995.1080p.WEB-DL.DDP5.1-WEBGRP", 400}, {"Heat.1995.DVDRip.XviD-DVD", 900}},
     ""},
    {"title and year alone are a guess",
     "Heat (1995).mkv",
     {{"Heat.1995.1080p.BluRay.x264-GRP", 900}},
     ""},
    {"title, year and resolution are still a guess",
     "Heat.1995.1080p.mkv",
     {{"Heat.1995.1080p.BluRay.x264-GRP", 900}},
     ""},
    {"another year is another movie",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"Heat.2013.1080p.BluRay.x264-GRP", 900}},
     ""},
    {"another title is another movie",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"The.Heat.1995.1080p.BluRay.x264-GRP", 900}, {"Heat.Wave.1995.1080p.BluRay.x264-GRP", 9}},
     ""},
    {"titles match without regard to case and accents",
     "Amélie.2001.DVDRip.XviD-GRP.avi",
     {{"AMELIE.2001.DVDRip.XviD-OTHER", 10}},
     "AMELIE.2001.DVDRip.XviD-OTHER"},
    {"the group alone names the encode",
     "Heat.1995.x264-GRP.mkv",
     {{"Heat.1995.720p.WEB-DL.x264-GRP", 3}},
     "Heat.1995.720p.WEB-DL.x264-GRP"},
    {"WEB-DL and WEBRip of one stream keep its timing",
     "Movie.2020.1080p.WEBRip.x264-GRP.mkv",
     {{"Movie.2020.720p.WEB-DL.DDP5.1-OTHER", 3}},
     "Movie.2020.720p.WEB-DL.DDP5.1-OTHER"},
    {"the same edition wins over a more downloaded cut",
     "The.Hobbit.2012.EXTENDED.1080p.BluRay.x264-GRP.mkv",
     {{"The.Hobbit.2012.1080p.BluRay.x264-OTHER", 900},
      {"The.Hobbit.2012.EXTENDED.720p.BluRay.x264-THIRD", 10}},
     "The.Hobbit.2012.EXTENDED.720p.BluRay.x264-THIRD"},
    {"an edition and a resolution that agree are enough",
     "Aliens.1986.Special.Edition.1080p.mkv",
     {{"Aliens.1986.Special.Edition.1080p.WEB-DL", 2}},
     "Aliens.1986.Special.Edition.1080p.WEB-DL"},
    {"another frame rate drifts",
     "Heat.1995.25fps.DVDRip.XviD-GRP.avi",
     {{"Heat.1995.23.976fps.DVDRip.XviD-GRP", 900}},
     ""},
    {"a tie goes to the more downloaded release",
     "Heat.1995.1080p.BluRay.x264-GRP.mkv",
     {{"Heat.1995.1080p.BluRay.x264-AAA", 10}, {"Heat.1995.1080p.BluRay.x265-BBB", 300}},
     "Heat.1995.1080p.BluRay.x265-BBB"},
    {"an episode takes only its own season and episode",
     "Show.S01E02.720p.HDTV.x264-GRP.mkv",
     {{"Show.S01E03.720p.HDTV.x264-GRP", 1000},
      {"Show.S01E02.720p.WEB-DL-OTHER", 500},
      {"Show.S01E02.HDTV.x264-GRP", 1}},
     "Show.S01E02.HDTV.x264-GRP"},
    {"the same episode of another season is another episode",
     "Show.S02E02.720p.HDTV.x264-GRP.mkv",
     {{"Show.S01E02.720p.HDTV.x264-GRP", 1000}},
     ""},
    {"a file of two episodes takes a subtitle of both",
     "Show.S01E01E02.720p.HDTV.x264-GRP.mkv",
     {{"Show.S01E01.720p.HDTV.x264-GRP", 1000}, {"Show.S01E01E02.720p.HDTV.x264-GRP", 1}},
     "Show.S01E01E02.720p.HDTV.x264-GRP"},
    {"an episode is no movie",
     "Show.2005.720p.HDTV.x264-GRP.mkv",
     {{"Show.S01E01.720p.HDTV.x264-GRP", 1000}},
     ""},
    {"a part of a split movie takes its own part",
     "Heat (1995)/Heat.1995.DVDRip.XviD-GRP.CD2.avi",
     {{"Heat.1995.DVDRip.XviD-GRP.CD1", 1000},
      {"Heat.1995.DVDRip.XviD-GRP", 500},
      {"Heat.1995.DVDRip.XviD-GRP.CD2", 1}},
     "Heat.1995.DVDRip.XviD-GRP.CD2"},
    {"an episode counted from the show's start takes the same number",
     "[Group] Harbour Nights - 07 (1080p).mkv",
     {{"[Group] Harbour Nights - 08 (1080p)", 1000}, {"[Group] Harbour Nights - 07 (720p)", 1}},
     "[Group] Harbour Nights - 07 (720p)"},
};

// Runs each row through the same steps as a search by name: read the movie, read the offers,
// choose.
TEST(ReleaseScoreTest, ChoosesTheSubtitleAUserWouldOrNone) {
    for (const ChoiceCase& test : Choices) {
        const ReleaseFacts movie = ReadMovieRelease(test.movie);
        std::vector<CandidateRelease> candidates;
        // Candidates are pushed in the order of the offers and none is skipped, so that index i of
        // one list is index i of the other.
        for (const Offered& offer : test.offered)
            candidates.push_back({ReadReleaseName(offer.release), offer.downloads});
        const std::optional<ChosenRelease> chosen = ChooseRelease(movie, candidates);
        // The conditional gives a plain character pointer, so the other side is made a std::string
        // to compare the text and not the addresses. No choice becomes "", which matches the rows
        // that expect none.
        EXPECT_EQ(chosen ? test.offered[chosen->index].release : "", std::string(test.chosen))
            << test.why;
    }
}

// The texts checked here are what a user reads in the tooltip of a subtitle found by name.
TEST(ReleaseScoreTest, TellsWhichFactsAgreedAndWhichDiffered) {
    const std::optional<ReleaseMatch> match =
        MatchRelease(ReadReleaseName("The.Hobbit.2012.EXTENDED.1080p.BluRay.x264-GRP.mkv"),
                     ReadReleaseName("The.Hobbit.2012.720p.BRRip.x264-OTHER"));
    // An ASSERT, because the lines below dereference the match. Facts that rule an offer out, such
    // as another year, would leave it empty.
    ASSERT_TRUE(match);
    // BRRip is read as source BluRay, so source and year agree and their weights add up. Group,
    // resolution and edition differ and add nothing here.
    EXPECT_EQ(match->score, SourceWeight + YearWeight);
    EXPECT_EQ(match->agreed, (std::vector<std::string>{"source BluRay", "year 2012"}));
    // The offer's value comes first and the movie's in brackets. The missing edition is also
    // reported, as "no edition", since the movie is an extended cut.
    EXPECT_EQ(match->differed,
              (std::vector<std::string>{"group OTHER (not GRP)", "resolution 720p (not 1080p)",
                                        "no edition (not Extended)"}));
}

} // namespace
} // namespace lorvent::releases
