/*
 * Reads SubDL's JSON search answer into plain structures. ParseSearchAnswer checks the status
 * first, then takes the title and year from the first result and the subtitles from their own
 * list. Broken JSON, a refusal or a subtitle without a link raises SubDLAnswerError, while missing
 * details are left empty. ErrorMessage also works alone on a body that may not be JSON.
 */
#include "SubDLAnswers.h"

#include "platform/FailureCause.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

namespace lorvent::subdl {
namespace {

QJsonObject ObjectOf(std::string_view body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw SubDLAnswerError("The search answer of SubDL is not valid JSON (" +
                               error.errorString().toStdString() + " at byte " +
                               std::to_string(error.offset) + ")");
    if (!document.isObject())
        throw SubDLAnswerError("The search answer of SubDL is not a JSON object");
    return document.object();
}

QJsonValue Member(const QJsonObject& object, const char* name) {
    return object.value(QLatin1String(name));
}

// Takes JSON numbers only: 3.0 gives 3, while 3.5 and the text "3" give nothing. The limit of a
// million either way keeps the cast within the range of int.
std::optional<int> WholeNumber(const QJsonValue& value) {
    const double number = value.toDouble(NAN);
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > 1.0e6)
        return std::nullopt;
    return static_cast<int>(number);
}

SubDLSubtitle SubtitleOf(const QJsonValue& value) {
    // A value that is no object becomes an empty one here and then fails the "url" test.
    const QJsonObject fields = value.toObject();
    SubDLSubtitle subtitle;
    subtitle.url = Member(fields, "url").toString().toStdString();
    if (subtitle.url.empty())
        throw SubDLAnswerError("A subtitle in the search answer of SubDL has no \"url\"");
    subtitle.releaseName = Member(fields, "release_name").toString().toStdString();
    for (const QJsonValue release : Member(fields, "releases").toArray()) {
        if (release.isString() && !release.toString().isEmpty())
            subtitle.releases.push_back(release.toString().toStdString());
    }
    // With no usable entry in "releases" the single release name stands in, so the list is empty
    // only when both are missing.
    if (subtitle.releases.empty() && !subtitle.releaseName.empty())
        subtitle.releases.push_back(subtitle.releaseName);
    subtitle.season = WholeNumber(Member(fields, "season"));
    subtitle.episode = WholeNumber(Member(fields, "episode"));
    // Only a JSON true counts; a 1 or a "true" in quotes reads as false.
    subtitle.hearingImpaired = Member(fields, "hi").toBool(false);
    return subtitle;
}

} // namespace

SubDLSearchAnswer ParseSearchAnswer(std::string_view body) {
    const QJsonObject answer = ObjectOf(body);
    // A status that is missing or not a boolean is treated like false, as a refusal.
    if (!Member(answer, "status").toBool(false)) {
        const std::string error = ErrorMessage(body);
        // How the service says that it knows no such movie or show.
        if (QString::fromStdString(error).contains(QLatin1String("can't find"),
                                                   Qt::CaseInsensitive))
            return {};
        throw SubDLAnswerError(
            "SubDL refused the search" +
            (error.empty() ? std::string() : ": " + ShowableExcerpt(error, 200)));
    }
    SubDLSearchAnswer search;
    search.found = true;
    // An empty or missing list gives an empty object here, which leaves the title and year empty
    // without an error.
    const QJsonObject first = Member(answer, "results").toArray().first().toObject();
    search.title = Member(first, "name").toString().toStdString();
    search.year = WholeNumber(Member(first, "year"));
    const QJsonValue subtitles = Member(answer, "subtitles");
    // A missing or null list means no subtitles; a value of another type is an error.
    if (!subtitles.isArray() && !subtitles.isUndefined() && !subtitles.isNull())
        throw SubDLAnswerError("The search answer of SubDL has no list \"subtitles\"");
    // One subtitle without a link fails the whole answer, those already read included.
    for (const QJsonValue subtitle : subtitles.toArray())
        search.subtitles.push_back(SubtitleOf(subtitle));
    return search;
}

// Parse errors are not reported: a body that is not a JSON object gives an empty text, so this can
// be asked about any answer.
std::string ErrorMessage(std::string_view body) {
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size())))
            .object();
    const QJsonValue error = Member(object, "error");
    // A text in "error" wins even when it is empty; "message" is read only when "error" is missing
    // or not a text.
    const QJsonValue message = error.isString() ? error : Member(object, "message");
    return message.toString().trimmed().toStdString();
}

} // namespace lorvent::subdl
