#include "app/MainWindowFixture.h"
#include "settings/ServiceChoicesFile.h"
#include "support/FakeRestService.h"
#include "support/FakeSubDLService.h"

#include <QCheckBox>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

// Download runs of a movie that no hash finds, with OpenSubtitles over REST and SubDL on
// loopback fakes and a loopback SubDB that has nothing.
class ByNameRunTest : public MainWindowFixture {
protected:
    void SetUp() override {
        m_subdb.Http().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        environment.endpoints["subdb"] = m_subdb.Url();
        environment.endpoints["opensubtitles.rest"] = rest.Endpoint();
        environment.endpoints["subdl"] = subdl.Endpoint();
        environment.endpoints["subdl.download"] = subdl.DownloadEndpoint();
    }
    // Starts the windows with OpenSubtitles over REST saved, and SubDL's key when given, and
    // lists the movie.
    void StartWith(const QString& subdlKey = {}) {
        ServiceChoices choices;
        choices.sources["opensubtitles"] = {{"Protocol", "rest"},
                                            {"ApiKey", FakeRestService::ApiKey}};
        choices.sources["subdl"] = {{"ApiKey", subdlKey.toStdString()}};
        SaveServiceChoices(choices);
        Start();
        WriteFile(m_movie, PatternBytes(70000));
        Main().AddMovieFile(m_movie.native());
        Main().FinishBatch();
    }
    std::pair<QString, int> Found() {
        return {List().Model().FoundText(0), List().Model().FoundImageIndex(0)};
    }
    QString Tooltip() { return List().model()->index(0, 1).data(Qt::ToolTipRole).toString(); }

    FakeRestService rest;
    FakeSubDLService subdl;

private:
    LoopbackServer m_subdb;
    fs::path m_movie = folder / "Movies" / "Heat.1995.1080p.BluRay.x264-GRP.mkv";
};

} // namespace

TEST_F(ByNameRunTest, ASubtitleFoundByNameSaysSoAndTellsWhatItMatched) {
    rest.SetNameResults("hr", "heat",
                        {{7002, "b.srt", false, "hr", "Heat.1995.720p.BluRay.x264-OTHER", 40}});
    rest.SetFileBytes(7002, "by name");
    StartWith();
    Click("GDownload");
    EXPECT_EQ(Found(), std::make_pair(QString(" HRV (OpenSubtitles, by name)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.1995.1080p.BluRay.x264-GRP.srt"), "by name");
    EXPECT_EQ(Tooltip(), "SubDB HRV: no subtitle\n"
                         "OpenSubtitles HRV: served by name: Heat.1995.720p.BluRay.x264-OTHER; "
                         "agreed: source BluRay, year 1995; differed: group OTHER (not GRP), "
                         "resolution 720p (not 1080p)\n"
                         "SubDB ENG: not asked (HRV was served)\n"
                         "OpenSubtitles ENG: not asked (HRV was served)");
}

TEST_F(ByNameRunTest, SubDLIsAskedAfterOpenSubtitlesForEachLanguage) {
    rest.SetNameResults("hr", "heat", {{7001, "a.srt", false, "hr", "Heat.1995.DVDRip-DVD", 900}});
    subdl.SetOffers("Heat", "EN", "Heat", 1995, {{"Heat.1995.1080p.BluRay.x264-GRP", {}, "subdl"}});
    StartWith(FakeSubDLService::ApiKey);
    Click("GDownload");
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

TEST_F(ByNameRunTest, TheCheckBoxTurnsEverySearchByNameOff) {
    rest.SetNameResults("hr", "heat",
                        {{7002, "b.srt", false, "hr", "Heat.1995.720p.BluRay.x264-OTHER", 40}});
    subdl.SetOffers("Heat", "HR", "Heat", 1995, {{"Heat.1995.1080p.BluRay.x264-GRP"}});
    StartWith(FakeSubDLService::ApiKey);
    Click("GServices");
    QTest::mouseClick(&Find<QCheckBox>("CSearchByName"), Qt::LeftButton);
    Click("GSave");
    Click("GDownload");
    EXPECT_EQ(Found(), std::make_pair(QString(" "), 1));
    EXPECT_EQ(rest.ApiCalls().size(), 2u); // the hash, in each language
    EXPECT_TRUE(subdl.Calls().empty());
    EXPECT_EQ(Tooltip(), "SubDB HRV: no subtitle\n"
                         "OpenSubtitles HRV: no subtitle\n"
                         "SubDB ENG: no subtitle\n"
                         "OpenSubtitles ENG: no subtitle");
}

} // namespace lorvent::test
