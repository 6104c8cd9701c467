#pragma once

#include "LoopbackServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace lorvent::test {

// One subtitle SubDL offers: the release it names, the others it fits, and the archive
// member it is.
struct SubDLOffer {
    std::string releaseName;
    std::vector<std::string> otherReleases = {};
    std::string bytes = "1\n00:00:01,000 --> 00:00:02,000\nHello\n";
    std::string memberName = "subtitle.srt";
    int season = 0;  // null in the answer when 0
    int episode = 0; // null in the answer when 0
};

// A stand-in for SubDL on a loopback port, answering in the shapes its API documentation
// shows: it asks for its API key in the query, answers a search by film name and language
// with the movie or show and its subtitles (or that it knows none), serves each subtitle as a
// ZIP archive on its download paths, and refuses requests as too many when told. Every
// request is recorded in order.
class FakeSubDLService {
public:
    static constexpr const char* ApiKey = "subdl-k3y-0f-the-test";

    FakeSubDLService();

    std::string Endpoint() const;         // "http://127.0.0.1:<port>/api/v1"
    std::string DownloadEndpoint() const; // "http://127.0.0.1:<port>"
    // Every request as "METHOD /path?query".
    std::vector<std::string> Calls() const;

    // What a search for `filmName` in `language` ("EN") finds: the movie or show `title` of
    // `year`, and `offers`.
    void SetOffers(const std::string& filmName, const std::string& language,
                   const std::string& title, int year, std::vector<SubDLOffer> offers);
    // Refuses the next `count` searches as too many (429).
    void RefuseAsTooMany(int count);

private:
    struct Found {
        std::string title;
        int year = 0;
        std::vector<SubDLOffer> offers;
    };

    LoopbackServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Found> m_found;
    std::vector<SubDLOffer> m_archives; // by the number in their download path
    int m_tooMany = 0;
};

} // namespace lorvent::test
