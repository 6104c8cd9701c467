/*
 * Describes Napiprojekt as a subtitle source: its texts, its single flag, which is off by default,
 * and a function that makes the NapiprojektSource. The description is built on the first call and
 * shared by reference from then on.
 */
#include "NapiprojektDescription.h"

#include "NapiprojektSource.h"
#include "platform/Phrase.h"

namespace lorvent::napiprojekt {

const SourceDescription& Description() {
    static const SourceDescription description{
        .name = "napiprojekt",
        .section = "Napiprojekt",
        .label = std::string(Label),
        .purpose = LORVENT_TEXT("SourceDescription",
                                "Polish subtitles by the movie's own hash; no account or key."),
        .searchesBy = {SearchKey::MovieFile},
        .fields = {{.key = "Ask",
                    .label = LORVENT_TEXT("SourceDescription", "Ask &Napiprojekt"),
                    .kind = SourceField::Kind::Flag,
                    .defaultValue = "false"}},
        .askField = "Ask",
        .make =
            [](const SourceValues&, const SourceOptions&, SourceEnvironment& environment) {
                // Neither the values nor the options matter here; only the environment's HTTP
                // client and endpoint reach the source.
                return std::make_unique<NapiprojektSource>(
                    environment.http, environment.Endpoint("napiprojekt", Endpoint));
            },
    };
    return description;
}

} // namespace lorvent::napiprojekt
