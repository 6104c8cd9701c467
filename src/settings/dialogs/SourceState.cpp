/*
 * Turns what a source's section holds into the one line shown for it. The checks run in a fixed
 * order and the first that holds gives the text, so a missing key hides both being switched off
 * and an earlier refusal.
 */
#include "SourceState.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace lorvent {
namespace {

// Required fields are looked at unconditionally, key fields only while they count with the present
// values. One empty field of either sort is enough.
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
        return QCoreApplication::translate("lorvent::SourceState", "needs a key");
    if (!source.askField.empty() && !source.Flag(values, source.askField))
        //: A source switched off.
        return QCoreApplication::translate("lorvent::SourceState", "off");
    // Reached only with the needed keys filled in and the source on. The month's name is English
    // whatever the user's locale.
    if (refusedOn)
        //: %1 is a day such as "18 Dec".
        return QCoreApplication::translate("lorvent::SourceState", "refused the key on %1")
            .arg(QLocale::c().toString(*refusedOn, "d MMM"));
    return QCoreApplication::translate("lorvent::SourceState", "ready");
}

} // namespace lorvent
