/*
 * Runs whole searches of XmlRpcSource through SearchAndDownload against a loopback HTTP server and
 * checks what lands in the movie's folder. A test fills m_archives and m_answer, calls Search,
 * then compares files, downloads, repaints, notices and the failure, if one came. The server's
 * handlers read those two members when a request arrives, so a test can change them between
 * searches. Requests, repaints and notices add up over the searches of a test unless it resets
 * them.
 */
#include "opensubtitles/xmlrpc/XmlRpcSource.h"

#include "opensubtitles/common/OpenSubtitlesHash.h"
#include "platform/ServiceSettings.h"
#include "sources/SearchAndDownload.h"
#include "support/FolderSnapshot.h"
#include "support/KeptNotices.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/XmlRpcAnswers.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using namespace lorvent;
using namespace lorvent::xmlrpc;
using lorvent::test::ReadFile;
using lorvent::test::ZipEntry;

namespace {

using Members = test::ResultMembers;
using test::SearchAnswer;

// What one search came to: the results listed, or the failure that left it.
struct Searched {
    // Stays 0 when the search ended in a failure, even if results had been listed before it.
    int listedCount = 0;
    std::optional<SourceFailure> failure;
};

// Everything a search needs: a movie in its own folder and a loopback service that logs in,
// answers the search with `answer` and serves archives under /zip/<name>.
class XmlRpcSourceTest : public ::testing::Test {
protected:
    XmlRpcSourceTest() {
        // The folder has to exist before the movie can be written into it.
        std::filesystem::create_directories(m_folder);
        // The OpenSubtitles hash covers the first and the last 64 KiB of a file. At 70000 bytes
        // the movie is longer than one such block of 65536, so it has a hash, and the tests may
        // dereference it.
        test::WriteFile(m_movie, std::string(70000, 'm'));
        m_server.Http().Post(
            "/xml-rpc", [this](const httplib::Request& request, httplib::Response& r) {
                // Both calls are posted to the same path, so the method name in the body tells
                // them apart. Whatever is not a login gets m_answer, which lets a test break the
                // search answer while the login still succeeds.
                const bool login = request.body.find("<methodName>LogIn<") != std::string::npos;
                r.set_content(login ? test::LoginAnswer("tok", "200 OK") : m_answer, "text/xml");
            });
        m_server.Http().Get(R"(/zip/(.+))",
                            [this](const httplib::Request& request, httplib::Response& r) {
                                // The first capture is the part after /zip/, which is the key in
                                // m_archives. A key that was never set gives a 404, and the
                                // failure test below uses that with "missing".
                                const auto found = m_archives.find(request.matches[1]);
                                if (found == m_archives.end())
                                    r.status = 404;
                                else
                                    r.set_content(found->second, "application/zip");
                            });
    }

    std::string Link(const std::string& archive) const { return m_server.Url("/zip/" + archive); }

    // A result list; "@name" as a member value stands for Link("name").
    std::string Results(std::vector<Members> results) const {
        // The results came in by value, so the links are filled in on a copy. They can be known
        // only at run time because they contain the server's URL.
        for (Members& members : results)
            for (auto& member : members)
                if (member.second.starts_with("@"))
                    member.second = Link(member.second.substr(1));
        return test::ResultList(results);
    }

    // Logs in, searches in Croatian as the language dialog holds it, and installs.
    Searched Search(bool allSubtitles) {
        // The API object and the source are new for each call, so each search starts with a login
        // of its own and nothing is carried over except the files and the recorded requests.
        const OpenSubtitlesApi api(HttpClient(), m_server.Url("/xml-rpc"));
        XmlRpcSource source(api, m_notices);
        EXPECT_TRUE(source.Start({}));
        const MovieKeys movie{m_movie, {}, {}, OpenSubtitlesHash(MovieWindows(m_movie))};
        try {
            // The callback runs once for each subtitle written, so m_repaints counts installed
            // files and not listed results.
            return {SearchAndDownload(source, movie, {"hrv", "hrv"}, allSubtitles,
                                      [this](const std::filesystem::path&) { ++m_repaints; })
                        .listedCount,
                    {}};
        } catch (const SourceFailure& failure) {
            // The failure is copied out, so the tests can look at it as a value and go on with the
            // next search.
            return {0, failure};
        }
    }

    std::set<std::string> FolderFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Archives are fetched with GET and the service calls are POSTs. The count covers the life of
    // the server, so it is the sum over the searches of a test.
    int Downloads() const {
        int count = 0;
        for (const auto& request : m_server.Requests())
            count += request.method == "GET";
        return count;
    }

    // Members are initialised in the order of their declaration: the folder is derived from this
    // directory and the movie from the folder, so this order has to stay.
    test::TempDir m_dir;
    std::filesystem::path m_folder = m_dir / "movies";
    std::filesystem::path m_movie = m_folder / "Heat.mkv";
    test::LoopbackServer m_server;
    std::string m_answer;
    std::map<std::string, std::string> m_archives;
    int m_repaints = 0;
    test::KeptNotices m_notices;
    // Another name for the list inside m_notices, so it must be declared after it; clearing one
    // clears the other.
    std::vector<std::string>& m_messages = m_notices.told;
};

} // namespace

TEST_F(XmlRpcSourceTest, InstallsTheFirstOrEveryResultUnderTheMoviesName) {
    // The archive has a second file that must not be installed: the result's SubFileName picks the
    // member to extract.
    m_archives["1"] = test::BuildZip({{"readme.txt", "read me"}, {"Heat.1995.DVDRip.srt", "one"}});
    m_archives["2"] = test::BuildZip({{"Heat.CD1.srt", "two", false}});
    // The member and the listed name differ in case and still match. The installed file ends in
    // .srt, as in the listed name.
    m_archives["3"] = test::BuildZip({{"subs/OTHER.SRT", "three"}});
    m_answer = SearchAnswer(
        "200 OK", Results({{{"SubFileName", "Heat.1995.DVDRip.srt"}, {"ZipDownloadLink", "@1"}},
                           {{"SubFileName", "Heat.CD1.srt"}, {"ZipDownloadLink", "@2"}},
                           {{"SubFileName", "subs/Other.srt"}, {"ZipDownloadLink", "@3"}}}));

    const Searched all = Search(true);
    EXPECT_EQ(all.listedCount, 3);
    EXPECT_EQ(m_repaints, 3);
    EXPECT_TRUE(m_messages.empty());
    // The first result takes the bare movie name, and later ones add their place in the list,
    // counted from 1: the second becomes Heat(2).srt and the third Heat(3).srt.
    EXPECT_EQ(FolderFiles(),
              (std::set<std::string>{"Heat.mkv", "Heat.srt", "Heat(2).srt", "Heat(3).srt"}));
    EXPECT_EQ(ReadFile(m_folder / "Heat.srt"), "one");
    EXPECT_EQ(ReadFile(m_folder / "Heat(2).srt"), "two");
    EXPECT_EQ(ReadFile(m_folder / "Heat(3).srt"), "three");

    // Request 0 is the login and request 1 the search; the downloads follow.
    const auto search = m_server.Requests().at(1);
    // The hash is worked out with the same function the search used, so this checks that it is
    // sent and not how it is calculated.
    const auto hash = OpenSubtitlesHash(MovieWindows(m_movie));
    EXPECT_NE(search.body.find("<string>tok</string>"), std::string::npos);
    EXPECT_NE(search.body.find("<string>hrv</string>"), std::string::npos);
    EXPECT_NE(search.body.find("<string>" + hash->hashText + "</string>"), std::string::npos);
    EXPECT_NE(search.body.find("<double>70000</double>"), std::string::npos);

    // With its target still taken, the next search would fall back to the name from the archive,
    // so the folder is put back to the movie alone.
    for (const char* name : {"Heat.srt", "Heat(2).srt", "Heat(3).srt"})
        std::filesystem::remove(m_folder / name);
    m_repaints = 0;
    const Searched first = Search(false);
    EXPECT_EQ(first.listedCount, 3);
    EXPECT_EQ(m_repaints, 1);
    // Three downloads from the first search and one from the second. All 3 results are listed
    // again, but only the first is fetched.
    EXPECT_EQ(Downloads(), 4);
    EXPECT_EQ(FolderFiles(), (std::set<std::string>{"Heat.mkv", "Heat.srt"}));
}

// A run asks for no search by hash where there is none; the source does not count on that,
// and the failure is the movie's alone although others of this source end the run.
TEST_F(XmlRpcSourceTest, AMovieWithoutAHashIsAFailedSearchOfThatMovieAlone) {
    // The source is driven directly here because the Search helper always passes the hash of the
    // movie.
    const OpenSubtitlesApi api(HttpClient(), m_server.Url("/xml-rpc"));
    XmlRpcSource source(api, m_notices);
    ASSERT_TRUE(source.Start({}));
    try {
        source.Search({m_movie, {}, {}, std::nullopt}, {"hrv", "hrv"});
        ADD_FAILURE() << "no failure";
    } catch (const SourceFailure& failure) {
        EXPECT_EQ(failure.Step(), SourceStep::Search);
        EXPECT_EQ(failure.Reach(), FailureReach::Movie);
        EXPECT_EQ(failure.Cause(), "The movie file could not be read.");
    }
    EXPECT_EQ(m_server.Requests().size(), 1u); // the login alone
}

TEST_F(XmlRpcSourceTest, ResultsWithoutLinkOrNameKeepTheirNumber) {
    m_archives["2"] = test::BuildZip({{"b.sub", "b"}});
    m_archives["3"] = test::BuildZip({{"c", "c"}});
    m_archives["4"] = test::BuildZip({{"d.txt", "d"}});
    // Result 1 has no link and result 4 no name, so neither can be installed, yet both count as
    // listed. The order of the two members within a result does not matter, as result 2 shows.
    m_answer = SearchAnswer("200 OK", Results({
                                          {{"SubFileName", "a.srt"}},
                                          {{"ZipDownloadLink", "@2"}, {"SubFileName", "b.sub"}},
                                          {{"SubFileName", "c"}, {"ZipDownloadLink", "@3"}},
                                          {{"ZipDownloadLink", "@4"}},
                                      }));
    const Searched first = Search(false);
    EXPECT_EQ(first.listedCount, 4);
    // Asked for one subtitle, the run takes the first usable result, not the first listed. That is
    // number 2, so the file is Heat(2).sub and not Heat.sub.
    EXPECT_EQ(FolderFiles(), (std::set<std::string>{"Heat.mkv", "Heat(2).sub"}));

    // Heat(2).sub is taken now, so the second result keeps its archive name.
    Search(true);
    // Number 3 is listed as "c", without an extension, so its target is Heat(3) with nothing
    // added.
    EXPECT_EQ(FolderFiles(),
              (std::set<std::string>{"Heat.mkv", "Heat(2).sub", "b.sub", "Heat(3)"}));
    // One download from the first search and two from the second. The fourth archive exists on the
    // server but is never fetched, since a result without a name is passed over before the
    // download.
    EXPECT_EQ(Downloads(), 3);
}

// Members named like files of the folder: the user's notes, another movie's subtitle and an
// older subtitle of this movie. Whatever the names, the folder only ever gains files.
TEST_F(XmlRpcSourceTest, ArchivesNeverReplaceAFileOfTheFolder) {
    test::WriteFile(m_folder / "notes.txt", "my notes");
    test::WriteFile(m_folder / "Other.srt", "another movie's subtitle");
    test::WriteFile(m_folder / "Heat.srt", "mine");
    test::WriteFile(m_folder / "Heat(3).srt", "older third");
    // Taken after the user's files are written and before the search, so that the expected folder
    // is this state plus the new files.
    const test::FolderSnapshot before = test::SnapshotFolder(m_folder);
    m_archives["1"] = test::BuildZip({{"notes.txt", "hostile notes"}});
    m_archives["2"] = test::BuildZip({{"Other.srt", "second"}});
    m_archives["3"] = test::BuildZip({{"Heat.srt", "third"}});
    m_archives["4"] = test::BuildZip({{"Heat.1995.srt", "fourth"}});
    m_archives["5"] = test::BuildZip({{"Heat.mkv", "fifth"}});
    m_answer = SearchAnswer("200 OK",
                            Results({{{"SubFileName", "notes.txt"}, {"ZipDownloadLink", "@1"}},
                                     {{"SubFileName", "Other.srt"}, {"ZipDownloadLink", "@2"}},
                                     {{"SubFileName", "Heat.srt"}, {"ZipDownloadLink", "@3"}},
                                     {{"SubFileName", "Heat.1995.srt"}, {"ZipDownloadLink", "@4"}},
                                     {{"SubFileName", "Heat.mkv"}, {"ZipDownloadLink", "@5"}}}));
    EXPECT_EQ(Search(true).listedCount, 5);
    // The third one is written nowhere (below): four files are written.
    EXPECT_EQ(m_repaints, 4);

    // Every subtitle goes to its target if that is free; the third one's target and its
    // archive name are both taken, so it is dropped.
    test::FolderSnapshot expected = before;
    // The extension comes from the listed name, so notes.txt becomes Heat.txt. That target is
    // free, and the user's notes.txt is never touched.
    expected["Heat.txt"] = "hostile notes";
    expected["Heat(2).srt"] = "second";
    expected["Heat(4).srt"] = "fourth";
    // The archive name equals the movie's own name, but the fallback to it is not needed because
    // the numbered target is free.
    expected["Heat(5).mkv"] = "fifth";
    // The snapshots hold contents as well as names, so this also shows that the files from before
    // the search still have their old text.
    EXPECT_EQ(test::SnapshotFolder(m_folder), expected);
}

// When the target is taken the subtitle keeps its name from the archive, if that is free.
TEST_F(XmlRpcSourceTest, TakenTargetLeavesTheSubtitleUnderItsArchiveName) {
    test::WriteFile(m_folder / "Heat.srt", "mine");
    // Only the last part of the archive name is used for the fallback: the file lands beside the
    // movie as Heat.1995.srt, and no subs folder is created.
    m_archives["1"] = test::BuildZip({{"subs/Heat.1995.srt", "new"}});
    m_answer = SearchAnswer(
        "200 OK", Results({{{"SubFileName", "subs/Heat.1995.srt"}, {"ZipDownloadLink", "@1"}}}));
    Search(false);
    EXPECT_EQ(test::SnapshotFolder(m_folder),
              (test::FolderSnapshot{{"Heat.mkv", std::string(70000, 'm')},
                                    {"Heat.srt", "mine"},
                                    {"Heat.1995.srt", "new"}}));
}

TEST_F(XmlRpcSourceTest, NamesFromTheServiceNeverLeaveTheMoviesFolder) {
    m_archives["1"] = test::BuildZip({{"../../evil.srt", "1"}});
    // Only the last part of the path gives the extension. The dot in "a.b" does not count, and x
    // has none, so the result is installed as Heat(2).
    m_archives["2"] = test::BuildZip({{"a.b/../../x", "2"}});
    m_archives["3"] = test::BuildZip({{"/tmp/lorvent-absolute.srt", "3"}});
    m_archives["4"] = test::BuildZip({{"..\\..\\win.sub", "4"}});
    m_answer = SearchAnswer(
        "200 OK",
        Results({{{"SubFileName", "../../evil.srt"}, {"ZipDownloadLink", "@1"}},
                 {{"SubFileName", "a.b/../../x"}, {"ZipDownloadLink", "@2"}},
                 {{"SubFileName", "/tmp/lorvent-absolute.srt"}, {"ZipDownloadLink", "@3"}},
                 {{"SubFileName", "..\\..\\win.sub"}, {"ZipDownloadLink", "@4"}}}));
    EXPECT_EQ(Search(true).listedCount, 4);
    EXPECT_EQ(FolderFiles(), (std::set<std::string>{"Heat.mkv", "Heat.srt", "Heat(2)",
                                                    "Heat(3).srt", "Heat(4).sub"}));
    EXPECT_EQ(ReadFile(m_folder / "Heat(2)"), "2");
    // The movies folder is the single entry of the temporary directory. Had "a.b/../../x" been
    // joined to that folder, a file x would stand here as the second entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}), 1);
    // Joining an absolute path with the / operator of std::filesystem drops the folder on the
    // left, so this name would lead to /tmp if it were used as a path.
    EXPECT_FALSE(std::filesystem::exists("/tmp/lorvent-absolute.srt"));
}

TEST_F(XmlRpcSourceTest, AnswersWithoutResultsInstallNothing) {
    struct Case {
        std::string status;
        std::string resultList;
        bool message;
    };
    // The status must be exactly "200 OK". The third case differs only in case and is refused with
    // a message although it carries a usable result, while the two answers that merely found
    // nothing give no message.
    const Case cases[] = {
        {"200 OK", "<boolean>0</boolean>", false},
        {"200 OK", "<array><data/></array>", false},
        {"200 ok", Results({{{"SubFileName", "a.srt"}, {"ZipDownloadLink", "@1"}}}), true},
        {"401 Unauthorized", "<boolean>0</boolean>", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // Notices pile up over the searches of a test, and each case is compared with the complete
        // list.
        m_messages.clear();
        m_answer = SearchAnswer(c.status, c.resultList);
        EXPECT_EQ(Search(true).listedCount, 0) << c.status << c.resultList;
        EXPECT_EQ(m_messages, c.message ? std::vector<std::string>{"Error getting response from "
                                                                   "OpenSubtitles!"}
                                        : std::vector<std::string>{})
            << c.status;
    }
    // This covers all five cases, including the refused one that had a link.
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(FolderFiles(), std::set<std::string>{"Heat.mkv"});
}

// The run is told of every listed result; no more than the bound are downloaded.
TEST_F(XmlRpcSourceTest, AtMostTheBoundOfResultsIsInstalled) {
    m_archives["1"] = test::BuildZip({{"a.srt", "a"}});
    // All 600 results point to the same small archive; the names still differ because the place in
    // the list is part of the target.
    const std::vector<Members> results(600, {{"SubFileName", "a.srt"}, {"ZipDownloadLink", "@1"}});
    m_answer = SearchAnswer("200 OK", Results(results));
    EXPECT_EQ(Search(true).listedCount, 600);
    EXPECT_EQ(Downloads(), fixed::MaxInstalledResults);
    const std::set<std::string> files = FolderFiles();
    // The bound is 500, so the folder holds 500 subtitles and the movie, 501 files. The first
    // subtitle is Heat.srt without a number, and the last is Heat(500).srt.
    EXPECT_EQ(files.size(), 501u);
    EXPECT_TRUE(files.contains("Heat(500).srt"));
    EXPECT_FALSE(files.contains("Heat(501).srt"));
    EXPECT_EQ(m_repaints, 500);
}

TEST_F(XmlRpcSourceTest, FailuresLeaveTheCallAndKeepEarlierSubtitles) {
    m_archives["good"] = test::BuildZip({{"a.srt", "a"}});
    // Begins with the letters of a ZIP signature, so a check of the first bytes alone would accept
    // it.
    m_archives["notzip"] = "PK but not really an archive";
    m_archives["other"] = test::BuildZip({{"other.srt", "x"}});
    m_archives["folder"] = test::BuildZip({{"b.srt/..", "x"}});
    // The first result installs; the second fails.
    const auto failSecondWith = [&](const std::string& link, const std::string& name) {
        // The first result needs its target free again in each round, or it would be installed as
        // a.srt and the check of Heat.srt would not see it.
        std::filesystem::remove(m_folder / "Heat.srt");
        m_answer = SearchAnswer(
            "200 OK", Results({{{"SubFileName", "a.srt"}, {"ZipDownloadLink", "@good"}},
                               {{"SubFileName", name}, {"ZipDownloadLink", "@" + link}}}));
    };
    // Each failure ends the run; a member without a usable name of its own still goes to
    // the movie's name.
    const std::pair<const char*, std::string> failures[] = {
        {"missing", "The server answered HTTP/1.1 404 Not Found."},
        {"notzip", "The subtitle download is not a readable ZIP archive: Not a zip archive"},
        {"other", "The subtitle archive holds no file named \"b.srt\""},
    };
    for (const auto& [link, cause] : failures) {
        failSecondWith(link, "b.srt");
        const Searched searched = Search(true);
        // An assertion, because the checks below dereference the failure.
        ASSERT_TRUE(searched.failure) << link;
        EXPECT_EQ(searched.failure->Reach(), FailureReach::Run) << link;
        EXPECT_EQ(searched.failure->Step(), SourceStep::Download) << link;
        EXPECT_EQ(searched.failure->Cause(), cause) << link;
        // The second result failed after the first was written, and the first stays: a failed run
        // is not rolled back.
        EXPECT_EQ(ReadFile(m_folder / "Heat.srt"), "a");
    }
    failSecondWith("folder", "b.srt/..");
    // The last part of this name is "..", which is no usable file name, but the target is built
    // from the movie's name and does not need it. Nothing follows the last dot, so the file is
    // called Heat(2) with a bare dot.
    EXPECT_FALSE(Search(true).failure);
    EXPECT_EQ(ReadFile(m_movie), std::string(70000, 'm'));
    EXPECT_EQ(FolderFiles(), (std::set<std::string>{"Heat.mkv", "Heat.srt", "Heat(2)."}));

    // Four ways for an answer to be unusable: no text, another root element, broken XML, and a
    // valid root with nothing in it. The last one passes the lenient walk as an empty struct and
    // fails when its member 0 is read.
    const std::pair<std::string, std::string> unreadable[] = {
        {"", "The server's answer was empty."},
        {"<methodCall/>",
         "The service's answer is not a methodResponse (its root element is \"methodCall\")."},
        {"<methodResponse><params>",
         "The answer is not well-formed XML: Start-end tags mismatch at line 1: "
         "<methodResponse><params>."},
        {"<methodResponse/>", "The answer does not hold what was asked for (List index out of "
                              "bounds (0) in \"struct\" with 0 items)."},
    };
    for (const auto& [answer, cause] : unreadable) {
        m_answer = answer;
        const Searched searched = Search(true);
        ASSERT_TRUE(searched.failure) << answer;
        EXPECT_EQ(searched.failure->Reach(), FailureReach::Run);
        // The user sees the general headline first and the particular cause on the line after it.
        EXPECT_EQ(FailureMessage("OpenSubtitles", *searched.failure).English(),
                  "Error getting response from OpenSubtitles!\n" + cause);
    }
    // Failures leave as exceptions and not as notices. The list was not cleared in between, so
    // this holds for all searches above.
    EXPECT_TRUE(m_messages.empty());
}

namespace {

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    // The largest inputs repeat a piece a million times, "<member/>" for instance to 9,000,000
    // bytes, so the room is taken once. The cast makes the product a std::size_t instead of an
    // int.
    repeated.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

} // namespace

// Answers no service sends, but a broken or hostile one might: each ends with a count or
// an error of the answer's model, quickly, and touches no file.
TEST_F(XmlRpcSourceTest, HostileAnswersEndWithACountOrAnErrorAndTouchNothing) {
    const int deep = 10000;
    const int many = 1000000;
    struct Case {
        const char* what;
        std::string answer;
        std::optional<int> count; // none: the model's error
        bool message = false;
    };
    // A case with a count is an answer that can still be used as far as it is needed. The deep
    // array has one value at its outermost level, so it lists 1 result, and what lies below is not
    // followed. In the last case member 0 exists but is empty, so the status is not "200 OK": that
    // is a notice and a count of 0, not an error.
    const std::vector<Case> cases = {
        {"not well-formed", SearchAnswer("200 OK", "<array><data></array></data>"), std::nullopt},
        {"cut off", SearchAnswer("200 OK", "").substr(0, 150), std::nullopt},
        {"nested 10,000 levels deep",
         SearchAnswer("200 OK", Repeated("<array><data><value>", deep) +
                                    Repeated("</value></data></array>", deep)),
         1},
        {"status nested 10,000 levels deep",
         SearchAnswer(Repeated("<x>", deep) + Repeated("</x>", deep), "<boolean>0</boolean>"),
         std::nullopt},
        {"nested 10,000 levels and never closed",
         "<methodResponse>" + Repeated("<value><struct><member>", deep), std::nullopt},
        {"a million results",
         SearchAnswer("200 OK", "<array><data>" + Repeated("<value/>", many) + "</data></array>"),
         many},
        {"a million members in one result",
         SearchAnswer("200 OK", "<array><data><value><struct>" + Repeated("<member/>", many) +
                                    "</struct></value></data></array>"),
         1},
        {"a million members before the status",
         "<methodResponse><params><param><value><struct>" + Repeated("<member/>", many) +
             "</struct></value></param></params></methodResponse>",
         0, true},
    };
    // Covers the whole temporary directory and not just the movies folder, so a file written
    // beside that folder would show as well.
    const test::FolderSnapshot before = test::SnapshotFolder(m_dir.Path());
    for (const Case& c : cases) {
        m_messages.clear();
        m_answer = c.answer;
        const Searched searched = Search(true);
        EXPECT_EQ(searched.listedCount, c.count.value_or(0)) << c.what;
        // Reads both ways: a case without a count must fail and end the run, and a case with one
        // must not fail in that way.
        EXPECT_EQ(searched.failure && searched.failure->Reach() == FailureReach::Run, !c.count)
            << c.what;
        EXPECT_EQ(m_messages.size(), c.message ? 1u : 0u) << c.what;
    }
    // Listed results without a link are counted but not fetched, even a million of them.
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(test::SnapshotFolder(m_dir.Path()), before);
}
