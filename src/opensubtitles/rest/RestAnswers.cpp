/*
 * Turns the JSON bodies of the service's answers into plain structs in two manners. What the
 * client cannot work without, such as a token, a link, a file id or the quota's counts, goes
 * through readers that raise RestAnswerError naming the answer and the member. What only describes
 * a subtitle goes through lenient readers that fall back to an unknown value. Parsers of accepted
 * answers start at ObjectOf, which refuses a body that is no JSON object; the reader of error
 * answers skips it, since it must cope with any body.
 */
#include "RestAnswers.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace lorvent::rest {
namespace {

// Builds the one wording shared by the strict readers: "login", "token" and "text" give: The login
// answer of OpenSubtitles has no text "token". As it never returns, code after a failed check can
// rely on the checked type.
[[noreturn]] void Missing(std::string_view answer, std::string_view member,
                          std::string_view expected) {
    throw RestAnswerError("The " + std::string(answer) + " answer of OpenSubtitles has no " +
                          std::string(expected) + " \"" + std::string(member) + "\"");
}

// Valid JSON is not enough: a body such as [] parses without error and is still refused, because
// every caller looks up members by name.
QJsonObject ObjectOf(std::string_view body, std::string_view answer) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw RestAnswerError(
            "The " + std::string(answer) + " answer of OpenSubtitles is not valid JSON (" +
            error.errorString().toStdString() + " at byte " + std::to_string(error.offset) + ")");
    if (!document.isObject())
        throw RestAnswerError("The " + std::string(answer) +
                              " answer of OpenSubtitles is not a JSON object");
    return document.object();
}

// An absent member comes back as Undefined, which is distinct from Null, so callers that accept
// both have to test for both. The name is read as Latin-1, which suits the plain ASCII names used
// here.
QJsonValue Member(const QJsonObject& object, std::string_view name) {
    return object.value(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

// Text that must be there and must not be empty.
std::string RequiredText(const QJsonObject& object, std::string_view name,
                         std::string_view answer) {
    const QJsonValue value = Member(object, name);
    if (!value.isString() || value.toString().isEmpty())
        Missing(answer, name, "text");
    return value.toString().toStdString();
}

// Null and absent read as empty: the service sends null for text it does not have.
std::string OptionalText(const QJsonObject& object, std::string_view name,
                         std::string_view answer) {
    const QJsonValue value = Member(object, name);
    if (value.isNull() || value.isUndefined())
        return {};
    // Only absence and null are forgiven: a number or an object in place of the text still raises.
    if (!value.isString())
        Missing(answer, name, "text");
    return value.toString().toStdString();
}

// JSON numbers are doubles; a whole number in range is the only acceptable count or id.
std::int64_t WholeNumber(const QJsonValue& value, std::string_view name, std::string_view answer) {
    // Anything but a number becomes NaN, which also differs from its own truncation. 12 passes;
    // 12.5 and the string "12" are refused. The limit lies just under 2^53 (about 9.007e15), up to
    // which a double holds every whole number exactly, so an accepted id is the one that was sent
    // and the cast cannot overflow.
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > 9.0e15)
        Missing(answer, name, "whole number");
    return static_cast<std::int64_t>(number);
}

int Count(const QJsonObject& object, std::string_view name, std::string_view answer) {
    const std::int64_t count = WholeNumber(Member(object, name), name, answer);
    // Checked before the cast, so that 3000000000 raises instead of turning into some other count.
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        Missing(answer, name, "count");
    return static_cast<int>(count);
}

// Shared by granted and refused downloads. The total is not read but derived: 5 requests made and
// 15 remaining give 20 allowed. The sum is checked because two counts that each fit an int may not
// fit together.
QuotaReport QuotaOf(const QJsonObject& object, std::string_view answer) {
    QuotaReport report;
    const int requests = Count(object, "requests", answer);
    report.quota.remaining = Count(object, "remaining", answer);
    if (__builtin_add_overflow(requests, report.quota.remaining, &report.quota.allowed))
        throw RestAnswerError("The " + std::string(answer) +
                              " answer of OpenSubtitles counts more downloads than a count holds "
                              "(\"requests\" and \"remaining\")");
    report.message = OptionalText(object, "message", answer);
    report.quota.renewsIn = OptionalText(object, "reset_time", answer);
    // An absent or unreadable time gives an invalid QDateTime, not an error; the number taken from
    // it below is used only once isValid has been checked.
    const QDateTime renewsAt = QDateTime::fromString(
        QString::fromStdString(OptionalText(object, "reset_time_utc", answer)), Qt::ISODateWithMs);
    // A time the system clock cannot hold (centuries away) is no renewal time a user can use.
    const std::chrono::milliseconds sinceEpoch(renewsAt.toMSecsSinceEpoch());
    // The limit is compared in milliseconds, before the change to the clock's finer unit, where an
    // overflow would already have happened. With a 64-bit clock of nanoseconds it lies about 292
    // years either side of 1970, so a time in the year 9999 leaves renewsAt unset.
    const auto clockSpan = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::duration::max());
    if (renewsAt.isValid() && sinceEpoch > -clockSpan && sinceEpoch < clockSpan)
        report.quota.renewsAt = std::chrono::system_clock::time_point(sinceEpoch);
    return report;
}

// The id is required because a download is asked for by it; the name may be missing and is then
// empty.
SubtitleFile FileOf(const QJsonValue& value) {
    constexpr std::string_view answer = "search";
    if (!value.isObject())
        Missing(answer, "files", "list of file objects");
    const QJsonObject file = value.toObject();
    SubtitleFile result;
    result.fileId = WholeNumber(Member(file, "file_id"), "file_id", answer);
    result.fileName = OptionalText(file, "file_name", answer);
    return result;
}

// The forgiving counterpart of WholeNumber: 2010 gives 2010, while null, "2010" and 2010.5 give
// nothing. The limit of 1.0e9 keeps the cast within an int.
std::optional<int> LenientWholeNumber(const QJsonValue& value) {
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > 1.0e9)
        return std::nullopt;
    return static_cast<int>(number);
}

// Raises no RestAnswerError: Qt's conversions turn a missing or mistyped value into an empty text,
// an empty object or the given default. One odd detail therefore does not cost the user the whole
// page of results.
SubtitleRelease ReleaseOf(const QJsonObject& fields) {
    SubtitleRelease made;
    made.release = Member(fields, "release").toString().toStdString();
    // The default of 0 fails the range test, so an absent rate and a rate sent as 0 both stay
    // unset; 23.976 is kept.
    const double fps = Member(fields, "fps").toDouble(0);
    if (fps > 0 && fps < 1000)
        made.fps = fps;
    made.downloadCount = LenientWholeNumber(Member(fields, "download_count")).value_or(0);
    made.aiTranslated = Member(fields, "ai_translated").toBool(false);
    made.machineTranslated = Member(fields, "machine_translated").toBool(false);
    made.hearingImpaired = Member(fields, "hearing_impaired").toBool(false);
    made.foreignPartsOnly = Member(fields, "foreign_parts_only").toBool(false);
    // Without this object an empty one stands in, and each read from it below gives its unknown
    // value.
    const QJsonObject feature = Member(fields, "feature_details").toObject();
    made.featureTitle = Member(feature, "title").toString().toStdString();
    made.parentTitle = Member(feature, "parent_title").toString().toStdString();
    made.year = LenientWholeNumber(Member(feature, "year"));
    made.seasonNumber = LenientWholeNumber(Member(feature, "season_number"));
    made.episodeNumber = LenientWholeNumber(Member(feature, "episode_number"));
    return made;
}

} // namespace

LoginAnswer ParseLoginAnswer(std::string_view body) {
    constexpr std::string_view answer = "login";
    const QJsonObject object = ObjectOf(body, answer);
    LoginAnswer login;
    login.token = RequiredText(object, "token", answer);
    login.baseUrl = OptionalText(object, "base_url", answer);
    const QJsonValue user = Member(object, "user");
    // An absent limit leaves allowedDownloads at 0, but one that is present has to be a count:
    // null raises.
    if (user.isObject() && user.toObject().contains(QLatin1String("allowed_downloads")))
        login.allowedDownloads = Count(user.toObject(), "allowed_downloads", answer);
    return login;
}

AccountInfo ParseUserInfoAnswer(std::string_view body) {
    constexpr std::string_view answer = "user information";
    const QJsonValue data = Member(ObjectOf(body, answer), "data");
    if (!data.isObject())
        Missing(answer, "data", "object");
    // The order must follow the fields of AccountInfo; both are ints, so a swap would compile
    // unnoticed.
    return {Count(data.toObject(), "allowed_downloads", answer),
            Count(data.toObject(), "remaining_downloads", answer)};
}

void ParseFormatsAnswer(std::string_view body) {
    constexpr std::string_view answer = "formats";
    if (!Member(ObjectOf(body, answer), "data").isObject())
        Missing(answer, "data", "object");
}

// All or nothing: one entry without its attributes, its file list or a file id raises for the
// page, and no partial list is returned. An empty "data" list is a valid answer without results.
std::vector<SubtitleResult> ParseSearchAnswer(std::string_view body) {
    constexpr std::string_view answer = "search";
    const QJsonValue data = Member(ObjectOf(body, answer), "data");
    if (!data.isArray())
        Missing(answer, "data", "list");
    std::vector<SubtitleResult> results;
    for (const QJsonValue item : data.toArray()) {
        // An item that is no object reads as an empty one, so it fails the check below like an
        // item without attributes.
        const QJsonValue attributes = item.toObject().value(QLatin1String("attributes"));
        if (!attributes.isObject())
            Missing(answer, "attributes", "object");
        const QJsonObject fields = attributes.toObject();
        SubtitleResult result;
        // Present only on searches by hash, and then true or false.
        result.moviehashMatch = Member(fields, "moviehash_match").toBool(false);
        const QJsonValue files = Member(fields, "files");
        // The list must be there but may be empty; such a result is kept with no files, so users
        // of it cannot count on a first file.
        if (!files.isArray())
            Missing(answer, "files", "list");
        for (const QJsonValue file : files.toArray())
            result.files.push_back(FileOf(file));
        result.made = ReleaseOf(fields);
        results.push_back(std::move(result));
    }
    return results;
}

DownloadAnswer ParseDownloadAnswer(std::string_view body) {
    constexpr std::string_view answer = "download";
    const QJsonObject object = ObjectOf(body, answer);
    DownloadAnswer download;
    download.link = RequiredText(object, "link", answer);
    download.fileName = OptionalText(object, "file_name", answer);
    // The counts are required here too: an answer with a link but without "requests" or
    // "remaining" raises. The message that comes with the quota is dropped.
    download.quota = QuotaOf(object, answer).quota;
    return download;
}

// Makes the strict reader a test: a body holding only a "message" lacks "requests", so it gives
// nothing, as does one that is not JSON.
std::optional<QuotaReport> ParseQuota(std::string_view body) {
    try {
        return QuotaOf(ObjectOf(body, "download"), "download");
    } catch (const RestAnswerError&) {
        // Not a quota answer; the caller reports the refusal as it is.
        return std::nullopt;
    }
}

// Must not raise over a malformed body, since it runs while another error is being built. A body
// that is no JSON, such as an HTML page, gives an empty document, then an empty object, and so an
// empty text.
std::string ErrorMessage(std::string_view body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
    const QJsonObject object = document.object();
    const QJsonValue message = object.value(QLatin1String("message"));
    // A "message" that is a text wins even when it is empty; "errors" is looked at only when there
    // is no such text.
    if (message.isString())
        return message.toString().trimmed().toStdString();
    // Some refusals list their reasons instead.
    const QJsonValue firstError = object.value(QLatin1String("errors")).toArray().first();
    // An absent or empty list has an undefined first element, which reads as an empty text.
    return firstError.toString().trimmed().toStdString();
}

} // namespace lorvent::rest
