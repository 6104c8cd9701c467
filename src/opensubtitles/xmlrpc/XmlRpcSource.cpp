/*
 * Carries one run with the service from login to logout and translates lower-level exceptions into
 * SourceFailure, with the step and how far the failure reaches. Start stores the token that Search
 * and End send, so it has to come first. Search turns the listed results into candidates, and
 * Fetch downloads and unpacks one of them. Fetch also notes when an advertisement came instead of
 * a subtitle, which is what Advice later reports.
 */
#include "XmlRpcSource.h"

#include "AnswerReaders.h"
#include "opensubtitles/common/MembershipAdvertisement.h"
#include "opensubtitles/common/OpenSubtitlesFoundLabel.h"
#include "platform/FailureCause.h"
#include "platform/ServiceSettings.h"
#include "sources/SubtitleArchive.h"

namespace lorvent::xmlrpc {
namespace {

// Compared with the whole status text, so a status of 200 with other wording does not count as
// success.
constexpr std::string_view OkStatus = "200 OK";

// An answer that breaks the model ends the run whatever the step, unlike a readable answer with a
// bad status, which costs a search only its movie.
SourceFailure Unreadable(SourceStep step, const XmlAnswerError& error) {
    return SourceFailure(step, FailureReach::Run, BrokenAnswerCause(error));
}

} // namespace

XmlRpcSource::XmlRpcSource(OpenSubtitlesApi api, SourceNotices& notices)
    : m_api(std::move(api)), m_notices(notices) {}

std::string_view XmlRpcSource::Label() const {
    return fixed::OpenSubtitlesLabel;
}

std::string XmlRpcSource::FoundLabel(LanguageRole role) const {
    return OpenSubtitlesFoundLabel(role);
}

// The languages are not needed for the login. A refusal is told to the user and returned as false,
// while a failed call or an unreadable answer is thrown.
bool XmlRpcSource::Start(std::span<const SourceLanguage>) {
    LogInReply reply;
    try {
        // An anonymous login: no user name, no password, the interface language fixed.
        reply = ReadLogInAnswer(m_api.LogIn("", "", fixed::OpenSubtitlesLogInLanguage,
                                            fixed::OpenSubtitlesApplicationId));
    } catch (const HttpError& error) {
        throw Failed(SourceStep::Login, error);
    } catch (const XmlAnswerError& error) {
        throw Unreadable(SourceStep::Login, error);
    }
    // Stored before the status is checked, so m_token holds what the latest readable login reply
    // carried, even when the result is false.
    m_token = reply.token;
    if (reply.status == OkStatus)
        return true;
    m_notices.Tell(SourceHeadline(Label(), SourceStep::Login), NoticeTone::Plain);
    return false;
}

// Builds the failure and leaves the throw to the caller. Only the out-of-reach case depends on the
// step; the other three kinds end the run at any step.
SourceFailure XmlRpcSource::Failed(SourceStep step, const HttpError& error) {
    // Out of reach at the login, the run ends as for any other failure of the login.
    return ToldWhenOutOfReach(
        m_notices, Label(),
        RequestFailure(step, error,
                       {.outOfReach = step == SourceStep::Login ? FailureReach::Run
                                                                : FailureReach::Unreachable,
                        .noAnswer = FailureReach::Run,
                        .sessionRefused = FailureReach::Run,
                        .requestRefused = FailureReach::Run}));
}

SearchOutcome XmlRpcSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    // Taken outside the try block, so an exception raised here is not reported as a failure of the
    // service.
    const OpenSubtitlesMovieHash& hash = movie.RequiredOpenSubtitlesHash();
    SearchReply reply;
    try {
        reply = ReadSearchAnswer(
            m_api.SearchSubtitles(m_token, language.code, hash.hashText, hash.byteSize),
            fixed::MaxInstalledResults);
    } catch (const HttpError& error) {
        throw Failed(SourceStep::Search, error);
    } catch (const XmlAnswerError& error) {
        throw Unreadable(SourceStep::Search, error);
    }
    // The user hears the general headline at once, and the failure carries an excerpt of the
    // status as its cause.
    if (reply.status != OkStatus) {
        m_notices.Tell(SourceHeadline(Label(), SourceStep::Search), NoticeTone::Plain);
        throw SourceFailure(
            SourceStep::Search, FailureReach::Movie,
            LORVENT_PHRASE("XmlRpcSource", "The service answered with the status \"%1\".")
                .With(ShowableExcerpt(reply.status, 80)));
    }

    SearchOutcome outcome;
    outcome.listedCount = reply.listedCount;
    // k counts skipped results too, so a candidate keeps its place in the reply. With three
    // results of two links each, the second having no file name, the candidates have positions 0,
    // 0, 2 and 2.
    for (std::size_t k = 0; k < reply.results.size(); ++k) {
        const ListedSubtitle& result = reply.results[k];
        if (!result.subFileName)
            continue;
        for (const std::string& link : result.zipDownloadLinks)
            outcome.candidates.push_back({static_cast<int>(k), link, *result.subFileName, {}});
    }
    // The reader hands over a stored exception beside the results it did read. Rethrowing recovers
    // its type, and the failure travels in the outcome so that the candidates gathered above are
    // not lost.
    if (reply.unreadableResult) {
        try {
            std::rethrow_exception(reply.unreadableResult);
        } catch (const XmlAnswerError& error) {
            outcome.unreadableAfter = Unreadable(SourceStep::Search, error);
        }
    }
    return outcome;
}

FetchedSubtitle XmlRpcSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        const ArchiveMember member = ReadArchiveMember(
            m_api.Http().Download(candidate.link), candidate.fileName, fixed::MaxSubtitleFileBytes);
        FetchedSubtitle subtitle{member.bytes, candidate.fileName, member.storedName,
                                 ServedInstead(member.bytes)};
        // The flag is set here and not cleared by later fetches, so one advertisement is enough
        // for Advice. The subtitle is still returned, marked by servedInstead.
        if (subtitle.servedInstead)
            m_metAdvertisement = true;
        return subtitle;
    } catch (const HttpError& error) {
        throw Failed(SourceStep::Download, error);
    } catch (const SubtitleArchiveError& error) {
        throw SourceFailure(SourceStep::Download, FailureReach::Run, error.what());
    }
}

std::optional<Phrase> XmlRpcSource::Advice() const {
    if (!m_metAdvertisement)
        return std::nullopt;
    return AdvertisementAdvice();
}

// Only HttpError is swallowed; another kind of exception would still leave this method.
void XmlRpcSource::End() {
    try {
        (void)m_api.LogOut(m_token);
    } catch (const HttpError&) {
        // Nothing is lost when a logout fails: the service ends the session itself.
    }
}

} // namespace lorvent::xmlrpc
