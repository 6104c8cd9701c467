/*
 * Drives whole download runs through the main window against loopback services, and checks the
 * files written, the list, the messages and the exact order of requests. A test usually lists
 * movies with AddMovie, loads answers with ServeSubDB or ServeOpenSubtitles, then calls Download
 * and compares. The server's handlers look the answers up by movie hash and language as each
 * request arrives, so a test may change them between runs. Tests that must act in the middle of a
 * run hold one request unanswered and work on the window meanwhile.
 */
#include "app/MainWindowFixture.h"
#include "app/SourcesGoneOffer.h"
#include "gestdown/GestdownDescription.h"
#include "platform/ServiceSettings.h"
#include "run/MovieHashes.h"
#include "settings/ServiceChoicesFile.h"
#include "support/FakeSubDLService.h"
#include "support/FolderSnapshot.h"
#include "support/OneAnswerServer.h"
#include "support/RawHttpServer.h"
#include "support/XmlRpcAnswers.h"
#include "support/ZipBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <utility>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

// Returns the first group of the first match, or an empty string when nothing matches. Callers
// therefore need no separate check, and an absent field reads like an empty one.
std::string Capture(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

// The main window on loopback services: SubDB at "/", XML-RPC at "/xml-rpc" and archives
// at "/zip/<name>", all on one server, so that one log holds every request in order.
class DownloadRunTest : public MainWindowFixture {
protected:
    // The handlers run on the server's threads and read this fixture's members at each request,
    // not at set-up. What a test stores later is what they answer with.
    void SetUp() override {
        m_server.Http().Get("/", [this](const httplib::Request& request, httplib::Response& r) {
            // The hook is emptied before it is called, so it runs for one request and not again
            // when the run asks once more. With no hash set, the next request of whatever movie
            // triggers it.
            if (onSubDBRequest &&
                (onlyForHash.empty() || request.get_param_value("hash") == onlyForHash))
                std::exchange(onSubDBRequest, nullptr)();
            // Looked up after the hook has returned, so a request that was held still gets its
            // proper answer once it is released.
            const auto hit = subdbHits.find(
                {request.get_param_value("hash"), request.get_param_value("language")});
            // A 404 is how this service says that it has nothing. The run reports it as "no
            // subtitle" and not as a failure.
            if (hit == subdbHits.end())
                r.status = 404;
            else
                r.set_content(hit->second, "text/plain");
        });
        m_server.Http().Post(
            "/xml-rpc", [this](const httplib::Request& request, httplib::Response& r) {
                // All calls arrive at one address, and the method named in the body tells them
                // apart.
                const std::string method = Capture(request.body, "<methodName>(\\w+)</methodName>");
                if (method == silentMethod) {
                    // Nothing is set on the response, so the caller sees silence until the test
                    // releases it or its own time-out ends the wait.
                    HoldAnswer();
                } else if (method == "LogIn") {
                    // Login can fail at two levels: in the HTTP status, or in the status text
                    // inside a well-formed answer.
                    r.status = loginHttpStatus;
                    r.set_content(LoginAnswer("tok", loginStatus), "text/xml");
                } else if (method == "SearchSubtitles" && searchReply) {
                    // When set, this overrides the search results for every movie and language,
                    // which is how broken answers are served.
                    r.status = searchReply->first;
                    r.set_content(searchReply->second, "text/xml");
                } else if (method == "SearchSubtitles") {
                    // Keyed by the hash and the three-letter code taken from the request itself. A
                    // miss is answered with status 200 OK and a false value instead of a list,
                    // which the run takes for no subtitle.
                    const auto found = searchResults.find(
                        {SearchedHash(request.body), SearchedLanguage(request.body)});
                    r.set_content(SearchAnswer("200 OK", found == searchResults.end()
                                                             ? "<boolean>0</boolean>"
                                                             : ResultList(found->second)),
                                  "text/xml");
                } else {
                    // The remaining methods, LogOut among them, need no more than an answer with
                    // the status 200 OK.
                    r.set_content(SearchAnswer("200 OK", "<boolean>0</boolean>"), "text/xml");
                }
            });
        m_server.Http().Get(R"(/zip/(.+))",
                            [this](const httplib::Request& request, httplib::Response& r) {
                                // The pattern's group is what follows "/zip/", which is the
                                // archive's key in the map. An archive erased by a test gives a
                                // 404 although a search result still links to it.
                                const auto found = archives.find(request.matches[1]);
                                if (found == archives.end())
                                    r.status = 404;
                                else
                                    r.set_content(found->second, "application/zip");
                            });
        // The addresses go in before the windows start; the helpers that move a service later also
        // start the windows anew.
        environment.endpoints["subdb"] = m_server.Url();
        environment.endpoints["opensubtitles.xml-rpc"] = m_server.Url("/xml-rpc");
        Start();
    }
    // Frees a handler that still waits, before the members are destroyed. Otherwise the server
    // could not finish until the wait of up to 60 seconds ran out.
    ~DownloadRunTest() override { ReleaseHeldAnswers(); }

    // Keeps the request and sends nothing back until the test releases it.
    void HoldAnswer() {
        // Waits for the count of releases to change from what it is now. A plain flag would need
        // resetting, and would let the next held request straight through. The 60 seconds are a
        // limit for a test that fails to release.
        std::unique_lock lock(m_holdMutex);
        const int releases = m_releases;
        m_released.wait_for(lock, std::chrono::seconds(60), [&] { return m_releases != releases; });
    }
    void ReleaseHeldAnswers() {
        {
            // The count changes under the same lock the waiting side uses to test it, so a release
            // cannot slip in between its test and its sleep.
            std::lock_guard lock(m_holdMutex);
            ++m_releases;
        }
        // Wakes all held requests, since one release is meant for as many as are waiting.
        m_released.notify_all();
    }

    // Finds the member by its name in the XML-RPC body and takes the string that follows, up to
    // the next tag.
    static std::string SearchedHash(const std::string& body) {
        return Capture(body, "moviehash</name>\\s*<value><string>([^<]*)<");
    }
    static std::string SearchedLanguage(const std::string& body) {
        return Capture(body, "sublanguageid</name>\\s*<value><string>([^<]*)<");
    }

    // A movie file in the test folder, listed.
    fs::path AddMovie(const std::string& name) {
        // The folder is part of the test's own temporary one, so tests that compare snapshots see
        // just what they put there.
        const fs::path path = folder / "Movies" / name;
        // The name is appended to the common pattern, so movies with different names have
        // different bytes and thus hashes of their own. Without it the services could not tell one
        // movie from another.
        WriteFile(path, PatternBytes(70000) + name);
        Main().AddMovieFile(path.native());
        Main().FinishBatch();
        return path;
    }
    // Reads the file at the time of the call, and dereferences the hash without a check. The movie
    // must therefore exist, which is why expected requests are built before a test deletes it.
    static std::string OsHash(const fs::path& movie) {
        return HashMovie(movie).openSubtitlesHash->hashText;
    }

    // The language is the two-letter code SubDB is asked with, such as "hr". The hash is computed
    // here, so the file must already be written in its final form.
    void ServeSubDB(const fs::path& movie, const std::string& language, const std::string& body) {
        subdbHits[{HashMovie(movie).subdbHash, language}] = body;
    }
    // The language is the three-letter code, such as "HRV". This stores both halves of an answer:
    // the search result with its link, and the archive behind that link. The extension of
    // subFileName decides that of the installed file.
    void ServeOpenSubtitles(const fs::path& movie, const std::string& language,
                            const std::string& archive, const std::string& subFileName,
                            const std::string& body) {
        archives[archive] = BuildZip({{subFileName, body}});
        searchResults[{OsHash(movie), language}] = {
            {{"SubFileName", subFileName}, {"ZipDownloadLink", m_server.Url("/zip/" + archive)}}};
    }

    std::string ServerUrl(const std::string& path) const { return m_server.Url(path); }

    // Every request the services saw, in order, in a short form.
    std::vector<std::string> Requests() const {
        // Built from the server's log, so requests sent to another server, such as a refusing
        // address, do not appear. A held request is missing until it has been answered.
        std::vector<std::string> seen;
        for (const RecordedRequest& request : m_server.Requests()) {
            // The first five characters are "/zip/", so "/zip/b.zip" becomes "zip b.zip". Archives
            // are tested first because they are GET requests as well.
            if (request.target.starts_with("/zip/")) {
                seen.push_back("zip " + request.target.substr(5));
            } else if (request.method == "GET") {
                // Other GET requests are SubDB's. An empty hash leaves two spaces, as in "SubDB
                // hr".
                seen.push_back("SubDB " + Capture(request.target, "hash=([^&]*)") + " " +
                               Capture(request.target, "language=(.*)$"));
            } else {
                // Searches are written with hash and language, so that a test can check for which
                // movie and in which order they went out. Other calls keep their bare method name.
                const std::string method = Capture(request.body, "<methodName>(\\w+)<");
                seen.push_back(method == "SearchSubtitles"
                                   ? "Search " + SearchedHash(request.body) + " " +
                                         SearchedLanguage(request.body)
                                   : method);
            }
        }
        return seen;
    }
    // Gives the same short form as Requests, computed from the movie on disk.
    std::string SubDBRequest(const fs::path& movie, const std::string& language) {
        return "SubDB " + HashMovie(movie).subdbHash + " " + language;
    }
    std::string SearchRequest(const fs::path& movie, const std::string& language) {
        return "Search " + OsHash(movie) + " " + language;
    }

    // Starts the windows afresh with OpenSubtitles at `endpoint`; SubDB stays where it is.
    void RestartWithOpenSubtitlesAt(const std::string& endpoint) {
        // Movies are listed after this call, since the fresh windows begin without the former
        // entries.
        environment.endpoints["opensubtitles.xml-rpc"] = endpoint;
        Start();
    }

    void RestartWithSubDBAt(const std::string& endpoint) {
        environment.endpoints["subdb"] = endpoint;
        Start();
    }

    // Starts the windows afresh with SubDB asked with the program's own time-outs, so that a
    // held answer keeps its request waiting until the test releases it.
    void RestartWithPatientSubDB() {
        // The fixture's own client gives up after 500 milliseconds, which would end a held request
        // before the test had acted on the window.
        environment.http = HttpClient();
        Start();
    }
    // Holds the next SubDB request unanswered and runs `action` on the window's thread while
    // the run waits for the answer.
    void WhileNextSubDBRequestIsHeld(std::function<void()> action) {
        // An empty path stands for whichever request comes next.
        WhileSubDBRequestIsHeld({}, std::move(action));
    }
    // The same for the first SubDB request for `movie`.
    void WhileSubDBRequestIsHeld(const fs::path& movie, std::function<void()> action) {
        // The hash is taken now, while the file is certain to be there, and compared by the server
        // for each request until the hook has run.
        onlyForHash = movie.empty() ? std::string() : HashMovie(movie).subdbHash;
        // Set on the server's thread and read on the window's, hence atomic. It is shared because
        // this function returns before either side uses it.
        auto held = std::make_shared<std::atomic<bool>>(false);
        onSubDBRequest = [this, held] {
            *held = true;
            // The flag is raised first; once this waits, it can tell the window nothing more.
            HoldAnswer();
        };
        // The run keeps the window's event loop turning while it waits, so the timer fires inside
        // the run. As a child of the main window it goes away with it.
        auto* poller = new QTimer(&Main());
        // The timer is stopped before the action, because an action may itself wait on the event
        // loop, as the Services check does, and must not be entered a second time.
        QObject::connect(poller, &QTimer::timeout, poller, [poller, held, action] {
            if (!held->exchange(false))
                return;
            poller->stop();
            action();
        });
        poller->start(5);
    }

    // The tooltip of the movie's Found cell.
    QString FoundDetails(int index) {
        return List().model()->index(index, 1).data(Qt::ToolTipRole).toString();
    }

    // The image tells the outcome: 0 for a subtitle found, 1 for a movie that was asked for
    // without success, and -1 for an entry the run has not settled. The text is " " in the second
    // case and null in the third.
    std::pair<QString, int> Found(int index) {
        return {List().Model().FoundText(index), List().Model().FoundImageIndex(index)};
    }
    // Its value counts movies passed, and a hit on SubDB for the last movie leaves it one short of
    // the maximum.
    QProgressBar& Progress() { return Find<QProgressBar>("Progress"); }
    // From movie hash and two-letter code to the subtitle's bytes.
    std::map<std::pair<std::string, std::string>, std::string> subdbHits;
    // From movie hash and three-letter code to the results listed for it.
    std::map<std::pair<std::string, std::string>, std::vector<ResultMembers>> searchResults;
    // From archive name to its bytes. The links in the results refer to these names.
    std::map<std::string, std::string> archives;
    // The status inside the login answer, separate from the HTTP status below.
    std::string loginStatus = "200 OK";
    int loginHttpStatus = 200;
    // The XML-RPC method whose requests the server takes and never answers.
    std::string silentMethod;
    // Called once, at the next SubDB request, or at the next one for this hash when set.
    std::function<void()> onSubDBRequest;
    // Stays set after the hook has run; without a hook it has no effect.
    std::string onlyForHash;
    // The status and body every search is answered with, when set.
    std::optional<std::pair<int, std::string>> searchReply;

private:
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    // Guarded by the mutex. Grows by one with each release and is never reset.
    int m_releases = 0;
    // Declared last, so it is destroyed first and the handlers stop while the maps and the mutex
    // they use still exist.
    LoopbackServer m_server;
};

// Covers the four ways through a movie in one run: a hit at the first request, a hit at the last,
// none at all, and again a hit at the first.
TEST_F(DownloadRunTest, EachMovieGetsWhatTheServicesHaveInTheirOrder) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.mkv"), c = AddMovie("c.avi"),
                   d = AddMovie("d.mpeg");
    ServeSubDB(a, "hr", "subtitle of a");
    ServeOpenSubtitles(b, "ENG", "b.zip", "b.English.srt", "subtitle of b");
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "d". It shows that the bytes are written unchanged, line ends included.
    ServeSubDB(d, "hr", std::string("d\0\xE8\r\n", 5));
    Download();

    // What SubDB serves is saved as .sub. An OpenSubtitles file takes the extension of its own
    // name, so b.English.srt becomes b.srt beside b.mkv.
    EXPECT_EQ(ReadFile(folder / "Movies/a.sub"), "subtitle of a");
    EXPECT_EQ(ReadFile(folder / "Movies/b.srt"), "subtitle of b");
    EXPECT_EQ(ReadFile(folder / "Movies/d.sub"), std::string("d\0\xE8\r\n", 5));
    EXPECT_FALSE(fs::exists(folder / "Movies/c.sub"));
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    // For the second language the service is written in small letters, while a hit in the first
    // language reads "OpenSubtitles". The tests hold both spellings.
    EXPECT_EQ(Found(1), std::make_pair(QString(" ENG (opensubtitles)"), 0));
    EXPECT_EQ(Found(2), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(3), std::make_pair(QString(" HRV (SubDB)"), 0));
    // d settled at its SubDB hit: the bar stays where c left it, and c stays selected.
    EXPECT_EQ(Progress().maximum(), 4);
    // Three of four movies moved the bar: a, b and c. The selection follows the same rule, which
    // is why c is still the selected entry below.
    EXPECT_EQ(Progress().value(), 3);
    EXPECT_EQ(List().SelectedPath(), c.native());
    EXPECT_FALSE(Enabled("GStop"));

    // For each movie the first language goes through both services before the second is tried, and
    // the first hit ends the movie. One login and one logout enclose all four.
    const std::vector<std::string> expected = {"LogIn",
                                               SubDBRequest(a, "hr"),
                                               SubDBRequest(b, "hr"),
                                               SearchRequest(b, "HRV"),
                                               SubDBRequest(b, "en"),
                                               SearchRequest(b, "ENG"),
                                               "zip b.zip",
                                               SubDBRequest(c, "hr"),
                                               SearchRequest(c, "HRV"),
                                               SubDBRequest(c, "en"),
                                               SearchRequest(c, "ENG"),
                                               SubDBRequest(d, "hr"),
                                               "LogOut"};
    EXPECT_EQ(Requests(), expected);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(DownloadRunTest, MoviesNamedInLatin1GetTheirSubtitlesBesideThemUnderTheirOwnBytes) {
    // Names from an old disk: E9 and F1 alone are no UTF-8.
    const fs::path old = folder / "Old";
    // The escape ends at the dot. In the next name it ends before the "o", which is no hexadecimal
    // digit, so the byte is F1 there.
    const fs::path cafe = old / "caf\xE9.avi";
    const fs::path nino = old / "ni\xF1o.mkv";
    WriteFile(cafe, PatternBytes(70000) + "cafe");
    WriteFile(nino, PatternBytes(70000) + "nino");
    ServeSubDB(cafe, "hr", "1\r\n00:00:01,000 --> 00:00:02,000\r\nBok\r\n");
    // The same check runs for both ways a movie can enter the list, the folder dialog and a drop,
    // as each hands the names over by a path of its own.
    const std::function<void()> intakes[] = {
        [&] {
            prompts.folderChoices.push_back(QPath(old));
            Click("GAddFolder");
        },
        [&] {
            Drop({cafe, nino});
        },
    };
    // Each round must install the subtitle afresh. The list is cleared and the first round's file
    // removed, or the second round would pass on what the first one left.
    for (const auto& intake : intakes) {
        Click("GDeleteAll");
        fs::remove(old / "caf\xE9.sub");
        intake();
        ASSERT_EQ(List().Model().Count(), 2);
        Download();

        // The whole folder is compared, so a subtitle written under a converted name would show up
        // as an additional file.
        EXPECT_EQ(SnapshotFolder(old),
                  (FolderSnapshot{{"caf\xE9.avi", ReadFile(cafe)},
                                  {"caf\xE9.sub", "1\r\n00:00:01,000 --> 00:00:02,000\r\nBok\r\n"},
                                  {"ni\xF1o.mkv", ReadFile(nino)}}));
        // The search for the other one went out with its hash.
        EXPECT_THAT(Requests(), testing::Contains(SearchRequest(nino, "HRV")));
        // The entries are sorted by path, which puts caf before ni.
        EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    }
}

TEST_F(DownloadRunTest, EachMovieIsReadOnceWhenItsTurnComes) {
    const fs::path gone = AddMovie("gone.avi"), missing = AddMovie("missing.avi");
    fs::remove(missing);
    // Built before the run, because the hash of gone.avi cannot be computed once it is deleted.
    // The file missing from the start has an empty hash: SubDB is still asked with it, and
    // OpenSubtitles is not asked at all.
    const std::vector<std::string> expected = {"LogIn",
                                               SubDBRequest(gone, "hr"),
                                               SearchRequest(gone, "HRV"),
                                               SubDBRequest(gone, "en"),
                                               SearchRequest(gone, "ENG"),
                                               "SubDB  hr",
                                               "SubDB  en",
                                               "LogOut"};
    // Every request for the movie carries what was read before the first one.
    onSubDBRequest = [&] { fs::remove(gone); };
    Download();

    EXPECT_EQ(Requests(), expected);
    // An unreadable movie is no reason to end the run. Each language gets its failure in the
    // tooltip, and the session is closed as usual.
    EXPECT_EQ(FoundDetails(1), "SubDB HRV: no subtitle\n"
                               "OpenSubtitles HRV: failed: The movie file could not be read.\n"
                               "SubDB ENG: no subtitle\n"
                               "OpenSubtitles ENG: failed: The movie file could not be read.");
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// With all subtitles wanted, a hit on SubDB no longer ends the first language, but it still spares
// the second.
TEST_F(DownloadRunTest, AllSubtitlesAsksOpenSubtitlesAfterASubDBHitButNeverTheSecondCode) {
    const fs::path a = AddMovie("a.avi");
    ServeSubDB(a, "hr", "from SubDB");
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.Croatian.srt", "from OpenSubtitles");
    Find<QCheckBox>("CAllSubtitles").setChecked(true);
    Download();

    // The cell names the later of the two services. Both files stay, since one is .sub and the
    // other .srt.
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/a.sub"), "from SubDB");
    EXPECT_EQ(ReadFile(folder / "Movies/a.srt"), "from OpenSubtitles");
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SearchRequest(a, "HRV"),
                                        "zip a.zip", "LogOut"}));
}

// The edits hold codes in capitals, whatever was typed.
TEST_F(DownloadRunTest, CodesAreReadFromTheEditsAsTheyStandAtEachUse) {
    const fs::path a = AddMovie("a.avi");
    // Typed in small letters, yet the search carries DEU. SubDB gets the two-letter form derived
    // from the same code.
    Languages().EPrimaryLanguage().setText("deu");
    Languages().ESecondaryLanguage().setText("FRA");
    Download();
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "de"), SearchRequest(a, "DEU"),
                                        SubDBRequest(a, "fr"), SearchRequest(a, "FRA"), "LogOut"}));
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
}

TEST_F(DownloadRunTest, CodesOfTheWrongLengthEndTheRunAfterLoggingOut) {
    AddMovie("a.avi");
    // Two characters instead of three. The length is checked once the session is open, so the log
    // shows a login followed directly by a logout.
    Languages().EPrimaryLanguage().setText("HR");
    Download();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Language code");
    EXPECT_EQ(prompts.shown[0].text, "Language codes must be 3 characters long!");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    // No movie was asked for, so the entry stays as it was when listed.
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_FALSE(Enabled("GStop"));
}

TEST_F(DownloadRunTest, RefusedLoginEndsTheRunWithoutLoggingOut) {
    AddMovie("a.avi");
    // The HTTP answer is a normal 200 and the refusal stands in its body. Such a refusal is shown
    // without an icon and without a cause, unlike a login that failed on the way.
    loginStatus = "401 Unauthorized";
    Download();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].text, "Cannot login to OpenSubtitles!");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::None);
    // No session was opened, so there is none to close, and SubDB is not asked either.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn"}));
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_FALSE(Enabled("GStop"));
}

// Builds a complete response by hand, for servers that send fixed bytes. The length is computed
// from the body, so the client knows where the answer ends and does not run into its time-out.
std::string RawAnswer(const std::string& statusLine, const std::string& body) {
    return statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The ways a call can fail, each with the cause a user is told.
struct FailedCall {
    // Names the case and is also the key under which a test finds its endpoint, so both places
    // must spell it alike.
    const char* what;
    // The text after the general message, as the user reads it, full stop included.
    std::string cause;
};
const std::string NotWellFormed = "<methodResponse><params>";
const std::string Garbage("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20);
const std::vector<FailedCall>& FailedCalls() {
    // A host name label may have at most 63 characters, so one of 64 cannot resolve on whatever
    // network the test runs. The 500 milliseconds are the time-outs the fixture gives its client.
    static const std::vector<FailedCall> calls = {
        {"refused connection", "The connection was refused by 127.0.0.1."},
        {"unknown host", "Could not resolve host: " + std::string(64, 'x') + ".invalid."},
        {"time-out at connect", "Could not connect to 127.0.0.1 within 500 milliseconds."},
        {"stall", "The server did not answer within 500 milliseconds."},
        {"500", "The server answered HTTP/1.1 500 Internal Server Error."},
        {"404", "The server answered HTTP/1.1 404 Not Found."},
        {"not well-formed", "The answer is not well-formed XML: Start-end tags mismatch at line 1: "
                            "<methodResponse><params>."},
        {"binary garbage", "The answer is not well-formed XML: No document element found at line "
                           "3: \\x00\\x00\\x00."},
    };
    return calls;
}

TEST_F(DownloadRunTest, AFailedLoginSaysWhyAndEndsTheRun) {
    // These servers live until the end of the test, as the endpoints below point at them in turn.
    FullBacklogServer fullBacklog;
    SilentServer silent;
    const RawHttpServer error500(RawAnswer("HTTP/1.1 500 Internal Server Error", ""));
    const RawHttpServer error404(RawAnswer("HTTP/1.1 404 Not Found", ""));
    const RawHttpServer notWellFormed(RawAnswer("HTTP/1.1 200 OK", NotWellFormed));
    const RawHttpServer garbage(RawAnswer("HTTP/1.1 200 OK", Garbage));
    // Looked up with at(), which throws if a failure has no endpoint here, so a case added to
    // FailedCalls cannot be passed over silently.
    const std::map<std::string, std::string> endpoints = {
        {"refused connection", RefusingUrl("/xml-rpc")},
        {"unknown host", UnresolvableUrl("/xml-rpc")},
        {"time-out at connect", fullBacklog.Url("/xml-rpc")},
        {"stall", silent.Url("/xml-rpc")},
        {"500", error500.Url("/xml-rpc")},
        {"404", error404.Url("/xml-rpc")},
        {"not well-formed", notWellFormed.Url("/xml-rpc")},
        {"binary garbage", garbage.Url("/xml-rpc")},
    };
    // The windows start anew for each failure, so the movie is listed again and the messages of
    // the round before are cleared.
    for (const FailedCall& call : FailedCalls()) {
        RestartWithOpenSubtitlesAt(endpoints.at(call.what));
        AddMovie("a.avi");
        prompts.shown.clear();
        Download();
        ASSERT_EQ(prompts.shown.size(), 1) << call.what;
        EXPECT_EQ(prompts.shown[0].title, "Lorvent");
        EXPECT_EQ(prompts.shown[0].text,
                  QString::fromStdString("Cannot login to OpenSubtitles!\n" + call.cause))
            << call.what;
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
        EXPECT_FALSE(Enabled("GStop"));
    }
    // None of the logins went to the fixture's own server, and a failed login ends the run before
    // SubDB is asked. Its log therefore stays empty through all rounds.
    EXPECT_TRUE(Requests().empty());
}

// A search whose host cannot be reached after the login leaves OpenSubtitles out of the rest
// of the run; any other failure ends the run.
TEST_F(DownloadRunTest, AFailedSearchSaysWhyAndEndsTheRun) {
    const std::string login = RawAnswer("HTTP/1.1 200 OK", LoginAnswer("tok", "200 OK"));
    for (const FailedCall& call : FailedCalls()) {
        const std::string what = call.what;
        if (what == "unknown host")
            continue; // the login went to the same host
        // Serves the login and then becomes unreachable, by refusing or by not accepting further
        // connections. The other failures need no such server, as the fixture's own can produce
        // them.
        std::optional<OneAnswerServer> loginOnly;
        if (what == "refused connection")
            loginOnly.emplace(login, OneAnswerServer::Then::Refuse);
        if (what == "time-out at connect")
            loginOnly.emplace(login, OneAnswerServer::Then::NeverAccept);
        // Both settings are cleared or set anew in every round, so that no failure carries over
        // into the next.
        searchReply.reset();
        silentMethod = what == "stall" ? "SearchSubtitles" : "";
        if (what == "500")
            searchReply = {500, ""};
        if (what == "404")
            searchReply = {404, ""};
        if (what == "not well-formed")
            searchReply = {200, NotWellFormed};
        if (what == "binary garbage")
            searchReply = {200, Garbage};
        // The server that goes away is used when there is one; otherwise login and search go to
        // the same working server.
        RestartWithOpenSubtitlesAt(loginOnly ? loginOnly->Url("/xml-rpc") : ServerUrl("/xml-rpc"));
        const fs::path a = AddMovie("a.avi");
        AddMovie("b.avi");
        prompts.shown.clear();
        Download();
        // In the stall round the handler of the search still waits after the client has given up.
        // Releasing it frees the server for the rounds to come.
        ReleaseHeldAnswers();
        ASSERT_EQ(prompts.shown.size(), 1) << what;
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
        EXPECT_FALSE(Enabled("GStop"));
        EXPECT_FALSE(fs::exists(folder / "Movies/a.srt"));
        const QString cause = QString::fromStdString(call.cause);
        // The distinction rests on whether a connection was made. An unreachable host is left
        // alone for the rest of the run, while an answer that is broken or late ends the run.
        if (loginOnly) {
            // Out of reach after the login: told once, and the run goes on without it.
            EXPECT_EQ(prompts.shown[0].text, "Error getting response from OpenSubtitles!\n" +
                                                 cause +
                                                 "\nOpenSubtitles is not asked again in this run.")
                << what;
            const QString notAsked =
                "not asked (it could not be reached earlier in the run): " + cause;
            EXPECT_EQ(FoundDetails(0),
                      "SubDB HRV: no subtitle\nOpenSubtitles HRV: failed: " + cause +
                          "\nSubDB ENG: no subtitle\nOpenSubtitles ENG: " + notAsked)
                << what;
            // The second movie repeats the cause, so its tooltip can be understood without looking
            // at the first.
            EXPECT_EQ(FoundDetails(1),
                      "SubDB HRV: no subtitle\nOpenSubtitles HRV: " + notAsked +
                          "\nSubDB ENG: no subtitle\nOpenSubtitles ENG: " + notAsked)
                << what;
            // The run went through this movie with SubDB alone, so it counts as asked without
            // success.
            EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
            continue;
        }
        EXPECT_EQ(prompts.shown[0].text, "Error getting response from OpenSubtitles!\n" + cause)
            << what;
        // When the run ends at an error, the movie it stopped at keeps its untouched cell,
        // although its tooltip already tells how far it came.
        EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
        EXPECT_EQ(Found(1), std::make_pair(QString(), -1));
        EXPECT_EQ(FoundDetails(0), "SubDB HRV: no subtitle\nOpenSubtitles HRV: failed: " + cause +
                                       "\nSubDB ENG: not asked (the run ended)\n"
                                       "OpenSubtitles ENG: not asked (the run ended)")
            << what;
        // The run never came to this movie, so there is nothing to tell.
        EXPECT_EQ(FoundDetails(1), "") << what;
    }
}

TEST_F(DownloadRunTest, FoundTooltipsTellWhatEachServiceSaid) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.avi"), c = AddMovie("c.avi"),
                   d = AddMovie("d.avi");
    ServeSubDB(a, "hr", "subtitle of a");
    ServeOpenSubtitles(c, "ENG", "c.zip", "c.srt", "subtitle of c");
    searchReply.reset();
    // This first run finds nothing for d, which is set up below for the second run.
    Download();
    // d is asked last; its searches are refused with a status.
    EXPECT_EQ(FoundDetails(0), "SubDB HRV: served\n"
                               "OpenSubtitles HRV: not asked (SubDB had HRV)\n"
                               "SubDB ENG: not asked (SubDB had HRV)\n"
                               "OpenSubtitles ENG: not asked (SubDB had HRV)");
    EXPECT_EQ(FoundDetails(1), "SubDB HRV: no subtitle\n"
                               "OpenSubtitles HRV: no subtitle\n"
                               "SubDB ENG: no subtitle\n"
                               "OpenSubtitles ENG: no subtitle");
    EXPECT_EQ(FoundDetails(2), "SubDB HRV: no subtitle\n"
                               "OpenSubtitles HRV: no subtitle\n"
                               "SubDB ENG: no subtitle\n"
                               "OpenSubtitles ENG: served");
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(2), std::make_pair(QString(" ENG (opensubtitles)"), 0));

    // The HTTP answer is fine and the status inside it is not. Unlike an answer that cannot be
    // read, this does not end the run: d goes on to its second language and is served there.
    searchReply = {200, SearchAnswer("401 Unauthorized", "<boolean>0</boolean>")};
    ServeSubDB(d, "en", "subtitle of d");
    prompts.shown.clear();
    Download();
    EXPECT_EQ(FoundDetails(3), "SubDB HRV: no subtitle\n"
                               "OpenSubtitles HRV: failed: The service answered with the status "
                               "\"401 Unauthorized\".\n"
                               "SubDB ENG: served\n"
                               "OpenSubtitles ENG: not asked (SubDB had ENG)");
    EXPECT_EQ(Found(3), std::make_pair(QString(" ENG (SubDB)"), 0));
}

// SubDB failures do not end the run: the movie goes on to its next step.
TEST_F(DownloadRunTest, FoundTooltipsTellWhySubDBFailed) {
    FullBacklogServer fullBacklog;
    SilentServer silent;
    const RawHttpServer unavailable(RawAnswer("HTTP/1.1 503 Service Unavailable", "busy"));
    const RawHttpServer webPage(RawAnswer("HTTP/1.1 200 OK", "<!DOCTYPE html><html></html>"));
    // A host that cannot be reached is not asked again in the run, not even for the other
    // language.
    const struct {
        // Doubles as the label of a failing round.
        std::string endpoint;
        std::string cause;
        // True for the three cases where no connection came about. The second language then
        // reports why SubDB was not asked instead of a failure of its own.
        bool unreachable;
    } cases[] = {
        {RefusingUrl(), "The connection was refused by 127.0.0.1.", true},
        {UnresolvableUrl(), "Could not resolve host: " + std::string(64, 'x') + ".invalid.", true},
        {fullBacklog.Url(), "Could not connect to 127.0.0.1 within 500 milliseconds.", true},
        {silent.Url(), "The server did not answer within 500 milliseconds.", false},
        {unavailable.Url(), "The server answered HTTP/1.1 503 Service Unavailable.", false},
        {webPage.Url(), "The answer was a web page, not a subtitle.", false},
    };
    for (const auto& [endpoint, cause, unreachable] : cases) {
        RestartWithSubDBAt(endpoint);
        AddMovie("a.avi");
        Download();
        // For a refused address the line for ENG reads "not asked (it could not be reached earlier
        // in the run): The connection was refused by 127.0.0.1."; for a stall it reads "failed: "
        // and the cause, because SubDB was asked again.
        const std::string secondary =
            unreachable ? "not asked (it could not be reached earlier in the run): " : "failed: ";
        EXPECT_EQ(FoundDetails(0),
                  QString::fromStdString("SubDB HRV: failed: " + cause +
                                         "\nOpenSubtitles HRV: no subtitle\n"
                                         "SubDB ENG: " +
                                         secondary + cause + "\nOpenSubtitles ENG: no subtitle"))
            << endpoint;
        EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    }
    // No SubDB failure raised a message in any round; the tooltip is the one place that tells of
    // them.
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// What parked domains, captive portals and proxies answer is no subtitle; a subtitle that
// merely mentions a tag is one.
TEST_F(DownloadRunTest, SubDBAnswersThatAreNoSubtitleAreNotSaved) {
    const fs::path page = AddMovie("page.avi"), empty = AddMovie("empty.avi"),
                   xml = AddMovie("xml.avi"), subtitle = AddMovie("subtitle.avi");
    // The tag stands inside the text of a subtitle, not at the start of the answer, so this one
    // has to be saved.
    const std::string text = "1\r\n00:00:01,000 --> 00:00:02,000\r\n<html> is a tag\r\n";
    // A byte order mark, a space and a line end stand before the tag, and its letters are of mixed
    // case. A test for the bare tag at the first byte would let this page through.
    ServeSubDB(page, "hr", "\xEF\xBB\xBF \r\n<!doctype HTML><html><body>Parked</body></html>");
    ServeSubDB(empty, "hr", "");
    ServeSubDB(xml, "hr", "\n<?XML version=\"1.0\"?><error/>");
    ServeSubDB(subtitle, "hr", text);
    // Lies where the page would be saved. The snapshot shows that a refused answer leaves an
    // existing subtitle as it was.
    WriteFile(folder / "Movies/page.sub", "older subtitle");
    // Taken after all files are in place. The one change allowed is the subtitle added on the next
    // line.
    FolderSnapshot expected = SnapshotFolder(folder.Path());
    expected["Movies/subtitle.sub"] = text;
    Download();
    EXPECT_EQ(SnapshotFolder(folder.Path()), expected);
    // In path order: empty, page, subtitle, xml.
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(2), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(3), std::make_pair(QString(" "), 1));
    // An empty answer and a web page have messages of their own, both counted as failures rather
    // than as no subtitle.
    EXPECT_TRUE(FoundDetails(0).startsWith("SubDB HRV: failed: The server's answer was empty.\n"));
    EXPECT_TRUE(FoundDetails(1).startsWith(
        "SubDB HRV: failed: The answer was a web page, not a subtitle."));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Stop confirmed once a movie is done ends the run before the next movie is asked for.
TEST_F(DownloadRunTest, StopConfirmedBetweenMoviesEndsTheRunBeforeTheNext) {
    RestartWithPatientSubDB();
    const fs::path a = AddMovie("a.avi");
    const fs::path b = AddMovie("b.avi");
    // The answer to the one question the Stop button asks: Yes.
    prompts.answers = {true};
    // The action does not release the answer. The run must end by dropping the request, not by
    // receiving its reply.
    WhileSubDBRequestIsHeld(b, [this] { Click("GStop"); });
    Download();

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Stop");
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to stop?");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompts.shown[0].question);
    // The held request for b is not in the log because it was never answered. The session is still
    // closed, as a stopped run ends in good order.
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SearchRequest(a, "HRV"),
                                        SubDBRequest(a, "en"), SearchRequest(a, "ENG"), "LogOut"}));
    // Only a was finished, so the bar stands at one of two.
    EXPECT_EQ(Progress().value(), 1);
    EXPECT_FALSE(Enabled("GStop"));
    EXPECT_EQ(Found(1), std::make_pair(QString(), -1));
}

TEST_F(DownloadRunTest, StopAnsweredNoLetsTheRunGoOn) {
    RestartWithPatientSubDB();
    AddMovie("a.avi");
    const fs::path b = AddMovie("b.avi");
    // Answered No. The request is released after the question, so that the run can continue with
    // the same movie.
    prompts.answers = {false};
    WhileSubDBRequestIsHeld(b, [this] {
        Click("GStop");
        ReleaseHeldAnswers();
    });
    Download();
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    // Both movies were passed, which shows that the refused Stop left no trace on the run.
    EXPECT_EQ(Progress().value(), 2);
    EXPECT_EQ(Requests().back(), "LogOut");
}

TEST_F(DownloadRunTest, AnErrorEndsTheRunWhereItHappensAndKeepsWhatWasWritten) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.avi");
    AddMovie("c.avi");
    ServeSubDB(a, "hr", "subtitle of a");
    ServeOpenSubtitles(b, "HRV", "b.zip", "b.srt", "x");
    // The search result still stands, so the run gets as far as the download and fails there.
    archives.erase("b.zip"); // the link answers 404
    Download();

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Error getting response from OpenSubtitles!\nThe server answered HTTP/1.1 404 Not "
              "Found.");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(2), std::make_pair(QString(), -1));
    // After an error during the search or the download no logout is sent, in contrast to a run
    // that was stopped or came to its end.
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SubDBRequest(b, "hr"),
                                        SearchRequest(b, "HRV"), "zip b.zip"}));
    // No run is going: Stop is disabled, and a click that reaches it anyway does nothing.
    EXPECT_FALSE(Enabled("GStop"));
    // Puts the button into a state the window would not allow by itself, to check that its handler
    // also tests whether a run is going.
    Find<QToolButton>("GStop").setEnabled(true);
    Click("GStop");
    EXPECT_EQ(prompts.shown.size(), 1);
    // A flag left standing here would reach into the next run.
    EXPECT_FALSE(Main().StopRequested);
    // The window stays usable and the next run starts afresh.
    archives["b.zip"] = BuildZip({{"b.srt", "x"}});
    // Everything is asked again from the start, and b now gets the subtitle that failed before.
    Download();
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_FALSE(Enabled("GStop"));
}

// The service takes the request of this XML-RPC method and never answers it.
class SilentServiceTest : public DownloadRunTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(SilentServiceTest, TheTimeOutEndsTheRunAndTheWindowStaysUsable) {
    const fs::path a = AddMovie("a.avi");
    // A file that has nothing to do with the run, to show that the snapshot stays the same as a
    // whole.
    WriteFile(folder / "Movies/notes.txt", "mine");
    const FolderSnapshot files = SnapshotFolder(folder.Path());
    silentMethod = GetParam();
    Download();
    // Copied before the release, since the held request enters the log once it is answered and
    // would blur what the run had done by then.
    const std::vector<std::string> answered = Requests();
    ReleaseHeldAnswers();

    const bool search = silentMethod == "SearchSubtitles";
    const std::vector<std::string> beforeSearch = {"LogIn", SubDBRequest(a, "hr")};
    // A silent login leaves the log empty. A silent search comes after the login and SubDB's first
    // answer.
    EXPECT_EQ(answered, search ? beforeSearch : std::vector<std::string>());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              (search ? "Error getting response from OpenSubtitles!\n"
                      : "Cannot login to OpenSubtitles!\n") +
                  QString("The server did not answer within 500 milliseconds."));
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_EQ(SnapshotFolder(folder.Path()), files);

    // The service answers again, and the same window must be able to complete a run without a
    // restart.
    silentMethod.clear();
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.srt", "subtitle of a");
    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/a.srt"), "subtitle of a");
    EXPECT_FALSE(Enabled("GStop"));
}

INSTANTIATE_TEST_SUITE_P(LogInOrSearch, SilentServiceTest,
                         testing::Values("LogIn", "SearchSubtitles"),
                         [](const testing::TestParamInfo<const char*>& method) {
                             // The method names serve as test names, which must consist of
                             // letters, digits and underscores.
                             return std::string(method.param);
                         });

// Goes through the ways an archive can be unusable. In each, the message must name the cause and
// the folder must remain byte for byte as it was.
TEST_F(DownloadRunTest, BrokenArchivesShowWhatHappenedAndLeaveTheFolderAsItWas) {
    const fs::path a = AddMovie("a.avi");
    // A file of the member's archive name, which no download may replace.
    WriteFile(folder / "Movies/a.Croatian.srt", "older download");
    WriteFile(folder / "Movies/notes.txt", "mine");
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.Croatian.srt", "new");
    // Kept aside as the basis of the truncated case, because the loop below overwrites the stored
    // archive.
    const std::string sound = archives["a.zip"];
    // One bit of one byte is changed, far from both ends. The archive still opens, and the fault
    // appears when the member is unpacked.
    std::string damaged = BuildZip({{"a.Croatian.srt", PatternBytes(5000), false}});
    damaged[2000] = static_cast<char>(damaged[2000] ^ 0x20);
    // Deflated zeros: a small download that unpacks past the limit.
    const std::string bomb =
        BuildZip({{"a.Croatian.srt", std::string(fixed::MaxSubtitleFileBytes + 1, '\0')}});
    // Makes sure the archive itself is small, below a hundredth of the limit. Otherwise the limit
    // on downloads might refuse it, and the one on unpacked size would go untested.
    ASSERT_LT(bomb.size(), fixed::MaxSubtitleFileBytes / 100);
    // Announced over the size limit, refused before its bytes would arrive.
    const RawHttpServer overLimit("HTTP/1.1 200 OK\r\nContent-Length: " +
                                      std::to_string(fixed::MaxDownloadBytes + 1) + "\r\n\r\n",
                                  true);
    // The error is a beginning and not the whole text, as some messages end in details of the
    // archive library.
    struct Case {
        const char* what;
        std::string archive;
        std::string error;
        std::string link = {}; // where the result's archive is, when not on the service
    };
    const std::vector<Case> cases = {
        {"truncated", sound.substr(0, sound.size() / 2),
         "The subtitle download is not a readable ZIP archive: "},
        {"not a ZIP at all", "<html><body>Service unavailable</body></html>",
         "The subtitle download is not a readable ZIP archive: Not a zip archive"},
        {"damaged member", damaged,
         "The archive member \"a.Croatian.srt\" cannot be unpacked: CRC error"},
        {"encrypted member", BuildZip({{"a.Croatian.srt", "secret"}}, "password"),
         "The archive member \"a.Croatian.srt\" cannot be unpacked: No password provided"},
        {"ZIP bomb", bomb,
         "The archive member \"a.Croatian.srt\" is larger than the limit of 67108864 bytes."},
        {"download over the limit", "", "The answer is larger than the limit of 67108864 bytes.",
         overLimit.Url("/a.zip")},
    };
    // Each round takes its own snapshot, changes what the service delivers and runs again in the
    // same window.
    for (const Case& c : cases) {
        const FolderSnapshot before = SnapshotFolder(folder.Path());
        archives["a.zip"] = c.archive;
        // Points the search result at the other server. It remains so, which is why the result is
        // set up anew after the loop.
        if (!c.link.empty())
            searchResults[{OsHash(a), "HRV"}] = {
                {{"SubFileName", "a.Croatian.srt"}, {"ZipDownloadLink", c.link}}};
        prompts.shown.clear();
        Download();
        ASSERT_EQ(prompts.shown.size(), 1) << c.what;
        EXPECT_TRUE(prompts.shown[0].text.startsWith(
            QString::fromStdString("Error getting response from OpenSubtitles!\n" + c.error)))
            << c.what << ": " << prompts.shown[0].text.toStdString();
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(SnapshotFolder(folder.Path()), before) << c.what;
    }

    ServeOpenSubtitles(a, "HRV", "a.zip", "a.Croatian.srt", "new");
    Download();
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    // The subtitle takes the movie's name, not the member's. That is why the older file with the
    // member's name is still there.
    EXPECT_EQ(ReadFile(folder / "Movies/a.srt"), "new");
    EXPECT_EQ(ReadFile(folder / "Movies/notes.txt"), "mine");
    EXPECT_EQ(ReadFile(folder / "Movies/a.Croatian.srt"), "older download");
}

TEST_F(DownloadRunTest, EmptyListStillOpensAndClosesTheSession) {
    // A value left over from earlier, which the run has to bring back to 0 even though it has no
    // movie to count.
    Progress().setValue(50);
    Find<QToolButton>("GDownload").setEnabled(true); // as after deleting entries mid-run
    Download();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(Progress().value(), 0);
    EXPECT_FALSE(Enabled("GStop"));
}

// What OpenSubtitles serves over XML-RPC to users who do not pay for its membership.
const std::string Advertisement = "1\r\n00:00:01,000 --> 00:00:05,000\r\nBecome OpenSubtitles.org "
                                  "VIP Member\r\nto get subtitles -> osdb.link/vip\r\n";

// The exact text of the question, with a blank line before the part that asks.
const QString ExpectedQuestion =
    "OpenSubtitles served an advertisement for its paid membership instead of subtitles; "
    "Lorvent did not install it.\n"
    "opensubtitles.org now serves subtitles to paying members only. Lorvent can use "
    "opensubtitles.com instead, with a free API key.\n\n"
    "Open the Services dialog?";

TEST_F(DownloadRunTest, AnAdvertisementInPlaceOfASubtitleIsNotInstalledAndToldOnceARun) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.avi"), c = AddMovie("c.avi");
    // Holds the sentence of the advertisement too, but a second entry with dialogue follows. It
    // must be installed, so the sentence alone may not decide.
    const std::string mentioning =
        "1\n00:00:01,000 --> 00:00:05,000\nBecome OpenSubtitles.org "
        "VIP member\n\n2\n00:00:40,000 --> 00:00:42,000\nSo, what now?\n";
    // Three advertisements in one run, two of them for the same movie in both languages, against a
    // single message expected at the end.
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.srt", Advertisement);
    ServeOpenSubtitles(a, "ENG", "a-en.zip", "a.en.srt", Advertisement);
    ServeOpenSubtitles(b, "HRV", "b.zip", "b.srt", Advertisement);
    ServeOpenSubtitles(c, "HRV", "c.zip", "c.srt", mentioning);
    const FolderSnapshot before = SnapshotFolder(folder / "Movies");
    Download();

    FolderSnapshot expected = before;
    // The one new file is the genuine subtitle of c. That it arrives also shows that
    // advertisements do not end the run.
    expected["c.srt"] = mentioning;
    EXPECT_EQ(SnapshotFolder(folder / "Movies"), expected);
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(2), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    const QString advertised = "served an advertisement for the paid membership of "
                               "OpenSubtitles instead of the subtitle (not installed)";
    // An advertisement counts as nothing found, so the second language is still tried.
    EXPECT_EQ(FoundDetails(0), "SubDB HRV: no subtitle\nOpenSubtitles HRV: " + advertised +
                                   "\nSubDB ENG: no subtitle\nOpenSubtitles ENG: " + advertised);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].question);
    EXPECT_EQ(prompts.shown[0].title, "Lorvent");
    EXPECT_EQ(prompts.shown[0].text, ExpectedQuestion);
    // The question was not answered with Yes in this run, so the dialog stays closed.
    EXPECT_FALSE(Services().isVisible());

    // Answered Yes, the question of the next run opens the Services dialog.
    prompts.answers = {true};
    Download();
    // One more than before: the next run asks again, and once.
    EXPECT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(Services().isVisible());
    EXPECT_EQ(SnapshotFolder(folder / "Movies"), expected);
}

// Every later movie and language is told why SubDB was not asked; the next run asks again.
TEST_F(DownloadRunTest, ASubDBThatCannotBeReachedIsAskedOnceARun) {
    // The fixture's server goes on serving OpenSubtitles; SubDB alone is moved to an address that
    // refuses.
    RestartWithSubDBAt(RefusingUrl());
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.avi");
    AddMovie("c.avi");
    ServeOpenSubtitles(b, "HRV", "b.zip", "b.srt", "subtitle of b");
    const QString cause = "The connection was refused by 127.0.0.1.";
    const QString notAsked = "not asked (it could not be reached earlier in the run): " + cause;
    // The second round must look exactly like the first. Its first movie again reports a failure
    // rather than "not asked", so what was learned about the host does not outlast a run.
    for (int run = 0; run < 2; ++run) {
        Download();
        EXPECT_EQ(FoundDetails(0), "SubDB HRV: failed: " + cause +
                                       "\nOpenSubtitles HRV: no subtitle\nSubDB ENG: " + notAsked +
                                       "\nOpenSubtitles ENG: no subtitle");
        // OpenSubtitles has a hit for b, so its second language is spared for that reason and not
        // because of SubDB.
        EXPECT_EQ(FoundDetails(1), "SubDB HRV: " + notAsked +
                                       "\nOpenSubtitles HRV: served\n"
                                       "SubDB ENG: not asked (HRV was served)\n"
                                       "OpenSubtitles ENG: not asked (HRV was served)");
        EXPECT_EQ(FoundDetails(2), "SubDB HRV: " + notAsked +
                                       "\nOpenSubtitles HRV: no subtitle\nSubDB ENG: " + notAsked +
                                       "\nOpenSubtitles ENG: no subtitle");
        EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
        // OpenSubtitles answered: nothing is offered.
        EXPECT_FALSE(Main().SourcesGone().isVisible());
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// After a run in which SubDB could not be reached and OpenSubtitles served only its
// advertisement, the information bar says so and offers the key page and, for an episode, the
// source without a key that serves episodes; nothing changes until the user clicks.
TEST_F(DownloadRunTest, ARunWhoseSourcesWereGoneOffersTheSourcesWithoutAKey) {
    RestartWithSubDBAt(RefusingUrl());
    // The name has to read as an episode, since the offer to switch on another source is made for
    // episodes.
    const fs::path episode = AddMovie("Show.Name.S01E02.avi");
    ServeOpenSubtitles(episode, "HRV", "e.zip", "e.srt", Advertisement);
    ServeOpenSubtitles(episode, "ENG", "e-en.zip", "e.en.srt", Advertisement);
    // Compared after the run, to show that the offer by itself alters no settings.
    const ServiceChoices before = Services().Choices();
    Download();

    SourcesGoneOffer& offer = Main().SourcesGone();
    ASSERT_TRUE(offer.isVisible());
    // The bar takes the place of this label and gives it back when it is closed.
    EXPECT_FALSE(Find<QWidget>("Label1").isVisible());
    EXPECT_EQ(Find<QLabel>("LSourcesGone").text(),
              "SubDB and OpenSubtitles did not answer: out of reach or gone.");
    EXPECT_EQ(offer.GSwitchOn().text(), "Switch on Gestdown");
    EXPECT_TRUE(offer.GSwitchOn().isVisible());
    EXPECT_EQ(Services().Choices(), before);
    // The settings file does not exist yet, so nothing was saved behind the user's back.
    EXPECT_FALSE(fs::exists(ServicesIniPath()));

    // The label's text is markup with the address in quotes. The section between the first two
    // quotes is that address, and it is passed on as a click on the link would.
    emit offer.LKeyPage().linkActivated(offer.LKeyPage().text().section('"', 1, 1));
    EXPECT_EQ(
        prompts.opened,
        QList<QUrl>{QUrl(QString::fromUtf8(fixed::OpenSubtitlesApiKeyPage.data(),
                                           qsizetype(fixed::OpenSubtitlesApiKeyPage.size())))});

    // One click does three things, checked in turn below: it hides the bar, changes the choices in
    // the window and writes them to the file.
    QTest::mouseClick(&offer.GSwitchOn(), Qt::LeftButton);
    EXPECT_FALSE(offer.isVisible());
    EXPECT_TRUE(Find<QWidget>("Label1").isVisible());
    EXPECT_EQ(Services().Choices().Value(gestdown::Description(), "Ask"), "true");
    // Read back from disk, so the change is known to last beyond this window.
    EXPECT_EQ(ReadServiceChoices(QString::fromStdString(ServicesIniPath()), catalogue)
                  .Value(gestdown::Description(), "Ask"),
              "true");
}

// The window keeps the waits after "none" only when the Services option says so: then a movie
// whose services found nothing is not asked again at once, and its tooltip says until when.
TEST_F(DownloadRunTest, WithWaitingChosenAMovieThatFoundNothingWaitsAndSaysUntilWhen) {
    const fs::path heat = AddMovie("Heat.avi");
    Download();
    Download();
    const std::vector<std::string> requests = Requests();
    // The default: two runs in a row ask for the same movie twice.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), SubDBRequest(heat, "hr")), 2);

    ServiceChoices waiting;
    waiting.waitAfterNothingFound = true;
    // Saved before the restart, so that the new window reads the option as it starts.
    SaveServiceChoices(waiting);
    Start();
    Services().show();
    EXPECT_TRUE(Services().CWaitAfterNothingFound().isChecked());
    Services().reject();
    // Written again with the same name and bytes. The movie is new to the list, yet the earlier
    // result still holds for it.
    AddMovie("Heat.avi");
    // The log runs on across restarts, so the count is compared with the one from just before the
    // run.
    const std::size_t asked = Requests().size();
    Download();
    // Nothing at all: no session is opened for a run that asks nothing.
    EXPECT_EQ(Requests().size(), asked);
    const QStringList lines = FoundDetails(0).split('\n');
    // Two services in two languages. Each line is matched by pattern, as the dates and times
    // depend on when the test runs.
    ASSERT_EQ(lines.size(), 4);
    for (const QString& line : lines)
        EXPECT_TRUE(
            QRegularExpression("^(SubDB|OpenSubtitles) (HRV|ENG): not asked \\(nothing found "
                               "on \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d; asked again after "
                               "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\)$")
                .match(line)
                .hasMatch())
            << line.toStdString();
    // The cell looks like that of a movie asked for in vain; the tooltip alone tells the
    // difference.
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
}

// A subtitle under a name that media players load spares the requests for its language; any
// other file beside the movie does not. A movie that asks nothing opens no session: the login
// comes when OpenSubtitles is first asked.
TEST_F(DownloadRunTest, WithSkipChosenASubtitleBesideTheMovieSparesItsRequests) {
    ServiceChoices skipping;
    skipping.skipMoviesWithSubtitles = true;
    SaveServiceChoices(skipping);
    Start();
    // A name without a code and one with the first language spare both languages, whereas one with
    // the second spares just that. A third language, an extension that is no subtitle's and the
    // name of another movie spare nothing. Capitals make no difference in extension or code.
    const struct {
        const char* beside;
        // Two letters stand for a request to SubDB and three for a search on OpenSubtitles. An
        // empty list means that not even a session is opened.
        std::vector<std::string> asked; // SubDB and OpenSubtitles codes, in order
        // Set where the first language was asked for and the second left out, so that the end of
        // the tooltip can be checked.
        bool secondarySkipped;
    } cases[] = {
        {"Heat.srt", {}, false},
        {"Heat.ASS", {}, false},
        {"Heat.hr.srt", {}, false},
        {"Heat.HRV.sub", {}, false},
        {"Heat.en.srt", {"hr", "HRV"}, true},
        {"Heat.eng.vtt", {"hr", "HRV"}, true},
        {"Heat.de.srt", {"hr", "HRV", "en", "ENG"}, false},
        {"Heat.hr.txt", {"hr", "HRV", "en", "ENG"}, false},
        {"Heat 2.srt", {"hr", "HRV", "en", "ENG"}, false},
    };
    for (const auto& c : cases) {
        Click("GDeleteAll");
        // Removes the subtitle of the round before, which would otherwise count for this one too.
        fs::remove_all(folder / "Movies");
        const fs::path movie = AddMovie("Heat.mkv");
        WriteFile(folder / "Movies" / c.beside, "subtitle");
        // Marks where this round begins in the log, which is never cleared.
        const std::size_t seen = Requests().size();
        Download();

        std::vector<std::string> expected;
        // The login goes right before the first search and not to the start of the run. For {"hr",
        // "HRV"} the list becomes SubDB hr, LogIn, Search HRV, LogOut.
        for (const std::string& code : c.asked) {
            if (code == "HRV")
                expected.push_back("LogIn");
            expected.push_back(code.size() == 2 ? SubDBRequest(movie, code)
                                                : SearchRequest(movie, code));
        }
        if (!c.asked.empty())
            expected.push_back("LogOut");
        const std::vector<std::string> all = Requests();
        EXPECT_EQ(
            std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()),
            expected)
            << c.beside;
        const QString skipped = QString("not asked (") + c.beside + " lies beside the movie)";
        if (c.asked.empty()) {
            // The second language is refused with the same reason, as a subtitle in the first one
            // is all the movie needs.
            EXPECT_EQ(FoundDetails(0), "SubDB HRV: " + skipped + "\nOpenSubtitles HRV: " + skipped +
                                           "\nSubDB ENG: " + skipped +
                                           "\nOpenSubtitles ENG: " + skipped)
                << c.beside;
        }
        if (c.secondarySkipped) {
            EXPECT_TRUE(FoundDetails(0).endsWith("SubDB ENG: " + skipped +
                                                 "\nOpenSubtitles ENG: " + skipped))
                << c.beside;
        }
        // A movie that is skipped still moves the bar on.
        EXPECT_EQ(Progress().value(), 1) << c.beside;
    }

    // Off, as by default, nothing beside a movie spares a request.
    SaveServiceChoices(ServiceChoices());
    Start();
    const fs::path movie = AddMovie("Heat.mkv");
    WriteFile(folder / "Movies/Heat.srt", "subtitle");
    Download();
    // The last search before the logout is the one for the second language, so the run went
    // through all its steps despite the subtitle beside the movie.
    EXPECT_EQ(Requests().back(), "LogOut");
    EXPECT_EQ(Requests()[Requests().size() - 2], SearchRequest(movie, "ENG"));
}

// A request that stalls lets the window's messages through: Stop, confirmed while SubDB keeps
// the first movie's request unanswered, ends that request and the run as a Stop between movies
// does. Nothing is written beside the movie, whose entry keeps what it had.
TEST_F(DownloadRunTest, StopConfirmedWhileARequestStallsEndsTheRun) {
    RestartWithPatientSubDB();
    const fs::path a = AddMovie("a.avi");
    AddMovie("b.avi");
    // SubDB does have a subtitle for the movie. That none is written shows that the held answer
    // was dropped and not used.
    ServeSubDB(a, "hr", "subtitle of a");
    const FolderSnapshot before = SnapshotFolder(folder / "Movies");
    prompts.answers = {true};
    // The request is not released here; the confirmed Stop has to end the wait.
    WhileNextSubDBRequestIsHeld([this] { Click("GStop"); });
    Download();

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to stop?");
    // SubDB's request, held since Stop was clicked, is on record only once it is answered.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(SnapshotFolder(folder / "Movies"), before);
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_EQ(Found(1), std::make_pair(QString(), -1));
    // The first movie was broken off, so it does not count as passed.
    EXPECT_EQ(Progress().value(), 0);
    EXPECT_FALSE(Enabled("GStop"));
    // The tooltip separates the request that was under way, "not answered", from those that had
    // not been sent, "not asked".
    EXPECT_EQ(FoundDetails(0), "SubDB HRV: not answered (the run was stopped)\n"
                               "OpenSubtitles HRV: not asked (the run was stopped)\n"
                               "SubDB ENG: not asked (the run was stopped)\n"
                               "OpenSubtitles ENG: not asked (the run was stopped)");
}

// While the run waits on a stalled request, the window answers at once: movies dropped on the
// list are added and are not part of the run; a movie taken off the list with the Delete key is
// not asked for; the Delete buttons stay disabled and a second click on Download does nothing.
// No movie is asked for twice, and each outcome reaches its movie's entry wherever it now stands.
TEST_F(DownloadRunTest, ListEditsDuringARunLeaveTheRunsMoviesAsTheyWere) {
    RestartWithPatientSubDB();
    const fs::path b = AddMovie("b.avi"), c = AddMovie("c.avi"), d = AddMovie("d.avi");
    ServeSubDB(b, "hr", "subtitle of b");
    // Chosen to sort before and after the listed movies, so that adding them moves the entries of
    // the running movies to other rows.
    const fs::path a = folder / "Movies/a.avi", e = folder / "Movies/e.avi";
    WriteFile(a, PatternBytes(70000) + "a");
    WriteFile(e, PatternBytes(70000) + "e");
    // Selects an entry so that Delete is enabled to begin with; its being disabled during the run
    // then means something.
    ClickEntry(0);
    ASSERT_TRUE(Enabled("GDelete"));
    WhileSubDBRequestIsHeld(b, [&, this] {
        EXPECT_FALSE(Enabled("GDelete"));
        EXPECT_FALSE(Enabled("GDeleteAll"));
        // The list is now a, b, c, d, e, which puts c in row 2. The following line checks this
        // before the row is deleted.
        Drop({a, e});
        ASSERT_EQ(List().Caption(2), QPath(c));
        ClickEntry(2);
        // The key still works while both buttons are disabled. Movie c has not had its turn yet,
        // so it drops out of the run.
        QTest::keyClick(&List(), Qt::Key_Delete);
        EXPECT_FALSE(Enabled("GDelete"));
        EXPECT_FALSE(Enabled("GDeleteAll"));
        // A second run started from inside the first would show up as more requests in the log.
        Click("GDownload");
        ReleaseHeldAnswers();
    });
    Download();

    EXPECT_EQ(Captions(), QPaths(folder / "Movies", {"a.avi", "b.avi", "d.avi", "e.avi"}));
    // Neither a nor e was asked for, c is absent, and b and d each appear once.
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(b, "hr"), SubDBRequest(d, "hr"),
                                        SearchRequest(d, "HRV"), SubDBRequest(d, "en"),
                                        SearchRequest(d, "ENG"), "LogOut"}));
    EXPECT_EQ(ReadFile(folder / "Movies/b.sub"), "subtitle of b");
    // The rows have shifted since the run began. The results of b and d are found in their new
    // rows, and the dropped movies are untouched.
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(2), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(3), std::make_pair(QString(), -1));
    // Three movies belonged to the run at its start. The one taken off still counts, so the bar
    // reaches its end.
    EXPECT_EQ(Progress().value(), 3);
    EXPECT_TRUE(prompts.shown.isEmpty());
    // After the run, the list commands are back.
    EXPECT_TRUE(Enabled("GDeleteAll"));
}

// A Services Check made while the run waits on a stalled request answers at once, and the run's
// request, which the check's own leaves alone, goes on to install its subtitle.
TEST_F(DownloadRunTest, ACheckWhileARequestStallsAnswersAtOnceAndLeavesTheRunAlone) {
    FakeSubDLService subdl;
    // SubDL's address is set before the restart, so that the new windows know it.
    environment.endpoints["subdl"] = subdl.Endpoint();
    RestartWithPatientSubDB();
    const fs::path a = AddMovie("a.avi");
    ServeSubDB(a, "hr", "subtitle of a");
    WhileNextSubDBRequestIsHeld([&, this] {
        Click("GServices");
        Find<QLineEdit>("ESubDLApiKey").setText(FakeSubDLService::ApiKey);
        Click("GCheckSubDL");
        // The check works through the event loop, which turns here inside the run's own wait. The
        // 10 seconds are an upper limit and not a pause.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Services().IsChecking(); }, 10000));
        // The check is finished and the run still waits, so neither held up nor ended the other.
        EXPECT_TRUE(Main().IsRunning());
        EXPECT_EQ(prompts.shown.size(), 1);
        // Released after the check is over. The held request then receives its answer and the
        // subtitle is installed.
        ReleaseHeldAnswers();
    });
    Download();

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "SubDL accepts the API key.");
    EXPECT_EQ(ReadFile(folder / "Movies/a.sub"), "subtitle of a");
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
}

// Closing the window during a run stops the run as a confirmed Stop does, without asking, and
// the window closes once the run has ended: nothing goes under the running loop.
TEST_F(DownloadRunTest, ClosingTheWindowDuringARunStopsItAndClosesItAfterwards) {
    RestartWithPatientSubDB();
    AddMovie("a.avi");
    WhileNextSubDBRequestIsHeld([this] {
        // The window takes note of the wish to close and remains open until the run has returned.
        Main().close();
        EXPECT_TRUE(Main().isVisible());
    });
    Download();

    EXPECT_FALSE(Main().isVisible());
    // No answer is prepared because no question may come: closing counts as the confirmation.
    EXPECT_TRUE(prompts.shown.isEmpty());
    // The session is closed properly before the window goes. The held request was never answered
    // and is therefore not in the log.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_FALSE(Enabled("GStop"));
}

} // namespace
} // namespace lorvent::test
