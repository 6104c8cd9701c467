#include "RestSearchAndDownload.h"

#include "opensubtitles/SubtitleTarget.h"
#include "platform/AtomicFile.h"

#include <optional>
#include <string>

namespace lorvent {
namespace {

// The service wants all 16 digits of the hash, leading zeros included.
std::string SixteenDigits(const std::string& hashText) {
    return std::string(16 - std::min<size_t>(hashText.size(), 16), '0') + hashText;
}

} // namespace

std::filesystem::path SaveRestSubtitle(const std::filesystem::path& moviePath, int position,
                                       std::string_view fileName, std::string_view bytes) {
    const std::string_view ownName = LastComponent(fileName);
    const std::filesystem::path target = SubtitleTargetPath(moviePath, position, fileName);
    const bool ownNameUsable = !ownName.empty() && ownName != "." && ownName != "..";
    const std::optional<std::filesystem::path> saved =
        ownNameUsable
            ? WriteFileWithoutReplacing({target, moviePath.parent_path() / ownName}, bytes)
            : WriteFileWithoutReplacing({target}, bytes);
    return saved.value_or(std::filesystem::path());
}

RestSearchOutcome RestSearchAndDownload(OpenSubtitlesRestClient& client,
                                        const std::filesystem::path& moviePath,
                                        const OpenSubtitlesMovieHash& hash,
                                        std::string_view languageCode, bool allSubtitles,
                                        const std::function<void()>& repaint) {
    RestSearchOutcome outcome;
    std::vector<SearchResult> found;
    for (SearchResult& result : client.Search(languageCode, SixteenDigits(hash.hashText))) {
        if (result.moviehashMatch)
            found.push_back(std::move(result));
    }
    outcome.resultCount = static_cast<int>(found.size());
    for (int position = 0; position < outcome.resultCount; ++position) {
        // A result without a file installs nothing but keeps its number.
        if (found[position].files.empty())
            continue;
        // A subtitle in several parts is for a movie split over several files; a movie of
        // the list is one file and gets the first part.
        FetchedSubtitle subtitle;
        try {
            subtitle = client.FetchSubtitle(found[position].files.front().fileId);
        } catch (const QuotaReachedError& refusal) {
            outcome.quotaReached = refusal.Quota();
            break;
        }
        SaveRestSubtitle(moviePath, position, subtitle.download.fileName, subtitle.bytes);
        ++outcome.installed;
        repaint();
        if (!allSubtitles)
            break;
    }
    return outcome;
}

} // namespace lorvent
