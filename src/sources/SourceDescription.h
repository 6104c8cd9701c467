#pragma once

#include "DownloadQuota.h"
#include "MovieKeys.h"
#include "PasswordProvider.h"
#include "platform/HttpClient.h"
#include "platform/Phrase.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvent {

class SourceNotices;
class SubtitleSource;

// One setting a source needs, kept in services.ini as "<section>/<key>" and shown as one row
// of the source's section in the Services dialog.
struct SourceField {
    enum class Kind {
        Text,     // a line of text, such as a username
        Key,      // an API key: one word, pasted from the service's page
        Flag,     // "true" or "false", a check box
        Choice,   // one word of `choices`, a drop-down list
        Password, // the password of the account named by the field `accountField`: kept in
                  // the keyring, never in the file
    };
    std::string key;
    // As the dialog shows it, with its shortcut: "&API key:", or the check box's text.
    std::string label;
    Kind kind = Kind::Text;
    std::string defaultValue = {};
    // A Choice's words and how the dialog names each.
    std::vector<std::pair<std::string, std::string>> choices = {};
    // What an empty field means, shown in it.
    std::string placeholder = {};
    // The field counts, and can be changed, only while the field of this key holds this word.
    std::optional<std::pair<std::string, std::string>> onlyWhen = std::nullopt;
    // For a Password: the field that names the account.
    std::string accountField = {};
};

// What the user chose for one source: the value of each field by its key. A field without
// a value has its default.
using SourceValues = std::map<std::string, std::string>;

// How the sources of one run or one check reach their services. A source finds its
// endpoints by name with the fixed ones as defaults, so that tests point them at loopback
// servers without a field for each.
struct SourceEnvironment {
    HttpClient http = HttpClient();
    // Replaces the fixed endpoint of that name, such as "subdl.api".
    std::map<std::string, std::string> endpoints = {};
    // Where an account's password comes from; sources without one log in with none.
    PasswordProvider* passwords = nullptr;
    // Where a source tells the user what the user must know at once.
    SourceNotices* notices = nullptr;

    std::string Endpoint(const std::string& name, std::string_view fixedValue) const {
        const auto found = endpoints.find(name);
        return found == endpoints.end() ? std::string(fixedValue) : found->second;
    }
};

// The choices of a run that every source may follow.
struct SourceOptions {
    // Whether a language the hash finds nothing in is searched for by the movie's name.
    bool searchByName = true;
    // Takes subtitles made by a machine or an AI, which are passed over otherwise.
    bool machineMadeAllowed = false;
    // Converts a subtitle found by name that is timed for another frame rate than the movie's,
    // where the source can: such a release is scored as one that fits.
    bool convertFrameRates = false;
    // Passes over a subtitle found by name that does not fit the movie, for the next result.
    bool checkFit = false;
};

// What a Check of a source's settings told: shown to the user as it is.
struct SourceCheck {
    Phrase message;
    // The downloads the account has left, when the check learnt them.
    std::optional<DownloadQuota> quota = std::nullopt;
};

// Everything the program knows of one subtitle source, in one place: the run's list of
// sources, services.ini, the Services dialog and the command line all go by it.
struct SourceDescription {
    // On the command line (`--source subdl`), in lower case.
    std::string name;
    // The section of services.ini that keeps its fields.
    std::string section;
    // Its short name in the Services dialog, messages and the Found column.
    std::string label;
    // What it is good for and what it needs, one sentence for its section in the dialog.
    std::string purpose;
    std::vector<SearchKey> searchesBy;
    std::vector<SourceField> fields = {};
    // The Flag field that decides whether the run asks it; asked always without one.
    std::string askField = {};
    // Fields without which it is no source of a run at all.
    std::vector<std::string> requiredFields = {};
    // Where the user makes the key it needs, and the words of that link.
    std::string keyPage = {};
    std::string keyPageText = {};

    // Makes it for a run. Raises SourceFailure when the values cannot make one.
    std::function<std::unique_ptr<SubtitleSource>(const SourceValues&, const SourceOptions&,
                                                  SourceEnvironment&)>
        make;
    // Why the values cannot be kept as they are, such as a protocol chosen without its key;
    // empty when they can. Null when any values can be kept.
    std::function<std::optional<Phrase>(const SourceValues&)> problem = nullptr;
    // Asks the service whether it accepts the values; raises SourceFailure when it does not.
    // Null for a source that has nothing to check.
    std::function<SourceCheck(const SourceValues&, SourceEnvironment&)> check = nullptr;

    const SourceField* Field(std::string_view key) const;
    // The value of field `key` in `values`, else its default.
    std::string Value(const SourceValues& values, std::string_view key) const;
    bool Flag(const SourceValues& values, std::string_view key) const;
    // Whether field `field` counts with `values` (SourceField::onlyWhen).
    bool Counts(const SourceField& field, const SourceValues& values) const;
    bool SearchesOnlyByName() const;
    // `values` without those that are their field's default, so that choices compare equal
    // whether a default was written down or not.
    SourceValues WithoutDefaults(SourceValues values) const;
};

// The sources a program knows, in the order a run asks them.
using SourceCatalogue = std::vector<const SourceDescription*>;

} // namespace lorvent
