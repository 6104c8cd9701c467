#include "RunSources.h"

#include "opensubtitles/rest/RestSource.h"
#include "opensubtitles/xmlrpc/XmlRpcSource.h"
#include "subdb/SubDBSource.h"
#include "subdl/SubDLSource.h"

namespace lorvent {
namespace {

std::unique_ptr<SubtitleSource> OpenSubtitles(const DownloadServices& services,
                                              const ServiceChoices& choices,
                                              SourceNotices& notices) {
    if (choices.protocol == OpenSubtitlesProtocol::XmlRpc)
        return std::make_unique<xmlrpc::XmlRpcSource>(services.openSubtitles, notices);
    rest::RestClientSettings settings = services.rest;
    settings.apiKey = choices.apiKey.toStdString();
    return std::make_unique<rest::RestSource>(
        services.restHttp, settings, choices.username.toStdString(), services.passwords, notices,
        choices.searchByName, choices.machineMadeAllowed);
}

std::optional<QString> SwitchedOffUnless(bool asked) {
    return asked ? std::nullopt : std::optional<QString>("switched off in Services");
}

} // namespace

std::vector<RunSource> SourcesOfRun(const DownloadServices& services, const ServiceChoices& choices,
                                    SourceNotices& notices) {
    std::vector<RunSource> sources;
    sources.push_back({std::make_unique<subdb::SubDBSource>(services.subdb),
                       SwitchedOffUnless(choices.askSubDB),
                       {},
                       {}});
    sources.push_back({OpenSubtitles(services, choices, notices), {}, {}, {}});
    // SubDL searches by name alone, and only with the user's key: without both it is no
    // source of the run at all.
    if (choices.searchByName && !choices.subdlApiKey.isEmpty()) {
        subdl::SubDLClientSettings settings = services.subdl;
        settings.apiKey = choices.subdlApiKey.toStdString();
        sources.push_back(
            {std::make_unique<subdl::SubDLSource>(services.subdlHttp, settings), {}, {}, {}});
    }
    return sources;
}

} // namespace lorvent
