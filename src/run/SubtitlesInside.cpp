#include "SubtitlesInside.h"

#include "languages/IsoLanguageCodes.h"
#include "languages/ServiceLanguageCodes.h"

#include <QLocale>

namespace lorvent {

std::optional<InsideSubtitle> TextTrackInLanguage(const MovieFacts& facts,
                                                  const LanguageCode& code) {
    const std::string wanted = languages::LanguageDialogCode(code.Text().toStdString());
    if (wanted.empty())
        return std::nullopt;
    for (const InsideSubtitle& track : facts.subtitles) {
        if (track.text && !track.forced && !track.language.empty() &&
            languages::LanguageDialogCode(track.language) == wanted)
            return track;
    }
    return std::nullopt;
}

QString LiesInside(const InsideSubtitle& track, const LanguageCode& code) {
    const QLocale::Language language = QLocale::codeToLanguage(
        QString::fromStdString(languages::TwoLetterCode(code.Text().toStdString())),
        QLocale::ISO639Part1);
    const QString name = language == QLocale::AnyLanguage ? code.Text().toUpper()
                                                          : QLocale::languageToString(language);
    return name + " text track " + QString::number(track.stream) + " lies inside the movie";
}

} // namespace lorvent
