/*
 * Builds the one static record that presents SubDL to the program: its texts, its key field and
 * two callbacks. One callback creates a source for a run, the other makes a short-lived source and
 * sends a search through it to test the key. Both go through Made, so the key and endpoints are
 * read the same way in each.
 */
#include "SubDLDescription.h"

#include "SubDLSource.h"
#include "platform/Phrase.h"
#include "platform/ServiceSettings.h"

namespace lorvent::subdl {
namespace {

// The callbacks that call this are reached through the finished record, so Description() is
// already built when it is asked for the key here. Calling this while that static is still being
// initialised would re-enter the initialisation, which is undefined behaviour.
SubDLSource Made(const SourceValues& values, SourceEnvironment& environment,
                 const SourceOptions& options = {}) {
    // Results after the best one are kept only when the options ask for the fit check; the key
    // check passes no options and gets the defaults.
    return SubDLSource(environment.http,
                       {environment.Endpoint("subdl", fixed::SubDLEndpoint),
                        environment.Endpoint("subdl.download", fixed::SubDLDownloadEndpoint),
                        Description().Value(values, "ApiKey")},
                       NameChoice{.alternatives = options.checkFit});
}

} // namespace

const SourceDescription& Description() {
    // Built on the first call, once even when threads race for it, and kept until the program
    // ends, so callers may hold on to the reference.
    static const SourceDescription description{
        .name = "subdl",
        .section = "SubDL",
        .label = std::string(fixed::SubDLLabel),
        .purpose =
            LORVENT_TEXT("SourceDescription",
                         "Subtitles by the movie's name, in many languages; needs a free API key."),
        .searchesBy = {SearchKey::ReleaseName},
        .fields = {{.key = "ApiKey",
                    .label = LORVENT_TEXT("SourceDescription", "SubDL API ke&y:"),
                    .kind = SourceField::Kind::Key,
                    .placeholder = LORVENT_TEXT("SourceDescription", "none: SubDL is not asked")}},
        .requiredFields = {"ApiKey"},
        .keyPage = std::string(fixed::SubDLKeyPage),
        .keyPageText = LORVENT_TEXT("SourceDescription",
                                    "<a>Make a free SubDL API key</a> (searched by name only)"),
        .make =
            [](const SourceValues& values, const SourceOptions& options,
               SourceEnvironment& environment) {
                return std::make_unique<SubDLSource>(Made(values, environment, options));
            },
        .check =
            [](const SourceValues& values, SourceEnvironment& environment) {
                // Without a key no request is made, and the prompt comes back as an ordinary
                // result, not as an exception.
                if (Description().Value(values, "ApiKey").empty())
                    return SourceCheck{
                        LORVENT_PHRASE("SourceDescription", "Enter your %1 API key to check it.")
                            .With(std::string(fixed::SubDLLabel))};
                // CheckKey returns nothing: a refused key or an unreachable service leaves here as
                // SourceFailure, so the acceptance below is reached only after a search that
                // succeeded.
                Made(values, environment).CheckKey();
                return SourceCheck{LORVENT_PHRASE("SourceDescription", "%1 accepts the API key.")
                                       .With(std::string(fixed::SubDLLabel))};
            },
    };
    return description;
}

} // namespace lorvent::subdl
