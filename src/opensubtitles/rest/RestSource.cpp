#include "RestSource.h"

#include "languages/ServiceLanguageCodes.h"
#include "opensubtitles/common/MembershipAdvertisement.h"
#include "opensubtitles/common/OpenSubtitlesFoundLabel.h"
#include "platform/FailureCause.h"
#include "platform/ServiceSettings.h"
#include "sources/NameSearch.h"
#include "sources/SubtitleTarget.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lorvent::rest {
namespace {

SubtitleKind KindOf(const SubtitleRelease& made) {
    return {made.hearingImpaired, made.foreignPartsOnly,
            made.aiTranslated || made.machineTranslated};
}

// What the user reads about a request that failed at `step`, and how far it reaches.
SourceFailure Failure(SourceStep step, FailureReach movieReach) {
    try {
        throw;
    } catch (const HttpError& error) {
        // Without a login there is no session to lose: a host out of reach is only not
        // asked again. Only a download is refused for the movie's sake alone.
        return RequestFailure(
            step, error,
            {.outOfReach =
                 step == SourceStep::Login ? FailureReach::Run : FailureReach::Unreachable,
             .noAnswer = FailureReach::Run,
             .sessionRefused = FailureReach::Run,
             .requestRefused = step == SourceStep::Download ? movieReach : FailureReach::Run});
    } catch (const RestAnswerError& error) {
        return SourceFailure(step, step == SourceStep::Login ? FailureReach::Run : movieReach,
                             std::string(error.what()) + ".");
    } catch (const std::exception& error) {
        // A language the service has no code for, once the user changed it during a run.
        return SourceFailure(step, movieReach, std::string(error.what()) + ".");
    }
}

// The name whose extension a result's subtitle takes. The download names the file (a search's
// name often has no extension: "Heat.1995.XviD-FQM.en"), and serves SubRip unless asked for
// another format.
std::string ServedName(const SubtitleFile& file) {
    return SubRipName(file.fileName);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// When the downloads of the current day renew: the service renews them at the end of the day
// in UTC (its refusals name that time), and its account answer does not tell.
std::chrono::system_clock::time_point EndOfUtcDay(std::chrono::system_clock::time_point now) {
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
}

} // namespace

Phrase QuotaReachedMessage(const DownloadQuota& quota) {
    const std::string label(fixed::OpenSubtitlesLabel);
    Phrase text = LORVENT_PHRASE("RestSource", "The download limit of %1 is reached.").With(label);
    if (quota.renewsAt) {
        const QDateTime renewal =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               quota.renewsAt->time_since_epoch())
                                               .count());
        text =
            LORVENT_PHRASE("RestSource", "The download limit of %1 is reached; it renews on %2.")
                .With(
                    label,
                    QLocale().toString(renewal.toLocalTime(), QLocale::ShortFormat).toStdString());
    } else if (!quota.renewsIn.empty()) {
        //: %2 is the service's own words, in English, such as "23 hours and 12 minutes".
        text = LORVENT_PHRASE("RestSource", "The download limit of %1 is reached; it renews in %2.")
                   .With(label, quota.renewsIn);
    }
    return LORVENT_PHRASE("RestSource", "%1\n%2 is not asked again in this run.").With(text, label);
}

RestSource::RestSource(HttpClient http, RestClientSettings settings, std::string username,
                       PasswordProvider* passwords, SourceNotices& notices, bool searchByName,
                       bool machineMadeAllowed, Waiter& waiter, NameChoice byName)
    : m_client(std::move(http), std::move(settings), waiter), m_searchByName(searchByName),
      m_machineMadeAllowed(machineMadeAllowed), m_byName(byName), m_username(std::move(username)),
      m_passwords(passwords), m_notices(notices) {}

std::string_view RestSource::Label() const {
    return fixed::OpenSubtitlesLabel;
}

std::string RestSource::FoundLabel(LanguageRole role) const {
    return OpenSubtitlesFoundLabel(role);
}

bool RestSource::Start(std::span<const SourceLanguage> languages) {
    for (const SourceLanguage& language : languages) {
        if (Text(language.code).size() != 3)
            continue;
        try {
            (void)languages::WebServiceCode(language.code, Label());
        } catch (const languages::LanguageCodeError& error) {
            m_notices.Tell(std::string(error.what()) + ".", NoticeTone::Warning);
            return false;
        }
    }
    if (m_username.empty())
        return true;
    const std::optional<std::string> password =
        m_passwords ? m_passwords->PasswordOf(m_username) : std::nullopt;
    if (!password)
        throw SourceFailure::Refusal(
            SourceStep::Login, FailureReach::Run,
            LORVENT_PHRASE("RestSource", "No password was given for %1.").With(m_username));
    try {
        m_client.Login(m_username, *password);
    } catch (const HttpProtocolError& refusal) {
        const SourceFailure failure = Failure(SourceStep::Login, FailureReach::Run);
        // Refused for the username or the password: sending the same password again would
        // only spend another of the account's few login attempts.
        if (refusal.Status() == 401)
            m_passwords->Refused(m_username, failure.Cause());
        throw failure;
    } catch (const std::exception&) {
        throw Failure(SourceStep::Login, FailureReach::Run);
    }
    return true;
}

void RestSource::CheckKey() {
    try {
        m_client.Formats();
    } catch (const std::exception&) {
        throw Failure(SourceStep::Login, FailureReach::Run);
    }
}

SearchOutcome RestSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    const OpenSubtitlesMovieHash& hash = movie.RequiredOpenSubtitlesHash();
    std::vector<SubtitleResult> results;
    std::string languageCode;
    try {
        languageCode = languages::WebServiceCode(language.code, Label());
        results = m_client.Search(languageCode, hash.SixteenDigits());
    } catch (const std::exception&) {
        throw ToldWhenOutOfReach(m_notices, Label(),
                                 Failure(SourceStep::Search, MovieFailureReach()));
    }
    SearchOutcome outcome;
    for (const SubtitleResult& result : results) {
        if (!result.moviehashMatch)
            continue;
        // A subtitle in several parts is for a movie split over several files; a movie of
        // the list is one file and gets the first part. A result without a file installs
        // nothing but keeps its number.
        if (!result.files.empty())
            outcome.candidates.push_back({outcome.listedCount,
                                          std::to_string(result.files.front().fileId),
                                          ServedName(result.files.front()),
                                          {},
                                          {},
                                          KindOf(result.made)});
        ++outcome.listedCount;
    }
    if (outcome.listedCount == 0 && m_searchByName && movie.release.Searchable())
        return SearchByName(movie.release, languageCode);
    return outcome;
}

SearchOutcome RestSource::SearchByName(const releases::ReleaseFacts& movie,
                                       const std::string& language) {
    std::vector<SubtitleResult> results;
    try {
        results = m_client.SearchByName(language, NameQueryOf(movie), m_machineMadeAllowed);
    } catch (const std::exception&) {
        throw Failure(SourceStep::Search, MovieFailureReach());
    }
    std::vector<NamedResult> named;
    for (const SubtitleResult& result : results) {
        const SubtitleRelease& made = result.made;
        // The filters of the query exclude machine-made results already unless they are
        // allowed; a result that says otherwise is not taken on trust. A guess by name is
        // taken for a full subtitle, which foreign parts only are not.
        if (result.files.empty() || made.foreignPartsOnly ||
            (KindOf(made).machineMade && !m_machineMadeAllowed))
            continue;
        const std::string& title = made.parentTitle.empty() ? made.featureTitle : made.parentTitle;
        named.push_back(
            {ServiceRelease(made.release, title, made.year, made.seasonNumber, made.episodeNumber),
             made.downloadCount, made.release, std::to_string(result.files.front().fileId),
             ServedName(result.files.front()), KindOf(made)});
        if (!named.back().made.frameRate)
            named.back().made.frameRate = made.fps;
    }
    return BestByName(movie, named, m_byName);
}

FetchedSubtitle RestSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        FetchedFile file = m_client.FetchSubtitle(std::stoll(candidate.link), candidate.convert);
        m_quota = file.download.quota;
        std::optional<Phrase> servedInstead = ServedInstead(file.bytes);
        if (servedInstead)
            m_metAdvertisement = true;
        return {std::move(file.bytes), file.download.fileName, file.download.fileName,
                std::move(servedInstead)};
    } catch (const QuotaReachedError& refusal) {
        m_quota = refusal.Quota();
        m_notices.Tell(QuotaReachedMessage(refusal.Quota()), NoticeTone::Information);
        throw SourceFailure::Refusal(SourceStep::Download, FailureReach::Source,
                                     PlainCause(refusal));
    } catch (const std::exception&) {
        throw ToldWhenOutOfReach(m_notices, Label(),
                                 Failure(SourceStep::Download, MovieFailureReach()));
    }
}

std::optional<Phrase> RestSource::Advice() const {
    return m_metAdvertisement ? std::optional(AdvertisementAdvice()) : std::nullopt;
}

void RestSource::End() {
    m_client.Logout();
}

DownloadQuota RestSource::AccountQuota() {
    try {
        const AccountInfo account = m_client.UserInfo();
        m_quota = DownloadQuota{account.allowedDownloads,
                                account.remainingDownloads,
                                {},
                                EndOfUtcDay(std::chrono::system_clock::now())};
        return *m_quota;
    } catch (const std::exception&) {
        throw Failure(SourceStep::Login, FailureReach::Run);
    }
}

} // namespace lorvent::rest
