/*
 * Finds a movie's own text track for a wanted language and words the reason for not asking for
 * that language.
 */
#include "SubtitlesInside.h"

#include "languages/IsoLanguageCodes.h"
#include "languages/ServiceLanguageCodes.h"

#include <QLocale>

namespace lorvent {

std::optional<InsideSubtitle> TextTrackInLanguage(const MovieFacts& facts,
                                                  const LanguageCode& code) {
    // Both sides go through the same conversion, so a track tagged "en" can match a code given as
    // "ENG".
    const std::string wanted = languages::LanguageDialogCode(code.Text().toStdString());
    // Without this, a track whose tag also converts to an empty code would match.
    if (wanted.empty())
        return std::nullopt;
    for (const InsideSubtitle& track : facts.subtitles) {
        if (track.text && !track.forced && !track.language.empty() &&
            languages::LanguageDialogCode(track.language) == wanted)
            return track;
    }
    return std::nullopt;
}

Phrase LiesInside(const InsideSubtitle& track, const LanguageCode& code) {
    const QLocale::Language language = QLocale::codeToLanguage(
        QString::fromStdString(languages::TwoLetterCode(code.Text().toStdString())),
        QLocale::ISO639Part1);
    // A code Qt knows no language for yields AnyLanguage; the upper-case code then stands in for
    // the name.
    const QString name = language == QLocale::AnyLanguage ? code.Text().toUpper()
                                                          : QLocale::languageToString(language);
    //: %1 is a language's English name, such as "English", %2 the track's number.
    return LORVENT_PHRASE("SubtitlesInside", "%1 text track %2 lies inside the movie")
        .With(name.toStdString(), std::to_string(track.stream));
}

} // namespace lorvent
