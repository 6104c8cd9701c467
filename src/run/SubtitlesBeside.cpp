#include "SubtitlesBeside.h"

#include "languages/IsoLanguageCodes.h"
#include "platform/AsciiText.h"
#include "platform/FileNames.h"
#include "platform/FolderScan.h"
#include "platform/SamiFiles.h"
#include "sources/SubtitleExtensions.h"

#include <algorithm>
#include <string_view>

namespace lorvent {

SubtitlesBeside::SubtitlesBeside(const std::filesystem::path& moviePath)
    : m_folder(moviePath.parent_path()), m_base(FileBaseName(moviePath.filename().string()) + "."),
      m_names(FolderFileNames(m_folder,
                              [this](std::string_view name) { return name.starts_with(m_base); })) {
}

std::optional<std::string> SubtitlesBeside::ForAnyLanguage() const {
    return Named({""});
}

std::optional<std::string> SubtitlesBeside::ForLanguage(const LanguageCode& code) const {
    const std::string lower = code.Text().toLower().toStdString();
    std::vector<std::string> codes = {lower};
    for (std::string& other : languages::IsoCodes(lower))
        codes.push_back(std::move(other));
    // A subtitle for the hearing impaired holds all that is spoken, and more: the language is
    // there. A forced one (Heat.en.forced.srt, as a run names the subtitles of foreign parts
    // only) holds only the lines spoken in another language than the movie's, so it is no
    // subtitle of the movie in its language: a full one is still wanted beside it.
    std::vector<std::string> tags;
    for (const std::string& each : codes) {
        tags.push_back("." + each);
        tags.push_back("." + each + ".sdh");
    }
    return Named(tags);
}

std::optional<std::string> SubtitlesBeside::Named(const std::vector<std::string>& tags) const {
    for (const std::string& name : m_names) {
        // From the dot after the movie's name: ".srt", ".en.srt", ".en.sdh.srt".
        const std::string rest = AsciiLowerCase(std::string_view(name).substr(m_base.size() - 1));
        if (!HasSubtitleExtension(rest))
            continue;
        // A ".smi" file that is no SAMI subtitle is a movie of its own.
        if (rest.ends_with(".smi") && !IsSamiSubtitleFile((m_folder / name).native()))
            continue;
        const std::string_view tag =
            std::string_view(rest).substr(0, rest.size() - FileExtension(rest).size());
        if (std::ranges::find(tags, tag) != tags.end())
            return name;
    }
    return std::nullopt;
}

} // namespace lorvent
