/*
 * Runs whole downloads through the main window for a movie whose hash finds nothing, so that the
 * subtitle must come from a search by release name. OpenSubtitles over REST and SubDL are loopback
 * fakes: a test first loads them with offers, then starts the windows with StartWithMovie, then
 * downloads. The results are read where a user sees them, in the Found cell, its tooltip and the
 * file beside the movie.
 */
#include "RestRunFixture.h"
#include "support/FakeSubDLService.h"

#include <QCheckBox>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

// Download runs of a movie that no hash finds, with SubDL on a loopback fake too.
class ByNameRunTest : public RestRunFixture {
protected:
    // The base fixture sets up first, and the SubDL addresses are added to its environment
    // afterwards. The windows start later, in StartWithMovie, and so find both addresses in place.
    void SetUp() override {
        RestRunFixture::SetUp();
        environment.endpoints["subdl"] = subdl.Endpoint();
        environment.endpoints["subdl.download"] = subdl.DownloadEndpoint();
    }
    // Starts the windows with OpenSubtitles over REST saved, and SubDL's key when given, and
    // lists the movie.
    void StartWithMovie(const QString& subdlKey = {}) {
        // The choices are saved before the windows exist, as if the user had entered them in an
        // earlier session.
        ServiceChoices choices;
        choices.sources["opensubtitles"] = {{"Protocol", "rest"},
                                            {"ApiKey", FakeRestService::ApiKey}};
        // With no key given this saves an empty one, and SubDL then takes no part in the run: the
        // tooltip of the first test has no line for it.
        choices.sources["subdl"] = {{"ApiKey", subdlKey.toStdString()}};
        StartWith(choices);
        WriteFile(m_movie, PatternBytes(70000));
        Main().AddMovieFile(m_movie.native());
        Main().FinishBatch();
    }
    // Row 0 is the one movie listed, and column 1 its Found cell.
    QString Tooltip() { return List().model()->index(0, 1).data(Qt::ToolTipRole).toString(); }

    FakeSubDLService subdl;

private:
    // The name carries title, year, resolution, source and group, which the offers are compared
    // with. The folder comes from the base class and so exists before this initializer runs.
    fs::path m_movie = folder / "Movies" / "Heat.1995.1080p.BluRay.x264-GRP.mkv";
};

} // namespace

// The offer shares the source and year but not the group or resolution. That is enough to install
// it, and the tooltip tells both sides.
TEST_F(ByNameRunTest, ASubtitleFoundByNameSaysSoAndTellsWhatItMatched) {
    rest.SetNameResults("hr", "heat",
                        {{7002, "b.srt", false, "hr", "Heat.1995.720p.BluRay.x264-OTHER", 40}});
    // The number must be the one in the offer above, since the file is fetched by it.
    rest.SetFileBytes(7002, "by name");
    StartWithMovie();
    Download();
    EXPECT_EQ(Found(), std::make_pair(QString(" HRV (OpenSubtitles, by name)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.1995.1080p.BluRay.x264-GRP.srt"), "by name");
    EXPECT_EQ(Tooltip(), "SubDB HRV: no subtitle\n"
                         "OpenSubtitles HRV: served by name: Heat.1995.720p.BluRay.x264-OTHER; "
                         "agreed: source BluRay, year 1995; differed: group OTHER (not GRP), "
                         "resolution 720p (not 1080p)\n"
                         "SubDB ENG: not asked (HRV was served)\n"
                         "OpenSubtitles ENG: not asked (HRV was served)");
}

// The Croatian offer on OpenSubtitles is a DVDRip, a different source from the movie's BluRay, so
// its 900 downloads do not help and it counts as no subtitle. SubDL has an offer in English only,
// which is reached after all three services had their turn for Croatian.
TEST_F(ByNameRunTest, SubDLIsAskedAfterOpenSubtitlesForEachLanguage) {
    rest.SetNameResults("hr", "heat", {{7001, "a.srt", false, "hr", "Heat.1995.DVDRip-DVD", 900}});
    subdl.SetOffers("Heat", "EN", "Heat", 1995, {{"Heat.1995.1080p.BluRay.x264-GRP", {}, "subdl"}});
    StartWithMovie(FakeSubDLService::ApiKey);
    Download();
    EXPECT_EQ(Found(), std::make_pair(QString(" ENG (SubDL, by name)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.1995.1080p.BluRay.x264-GRP.srt"), "subdl");
    EXPECT_EQ(Tooltip(),
              "SubDB HRV: no subtitle\n"
              "OpenSubtitles HRV: no subtitle\n"
              "SubDL HRV: no subtitle\n"
              "SubDB ENG: no subtitle\n"
              "OpenSubtitles ENG: no subtitle\n"
              "SubDL ENG: served by name: Heat.1995.1080p.BluRay.x264-GRP; agreed: "
              "group GRP, source BluRay, resolution 1080p, year 1995; differed: nothing");
}

// Both services hold an acceptable offer, so an empty result can only come from the box being off.
TEST_F(ByNameRunTest, TheCheckBoxTurnsEverySearchByNameOff) {
    rest.SetNameResults("hr", "heat",
                        {{7002, "b.srt", false, "hr", "Heat.1995.720p.BluRay.x264-OTHER", 40}});
    subdl.SetOffers("Heat", "HR", "Heat", 1995, {{"Heat.1995.1080p.BluRay.x264-GRP"}});
    StartWithMovie(FakeSubDLService::ApiKey);
    Click("GServices");
    // A click toggles the box, so this relies on it being ticked when the dialog opens. Saving
    // makes the change count for the run.
    QTest::mouseClick(&Find<QCheckBox>("CSearchByName"), Qt::LeftButton);
    Click("GSave");
    Download();
    EXPECT_EQ(Found(), std::make_pair(QString(" "), 1));
    EXPECT_EQ(rest.ApiCalls().size(), 2u); // the hash, in each language
    EXPECT_TRUE(subdl.Calls().empty());
    EXPECT_EQ(Tooltip(), "SubDB HRV: no subtitle\n"
                         "OpenSubtitles HRV: no subtitle\n"
                         "SubDB ENG: no subtitle\n"
                         "OpenSubtitles ENG: no subtitle");
}

} // namespace lorvent::test
