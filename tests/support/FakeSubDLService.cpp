/*
 * Plays a subtitle search service over a LoopbackServer, from results a test lays down beforehand.
 * The constructor registers two routes: the search looks up film name and language and gives each
 * offer it lists a number, and the download turns that number back into the offer and zips it.
 * Offers therefore have to be set before the search, and a download works only for a number that a
 * search has already handed out. Handlers run on the server's threads while the test calls the
 * setters, so m_mutex guards the state they share.
 */
#include "FakeSubDLService.h"

#include "RestAnswerTexts.h"
#include "ZipBuilder.h"

namespace lorvent::test {
namespace {

constexpr const char* Json = "application/json";

std::string NumberOrNull(int number) {
    return number == 0 ? "null" : std::to_string(number);
}

std::string ErrorAnswer(const std::string& error) {
    return "{\"status\":false,\"error\":" + JsonText(error) + "}";
}

} // namespace

FakeSubDLService::FakeSubDLService() {
    m_server.Http().Get("/api/v1/subtitles", [this](const httplib::Request& request,
                                                    httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        if (request.get_param_value("api_key") != ApiKey) {
            response.status = 403;
            response.set_content("{\"status\":false,\"statusCode\":403,\"error\":\"not_"
                                 "authorized\",\"message\":\"Not Authorized\"}",
                                 Json);
            return;
        }
        // Checked after the key, so a request with a wrong key gets 403 and uses up none of the
        // refusals. With a count of 2, the next two searches get 429 and the third is looked up.
        if (m_tooMany > 0) {
            --m_tooMany;
            response.status = 429;
            response.set_content(ErrorAnswer("Too many requests"), Json);
            return;
        }
        const auto found = m_found.find(
            {request.get_param_value("film_name"), request.get_param_value("languages")});
        // No HTTP status is set here: an unknown film is told in the body alone, by a status of
        // false.
        if (found == m_found.end()) {
            response.set_content(ErrorAnswer("can't find movie or tv"), Json);
            return;
        }
        std::string subtitles;
        for (const SubDLOffer& offer : found->second.offers) {
            // The number is the offer's index in m_archives, which only grows: a search with two
            // offers hands out 0 and 1, the same search again 2 and 3. Links from earlier answers
            // keep working, even after SetOffers.
            const std::size_t number = m_archives.size();
            m_archives.push_back(offer);
            // Each further release brings its own leading comma, because releaseName always opens
            // the list.
            std::string releases;
            for (const std::string& release : offer.otherReleases)
                releases += "," + JsonText(release);
            subtitles +=
                std::string(subtitles.empty() ? "" : ",") +
                "{\"release_name\":" + JsonText(offer.releaseName) +
                ",\"name\":\"SUBDL::subtitle.zip\",\"lang\":\"english\",\"author\":"
                "\"uploader\",\"url\":\"/subtitle/" +
                std::to_string(number) +
                ".zip\",\"subtitlePage\":\"/s/info/x\",\"season\":" + NumberOrNull(offer.season) +
                ",\"episode\":" + NumberOrNull(offer.episode) +
                ",\"language\":" + JsonText(request.get_param_value("languages")) +
                ",\"hi\":false,\"episode_from\":null,\"episode_end\":null,"
                "\"full_season\":false,\"releases\":[" +
                JsonText(offer.releaseName) + releases + "]}";
        }
        response.set_content(
            "{\"status\":true,\"results\":[{\"sd_id\":1300025,\"type\":" +
                JsonText(request.get_param_value("type")) +
                ",\"name\":" + JsonText(found->second.title) +
                ",\"imdb_id\":\"tt0113277\",\"tmdb_id\":949,\"first_air_date\":null,\"year\":" +
                std::to_string(found->second.year) + "}],\"subtitles\":[" + subtitles + "]}",
            Json);
    });
    m_server.Http().Get(R"(/subtitle/(\d+)\.zip)", [this](const httplib::Request& request,
                                                          httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        const std::size_t number = std::stoul(request.matches[1].str());
        if (number >= m_archives.size()) {
            response.status = 404;
            return;
        }
        const SubDLOffer& offer = m_archives[number];
        response.set_content(
            BuildZip({{"readme.txt", "Downloaded from the test"}, {offer.memberName, offer.bytes}}),
            "application/zip");
    });
}

std::string FakeSubDLService::Endpoint() const {
    return m_server.Url("/api/v1");
}

// The url values in a search answer begin with "/subtitle/", so they belong under this root and
// not under Endpoint().
std::string FakeSubDLService::DownloadEndpoint() const {
    return m_server.Url();
}

// Requests() returns a copy taken under the server's own lock, so m_mutex is not needed.
std::vector<std::string> FakeSubDLService::Calls() const {
    std::vector<std::string> calls;
    for (const RecordedRequest& request : m_server.Requests())
        calls.push_back(request.method + " " + request.target);
    return calls;
}

void FakeSubDLService::SetOffers(const std::string& filmName, const std::string& language,
                                 const std::string& title, int year,
                                 std::vector<SubDLOffer> offers) {
    // A second call for the same name and language replaces the earlier result as a whole.
    std::lock_guard lock(m_mutex);
    m_found[{filmName, language}] = {title, year, std::move(offers)};
}

void FakeSubDLService::RefuseAsTooMany(int count) {
    std::lock_guard lock(m_mutex);
    m_tooMany = count;
}

} // namespace lorvent::test
