#pragma once

#include "settings/LanguageCode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lorvent {

// The subtitle files that already lie beside a movie under the names media players load: the
// movie's name with a subtitle extension (Heat.srt, for any language) or with a language code
// before it (Heat.hr.srt, Heat.hrv.srt, and Heat.hr.sdh.srt for the hearing impaired; not
// Heat.hr.forced.srt, which holds the foreign parts only). Extensions and codes are matched in
// any letter case. A ".smi" file counts only when it is a SAMI subtitle (SamiFiles.h), not
// when it is another movie.
class SubtitlesBeside {
public:
    // Lists the movie's folder once; a folder that cannot be listed holds none.
    explicit SubtitlesBeside(const std::filesystem::path& moviePath);

    // The name of a file that serves every language, such as Heat.srt.
    std::optional<std::string> ForAnyLanguage() const;
    // The name of a full subtitle file in the language of `code`: named with the code itself
    // or with one of the language's ISO 639 codes, two letters or three, alone or followed
    // by ".sdh".
    std::optional<std::string> ForLanguage(const LanguageCode& code) const;

private:
    // The name of a subtitle file whose name, between the movie's and the extension, is one of
    // `tags` (such as ".en" or "" for none).
    std::optional<std::string> Named(const std::vector<std::string>& tags) const;

    std::filesystem::path m_folder;
    std::string m_base;               // the movie's name without its extension, and a dot
    std::vector<std::string> m_names; // of the files that start with m_base
};

} // namespace lorvent
