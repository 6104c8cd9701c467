#pragma once

#include "sources/SubtitleFileRules.h"

#include <QString>

namespace lorvent {

enum class OpenSubtitlesProtocol { XmlRpc, Rest };

// The user's choices of how the services are asked. The defaults are the program's
// behaviour when nothing is configured.
struct ServiceChoices {
    OpenSubtitlesProtocol protocol = OpenSubtitlesProtocol::XmlRpc;
    QString apiKey;
    // Empty for no account: the REST service is then asked with the API key alone.
    QString username;
    bool askSubDB = true;
    // Whether a language the hash finds nothing in is searched for by the movie's name.
    bool searchByName = true;
    // SubDL is asked only with a key, and only by name.
    QString subdlApiKey = QString();
    // Whether a run passes over a movie, or one of its languages, whose subtitle already lies
    // beside it: each download counts against the service's daily limit.
    bool skipMoviesWithSubtitles = false;
    // Names every subtitle Heat.en.srt rather than Heat.srt, and keeps one per language.
    bool languageInNames = false;
    // Converts every subtitle text to UTF-8 before it is written.
    bool saveAsUtf8 = false;
    // Orders the results of the services that tell which are for the hearing impaired.
    HearingImpairedChoice hearingImpaired = HearingImpairedChoice::Either;
    // Takes subtitles translated by a machine or an AI, which are passed over otherwise.
    bool machineMadeAllowed = false;

    bool operator==(const ServiceChoices&) const = default;
};

} // namespace lorvent
