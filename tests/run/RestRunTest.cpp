/*
 * Runs whole downloads through the main window with OpenSubtitles reached over REST, and checks
 * what the user and the services see of them. A test prepares the fake service, the keyring and
 * the prompts, starts the window, adds movies by AddServedMovie and calls Download. The results
 * are read from the list's texts and tooltips, the messages shown, the files beside the movies and
 * the requests received. Unless a test changes the languages, Croatian comes before English, and
 * SubDB is asked before OpenSubtitles for each. Requests pile up across the runs of a test, so one
 * with two runs counts both.
 */
#include "RestRunFixture.h"
#include "run/MovieHashes.h"
#include "uisupport/DownloadsLeftText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

class RestRunTest : public RestRunFixture {
protected:
    // Without a username the run goes by the API key alone and makes no login; a test that passes
    // one also adds the account to the fake service.
    static ServiceChoices Rest(const QString& username = {}) {
        ServiceChoices choices;
        choices.sources["opensubtitles"] = {{"Protocol", "rest"},
                                            {"ApiKey", FakeRestService::ApiKey},
                                            {"Username", username.toStdString()}};
        // With the search by name off, a subtitle can be found only by the movie's hash, which is
        // what AddServedMovie registers.
        choices.searchByName = false;
        return choices;
    }
    // A listed movie that the REST service has a subtitle for in Croatian.
    fs::path AddServedMovie(const std::string& name, std::int64_t fileId) {
        const fs::path path = folder / "Movies" / name;
        // The OpenSubtitles hash adds up the file's size and its first and last 64 KiB. The name
        // at the end therefore gives A.mkv and B.mkv different hashes although both are 70005
        // bytes long, and the 70000 bytes before it keep the file above the 65536 that the hash
        // needs.
        WriteFile(path, PatternBytes(70000) + name);
        // HashMovie reads the file, so it must be written by now; the hash is dereferenced
        // unchecked because a file of this size has one.
        rest.SetResults("hr", HashMovie(path).openSubtitlesHash->SixteenDigits(),
                        {{fileId, name + ".hr.srt"}});
        rest.SetFileBytes(fileId, "subtitle of " + name);
        Main().AddMovieFile(path.native());
        Main().FinishBatch();
        return path;
    }
    // The texts come in the order shown, so one comparison with a list checks both the wording and
    // the number of messages.
    QStringList Shown() const {
        QStringList texts;
        for (const ShownMessage& message : prompts.shown)
            texts << message.text;
        return texts;
    }
};

} // namespace

TEST_F(RestRunTest, ChosenInTheServicesDialogTheKeyAloneFetchesSubtitles) {
    Start();
    const fs::path movie = AddServedMovie("Heat.mkv", 9120001);
    Click("GServices");
    ASSERT_TRUE(Services().isVisible());
    // Index 1 is the REST protocol: the requests counted below reach the REST service only with
    // it.
    Find<QComboBox>("COpenSubtitlesProtocol").setCurrentIndex(1);
    QTest::keyClicks(&Find<QLineEdit>("EOpenSubtitlesApiKey"), FakeRestService::ApiKey);
    QTest::keyClick(&Find<QLineEdit>("EOpenSubtitlesApiKey"), Qt::Key_Return);
    ASSERT_FALSE(Services().isVisible());

    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.srt"), "subtitle of Heat.mkv");
    // No account: no login and no logout, only the search and the download.
    EXPECT_EQ(rest.ApiCalls().size(), 2u);
    EXPECT_EQ(rest.ApiCalls()[1], "POST /download");
    // SubDB is asked for Croatian and has nothing; OpenSubtitles then serves Croatian, so English
    // is not tried and SubDB gets no second request.
    EXPECT_EQ(SubDBRequests(), 1u);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Without FFmpeg the information bar says so in place of the tip, and no box interrupts the run,
// which goes on as if no container were wanted.
TEST_F(RestRunTest, WithoutFFmpegTheInformationBarSaysNoContainerIsRead) {
    TempDir refusing;
    // A file that exists but is no library makes the loader fail at this very path, so the message
    // is the same whether or not the machine has FFmpeg.
    WriteFile(refusing / containers::ContainerModuleFile, "not a library");
    history.containers = containers::ContainerFactsReader(ModuleLoader({refusing.Path()}));
    ServiceChoices choices = Rest();
    choices.skipMoviesWithSubtitles = true;
    StartWith(choices);
    AddServedMovie("Heat.mkv", 9120001);
    AddServedMovie("Ronin.mkv", 9120002);

    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    const auto& unread = Find<QLabel>("LContainersUnread");
    EXPECT_TRUE(unread.isVisible());
    EXPECT_EQ(unread.text(), "Reads no container facts: FFmpeg's libraries are missing (" +
                                 QPath(refusing / containers::ContainerModuleFile) +
                                 ": file too short).");
    EXPECT_FALSE(Find<QLabel>("Label1").isVisible());
    EXPECT_TRUE(prompts.shown.isEmpty()) << Shown().join("\n").toStdString();
}

TEST_F(RestRunTest, AnAccountLogsInWithThePasswordFromTheKeyringAndOutAtTheEnd) {
    rest.AddAccount("ana", "secret");
    keyring.passwords["ana"] = "secret";
    StartWith(Rest("ana"));
    AddServedMovie("Heat.mkv", 9120001);
    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(rest.ApiCalls().front(), "POST /login");
    EXPECT_EQ(rest.ApiCalls().back(), "DELETE /logout");
    // Request 0 is the login, so request 1 is the first that must carry its token. Searching
    // backwards from position 0 can match only at the start, so a result of 0 means that the
    // header begins with "Bearer ".
    EXPECT_EQ(rest.Requests()[1].Header("Authorization").rfind("Bearer ", 0), 0u);
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
}

TEST_F(RestRunTest, WithoutAKeyringThePasswordIsAskedForOnceASession) {
    rest.AddAccount("ana", "secret");
    keyring.available = false;
    prompts.passwordAnswers = {QString("secret")};
    StartWith(Rest("ana"));
    AddServedMovie("Heat.mkv", 9120001);
    Download();
    Download();
    EXPECT_EQ(prompts.passwordQuestions, QStringList{"The OpenSubtitles password of ana:"});
    const std::vector<std::string> calls = rest.ApiCalls();
    // Each run logs in anew, but the second takes the password already given instead of asking
    // again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "POST /login"), 2);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(RestRunTest, ARefusedLoginEndsTheRunWithTheCause) {
    rest.AddAccount("ana", "secret");
    keyring.passwords["ana"] = "wrong";
    StartWith(Rest("ana"));
    AddServedMovie("Heat.mkv", 9120001);
    Download();
    EXPECT_EQ(Shown(), QStringList{"Cannot login to OpenSubtitles!\nThe service refused the API "
                                   "key, the username or the password (HTTP/1.1 401 "
                                   "Unauthorized: Wrong username or password)."});
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(rest.ApiCalls(), std::vector<std::string>{"POST /login"});
    // The login comes before any search, so its refusal keeps SubDB from being asked too, and the
    // movie's text stays empty.
    EXPECT_EQ(SubDBRequests(), 0u);
    EXPECT_EQ(Found(0).first, "");

    // The refused password is not sent again: the next run asks for one, showing why.
    prompts.passwordAnswers = {QString("secret")};
    Download();
    EXPECT_EQ(prompts.passwordQuestions,
              QStringList{"The service refused the API key, the username or the password "
                          "(HTTP/1.1 401 Unauthorized: Wrong username or password).\n"
                          "The OpenSubtitles password of ana:"});
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    // Request 0 was the refused login of the first run. Request 1 opens the second run and carries
    // the typed password, not the one in the keyring.
    EXPECT_EQ(rest.Requests()[1].body, R"({"password":"secret","username":"ana"})");
}

TEST_F(RestRunTest, ALanguageTheServiceDoesNotHaveStopsTheRunBeforeAnythingIsAsked) {
    StartWith(Rest());
    AddServedMovie("Heat.mkv", 9120001);
    Find<QLineEdit>("ESecondaryLanguage").setText("XXQ");
    Download();
    EXPECT_EQ(Shown(), QStringList{"OpenSubtitles has no language for the code \"XXQ\"."});
    // No request at all may arrive, so the code has to be checked without asking the service.
    EXPECT_TRUE(rest.Requests().empty());
    EXPECT_EQ(SubDBRequests(), 0u);
}

TEST_F(RestRunTest, AUsedUpQuotaIsToldOnceAndOnlySubDBIsAskedForTheRestOfTheRun) {
    StartWith(Rest());
    AddServedMovie("A.mkv", 9120001);
    AddServedMovie("B.mkv", 9120002);
    rest.SetRemainingDownloads(0);
    Download();

    // The moment is given in UTC, but the message shows it in local time and the locale's short
    // format, so the expected text is built likewise to hold on every machine.
    const QDateTime renewal(QDate(2026, 12, 17), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(Shown(), QStringList{"The download limit of OpenSubtitles is reached; it renews on " +
                                   QLocale().toString(renewal.toLocalTime(), QLocale::ShortFormat) +
                                   ".\nOpenSubtitles is not asked again in this run."});
    // The first movie's search and refused download; nothing more of OpenSubtitles.
    EXPECT_EQ(rest.ApiCalls().size(), 2u);
    // Neither movie gets a subtitle, so SubDB is asked for both languages of both: 2 x 2 = 4.
    EXPECT_EQ(SubDBRequests(), 4u);
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));

    // The next run asks again.
    rest.SetRemainingDownloads(5);
    // The messages of the first run would otherwise still be in the list and hide whether the
    // second shows one.
    prompts.shown.clear();
    Download();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
}

TEST_F(RestRunTest, SubDBIsNotAskedWhenTheUserSaysSo) {
    ServiceChoices choices = Rest();
    // This adds a section beside the one Rest has filled, so OpenSubtitles keeps its protocol and
    // key.
    choices.sources["subdb"]["Ask"] = "false";
    StartWith(choices);
    AddServedMovie("Heat.mkv", 9120001);
    Download();
    EXPECT_EQ(SubDBRequests(), 0u);
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
}

// A failure that concerns one movie stays with it; the next movie is served.
TEST_F(RestRunTest, AFailureOfOneMovieIsToldInItsTooltipAndTheRunGoesOn) {
    StartWith(Rest());
    AddServedMovie("A.mkv", 9120001);
    AddServedMovie("B.mkv", 9120002);
    // A.mkv uses up both expiries: after the first its link is tried once more, and the second
    // fails the movie. None is left for B.mkv.
    rest.ExpireLinks(2);
    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/B.srt"), "subtitle of B.mkv");
    EXPECT_FALSE(fs::exists(folder / "Movies/A.srt"));
    // The tooltip has one line for each source and language in the order asked; after the failure
    // in Croatian, English is still tried.
    EXPECT_EQ(List().model()->index(0, 1).data(Qt::ToolTipRole).toString(),
              "SubDB HRV: no subtitle\n"
              "OpenSubtitles HRV: failed: The download link expired twice (HTTP/1.1 410 Gone).\n"
              "SubDB ENG: no subtitle\n"
              "OpenSubtitles ENG: no subtitle");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(RestRunTest, AnAdvertisementServedOverRestIsNotInstalledAndToldOnce) {
    StartWith(Rest());
    AddServedMovie("A.mkv", 9120001);
    AddServedMovie("B.mkv", 9120002);
    // This replaces the bytes that AddServedMovie set, so it has to come after both movies are
    // added.
    for (const std::int64_t file : {9120001, 9120002})
        rest.SetFileBytes(file, "1\n00:00:01,000 --> 00:00:04,000\nBecome OpenSubtitles.org VIP "
                                "member\nto get subtitles -> osdb.link/vip\n");
    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_FALSE(fs::exists(folder / "Movies/A.srt"));
    EXPECT_FALSE(fs::exists(folder / "Movies/B.srt"));
    // An assertion, because the lines below index the first message. Two movies met the
    // advertisement, yet one message is expected.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].question);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        "OpenSubtitles served an advertisement for its paid membership instead of subtitles"));
}

TEST_F(RestRunTest, TheInformationBarShowsTheDownloadsLeftAfterARunAndACheck) {
    rest.AddAccount("ana", "secret");
    keyring.passwords["ana"] = "secret";
    StartWith(Rest("ana"));
    AddServedMovie("Heat.mkv", 9120001);
    auto& downloadsLeft = Find<QLabel>("LDownloadsLeft");
    EXPECT_FALSE(downloadsLeft.isVisible());
    Download();
    EXPECT_EQ(downloadsLeft.text(), "OpenSubtitles: 99 of 100 downloads left, renewed on " +
                                        LocalTimeText(RenewalTime()) + ".");
    EXPECT_TRUE(downloadsLeft.isVisible());
    EXPECT_FALSE(Find<QLabel>("Label1").isVisible());

    // The run has used one download; with 7 left the total becomes 1 + 7 = 8, hence "7 of 8"
    // below.
    rest.SetRemainingDownloads(7);
    Click("GServices");
    Click("GCheckOpenSubtitles");
    // The check goes on after the click returns, so the test has to keep handling events until it
    // ends, for a minute at most.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Services().IsChecking(); }, 60000));
    using namespace std::chrono;
    // Days of system_clock begin at midnight UTC, so today's start plus one day is the coming
    // midnight there.
    EXPECT_EQ(downloadsLeft.text(), "OpenSubtitles: 7 of 8 downloads left, renewed on " +
                                        LocalTimeText(floor<days>(system_clock::now()) + days(1)) +
                                        ".");
}

// With the language in the names a movie keeps a subtitle in each language, and with UTF-8
// chosen a subtitle from an older code page is converted.
TEST_F(RestRunTest, WithTheLanguageInNamesAMovieKeepsEachLanguageInUtf8) {
    ServiceChoices choices = Rest();
    choices.languageInNames = true;
    choices.saveAsUtf8 = true;
    StartWith(choices);
    const fs::path movie = AddServedMovie("Heat.mkv", 9120001);
    const std::string cue = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
    // The byte C8 is "Č" in Windows-1250. Followed by "u" it is not valid UTF-8, so the text has
    // to be converted, and the letter becomes the two bytes C4 8C.
    rest.SetFileBytes(9120001, cue + "\xC8uvaj se!\r\n"); // Windows-1250
    // The same hash gets a second result under "en", with a file number of its own so that the two
    // subtitles' bytes stay apart.
    rest.SetResults("en", HashMovie(movie).openSubtitlesHash->SixteenDigits(),
                    {{9120002, "Heat.en.srt"}});
    rest.SetFileBytes(9120002, cue + "Take care!\r\n");

    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles), ENG (opensubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.hr.srt"), cue + "\xC4\x8Cuvaj se!\r\n");
    EXPECT_EQ(ReadFile(folder / "Movies/Heat.en.srt"), cue + "Take care!\r\n");
    EXPECT_FALSE(fs::exists(folder / "Movies/Heat.srt"));
    // Unlike in the runs above, the Croatian subtitle does not end the work on the movie: English
    // is asked for and served as well.
    EXPECT_EQ(List().model()->index(0, 1).data(Qt::ToolTipRole).toString(),
              "SubDB HRV: no subtitle\n"
              "OpenSubtitles HRV: served; converted to UTF-8 from windows-1250\n"
              "SubDB ENG: no subtitle\n"
              "OpenSubtitles ENG: served; UTF-8 already");
}

} // namespace lorvent::test
