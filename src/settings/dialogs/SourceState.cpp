#include "SourceState.h"

#include <QLocale>
#include <algorithm>

namespace lorvent {
namespace {

bool NeedsAKey(const SourceDescription& source, const SourceValues& values) {
    const bool lacksRequired =
        std::any_of(source.requiredFields.begin(), source.requiredFields.end(),
                    [&](const std::string& key) { return source.Value(values, key).empty(); });
    // A key that counts only with another choice (REST's) is needed while that choice holds.
    const bool lacksKey =
        std::any_of(source.fields.begin(), source.fields.end(), [&](const SourceField& field) {
            return field.kind == SourceField::Kind::Key && source.Counts(field, values) &&
                   source.Value(values, field.key).empty();
        });
    return lacksRequired || lacksKey;
}

} // namespace

QString SourceStateText(const SourceDescription& source, const SourceValues& values,
                        std::optional<QDate> refusedOn) {
    if (NeedsAKey(source, values))
        return "needs a key";
    if (!source.askField.empty() && !source.Flag(values, source.askField))
        return "off";
    if (refusedOn)
        return "refused the key on " + QLocale::c().toString(*refusedOn, "d MMM");
    return "ready";
}

} // namespace lorvent
