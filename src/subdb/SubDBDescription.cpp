/*
 * Describes this source to the program as data: its texts, the key it searches by, its one setting
 * and the function that makes it. The description is built on the first call and every caller gets
 * a reference to the same object.
 */
#include "SubDBDescription.h"

#include "SubDBSource.h"
#include "platform/Phrase.h"
#include "platform/ServiceSettings.h"

namespace lorvent::subdb {

const SourceDescription& Description() {
    static const SourceDescription description{
        .name = "subdb",
        .section = "SubDB",
        .label = std::string(fixed::SubDBLabel),
        .purpose =
            LORVENT_TEXT("SourceDescription", "Subtitles by the movie's hash; no account or key."),
        .searchesBy = {SearchKey::SubDBHash},
        .fields = {{.key = "Ask",
                    .label = LORVENT_TEXT("SourceDescription", "Ask &SubDB"),
                    .kind = SourceField::Kind::Flag,
                    .defaultValue = "true"}},
        .askField = "Ask",
        .make =
            [](const SourceValues&, const SourceOptions&, SourceEnvironment& environment) {
                // The values and options are ignored; the client takes its HTTP access and
                // endpoint from the environment and keeps its default project address.
                return std::make_unique<SubDBSource>(SubDBClient(
                    environment.http, environment.Endpoint("subdb", fixed::SubDBEndpoint)));
            },
    };
    return description;
}

} // namespace lorvent::subdb
