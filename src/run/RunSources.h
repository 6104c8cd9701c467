#pragma once

#include "opensubtitles/rest/RestClient.h"
#include "opensubtitles/xmlrpc/Opensubtitlesapi.h"
#include "settings/ServiceChoices.h"
#include "sources/PasswordProvider.h"
#include "sources/SubtitleSource.h"
#include "subdb/SubDBClient.h"
#include "subdl/SubDLClient.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace lorvent {

// The services a run asks, reached through their endpoints, and where the sources get an
// account's password.
struct DownloadServices {
    subdb::SubDBClient subdb = subdb::SubDBClient();
    xmlrpc::OpenSubtitlesApi openSubtitles = xmlrpc::OpenSubtitlesApi();
    HttpClient restHttp = HttpClient();
    rest::RestClientSettings rest = rest::RestClientSettings();
    PasswordProvider* passwords = nullptr;
    HttpClient subdlHttp = HttpClient();
    subdl::SubDLClientSettings subdl = subdl::SubDLClientSettings();
};

// One source of a run and whether it is asked.
struct RunSource {
    std::unique_ptr<SubtitleSource> source;
    // Why it is not asked at all in this run.
    std::optional<QString> switchedOff;
    // Why it is not asked any more in this run: the cause of the failure that stopped it.
    std::optional<QString> stopped;
    // Why it is not asked any more in this run: it could not be reached, for this cause.
    std::optional<QString> unreachable;
};

// The sources of a run, in the order each movie and language asks them, as the user chose.
std::vector<RunSource> SourcesOfRun(const DownloadServices& services, const ServiceChoices& choices,
                                    SourceNotices& notices);

} // namespace lorvent
