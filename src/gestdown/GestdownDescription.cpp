/*
 * Describes Gestdown to the code that lists and makes subtitle sources: its texts, a search by
 * release name, an "Ask" flag that starts as "false", and a factory.
 */
#include "GestdownDescription.h"

#include "GestdownSource.h"
#include "platform/Phrase.h"
#include "platform/TransferWatch.h"

namespace lorvent::gestdown {

const SourceDescription& Description() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // held.
    static const SourceDescription description{
        .name = "gestdown",
        .section = "Gestdown",
        .label = std::string(Label),
        .purpose = LORVENT_TEXT(
            "SourceDescription",
            "TV episodes by show, season and episode, English and more; no account or key."),
        .searchesBy = {SearchKey::ReleaseName},
        .fields = {{.key = "Ask",
                    .label = LORVENT_TEXT("SourceDescription", "Ask &Gestdown"),
                    .kind = SourceField::Kind::Flag,
                    .defaultValue = "false"}},
        .askField = "Ask",
        .make =
            [](const SourceValues&, const SourceOptions&, SourceEnvironment& environment) {
                // Each call makes a new source with its own cache of show ids; the values and
                // options are not read here.
                return std::make_unique<GestdownSource>(
                    environment.http,
                    GestdownClientSettings{environment.Endpoint("gestdown", Endpoint),
                                           &TransferWatch::Sleep});
            },
    };
    return description;
}

} // namespace lorvent::gestdown
