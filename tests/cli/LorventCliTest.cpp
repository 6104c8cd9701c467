/*
 * Runs the built lorvent-cli as a child process and checks its exit status, its output, the files
 * beside the movies and the requests the loopback services received. A test lays out movies,
 * service answers and settings first, then runs the program and compares. Settings, movies and
 * history lie in the fixture's temporary folder, so runs within one test share them, and a
 * repeated run may need the history or a written subtitle removed first. The signal tests drive
 * QProcess themselves, because they must act while the program is still running.
 */
#include "CommandLineFixture.h"

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

class LorventCliTest : public CommandLineFixture {};

// Pads text with blanks to a column of the program's output: "none" at width 10 gets 10 - 4 = 6
// blanks. The text must not be longer than the width, since the unsigned difference would wrap
// round to a huge count.
std::string Column(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

TEST_F(LorventCliTest, AFolderIsRunInTheListsOrderWithALinePerMovieAndASummary) {
    // Heat alone gets a file id, so the fake OpenSubtitles has a result for it and none for Alien.
    // SubDB answers 404 to both, as subdbServes is empty.
    const fs::path heat = Movie("b/Heat.1995.mkv", 101);
    const fs::path alien = Movie("Alien.1979.avi");
    const fs::path beside = Movie("Cube.mkv");
    WriteFile(movies / "Cube.en.srt", "old");
    WriteFile(movies / "notes.txt", "not a movie");

    const Ran ran = Run({"-l", "en", "--config", Q(config), Q(movies)});

    EXPECT_EQ(ran.status, 1) << ran.err; // Alien has none
    // The order ignores case: Alien, b/Heat, Cube. Sorted by bytes, Cube would come before the
    // lower-case b. A movie's line is the outcome in 10 places, the detail in 36, then the path,
    // which is not padded.
    EXPECT_EQ(ran.OutLines(),
              (std::vector<std::string>{
                  Column("none", 10) + Column("", 36) + alien.native(),
                  Column("found", 10) + Column("ENG (OpenSubtitles)", 36) + heat.native(),
                  Column("skipped", 10) + Column("Cube.en.srt lies beside the movie", 36) +
                      beside.native(),
                  "3 movies: 1 found, 1 none, 1 skipped, 0 failed, 0 not asked"}));
    // The subtitle is named after the movie, not after the subtitle.en.srt that the service lists,
    // and lies in the movie's own subfolder.
    EXPECT_EQ(ReadFile(movies / "b/Heat.1995.srt"), "subtitle of b/Heat.1995.mkv");
    EXPECT_EQ(ReadFile(movies / "Cube.en.srt"), "old");
    // Cube, skipped, was searched for nowhere: one search per movie asked, one download.
    const std::vector<std::string> calls = rest.ApiCalls();
    EXPECT_EQ(
        std::ranges::count_if(
            calls, [](const std::string& call) { return call.starts_with("GET /subtitles"); }),
        2);
    // Alien was searched for without a result, so Heat's file is the one download.
    EXPECT_EQ(std::ranges::count(calls, "POST /download"), 1);
    // No terminal: no progress line.
    EXPECT_EQ(ran.err.find('\r'), std::string::npos) << ran.err;
}

// A ".smi" file is a SAMI subtitle when its text says so, and then lies beside its movie and is
// no movie itself; any other is a movie.
TEST_F(LorventCliTest, ASamiSubtitleIsNoMovieAndLiesBesideItsMovie) {
    const fs::path heat = Movie("Heat.mkv");
    // Movie() fills the file with pattern bytes, which are no SAMI text, so this ".smi" is listed
    // as a movie.
    const fs::path clip = Movie("Clip.smi");
    WriteFile(movies / "Heat.smi", "<SAMI><BODY><SYNC Start=1000><P>Hi</BODY></SAMI>");

    const Ran ran = Run({"-l", "en", "--config", Q(config), Q(movies)});

    EXPECT_EQ(ran.status, 1) << ran.err; // Clip has none
    // Heat.smi gets no line of its own and is not counted: three files in the folder make two
    // movies.
    EXPECT_EQ(ran.OutLines(), (std::vector<std::string>{
                                  Column("none", 10) + Column("", 36) + clip.native(),
                                  Column("skipped", 10) +
                                      Column("Heat.smi lies beside the movie", 36) + heat.native(),
                                  "2 movies: 0 found, 1 none, 1 skipped, 0 failed, 0 not asked"}));
}

// The runs share one history file, and the number of SubDB requests each one makes tells whether
// the wait was kept.
TEST_F(LorventCliTest, TheHistoryWaitsAfterNothingFoundUntilIgnoredOrForgotten) {
    Movie("Other.mkv");
    // With -s subdb no other source is asked, so the outcome rests on SubDB's 404 alone.
    const QStringList run{"-s", "subdb", "-l", "en", "--config", Q(config), Q(movies)};
    // Runs the program and returns the result with the number of SubDB requests that this run
    // made, taken as the difference of the running counter.
    const auto asked = [this](const QStringList& arguments) {
        const int before = subdbRequests;
        const Ran ran = Run(arguments);
        return std::pair{ran, subdbRequests - before};
    };

    const auto [first, firstRequests] = asked(run);
    EXPECT_EQ(first.status, 1) << first.err;
    EXPECT_TRUE(first.out.starts_with("none      ")) << first.out;
    // The exact number is left open here; the later runs are compared with it instead.
    EXPECT_GT(firstRequests, 0);

    // Asked again at once: SubDB waits a day, and the movie still has no subtitle.
    const auto [second, secondRequests] = asked(QStringList{"--json"} + run);
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_EQ(secondRequests, 0);
    EXPECT_NE(second.out.find("\"outcome\": \"skipped\""), std::string::npos) << second.out;
    // The expected text stops before the date, which changes from day to day.
    EXPECT_NE(second.out.find("\"outcome\": \"not-asked\", \"text\": \"not asked (nothing "
                              "found on "),
              std::string::npos)
        << second.out;

    // An equal count shows that the whole search was repeated, not just a part of it.
    const auto [ignoring, ignoringRequests] = asked(QStringList{"--ignore-history"} + run);
    EXPECT_EQ(ignoring.status, 1);
    EXPECT_TRUE(ignoring.out.starts_with("none      ")) << ignoring.out;
    EXPECT_EQ(ignoringRequests, firstRequests);

    // --forget needs neither a language nor the settings folder here. It works on the history
    // under the runs' HOME, which is the same for each run of this test.
    const Ran forgot = Run({"--forget", Q(movies / "Other.mkv")});
    EXPECT_EQ(forgot.status, 0) << forgot.err;
    EXPECT_EQ(forgot.out, "forgotten " + (movies / "Other.mkv").native() + "\n");
    // Without the removal this run would be skipped like the second one, as it comes just as soon
    // after a search that found nothing.
    const auto [afterForgetting, afterRequests] = asked(run);
    EXPECT_TRUE(afterForgetting.out.starts_with("none      ")) << afterForgetting.out;
    EXPECT_EQ(afterRequests, firstRequests);
}

// One table of command lines over the same two movies: Heat has a subtitle at OpenSubtitles, Other
// has one beside it already and none to be found.
TEST_F(LorventCliTest, CommandLinesAndWhatTheyDo) {
    Movie("Heat.1995.mkv", 101);
    Movie("Other.mkv");
    WriteFile(movies / "Other.srt", "old");
    const std::string heat = (movies / "Heat.1995.mkv").native();
    const std::string other = (movies / "Other.mkv").native();
    struct Case {
        QStringList arguments;
        int status;
        // The number of entries counts too: the output must have exactly as many lines, so an
        // empty list demands no output.
        std::vector<std::string> outStarts; // each line of standard output starts so
        bool heatSubtitleWritten;
        // Calls to the fake OpenSubtitles in this run alone. Asking about Heat costs a search and
        // a download, 1 + 1 = 2; --force adds a search for Other, which makes 3.
        std::size_t restCalls;
    };
    const QString c = Q(config);
    const Case cases[] = {
        // --force asks about a movie that has a subtitle beside it
        {{"-l", "eng", "--force", "--config", c, Q(movies)},
         1,
         {"found     ENG (OpenSubtitles)", "none      ", "2 movies: 1 found, 1 none, 0 skipped"},
         true,
         3},
        // JSON Lines; the other movie skipped
        {{"--json", "-l", "en", "--config", c, Q(movies)},
         0,
         {"{\"path\": \"" + heat +
              "\", \"outcome\": \"found\", \"installed\": [{\"language\": "
              "\"ENG\", \"source\": \"OpenSubtitles\", \"file\": \"" +
              (movies / "Heat.1995.srt").native() + "\", \"by_name\": false}]",
          "{\"path\": \"" + other + "\", \"outcome\": \"skipped\"",
          "{\"summary\": {\"movies\": 2, \"found\": 1, \"none\": 0, \"skipped\": 1, \"failed\": "
          "0, \"not_asked\": 0, \"downloads_left\": {"},
         true,
         2},
        // quiet: nothing on standard output; the status still tells
        {{"-q", "-l", "en", "--config", c, Q(movies)}, 0, {}, true, 2},
        // only SubDB asked: OpenSubtitles is not even opened
        {{"-s", "SubDB", "-l", "en", "--config", c, Q(movies)},
         1,
         {"none      ", "skipped   Other.srt", "2 movies: 0 found"},
         false,
         0},
        // a movie file named alone, and a language by its ISO 639-2/T code
        {{"-l", "eng", "--config", c, QString::fromStdString(heat)},
         0,
         {"found     ENG (OpenSubtitles)", "1 movie: 1 found"},
         true,
         2},
        // movies changed within the hour are all taken
        {{"--age", "1h", "-l", "en", "--config", c, Q(movies)},
         0,
         {"found     ", "skipped   ", "2 movies:"},
         true,
         2},
    };
    for (const Case& test : cases) {
        // Each command line on its own: no waits left by the one before.
        fs::remove(history);
        // A subtitle left by the case before would lie beside Heat and have it skipped in the
        // cases without --force.
        fs::remove(movies / "Heat.1995.srt");
        // The fake keeps its calls over all cases, so the calls of one run are the growth since
        // here.
        const std::size_t callsBefore = rest.ApiCalls().size();
        const Ran ran = Run(test.arguments);
        const std::string name = test.arguments.join(' ').toStdString();
        EXPECT_EQ(ran.status, test.status) << name << "\n" << ran.err;
        const std::vector<std::string> lines = ran.OutLines();
        // Fatal, because the loop below indexes the lines by the number of expected starts.
        ASSERT_EQ(lines.size(), test.outStarts.size()) << name << "\n" << ran.out;
        for (std::size_t i = 0; i < test.outStarts.size(); ++i)
            EXPECT_TRUE(lines[i].starts_with(test.outStarts[i])) << name << "\n" << lines[i];
        // Checked for the quiet case as well: -q silences the output but the subtitle is still
        // written.
        EXPECT_EQ(fs::exists(movies / "Heat.1995.srt"), test.heatSubtitleWritten) << name;
        EXPECT_EQ(rest.ApiCalls().size() - callsBefore, test.restCalls) << name;
    }
}

TEST_F(LorventCliTest, AgeLeavesOutMoviesChangedEarlier) {
    const fs::path old = Movie("Old.mkv", 7);
    // Three days lies beyond the limit of two. The time has to be set after Movie(), whose writing
    // of the file gives it the present time.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::days(3));
    const Ran ran = Run({"--age", "2d", "-l", "en", "--config", Q(config), Q(movies)});
    EXPECT_EQ(ran.status, 0);
    // The movie left out gets no line and is in none of the counts, not even as skipped. The
    // summary is still printed, and a run over no movie ends with 0.
    EXPECT_EQ(ran.out, "0 movies: 0 found, 0 none, 0 skipped, 0 failed, 0 not asked\n");
    EXPECT_TRUE(rest.ApiCalls().empty());
}

TEST_F(LorventCliTest, ASourceOutOfReachFailsTheMovieItWasAskedForAndIsNotAskedAgain) {
    const fs::path first = Movie("First.mkv");
    const fs::path second = Movie("Second.mkv");
    // These endpoints replace the fixture's own, because Environment() inserts the extra variables
    // last.
    const Ran ran = Run({"-s", "subdb", "-l", "en", "--config", Q(config), Q(movies)},
                        {{"LORVENT_ENDPOINTS", QString::fromStdString("subdb=" + RefusingUrl())}});
    EXPECT_EQ(ran.status, 1);
    const std::vector<std::string> lines = ran.OutLines();
    // The reason can be longer than its column, so the lines are compared by their start and their
    // end. Fatal, as the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u) << ran.out;
    // Asked once, for the first movie, which failed; the second movie is not asked.
    EXPECT_TRUE(lines[0].starts_with("failed    SubDB: The connection was refused by 127.0.0.1.") &&
                lines[0].ends_with(first.native()))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("not-asked SubDB: not asked (it could not be reached earlier "
                                     "in the run): The connection was refused by 127.0.0.1.") &&
                lines[1].ends_with(second.native()))
        << lines[1];
    // The movie whose request failed and the one passed over afterwards are counted apart, and
    // either would keep the status from being 0.
    EXPECT_EQ(lines[2], "2 movies: 0 found, 0 none, 0 skipped, 1 failed, 1 not asked");
}

TEST_F(LorventCliTest, AnAccountRefusedEndsTheRunWithThreeEvenWithNoMovieAndOneOutOfReachWithOne) {
    rest.AddAccount("alice", "secret");
    WriteSettings("Username=alice");
    Movie("Heat.1995.mkv", 101);
    // Both cases fail to log in with the same message, and the status tells them apart: 3 when the
    // service refuses the password, 1 when the password is right but the service cannot be
    // reached.
    const struct {
        std::map<QString, QString> environment;
        int status;
    } cases[] = {
        {{{"LORVENT_OPENSUBTITLES_PASSWORD", "wrong"}}, 3},
        {{{"LORVENT_OPENSUBTITLES_PASSWORD", "secret"},
          {"LORVENT_ENDPOINTS", QString::fromStdString("opensubtitles.rest=" + RefusingUrl())}},
         1},
    };
    for (const auto& [environment, status] : cases) {
        const Ran ran = Run({"-l", "en", "--config", Q(config), Q(movies)}, environment);
        EXPECT_EQ(ran.status, status) << ran.err;
        EXPECT_NE(ran.err.find("Cannot login to OpenSubtitles!"), std::string::npos) << ran.err;
        // The movie's line carries the login failure as its reason and counts as not asked, not as
        // failed.
        EXPECT_TRUE(ran.out.starts_with("not-asked Cannot login to OpenSubtitles!")) << ran.out;
    }
    // With no movie left unserved, a refused account still fails the run. (Without the waits
    // and the skipping the session opens before the movies; with them, a run over no movie
    // opens none and is refused nothing.)
    fs::create_directories(folder / "empty");
    // The folder must exist, since a path that cannot be accessed is a usage error with status 2.
    const Ran none =
        Run({"--ignore-history", "--force", "-l", "en", "--config", Q(config), Q(folder / "empty")},
            {{"LORVENT_OPENSUBTITLES_PASSWORD", "wrong"}});
    EXPECT_EQ(none.status, 3) << none.err;
    EXPECT_EQ(none.out, "0 movies: 0 found, 0 none, 0 skipped, 0 failed, 0 not asked\n");
}

// With the default protocol of OpenSubtitles, whose service is out of reach, and Napiprojekt
// switched on, OpenSubtitles is out of the run alone: Napiprojekt is still asked.
TEST_F(LorventCliTest, AnOpenSubtitlesLoginOutOfReachLeavesTheSourceTheUserSwitchedOnAsked) {
    LoopbackServer napiprojekt;
    // A well-formed answer with the status fail means that there is no subtitle, so this source is
    // asked with success and finds nothing.
    napiprojekt.Http().Post("/api", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<result><status>fail</status></result>", "text/xml");
    });
    // Replaces the settings SetUp() wrote, and with them Protocol=rest, so that OpenSubtitles
    // falls back to its default protocol, for which the endpoint below refuses connections.
    WriteFile(config / "services.ini", "[Napiprojekt]\nAsk=true\n");
    const fs::path movie = Movie("Heat.1995.mkv");
    const Ran ran =
        Run({"-l", "pl", "--ignore-history", "--force", "--config", Q(config), Q(movies)},
            {{"LORVENT_ENDPOINTS",
              QString::fromStdString("subdb=" + subdb.Url() +
                                     " opensubtitles.xml-rpc=" + RefusingUrl("/xml-rpc") +
                                     " napiprojekt=" + napiprojekt.Url("/api"))}});
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_NE(ran.err.find("Cannot login to OpenSubtitles!"), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find("OpenSubtitles is not asked again in this run."), std::string::npos)
        << ran.err;
    // The outcome is none rather than not-asked, because the other sources were asked and had
    // nothing.
    EXPECT_TRUE(ran.out.starts_with("none ")) << ran.out;
    // One movie and one language make one request to each source still in the run.
    EXPECT_EQ(napiprojekt.Requests().size(), 1u);
    EXPECT_EQ(subdb.Requests().size(), 1u);
}

TEST_F(LorventCliTest, UsageErrorsAskNothingAndSayWhatWasWrong) {
    Movie("Heat.1995.mkv", 101);
    const QString m = Q(movies);
    // Each message is the start of what follows "lorvent-cli: ", so several stop before the part
    // that lists the accepted values.
    const std::pair<QStringList, std::string> cases[] = {
        {{"--bogus", m}, "unknown option '--bogus'"},
        {{"-x", m}, "unknown option '-x'"},
        {{"-l", "xx", m}, "unknown language 'xx'"},
        {{"--source", "nowhere", m}, "unknown source 'nowhere'"},
        {{"--age", "2x", m}, "--age takes a duration"},
        {{"--hearing-impaired", "always", m}, "--hearing-impaired takes either"},
        {{"--config"}, "option '--config' needs a value"},
        {{m, Q(folder / "missing.mkv")}, "cannot access '" + (folder / "missing.mkv").native()},
        {{}, "no PATH given"},
        {{"-q", "-v", m}, "--quiet and --verbose"},
    };
    // Taken before the runs and compared after all of them, so a file written by any one command
    // line would show.
    const FolderSnapshot before = SnapshotFolder(movies);
    for (const auto& [arguments, message] : cases) {
        const Ran ran = Run(arguments);
        EXPECT_EQ(ran.status, 2) << message;
        EXPECT_TRUE(ran.out.empty()) << message;
        EXPECT_TRUE(ran.err.starts_with("lorvent-cli: " + message)) << ran.err;
        EXPECT_TRUE(ran.err.ends_with("\nTry 'lorvent-cli --help' for more information.\n"))
            << ran.err;
    }
    // The services keep their requests over all runs, so one check at the end covers every case
    // above.
    EXPECT_TRUE(rest.Requests().empty());
    EXPECT_TRUE(subdb.Requests().empty());
    EXPECT_EQ(SnapshotFolder(movies), before);

    // Parsing goes on past --help and --version, so a bad option behind them still gives 2; alone
    // they print to standard output and end with 0.
    for (const QString option : {"--help", "--version"}) {
        const Ran ran = Run({option, "--bogus-after-it-is-never-read"});
        EXPECT_EQ(ran.status, 2) << "an unknown option is an error whatever stands before it";
        const Ran alone = Run({option});
        EXPECT_EQ(alone.status, 0);
        EXPECT_TRUE(
            alone.out.starts_with(option == "--help" ? "Usage: lorvent-cli" : "lorvent-cli 2.0"));
    }
}

// The messages follow the locale, and hold what was typed as it was typed.
TEST_F(LorventCliTest, MessagesAreInTheLocalesLanguageAndKeepWhatWasTyped) {
    // The fixture sets LC_ALL to C.UTF-8, which would win over LANG. Setting it empty lets LANG
    // and LANGUAGE choose the language.
    const std::map<QString, QString> german = {
        {"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}};
    // The option holds a letter outside ASCII and a %2 that looks like a placeholder. Both must
    // reach the message unchanged, although the message is itself filled through placeholders.
    const Ran ran = Run({QString::fromUtf8("--bäd-%2")}, german);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "lorvent-cli: unbekannte Option „--bäd-%2“\n"
                       "„lorvent-cli --help“ zeigt weitere Informationen.\n");
    // Under C, LANGUAGE is not asked, as gettext does.
    const Ran english = Run({"--bogus"}, {{"LC_ALL", "C"}, {"LANGUAGE", "de"}});
    EXPECT_EQ(english.err, "lorvent-cli: unknown option '--bogus'\n"
                           "Try 'lorvent-cli --help' for more information.\n");
}

TEST_F(LorventCliTest, ADryRunSearchesAndDownloadsAndWritesNothing) {
    Movie("Heat.1995.mkv", 101);
    Movie("Cube.mkv");
    // SubDB's search answer is the subtitle itself: it is asked, and not written.
    subdbServes = "1\n00:00:01,000 --> 00:00:02,000\nfrom SubDB\n";
    const FolderSnapshot before = SnapshotFolder(movies);

    // --all asks for every subtitle instead of stopping at the first source that has one, so the
    // report may name both sources for Heat.
    const Ran ran = Run({"--dry-run", "--all", "-l", "en", "--config", Q(config), Q(movies)});

    EXPECT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = ran.OutLines();
    ASSERT_EQ(lines.size(), 3u) << ran.out;
    // Cube comes first in the list and has a subtitle at SubDB alone, as Movie() gave it no file
    // id.
    EXPECT_TRUE(lines[0].starts_with("found     ENG (SubDB)")) << lines[0];
    // Either source may stand first, as long as Heat's line reports a subtitle found.
    EXPECT_TRUE(lines[1].starts_with("found     ENG (SubDB), ENG (OpenSubtitles)") ||
                lines[1].starts_with("found     ENG (OpenSubtitles)"))
        << lines[1];
    EXPECT_EQ(SnapshotFolder(movies), before);
    // One SubDB request for each of the two movies: a dry run does search.
    EXPECT_EQ(subdb.Requests().size(), 2u);
    // Searching the service is allowed; asking it for the file is what a dry run leaves out.
    for (const std::string& call : rest.ApiCalls())
        EXPECT_FALSE(call.starts_with("POST /download")) << call;
}

// A dry run reports the file a run would write: named after the movie with the extension of
// the file the service serves, not of the name its search gives.
TEST_F(LorventCliTest, ADryRunNamesTheFileARunWrites) {
    const fs::path heat = Movie("Heat.1995.mkv");
    // The name in the search result ends in .en, which is no subtitle extension, while the served
    // name ends in .srt. An extension taken from the search result would give another file name
    // than the expected Heat.1995.srt.
    RestResult result{101, "Heat.1995.XviD-FQM.en"};
    result.servedName = "Heat.1995.XviD-FQM.en.srt";
    rest.SetResults("en", HashMovie(heat).openSubtitlesHash->SixteenDigits(), {result});
    rest.SetFileBytes(101, "subtitle of Heat");
    const QStringList run{"--json", "-s",       "opensubtitles", "-l",
                          "en",     "--config", Q(config),       Q(movies)};
    // Both runs are compared with this same text, which is what ties the dry run's report to the
    // real run's.
    const std::string written = "\"file\": " + JsonText((movies / "Heat.1995.srt").native());

    // The dry run has to come first: once the real run has written the subtitle, the movie would
    // be skipped.
    const Ran dry = Run(QStringList{"--dry-run"} + run);
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find(written), std::string::npos) << dry.out;
    EXPECT_FALSE(fs::exists(movies / "Heat.1995.srt"));

    const Ran real = Run(run);
    EXPECT_EQ(real.status, 0) << real.err;
    EXPECT_NE(real.out.find(written), std::string::npos) << real.out;
    EXPECT_EQ(ReadFile(movies / "Heat.1995.srt"), "subtitle of Heat");
}

// A three-second film at 23.976 frames with an English text track inside it: skipped for
// English unless forced; then found by name, and with --fit a subtitle that ends a minute
// after it is passed over.
TEST_F(LorventCliTest, WhatTheMovieFileTellsSkipsItOrPassesOverASubtitleThatDoesNotFit) {
    const fs::path movie = movies / "Heat.1995.1080p.BluRay.x264-GRP.mkv";
    // copy_file makes no folders, and no Movie() call has created this one.
    fs::create_directories(movies);
    fs::copy_file(fs::path(LORVENT_TEST_DATA_DIR) / "containers" / "text-tracks.mkv", movie);
    // Written anew without ByName=false, because the subtitle below can be found by name alone.
    WriteFile(config / "services.ini", "[OpenSubtitles]\nProtocol=rest\nApiKey=" +
                                           std::string(FakeRestService::ApiKey) + "\n");
    rest.SetNameResults("en", "heat",
                        {{7002, "b.srt", false, "en", "Heat.1995.1080p.BluRay.x264-GRP", 40}});
    // The last line ends at 65 s, more than a minute after the end of the film, so --fit has to
    // pass it over. Without --fit it is installed.
    rest.SetFileBytes(7002, "1\n00:00:01,000 --> 00:01:05,000\nHi\n");
    const fs::path subtitle = movies / "Heat.1995.1080p.BluRay.x264-GRP.srt";
    const QStringList english{"-s", "opensubtitles", "-l", "en", "--config", Q(config), Q(movies)};

    // No request is needed to settle this run: the English track inside the file answers the wish
    // for English, and the status is 0.
    Ran ran = Run(english);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(ran.out.starts_with("skipped   English text track 1 lies inside the movie"))
        << ran.out;

    ran = Run(QStringList{"--force"} + english);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(fs::exists(subtitle));

    // The file of the forced run must go, or the last check of this test would find it. Removing
    // the history as well starts the next run afresh.
    fs::remove(subtitle);
    fs::remove(history);
    ran = Run(QStringList{"--force", "--fit", "--json"} + english);
    // A result passed over counts as none, so the movie stays without a subtitle and the status is
    // 1.
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_NE(ran.out.find("\"outcome\": \"none\", \"text\": \"no subtitle (passed over a result "
                           "that ends 1 min 1 s after the movie)\""),
              std::string::npos)
        << ran.out;
    EXPECT_FALSE(fs::exists(subtitle));
}

TEST_F(LorventCliTest, JsonKeepsTheBytesOfANameThatIsNotUtf8) {
    // The byte E9 followed by a blank is not valid UTF-8, and the quotes need escaping in JSON, so
    // the name tries both at once.
    const fs::path movie = Movie("Caf\xe9 \"Noir\".mkv", 55);
    const Ran ran = Run({"--json", "-l", "en", "--config", Q(config), Q(movies)});
    EXPECT_EQ(ran.status, 0) << ran.err;
    // A byte that is not UTF-8 is written as a lone surrogate, DC00 + E9 = DCE9 in hexadecimal, so
    // a reader can get the byte back. The quotes become backslash and quote.
    const std::string escaped = movies.native() + "/Caf\\udce9 \\\"Noir\\\"";
    // The whole line is compared, so the order of the keys and of the sources in "reasons" is
    // fixed here too. SubDB, which had nothing, comes before OpenSubtitles.
    EXPECT_EQ(ran.OutLines().at(0),
              "{\"path\": \"" + escaped +
                  ".mkv\", \"outcome\": \"found\", \"installed\": "
                  "[{\"language\": \"ENG\", \"source\": \"OpenSubtitles\", \"file\": \"" +
                  escaped +
                  ".srt\", \"by_name\": false}], \"reasons\": [{\"source\": \"SubDB\", "
                  "\"language\": \"ENG\", \"outcome\": \"none\", \"text\": \"no subtitle\"}, "
                  "{\"source\": \"OpenSubtitles\", \"language\": \"ENG\", \"outcome\": "
                  "\"served\", \"text\": \"served\"}]}");
    // The escapes belong to the JSON text; the file on disk carries the raw byte of the movie's
    // name.
    EXPECT_EQ(ReadFile(movies / "Caf\xe9 \"Noir\".srt"),
              "subtitle of " + movie.filename().native());
}

// A SubDB that takes the request and never answers; Accepted() returns once a request is
// under way.
class StalledService {
public:
    // Listens from construction on, so a client can connect before Accepted() is called and waits
    // in the queue until then.
    StalledService() : m_listener(ListenOnLoopback()) {}
    ~StalledService() {
        // The connection is -1 until Accepted() has taken one, and there is nothing to close then.
        if (m_connection >= 0)
            ::close(m_connection);
        ::close(m_listener.socket);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_listener.port); }
    // Blocks until a client has connected and sent its first bytes. Nothing is answered and the
    // connection stays open, so the client goes on waiting for a reply.
    void Accepted() {
        m_connection = ::accept(m_listener.socket, nullptr, nullptr);
        char request[1024];
        (void)::recv(m_connection, request, sizeof request, 0);
    }

private:
    LoopbackListener m_listener;
    int m_connection = -1;
};

TEST_F(LorventCliTest, ASignalEndsAStalledTransferAndTheRunLogsOut) {
    rest.AddAccount("alice", "secret");
    WriteSettings("Username=alice");
    Movie("Heat.1995.mkv", 101);
    Movie("Later.mkv", 102);
    StalledService stalled;
    // Holds for both signals, as neither run may write anything.
    const FolderSnapshot before = SnapshotFolder(movies);
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess process;
        QProcessEnvironment environment =
            Environment({{"LORVENT_OPENSUBTITLES_PASSWORD", "secret"}});
        // SubDB is the service that stalls, while the fake OpenSubtitles answers normally, so the
        // login succeeds and the logout can be seen.
        environment.insert("LORVENT_ENDPOINTS",
                           QString::fromStdString("subdb=" + stalled.Url() +
                                                  " opensubtitles.rest=" + rest.Endpoint()));
        process.setProcessEnvironment(environment);
        // Without the waits and the skipping the sessions open before the first movie.
        process.start(LORVENT_CLI, {"--ignore-history", "--force", "-l", "en", "--config",
                                    Q(config), Q(movies)});
        process.closeWriteChannel();
        // Waits for the SubDB request, so the signal arrives in the middle of a transfer. Sent
        // right after the start, it could arrive before the login.
        stalled.Accepted();
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(-1));
        // The usual shell convention: 128 + 15 = 143 for SIGTERM and 128 + 2 = 130 for SIGINT.
        EXPECT_EQ(process.exitCode(), 128 + signal);
        const std::string out = process.readAllStandardOutput().toStdString();
        // The inner find gives the end of the first line, the outer one the end of the second, so
        // the rest is the summary. The movie being asked about when the signal came counts as not
        // asked, not as failed.
        EXPECT_EQ(out.substr(out.find('\n', out.find('\n') + 1) + 1),
                  "2 movies: 0 found, 0 none, 0 skipped, 0 failed, 2 not asked\n")
            << out;
        EXPECT_TRUE(out.starts_with("not-asked the run was stopped")) << out;
        EXPECT_EQ(SnapshotFolder(movies), before);
        // Logged in before the first movie, logged out after the stop; no search was sent.
        EXPECT_EQ(rest.ApiCalls().back(), "DELETE /logout");
    }
}

// With the waits kept, the session opens when the first movie asks its source, after SubDB.
TEST_F(LorventCliTest, ASignalEndsAStalledLoginAndNothingMoreIsAsked) {
    WriteSettings("Username=alice");
    Movie("Heat.1995.mkv", 101);
    StalledService stalledLogin;
    QProcess process;
    QProcessEnvironment environment = Environment({{"LORVENT_OPENSUBTITLES_PASSWORD", "secret"}});
    // The other way round from the test above: SubDB answers at once and the login is what stalls.
    environment.insert("LORVENT_ENDPOINTS",
                       QString::fromStdString("subdb=" + subdb.Url() +
                                              " opensubtitles.rest=" + stalledLogin.Url()));
    process.setProcessEnvironment(environment);
    process.start(LORVENT_CLI, {"-l", "en", "--config", Q(config), Q(movies)});
    process.closeWriteChannel();
    // Returns when the login request has arrived, which is after SubDB has been asked.
    stalledLogin.Accepted();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 143) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(
        process.readAllStandardOutput().toStdString().starts_with("not-asked the run was stopped"));
    // The one request made before the login; the stop adds none.
    EXPECT_EQ(subdb.Requests().size(), 1u);
}

TEST_F(LorventCliTest, AMediaManagersVariablesGiveThePaths) {
    const fs::path movie = Movie("Heat.1995.mkv", 101);
    const fs::path first = Movie("Show/S01E01.mkv", 201);
    const fs::path second = Movie("Show/S01E02.mkv", 202);
    Movie("Elsewhere.mkv", 301);
    // Each case gives the variables and the movies expected in the order of the output. The second
    // joins two paths with a bar in reverse order, and the lines still come in the list's order.
    const std::pair<std::map<QString, QString>, std::vector<fs::path>> cases[] = {
        {{{"radarr_eventtype", "Download"}, {"radarr_moviefile_path", Q(movie)}}, {movie}},
        {{{"sonarr_eventtype", "Download"},
          {"sonarr_episodefile_paths", Q(second) + "|" + Q(first)}},
         {first, second}},
        {{{"sonarr_episodefile_path", Q(first)}}, {first}},
    };
    for (const auto& [variables, expected] : cases) {
        // The third case asks about an episode the second has served, so its subtitle has to go
        // first. replace_extension changes the path it is called on, hence the copy.
        for (const fs::path& path : expected)
            fs::remove(fs::path(path).replace_extension(".srt"));
        std::map<QString, QString> environment = variables;
        environment["LANGUAGE"] = "";
        // No path is given on the command line, which without the variables would be a usage
        // error.
        const Ran ran = Run({"-l", "en", "--config", Q(config)}, environment);
        EXPECT_EQ(ran.status, 0) << ran.err;
        // One line for each movie and one for the summary.
        ASSERT_EQ(ran.OutLines().size(), expected.size() + 1) << ran.out;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(ran.OutLines()[i].ends_with(expected[i].native())) << ran.out;
            EXPECT_TRUE(fs::exists(fs::path(expected[i]).replace_extension(".srt")));
        }
    }
    // OpenSubtitles has a subtitle for this movie too, but no variable names it, so the run must
    // stay with the given paths and not take the whole folder.
    EXPECT_FALSE(fs::exists(movies / "Elsewhere.srt"));
}

TEST_F(LorventCliTest, AMediaManagersTestEventChecksTheEnabledSources) {
    // A test event needs neither a path nor a language: it checks the sources and leaves the
    // movies alone.
    const Ran held = Run({"--config", Q(config)}, {{"radarr_eventtype", "Test"}});
    EXPECT_EQ(held.status, 0) << held.err;
    EXPECT_TRUE(held.out.starts_with("OpenSubtitles accepts")) << held.out;
    // The key alone: one key-only request, nothing of SubDB, no login.
    EXPECT_EQ(rest.ApiCalls(), std::vector<std::string>{"GET /infos/formats"});
    EXPECT_TRUE(subdb.Requests().empty());

    WriteFile(config / "services.ini", "[OpenSubtitles]\nProtocol=rest\nApiKey=not-the-key\n");
    const Ran refused = Run({"--config", Q(config)}, {{"sonarr_eventtype", "Test"}});
    // A refused key ends the check with 3, as a refused account does in a run; 4 is kept for
    // settings that cannot be read.
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("Cannot login to OpenSubtitles!"), std::string::npos) << refused.err;

    fs::permissions(config / "services.ini", fs::perms::none);
    // Root reads the file whatever its permissions say, so the check makes sense only where access
    // is really denied.
    if (::access((config / "services.ini").c_str(), R_OK) != 0) { // not as root
        const Ran unreadable = Run({"--config", Q(config)}, {{"radarr_eventtype", "Test"}});
        EXPECT_EQ(unreadable.status, 4) << unreadable.err;
    }
    // A folder named by --config that does not exist is an error, and is not taken as a folder
    // with default settings.
    const Ran noFolder = Run({"--config", Q(folder / "none")}, {{"radarr_eventtype", "Test"}});
    EXPECT_EQ(noFolder.status, 4) << noFolder.err;
}

TEST_F(LorventCliTest, APasswordNeededWithNoneToBeHadEndsTheRunBeforeAnyRequest) {
    rest.AddAccount("alice", "secret");
    WriteSettings("Username=alice");
    Movie("Heat.1995.mkv", 101);

    // The settings name a user, but the environment holds no password, and the fixture offers
    // neither a keyring nor a terminal to ask at. Status 3 comes before the first movie, so there
    // is not even a summary.
    const Ran none = Run({"-l", "en", "--config", Q(config), Q(movies)});
    EXPECT_EQ(none.status, 3);
    EXPECT_TRUE(none.out.empty());
    // The message names the variable that would have supplied the password.
    EXPECT_NE(none.err.find("LORVENT_OPENSUBTITLES_PASSWORD"), std::string::npos) << none.err;
    EXPECT_TRUE(rest.Requests().empty());
    EXPECT_TRUE(subdb.Requests().empty());

    const Ran given = Run({"-l", "en", "--config", Q(config), Q(movies)},
                          {{"LORVENT_OPENSUBTITLES_PASSWORD", "secret"}});
    EXPECT_EQ(given.status, 0) << given.err;
    // The password must appear on neither stream, also when the login succeeds.
    EXPECT_EQ(given.err.find("secret"), std::string::npos);
    EXPECT_EQ(given.out.find("secret"), std::string::npos);
    EXPECT_EQ(rest.ApiCalls().front(), "POST /login");
}

// A library loaded when first needed that cannot be loaded is told once, naming it and why.
// Without the HTTP one nothing can be asked: the run, or a media manager's check, ends with 4
// before any request.
TEST_F(LorventCliTest, WithoutTheHttpLibraryNothingIsAskedAndTheExitIsFour) {
    Movie("Heat.1995.mkv", 101);
    const fs::path broken = folder / "broken";
    // Either file stops the HTTP module from loading, the library it needs or the module itself.
    // The message names the module in both cases and then the file at fault.
    for (const char* file : {"libcurl.so.4", "lorvent-http.so"}) {
        // Clears away the file of the round before, so that one broken library is tried at a time.
        fs::remove_all(broken);
        WriteFile(broken / file, "not a library");
        const std::map<QString, QString> unloadable{{"LD_LIBRARY_PATH", Q(broken)}};
        // Both runs are over before the checks begin: an ordinary run and a media manager's test
        // event, which must end alike.
        for (const Ran& ran : {Run({"-l", "en", "--config", Q(config), Q(movies)}, unloadable),
                               Run({"--config", Q(config)}, {{"LD_LIBRARY_PATH", Q(broken)},
                                                             {"radarr_eventtype", "Test"}})}) {
            EXPECT_EQ(ran.status, 4) << ran.err;
            EXPECT_TRUE(ran.out.empty()) << ran.out;
            // The end of the message is the dynamic loader's own text: the 13 bytes of "not a
            // library" are shorter than an ELF header.
            EXPECT_EQ(ran.err, "lorvent-cli: The module lorvent-http.so cannot be loaded: " +
                                   (broken / file).native() + ": file too short\n");
        }
    }
    EXPECT_TRUE(rest.Requests().empty());
    EXPECT_TRUE(subdb.Requests().empty());
}

// Without FFmpeg a run goes on without what the movie files tell, and says why once; nothing
// of the containers is kept, so the next run that has FFmpeg reads them.
TEST_F(LorventCliTest, WithoutFFmpegNothingOfTheContainerIsKeptAndTheNextRunReadsIt) {
    fs::create_directories(movies);
    // Two movies, so that a message printed for each movie would differ from the single one
    // expected below.
    for (const char* name : {"Heat.mkv", "Ronin.mkv"})
        fs::copy_file(fs::path(LORVENT_TEST_DATA_DIR) / "containers" / "text-tracks.mkv",
                      movies / name);
    const fs::path broken = folder / "broken" / LIBAVFORMAT_FILE;
    WriteFile(broken, "not a library");
    const QStringList english{"-s", "opensubtitles", "-l", "en", "--config", Q(config), Q(movies)};

    const Ran without = Run(english, {{"LD_LIBRARY_PATH", Q(broken.parent_path())}});
    // Without the container's facts the text track goes unseen, so OpenSubtitles is asked, has
    // nothing, and the movies stay without a subtitle.
    EXPECT_EQ(without.status, 1) << without.err;
    EXPECT_TRUE(without.out.starts_with("none")) << without.out;
    // Compared as a whole, which also proves that the reason is given once for both movies.
    EXPECT_EQ(without.err,
              "lorvent-cli: Reads no container facts: FFmpeg's libraries are missing (" +
                  broken.native() + ": file too short).\n");

    // The history is left as it is on purpose: had the first run stored that the files hold no
    // track, this run would not give the track as the reason for skipping.
    const Ran with = Run(english);
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_TRUE(with.out.starts_with("skipped   English text track 1 lies inside the movie"))
        << with.out;
    // Both movies are skipped, so the track was read from each file and not just from the first.
    EXPECT_NE(with.out.find("2 skipped"), std::string::npos) << with.out;
}

} // namespace
} // namespace lorvent::test
