#include "RunSources.h"

#include "opensubtitles/rest/RestSource.h"
#include "opensubtitles/xmlrpc/XmlRpcSource.h"
#include "subdb/SubDBSource.h"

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
        services.restHttp, settings, choices.username.toStdString(), services.passwords, notices);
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
    return sources;
}

} // namespace lorvent
