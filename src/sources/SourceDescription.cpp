/*
 * Reads a source's settings by key, falling back on its declared fields where the user chose
 * nothing. Flag and Counts go through Value, so a default decides them just as a stored choice
 * would.
 */
#include "SourceDescription.h"

#include <algorithm>

namespace lorvent {

const SourceField* SourceDescription::Field(std::string_view key) const {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const SourceField& f) { return f.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

// A stored value wins even when it is empty; a key with neither a value nor a field reads as
// empty.
std::string SourceDescription::Value(const SourceValues& values, std::string_view key) const {
    if (const auto found = values.find(std::string(key)); found != values.end())
        return found->second;
    const SourceField* field = Field(key);
    return field ? field->defaultValue : std::string();
}

bool SourceDescription::Flag(const SourceValues& values, std::string_view key) const {
    return Value(values, key) == "true";
}

bool SourceDescription::Counts(const SourceField& field, const SourceValues& values) const {
    return !field.onlyWhen || Value(values, field.onlyWhen->first) == field.onlyWhen->second;
}

bool SourceDescription::SearchesOnlyByName() const {
    // all_of holds for an empty list, so a source that lists no search key is ruled out first.
    return !searchesBy.empty() &&
           std::all_of(searchesBy.begin(), searchesBy.end(),
                       [](SearchKey key) { return key == SearchKey::ReleaseName; });
}

// A value whose key names no field is kept, having no default to equal.
SourceValues SourceDescription::WithoutDefaults(SourceValues values) const {
    std::erase_if(values, [this](const auto& value) {
        const SourceField* field = Field(value.first);
        return field && field->defaultValue == value.second;
    });
    return values;
}

} // namespace lorvent
