/*
 * Turns the JSON bodies of the show search and the subtitle search into plain structs. Both
 * parsers first require a valid JSON object and the list they walk, then read each entry's members
 * leniently, so that a missing or mistyped one becomes an empty or default value. The exceptions
 * are a show's id and a subtitle's download path: an entry without one raises GestdownAnswerError
 * and the whole answer is given up.
 */
#include "GestdownAnswers.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

namespace lorvent::gestdown {
namespace {

QJsonObject ObjectOf(std::string_view body, std::string_view what) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw GestdownAnswerError("The " + std::string(what) + " of Gestdown is not valid JSON (" +
                                  error.errorString().toStdString() + " at byte " +
                                  std::to_string(error.offset) + ")");
    if (!document.isObject())
        throw GestdownAnswerError("The " + std::string(what) + " of Gestdown is not a JSON object");
    return document.object();
}

// An absent member comes back as an undefined value, not an error; the conversions applied to it
// then give their defaults, while ListOf refuses it.
QJsonValue Member(const QJsonObject& object, const char* name) {
    return object.value(QLatin1String(name));
}

QJsonArray ListOf(const QJsonObject& object, const char* name, std::string_view what) {
    const QJsonValue list = Member(object, name);
    if (!list.isArray())
        throw GestdownAnswerError("The " + std::string(what) + " of Gestdown has no list \"" +
                                  name + "\"");
    return list.toArray();
}

// JSON numbers are doubles: only a whole number within `largest` converts without harm.
std::optional<std::int64_t> WholeNumber(const QJsonValue& value, double largest) {
    // A value that is no number becomes NaN and is refused. 3.0 gives 3, while 2.5 differs from
    // its truncation and gives nothing. The range is checked before the cast, which is undefined
    // for a double that does not fit.
    const double number = value.toDouble(NAN);
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > largest)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<int> EpisodeNumber(const QJsonValue& value) {
    // The bound of a million keeps the narrowing to int lossless.
    const std::optional<std::int64_t> number = WholeNumber(value, 1.0e6);
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

std::string Text(const QJsonObject& object, const char* name) {
    return Member(object, name).toString().toStdString();
}

} // namespace

std::vector<GestdownShow> ParseShows(std::string_view body) {
    std::vector<GestdownShow> shows;
    for (const QJsonValue value : ListOf(ObjectOf(body, "show search"), "shows", "show search")) {
        const QJsonObject show = value.toObject();
        // An entry that is no object reads as an empty one, so it fails the id check below; a
        // missing name is let through as empty text.
        GestdownShow read{Text(show, "id"), Text(show, "name")};
        if (read.id.empty())
            throw GestdownAnswerError("A show in the show search of Gestdown has no \"id\"");
        shows.push_back(std::move(read));
    }
    return shows;
}

GestdownEpisode ParseEpisode(std::string_view body) {
    constexpr std::string_view what = "subtitle search";
    const QJsonObject answer = ObjectOf(body, what);
    // Without an "episode" object the show stays empty and both numbers unset, and the subtitles
    // are still read.
    const QJsonObject episode = Member(answer, "episode").toObject();
    GestdownEpisode read{Text(episode, "show"),
                         EpisodeNumber(Member(episode, "season")),
                         EpisodeNumber(Member(episode, "number")),
                         {}};
    for (const QJsonValue value : ListOf(answer, "matchingSubtitles", what)) {
        const QJsonObject fields = value.toObject();
        // The bound 9.0e15 lies just under 2^53 (about 9.007e15), up to which a double holds every
        // whole number exactly. A count that is missing, fractional or larger becomes 0 and does
        // not cost the subtitle.
        GestdownSubtitle subtitle{
            Text(fields, "version"), Member(fields, "completed").toBool(false),
            Member(fields, "hearingImpaired").toBool(false), Text(fields, "downloadUri"),
            WholeNumber(Member(fields, "downloadCount"), 9.0e15).value_or(0)};
        if (subtitle.downloadUri.empty())
            throw GestdownAnswerError("A subtitle in the subtitle search of Gestdown has no "
                                      "\"downloadUri\"");
        read.subtitles.push_back(std::move(subtitle));
    }
    return read;
}

} // namespace lorvent::gestdown
