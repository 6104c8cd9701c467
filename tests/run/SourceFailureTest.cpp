#include "app/MainWindowFixture.h"
#include "platform/HttpModule.h"
#include "run/MovieHashes.h"
#include "settings/ServiceChoicesFile.h"
#include "support/OneAnswerServer.h"
#include "support/RawHttpServer.h"
#include "support/XmlRpcAnswers.h"

#include <functional>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

// The source a failure is made to happen at: SubDB, or the search of OpenSubtitles over
// XML-RPC or over REST. The others answer that they have nothing.
enum class Failing { SubDB, XmlRpcSearch, RestSearch };

std::string RawAnswer(const std::string& statusLine, const std::string& body) {
    return statusLine +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// One way a request fails, and what every source makes of it.
struct Failure {
    const char* what;
    std::string raw;         // the answer of the failing server; empty for no server
    std::string cause;       // what the user reads
    std::string restCause{}; // where the REST source reads more of the answer
};

const std::string Refused = "refused";
const std::string Unknown = "unknown host";
const std::string ConnectTimeOut = "time-out at connect";
const std::string Stall = "stall";

std::vector<Failure> Failures() {
    const std::string unresolvable = std::string(64, 'x') + ".invalid";
    return {
        {"refused", "", "The connection was refused by 127.0.0.1."},
        {"unknown host", "", "Could not resolve host: " + unresolvable + "."},
        {"time-out at connect", "", "Could not connect to 127.0.0.1 within 500 milliseconds."},
        {"stall", "", "The server did not answer within 500 milliseconds."},
        {"401", RawAnswer("HTTP/1.1 401 Unauthorized", R"({"message":"Invalid API key"})"),
         "The server answered HTTP/1.1 401 Unauthorized.",
         "The service refused the API key, the username or the password (HTTP/1.1 401 "
         "Unauthorized: Invalid API key)."},
        {"403",
         RawAnswer("HTTP/1.1 403 Forbidden", R"({"message":"You cannot consume this service"})"),
         "The server answered HTTP/1.1 403 Forbidden.",
         "The service refused the API key (HTTP/1.1 403 Forbidden: You cannot consume this "
         "service)."},
        {"404", RawAnswer("HTTP/1.1 404 Not Found", "{}"),
         "The server answered HTTP/1.1 404 Not Found."},
        {"429",
         RawAnswer("HTTP/1.1 429 Too Many Requests", R"({"message":"Throttle limit reached"})"),
         "The service still refused too many requests in a row after waiting (HTTP/1.1 429 Too "
         "Many Requests).",
         "The service still refused too many requests in a row after waiting (HTTP/1.1 429 Too "
         "Many Requests: Throttle limit reached)."},
        {"503", RawAnswer("HTTP/1.1 503 Service Unavailable", ""),
         "The server answered HTTP/1.1 503 Service Unavailable."},
    };
}

// Download runs of one movie through the main window, with one source failing in each way.
class SourceFailureTest : public MainWindowFixture {
protected:
    void SetUp() override {
        m_nothing.Http().Get("/",
                             [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        m_nothing.Http().Post(
            "/xml-rpc", [](const httplib::Request& request, httplib::Response& r) {
                const bool login = request.body.find("<methodName>LogIn<") != std::string::npos;
                r.set_content(login ? LoginAnswer("tok", "200 OK")
                                    : SearchAnswer("200 OK", "<boolean>0</boolean>"),
                              "text/xml");
            });
        m_nothing.Http().Get(
            "/api/v1/subtitles", [](const httplib::Request&, httplib::Response& r) {
                r.set_content(R"({"total_count":0,"data":[]})", "application/json");
            });
    }

    // Where the failing source is asked: a server failing in `failure`'s way. The XML-RPC
    // service logs in first and then fails.
    std::string FailingEndpoint(const Failure& failure, Failing where) {
        const std::string what = failure.what;
        const std::string path = where == Failing::XmlRpcSearch ? "/xml-rpc"
                                 : where == Failing::RestSearch ? "/api/v1"
                                                                : "";
        if (where == Failing::XmlRpcSearch && (what == Refused || what == ConnectTimeOut))
            return Keep(std::make_shared<OneAnswerServer>(
                            "HTTP/1.1 200 OK\r\nContent-Length: " +
                                std::to_string(LoginAnswer("tok", "200 OK").size()) +
                                "\r\nConnection: close\r\n\r\n" + LoginAnswer("tok", "200 OK"),
                            what == Refused ? OneAnswerServer::Then::Refuse
                                            : OneAnswerServer::Then::NeverAccept))
                ->Url(path);
        if (where == Failing::XmlRpcSearch)
            return XmlRpcFailingAfterLogin(failure) + path;
        if (what == Refused)
            return RefusingUrl(path);
        if (what == Unknown)
            return UnresolvableUrl(path);
        if (what == ConnectTimeOut)
            return Keep(std::make_shared<FullBacklogServer>())->Url(path);
        if (what == Stall)
            return Keep(std::make_shared<SilentServer>())->Url(path);
        return Keep(std::make_shared<RawHttpServer>(failure.raw))->Url(path);
    }

    // A service that logs in and then answers every call as `failure` says.
    std::string XmlRpcFailingAfterLogin(const Failure& failure) {
        auto server = Keep(std::make_shared<LoopbackServer>());
        const std::string raw = failure.raw;
        const bool stall = failure.what == Stall;
        server->Http().Post("/xml-rpc",
                            [raw, stall](const httplib::Request& request, httplib::Response& r) {
                                if (request.body.find("<methodName>LogIn<") != std::string::npos) {
                                    r.set_content(LoginAnswer("tok", "200 OK"), "text/xml");
                                    return;
                                }
                                if (stall) {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                    return;
                                }
                                r.status = std::stoi(raw.substr(9, 3));
                            });
        return server->Url();
    }

    template <typename Server> std::shared_ptr<Server> Keep(std::shared_ptr<Server> server) {
        m_servers.push_back(server);
        return server;
    }

    void StartFailingAt(const Failure& failure, Failing where) {
        ServiceChoices choices;
        if (where == Failing::RestSearch) {
            choices.sources["opensubtitles"] = {{"Protocol", "rest"}, {"ApiKey", "key"}};
        }
        SaveServiceChoices(choices);
        environment.endpoints["subdb"] =
            where == Failing::SubDB ? FailingEndpoint(failure, where) : m_nothing.Url();
        environment.endpoints["opensubtitles.xml-rpc"] = where == Failing::XmlRpcSearch
                                                             ? FailingEndpoint(failure, where)
                                                             : m_nothing.Url("/xml-rpc");
        environment.endpoints["opensubtitles.rest"] = where == Failing::RestSearch
                                                          ? FailingEndpoint(failure, where)
                                                          : m_nothing.Url("/api/v1");
        Start();
        const fs::path movie = folder / "Movies" / "Heat.mkv";
        WriteFile(movie, PatternBytes(70000));
        Main().AddMovieFile(movie.native());
        Main().FinishBatch();
    }

    QString Tooltip() { return List().model()->index(0, 1).data(Qt::ToolTipRole).toString(); }

private:
    LoopbackServer m_nothing;
    std::vector<std::shared_ptr<void>> m_servers;
};

// SubDB tells its failures in the tooltip alone; a failed search of OpenSubtitles ends the
// run with the same words in the standard error box, after the service's headline. A host out
// of reach is not asked again, and the run goes on.
TEST_F(SourceFailureTest, EveryFailureOfEverySourceReadsTheSameInTheBoxAndTheTooltip) {
    for (const Failing where : {Failing::SubDB, Failing::XmlRpcSearch, Failing::RestSearch}) {
        for (const Failure& failure : Failures()) {
            const std::string what = failure.what;
            if (where == Failing::XmlRpcSearch && what == Unknown)
                continue; // the login went to the same host
            if (where == Failing::SubDB && what == "404")
                continue; // how SubDB says that it has no subtitle
            prompts.shown.clear();
            StartFailingAt(failure, where);
            Download();
            const std::string cause = where == Failing::RestSearch && !failure.restCause.empty()
                                          ? failure.restCause
                                          : failure.cause;
            const QString line = QString::fromStdString(": failed: " + cause);
            const std::string context = std::to_string(static_cast<int>(where)) + " " + what;
            // A host out of reach is not asked again in the run, which goes on without it.
            const bool outOfReach = what == Refused || what == Unknown || what == ConnectTimeOut;
            const QString notAsked = QString::fromStdString(
                ": not asked (it could not be reached earlier in the run): " + cause);
            if (where == Failing::SubDB) {
                EXPECT_TRUE(prompts.shown.isEmpty()) << context;
                EXPECT_EQ(Tooltip(), "SubDB HRV" + line + "\nOpenSubtitles HRV: no subtitle\n" +
                                         "SubDB ENG" + (outOfReach ? notAsked : line) +
                                         "\nOpenSubtitles ENG: no subtitle")
                    << context;
                continue;
            }
            ASSERT_EQ(prompts.shown.size(), 1) << context;
            EXPECT_EQ(
                prompts.shown[0].text,
                QString::fromStdString("Error getting response from OpenSubtitles!\n" + cause) +
                    (outOfReach ? "\nOpenSubtitles is not asked again in this run." : ""))
                << context;
            EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error) << context;
            EXPECT_EQ(Tooltip(),
                      "SubDB HRV: no subtitle\nOpenSubtitles HRV" + line +
                          (outOfReach ? "\nSubDB ENG: no subtitle\nOpenSubtitles ENG" + notAsked
                                      : "\nSubDB ENG: not asked (the run ended)\n"
                                        "OpenSubtitles ENG: not asked (the run ended)"))
                << context;
        }
    }
}

// Without its HTTP module no source can be asked: the run ends at once with the one message
// that names the module and says why, and no movie is failed for it.
TEST_F(SourceFailureTest, WithoutTheHttpModuleTheRunEndsWithOneMessageAndNoMovieFails) {
    TempDir broken;
    WriteFile(broken / HttpModuleFile, "not a library");
    environment.http = HttpClient(HttpLimits{}, ModuleLoader({broken.Path()}));
    StartFailingAt(Failures().front(), Failing::SubDB);
    Download();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text.toStdString(),
              "The module lorvent-http.so cannot be loaded: " + (broken / HttpModuleFile).native() +
                  ": file too short.");
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(Tooltip(), "");
    EXPECT_EQ(List().model()->index(0, 1).data().toString(), "");
}

} // namespace
} // namespace lorvent::test
