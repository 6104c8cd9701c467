#include "SubDLDescription.h"

#include "SubDLSource.h"
#include "platform/ServiceSettings.h"

namespace lorvent::subdl {
namespace {

SubDLSource Made(const SourceValues& values, SourceEnvironment& environment,
                 const SourceOptions& options = {}) {
    return SubDLSource(environment.http,
                       {environment.Endpoint("subdl", fixed::SubDLEndpoint),
                        environment.Endpoint("subdl.download", fixed::SubDLDownloadEndpoint),
                        Description().Value(values, "ApiKey")},
                       NameChoice{.alternatives = options.checkFit});
}

} // namespace

const SourceDescription& Description() {
    static const SourceDescription description{
        .name = "subdl",
        .section = "SubDL",
        .label = std::string(fixed::SubDLLabel),
        .purpose = "Subtitles by the movie's name, in many languages; needs a free API key.",
        .searchesBy = {SearchKey::ReleaseName},
        .fields = {{.key = "ApiKey",
                    .label = "SubDL API ke&y:",
                    .kind = SourceField::Kind::Key,
                    .placeholder = "none: SubDL is not asked"}},
        .requiredFields = {"ApiKey"},
        .keyPage = std::string(fixed::SubDLKeyPage),
        .keyPageText = "<a>Make a free SubDL API key</a> (searched by name only)",
        .make =
            [](const SourceValues& values, const SourceOptions& options,
               SourceEnvironment& environment) {
                return std::make_unique<SubDLSource>(Made(values, environment, options));
            },
        .check =
            [](const SourceValues& values, SourceEnvironment& environment) {
                if (Description().Value(values, "ApiKey").empty())
                    return SourceCheck{"Enter your " + std::string(fixed::SubDLLabel) +
                                       " API key to check it."};
                Made(values, environment).CheckKey();
                return SourceCheck{std::string(fixed::SubDLLabel) + " accepts the API key."};
            },
    };
    return description;
}

} // namespace lorvent::subdl
