/*
 * Picks the sources worth offering to the user by trying them out. Each catalogue entry is first
 * filtered by its description alone, then made with its switch set and tested against the movies
 * and languages. The test stops at the first pair the source would take, and the offers keep the
 * catalogue's order.
 */
#include "KeylessSources.h"

#include "RunSources.h"
#include "releases/ReleaseNameReader.h"
#include "sources/MovieKeys.h"
#include "sources/SubtitleSource.h"

#include <algorithm>

namespace lorvent {
namespace {

// The keys hold only the path and the release name, with no hashes, so WhyNotAsked() judges
// without them.
bool WouldAskAny(const SubtitleSource& source, std::span<const LanguageCode> languages,
                 std::span<const std::filesystem::path> movies) {
    for (const std::filesystem::path& path : movies) {
        MovieKeys movie;
        movie.path = path;
        movie.release = releases::ReadMovieRelease(path);
        // A source that searches by name has nothing to search with here, whatever the language.
        if (source.SearchesBy() == SearchKey::ReleaseName && movie.Lacks(SearchKey::ReleaseName))
            continue;
        for (const LanguageCode& language : languages) {
            if (language.HasValidLength() && !source.WhyNotAsked(movie, language.ForSources()))
                return true;
        }
    }
    return false;
}

} // namespace

bool NeedsOnlySwitchingOn(const SourceDescription& source) {
    // Having no required field is not enough: a key or password field rules the source out even
    // when it is optional.
    return OffUntilSwitchedOn(source) && source.requiredFields.empty() &&
           std::ranges::none_of(source.fields, [](const SourceField& field) {
               return field.kind == SourceField::Kind::Key ||
                      field.kind == SourceField::Kind::Password;
           });
}

std::vector<const SourceDescription*>
SourcesToSwitchOn(const SourceCatalogue& catalogue, const ServiceChoices& choices,
                  std::span<const LanguageCode> languages,
                  std::span<const std::filesystem::path> movies, SourceEnvironment& environment) {
    std::vector<const SourceDescription*> offered;
    for (const SourceDescription* description : catalogue) {
        if (!NeedsOnlySwitchingOn(*description) || IsAskedInRun(*description, choices))
            continue;
        SourceValues values = choices.ValuesOf(*description);
        // Set in the local values only, so the source answers as if switched on while `choices`
        // stays as it is.
        values[description->askField] = "true";
        const std::unique_ptr<SubtitleSource> source =
            description->make(values, choices.Options(), environment);
        if (WouldAskAny(*source, languages, movies))
            offered.push_back(description);
    }
    return offered;
}

} // namespace lorvent
