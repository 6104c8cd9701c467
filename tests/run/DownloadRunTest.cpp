#include "app/MainWindowFixture.h"
#include "opensubtitles/OpenSubtitlesHash.h"
#include "platform/ServiceSettings.h"
#include "subdb/SubDBHash.h"
#include "support/FolderSnapshot.h"
#include "support/XmlRpcAnswers.h"
#include "support/ZipBuilder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <condition_variable>
#include <map>
#include <mutex>
#include <regex>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

std::string Capture(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

// The main window on loopback services: SubDB at "/", XML-RPC at "/xml-rpc" and archives
// at "/zip/<name>", all on one server, so that one log holds every request in order.
class DownloadRunTest : public MainWindowFixture {
protected:
    void SetUp() override {
        m_server.Http().Get("/", [this](const httplib::Request& request, httplib::Response& r) {
            const auto hit = subdbHits.find(
                {request.get_param_value("hash"), request.get_param_value("language")});
            if (hit == subdbHits.end())
                r.status = 404;
            else
                r.set_content(hit->second, "text/plain");
        });
        m_server.Http().Post(
            "/xml-rpc", [this](const httplib::Request& request, httplib::Response& r) {
                const std::string method = Capture(request.body, "<methodName>(\\w+)</methodName>");
                if (method == silentMethod) {
                    HoldAnswer();
                } else if (method == "LogIn") {
                    r.status = loginHttpStatus;
                    r.set_content(LoginAnswer("tok", loginStatus), "text/xml");
                } else if (method == "SearchSubtitles") {
                    const auto found = searchResults.find(
                        {SearchedHash(request.body), SearchedLanguage(request.body)});
                    r.set_content(SearchAnswer("200 OK", found == searchResults.end()
                                                             ? "<boolean>0</boolean>"
                                                             : ResultList(found->second)),
                                  "text/xml");
                } else {
                    r.set_content(SearchAnswer("200 OK", "<boolean>0</boolean>"), "text/xml");
                }
            });
        m_server.Http().Get(R"(/zip/(.+))",
                            [this](const httplib::Request& request, httplib::Response& r) {
                                const auto found = archives.find(request.matches[1]);
                                if (found == archives.end())
                                    r.status = 404;
                                else
                                    r.set_content(found->second, "application/zip");
                            });
        services = {SubDBClient(QuickHttpClient(), m_server.Url()),
                    OpenSubtitlesApi(QuickHttpClient(), m_server.Url("/xml-rpc"))};
        Start();
    }
    ~DownloadRunTest() override { ReleaseHeldAnswers(); }

    // Keeps the request and sends nothing back until the test releases it.
    void HoldAnswer() {
        std::unique_lock lock(m_holdMutex);
        const int releases = m_releases;
        m_released.wait_for(lock, std::chrono::seconds(60), [&] { return m_releases != releases; });
    }
    void ReleaseHeldAnswers() {
        {
            std::lock_guard lock(m_holdMutex);
            ++m_releases;
        }
        m_released.notify_all();
    }

    static std::string SearchedHash(const std::string& body) {
        return Capture(body, "moviehash</name>\\s*<value><string>([^<]*)<");
    }
    static std::string SearchedLanguage(const std::string& body) {
        return Capture(body, "sublanguageid</name>\\s*<value><string>([^<]*)<");
    }

    // A movie file in the test folder, listed.
    fs::path AddMovie(const std::string& name) {
        const fs::path path = folder / "Movies" / name;
        WriteFile(path, PatternBytes(70000) + name);
        Main().AddMovieFile(QString::fromStdString(path.string()));
        Main().FinishBatch();
        return path;
    }
    static std::string OsHash(const fs::path& movie) { return OpenSubtitlesHash(movie)->hashText; }

    void ServeSubDB(const fs::path& movie, const std::string& language, const std::string& body) {
        subdbHits[{SubDBHash(movie), language}] = body;
    }
    void ServeOpenSubtitles(const fs::path& movie, const std::string& language,
                            const std::string& archive, const std::string& subFileName,
                            const std::string& body) {
        archives[archive] = BuildZip({{subFileName, body}});
        searchResults[{OsHash(movie), language}] = {
            {{"SubFileName", subFileName}, {"ZipDownloadLink", m_server.Url("/zip/" + archive)}}};
    }

    // Every request the services saw, in order, in a short form.
    std::vector<std::string> Requests() const {
        std::vector<std::string> seen;
        for (const RecordedRequest& request : m_server.Requests()) {
            if (request.target.starts_with("/zip/")) {
                seen.push_back("zip " + request.target.substr(5));
            } else if (request.method == "GET") {
                seen.push_back("SubDB " + Capture(request.target, "hash=([^&]*)") + " " +
                               Capture(request.target, "language=(.*)$"));
            } else {
                const std::string method = Capture(request.body, "<methodName>(\\w+)<");
                seen.push_back(method == "SearchSubtitles"
                                   ? "Search " + SearchedHash(request.body) + " " +
                                         SearchedLanguage(request.body)
                                   : method);
            }
        }
        return seen;
    }
    std::string SubDBRequest(const fs::path& movie, const std::string& language) {
        return "SubDB " + SubDBHash(movie) + " " + language;
    }
    std::string SearchRequest(const fs::path& movie, const std::string& language) {
        return "Search " + OsHash(movie) + " " + language;
    }

    std::pair<QString, int> Found(int index) {
        return {List().FoundText(index), List().FoundImageIndex(index)};
    }
    QProgressBar& Progress() { return Find<QProgressBar>("Progress"); }
    // Runs `action` the next time a run lets window messages through.
    void AtNextMessages(std::function<void()> action) {
        QMetaObject::invokeMethod(&Main(), std::move(action), Qt::QueuedConnection);
    }

    std::map<std::pair<std::string, std::string>, std::string> subdbHits;
    std::map<std::pair<std::string, std::string>, std::vector<ResultMembers>> searchResults;
    std::map<std::string, std::string> archives;
    std::string loginStatus = "200 OK";
    int loginHttpStatus = 200;
    // The XML-RPC method whose requests the server takes and never answers.
    std::string silentMethod;

private:
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    int m_releases = 0;
    LoopbackServer m_server;
};

TEST_F(DownloadRunTest, EachMovieGetsWhatTheServicesHaveInTheirOrder) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.mkv"), c = AddMovie("c.avi"),
                   d = AddMovie("d.mpeg");
    ServeSubDB(a, "hr", "subtitle of a");
    ServeOpenSubtitles(b, "ENG", "b.zip", "b.English.srt", "subtitle of b");
    ServeSubDB(d, "hr", std::string("d\0\xE8\r\n", 5));
    Click("GDownload");

    EXPECT_EQ(ReadFile(folder / "Movies/a.sub"), "subtitle of a");
    EXPECT_EQ(ReadFile(folder / "Movies/b.srt"), "subtitle of b");
    EXPECT_EQ(ReadFile(folder / "Movies/d.sub"), std::string("d\0\xE8\r\n", 5));
    EXPECT_FALSE(fs::exists(folder / "Movies/c.sub"));
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(1), std::make_pair(QString(" ENG (opensubtitles)"), 0));
    EXPECT_EQ(Found(2), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Found(3), std::make_pair(QString(" HRV (SubDB)"), 0));
    // d settled at its SubDB hit: the bar stays where c left it, and c stays selected.
    EXPECT_EQ(Progress().maximum(), 4);
    EXPECT_EQ(Progress().value(), 3);
    EXPECT_EQ(List().SelectedCaption(), QString::fromStdString(c.string()));
    EXPECT_FALSE(Enabled("GStop"));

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

TEST_F(DownloadRunTest, AllSubtitlesAsksOpenSubtitlesAfterASubDBHitButNeverTheSecondCode) {
    const fs::path a = AddMovie("a.avi");
    ServeSubDB(a, "hr", "from SubDB");
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.Croatian.srt", "from OpenSubtitles");
    Find<QCheckBox>("CAllSubtitles").setChecked(true);
    Click("GDownload");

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
    Languages().EPrimaryLanguage().setText("deu");
    Languages().ESecondaryLanguage().setText("FRA");
    Click("GDownload");
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "de"), SearchRequest(a, "DEU"),
                                        SubDBRequest(a, "fr"), SearchRequest(a, "FRA"), "LogOut"}));
    EXPECT_EQ(Found(0), std::make_pair(QString(" "), 1));
}

TEST_F(DownloadRunTest, CodesOfTheWrongLengthEndTheRunAfterLoggingOut) {
    AddMovie("a.avi");
    Languages().EPrimaryLanguage().setText("HR");
    Click("GDownload");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Language code");
    EXPECT_EQ(prompts.shown[0].text, "Language codes must be 3 characters long!");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_FALSE(Enabled("GStop"));
}

TEST_F(DownloadRunTest, RefusedOrUnreadableLoginEndsTheRunWithoutLoggingOut) {
    AddMovie("a.avi");
    loginStatus = "401 Unauthorized";
    Click("GDownload");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, QCoreApplication::applicationName());
    EXPECT_EQ(prompts.shown[0].text, "Cannot login to OpenSubtitles!");

    // A failed call reads as an empty answer: its struct has no members to read.
    loginHttpStatus = 500;
    Click("GDownload");
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].icon, MessageIcon::Error);
    EXPECT_TRUE(prompts.shown[1].text.contains("0")) << prompts.shown[1].text.toStdString();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogIn"}));
    EXPECT_FALSE(Enabled("GStop"));
}

TEST_F(DownloadRunTest, StopConfirmedWhileMessagesAreLetThroughEndsTheRun) {
    const fs::path a = AddMovie("a.avi");
    AddMovie("b.avi");
    prompts.answers = {true};
    AtNextMessages([this] { Click("GStop"); });
    Click("GDownload");

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].title, "Stop");
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to stop?");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompts.shown[0].question);
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SearchRequest(a, "HRV"),
                                        SubDBRequest(a, "en"), SearchRequest(a, "ENG"), "LogOut"}));
    EXPECT_EQ(Progress().value(), 1);
    EXPECT_FALSE(Enabled("GStop"));
    EXPECT_EQ(Found(1), std::make_pair(QString(), -1));
}

TEST_F(DownloadRunTest, StopAnsweredNoLetsTheRunGoOn) {
    AddMovie("a.avi");
    AddMovie("b.avi");
    prompts.answers = {false};
    AtNextMessages([this] { Click("GStop"); });
    Click("GDownload");
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
    EXPECT_EQ(Progress().value(), 2);
    EXPECT_EQ(Requests().back(), "LogOut");
}

TEST_F(DownloadRunTest, ListChangesAndClicksWhileMessagesAreLetThrough) {
    const fs::path a = AddMovie("a.avi");
    AddMovie("b.avi");
    const fs::path c = AddMovie("c.avi");
    // During a's messages: a second click on Download, and a's entry deleted, so that b
    // moves into a's place and the run passes over it.
    AtNextMessages([this] {
        Click("GDownload");
        ClickEntry(0);
        QTest::keyClick(&List(), Qt::Key_Delete);
    });
    Click("GDownload");
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SearchRequest(a, "HRV"),
                                        SubDBRequest(a, "en"), SearchRequest(a, "ENG"),
                                        SubDBRequest(c, "hr"), SearchRequest(c, "HRV"),
                                        SubDBRequest(c, "en"), SearchRequest(c, "ENG"), "LogOut"}));
    EXPECT_EQ(Captions().size(), 2);
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_EQ(Found(1), std::make_pair(QString(" "), 1));
}

TEST_F(DownloadRunTest, AnErrorEndsTheRunWhereItHappensAndKeepsWhatWasWritten) {
    const fs::path a = AddMovie("a.avi"), b = AddMovie("b.avi");
    AddMovie("c.avi");
    ServeSubDB(a, "hr", "subtitle of a");
    ServeOpenSubtitles(b, "HRV", "b.zip", "b.srt", "x");
    archives.erase("b.zip"); // the link answers 404
    Click("GDownload");

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "HTTP/1.1 404 Not Found.");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (SubDB)"), 0));
    EXPECT_EQ(Found(2), std::make_pair(QString(), -1));
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"LogIn", SubDBRequest(a, "hr"), SubDBRequest(b, "hr"),
                                        SearchRequest(b, "HRV"), "zip b.zip"}));
    EXPECT_TRUE(Enabled("GStop"));
    // The window stays usable and the next run starts afresh.
    archives["b.zip"] = BuildZip({{"b.srt", "x"}});
    Click("GDownload");
    EXPECT_EQ(Found(1), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_FALSE(Enabled("GStop"));
}

// The service takes the request of this XML-RPC method and never answers it.
class SilentServiceTest : public DownloadRunTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(SilentServiceTest, TheTimeOutEndsTheRunAndTheWindowStaysUsable) {
    const fs::path a = AddMovie("a.avi");
    WriteFile(folder / "Movies/notes.txt", "mine");
    const FolderSnapshot files = SnapshotFolder(folder.Path());
    silentMethod = GetParam();
    Click("GDownload");
    const std::vector<std::string> answered = Requests();
    ReleaseHeldAnswers();

    const bool search = silentMethod == "SearchSubtitles";
    const std::vector<std::string> beforeSearch = {"LogIn", SubDBRequest(a, "hr")};
    EXPECT_EQ(answered, search ? beforeSearch : std::vector<std::string>());
    // What a failed call leaves to read: an answer without members.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "List index out of bounds (0) in \"struct\" with 0 items.");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Enabled("GStop"), search);
    EXPECT_EQ(Found(0), std::make_pair(QString(), -1));
    EXPECT_EQ(SnapshotFolder(folder.Path()), files);

    silentMethod.clear();
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.srt", "subtitle of a");
    Click("GDownload");
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/a.srt"), "subtitle of a");
    EXPECT_FALSE(Enabled("GStop"));
}

INSTANTIATE_TEST_SUITE_P(LogInOrSearch, SilentServiceTest,
                         testing::Values("LogIn", "SearchSubtitles"),
                         [](const testing::TestParamInfo<const char*>& method) {
                             return std::string(method.param);
                         });

TEST_F(DownloadRunTest, BrokenArchivesShowWhatHappenedAndLeaveTheFolderAsItWas) {
    const fs::path a = AddMovie("a.avi");
    // A file of the member's archive name, which no download may replace.
    WriteFile(folder / "Movies/a.Croatian.srt", "older download");
    WriteFile(folder / "Movies/notes.txt", "mine");
    ServeOpenSubtitles(a, "HRV", "a.zip", "a.Croatian.srt", "new");
    const std::string sound = archives["a.zip"];
    std::string damaged = BuildZip({{"a.Croatian.srt", PatternBytes(5000), false}});
    damaged[2000] = static_cast<char>(damaged[2000] ^ 0x20);
    // Deflated zeros: a small download that unpacks past the limit.
    const std::string bomb =
        BuildZip({{"a.Croatian.srt", std::string(settings::MaxSubtitleFileBytes + 1, '\0')}});
    ASSERT_LT(bomb.size(), settings::MaxSubtitleFileBytes / 100);
    struct Case {
        const char* what;
        std::string archive;
        std::string error;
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
        {"download over the limit", std::string(settings::MaxDownloadBytes + 1, 'P'),
         "The answer is larger than the limit of 67108864 bytes."},
    };
    for (const Case& c : cases) {
        const FolderSnapshot before = SnapshotFolder(folder.Path());
        archives["a.zip"] = c.archive;
        prompts.shown.clear();
        Click("GDownload");
        ASSERT_EQ(prompts.shown.size(), 1) << c.what;
        EXPECT_TRUE(prompts.shown[0].text.startsWith(QString::fromStdString(c.error)))
            << c.what << ": " << prompts.shown[0].text.toStdString();
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(SnapshotFolder(folder.Path()), before) << c.what;
    }

    archives["a.zip"] = sound;
    Click("GDownload");
    EXPECT_EQ(Found(0), std::make_pair(QString(" HRV (OpenSubtitles)"), 0));
    EXPECT_EQ(ReadFile(folder / "Movies/a.srt"), "new");
    EXPECT_EQ(ReadFile(folder / "Movies/notes.txt"), "mine");
    EXPECT_EQ(ReadFile(folder / "Movies/a.Croatian.srt"), "older download");
}

TEST_F(DownloadRunTest, EmptyListStillOpensAndClosesTheSession) {
    Progress().setValue(50);
    Find<QToolButton>("GDownload").setEnabled(true); // as after deleting entries mid-run
    Click("GDownload");
    EXPECT_EQ(Requests(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(Progress().value(), 0);
    EXPECT_FALSE(Enabled("GStop"));
}

} // namespace
} // namespace lorvent::test
