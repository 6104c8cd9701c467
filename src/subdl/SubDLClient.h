#pragma once

#include "SubDLAnswers.h"
#include "platform/HttpClient.h"
#include "platform/ServiceSettings.h"
#include "sources/NameSearch.h"

#include <string>
#include <string_view>

namespace lorvent::subdl {

struct SubDLClientSettings {
    std::string endpoint = std::string(fixed::SubDLEndpoint);
    std::string downloadEndpoint = std::string(fixed::SubDLDownloadEndpoint);
    std::string apiKey;
};

// The requests Lorvent makes of SubDL: a search by name, with the user's API key in the
// query as the service asks, and the download of a subtitle archive from its download host,
// which gets no key.
//
// Failures raise: HttpTransportError when no answer arrived, HttpProtocolError with the
// service's own message when it refused (a refused key as such), SubDLAnswerError for an
// answer that cannot be read or that refuses the search.
class SubDLClient {
public:
    SubDLClient(HttpClient http, SubDLClientSettings settings);

    // The subtitles of the movie or episode in one language, in SubDL's code ("EN").
    SubDLSearchAnswer Search(std::string_view languageCode, const NameQuery& query);
    // The archive at `url`, a path the search answer gave.
    std::string Download(std::string_view url);

private:
    HttpClient m_http;
    SubDLClientSettings m_settings;
};

// SubDL's code for a three-letter language code of the language dialog: the two-letter code
// OpenSubtitles uses (languages::WebServiceCode), in upper case ("HRV" gives "HR", "POB" gives
// "PT"). Raises languages::LanguageCodeError, naming SubDL, for a code without one.
std::string SubDLLanguageCode(std::string_view code);

} // namespace lorvent::subdl
