/*
 * Answers what is chosen for a source; one without choices gets an empty set of values.
 */
#include "ServiceChoices.h"

namespace lorvent {

const SourceValues& ServiceChoices::ValuesOf(const SourceDescription& source) const {
    // Static because a reference to it is returned and must outlive the call.
    static const SourceValues none;
    const auto found = sources.find(source.name);
    return found == sources.end() ? none : found->second;
}

std::string ServiceChoices::Value(const SourceDescription& source, std::string_view key) const {
    return source.Value(ValuesOf(source), key);
}

} // namespace lorvent
