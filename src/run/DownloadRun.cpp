#include "DownloadRun.h"

#include "MovieHashes.h"
#include "MovieReport.h"
#include "OutcomeText.h"
#include "RunWindow.h"
#include "SubtitlesBeside.h"
#include "platform/TransferWatch.h"
#include "sources/SearchAndDownload.h"
#include "subtitlefiles/FileLanguageTag.h"
#include "subtitlefiles/Utf8Conversion.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/PromptNotices.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QFile>
#include <stdexcept>

namespace lorvent {
namespace {

const QString NothingFound = QStringLiteral(" ");

const QString AdvertisementOutcome = QStringLiteral(
    "served an advertisement for the paid membership of OpenSubtitles instead of the subtitle "
    "(not installed)");

// Sets a mark for a stretch of the run and clears it however the stretch ends, an error
// included.
class ScopedMark {
public:
    explicit ScopedMark(bool& mark) : m_mark(mark) { m_mark = true; }
    ~ScopedMark() { m_mark = false; }
    ScopedMark(const ScopedMark&) = delete;
    ScopedMark& operator=(const ScopedMark&) = delete;

private:
    bool& m_mark;
};

QString LabelOf(const SubtitleSource& source) {
    return SettingText(source.Label());
}

// The error that ends a run for a failure of `source`: its headline and its cause, as the
// standard error box shows them.
[[noreturn]] void EndTheRun(const SubtitleSource& source, const SourceFailure& failure) {
    throw std::runtime_error(FailureMessage(source.Label(), failure));
}

// Keeps a source that `failure` stopped from being asked again in this run.
void TakeOut(RunSource& slot, const SourceFailure& failure) {
    const QString cause = QString::fromStdString(failure.Cause());
    if (failure.Reach() == FailureReach::Unreachable)
        slot.unreachable = cause;
    else if (failure.Reach() == FailureReach::Source)
        slot.stopped = cause;
}

// Why a step is not asked: the subtitle file `name` is there already.
QString LiesBeside(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name)) + " lies beside the movie";
}

} // namespace

QString LabelledFoundText(const QString& code, const QString& label) {
    return " " + code.toUpper() + " (" + label + ")";
}

QString AdvertisementQuestion() {
    return QStringLiteral(
        "OpenSubtitles served an advertisement for its paid membership instead of subtitles; "
        "Lorvent did not install it.\n"
        "opensubtitles.org now serves subtitles to paying members only. Lorvent can use "
        "opensubtitles.com instead, with a free API key.\n\n"
        "Open the Services dialog?");
}

DownloadRun::DownloadRun(RunWindow& window, DownloadServices services)
    : m_window(window), m_services(std::move(services)) {}

void DownloadRun::Execute() {
    if (m_running)
        return;
    ScopedMark running(m_running);
    // The window answers while a request or a pause waits. A confirmed Stop ends the wait in
    // the item loop only: the session's start and end go through as after a stop check.
    const TransferWatch watch([this] {
        m_window.ProcessMessages();
        return !(m_inItemLoop && m_window.IsStopRequested());
    });

    PromptNotices notices(m_window.WindowPrompts());
    m_choices = m_window.Services();
    m_metAdvertisement = false;
    m_sources = SourcesOfRun(m_services, m_choices, notices);
    if (!StartSources())
        return;
    if (!m_window.PrimaryLanguage().HasValidLength() ||
        !m_window.SecondaryLanguage().HasValidLength()) {
        m_window.WindowPrompts().Message(
            "Language code", "Language codes must be 3 characters long!", MessageIcon::Error);
        EndSources();
        return;
    }
    m_window.SetProgressMaximum(m_window.MovieCount());
    m_window.SetProgressPosition(0);
    m_window.SetStopRequested(false);
    m_window.SetStopEnabled(true);
    try {
        RunItems();
    } catch (...) {
        // No run is going once an error has ended this one: Stop has nothing to stop.
        m_window.SetStopEnabled(false);
        throw;
    }
    m_window.SetStopEnabled(false);
    EndSources();
    TellWhatWasLearnt();
}

void DownloadRun::TellWhatWasLearnt() {
    for (const RunSource& slot : m_sources) {
        if (const std::optional<DownloadQuota> quota = slot.source->Quota())
            m_window.ShowDownloadsLeft(DownloadsLeftStatus(LabelOf(*slot.source), *quota));
    }
    if (m_metAdvertisement &&
        m_window.WindowPrompts().PlainQuestion(AdvertisementQuestion(), MessageIcon::Information))
        m_window.OpenServices();
}

bool DownloadRun::StartSources() {
    const SourceLanguage languages[] = {m_window.PrimaryLanguage().ForSources(),
                                        m_window.SecondaryLanguage().ForSources()};
    for (RunSource& slot : m_sources) {
        try {
            if (!slot.source->Start(languages))
                return false;
        } catch (const SourceFailure& failure) {
            EndTheRun(*slot.source, failure);
        }
    }
    return true;
}

void DownloadRun::EndSources() {
    for (RunSource& slot : m_sources)
        slot.source->End();
}

void DownloadRun::RunItems() {
    const ScopedMark inItemLoop(m_inItemLoop);
    // The list may grow or shrink whenever messages are let through: count it every time.
    for (int index = 0; index < m_window.MovieCount(); ++index) {
        if (!ProcessMovie(index))
            return;
    }
}

bool DownloadRun::ProcessMovie(int& index) {
    QStringList labels;
    for (const RunSource& slot : m_sources)
        labels << LabelOf(*slot.source);
    MovieReport report(labels);
    const ScopedMark working(m_workingOnMovie);
    m_moviePath = m_window.MoviePath(index);
    m_movieRow = index;
    try {
        const bool goOn = ProcessSteps(report);
        index = m_movieRow;
        // A movie that went through every step has its details already.
        if (m_workingOnMovie && !report.IsEmpty())
            m_window.SetFoundDetails(index, report.Text());
        return goOn;
    } catch (const TransferStopped&) {
        // The watch stops a request only once Stop is confirmed: the run ends as at a stop
        // check, and the movie keeps what it had.
        report.Answered("not answered (the run was stopped)");
        StopChecked(report);
        m_window.SetFoundDetails(m_movieRow, report.Text());
        return false;
    } catch (const std::exception& error) {
        report.Failed(QString::fromUtf8(error.what()));
        ReportNotAsked(report, "the run ended");
        m_window.SetFoundDetails(m_movieRow, report.Text());
        throw;
    }
}

void DownloadRun::FollowMovie() {
    if (m_window.MoviePath(m_movieRow) == m_moviePath)
        return;
    // Entries were added before it or the list was sorted; none was removed.
    for (int row = 0; row < m_window.MovieCount(); ++row) {
        if (m_window.MoviePath(row) == m_moviePath) {
            m_movieRow = row;
            return;
        }
    }
}

void DownloadRun::ReportNotAsked(MovieReport& report, const QString& why,
                                 std::optional<LanguageRole> only) const {
    report.RemainingSteps(m_window.PrimaryLanguage().Text(), m_window.SecondaryLanguage().Text(),
                          "not asked (" + why + ")", only);
}

void DownloadRun::ReportPrimaryDone(MovieReport& report, const QString& why) const {
    ReportNotAsked(report, why,
                   m_choices.languageInNames ? std::optional(LanguageRole::Primary) : std::nullopt);
}

SubtitleFileRules DownloadRun::FileRules(LanguageRole role) const {
    const std::string code = Language(role).ForSources().code;
    SubtitleFileRules rules;
    if (m_choices.languageInNames)
        rules.languageTag = FileLanguageTag(code);
    rules.hearingImpaired = m_choices.hearingImpaired;
    rules.machineMadeAllowed = m_choices.machineMadeAllowed;
    if (m_choices.saveAsUtf8)
        rules.toUtf8 = [code](std::string_view bytes) { return ConvertToUtf8(bytes, code); };
    return rules;
}

bool DownloadRun::StopChecked(MovieReport& report) {
    if (!m_window.IsStopRequested())
        return false;
    m_window.SetStopEnabled(false);
    ReportNotAsked(report, "the run was stopped");
    return true;
}

LanguageCode DownloadRun::Language(LanguageRole role) const {
    return role == LanguageRole::Primary ? m_window.PrimaryLanguage()
                                         : m_window.SecondaryLanguage();
}

bool DownloadRun::ProcessSteps(MovieReport& report) {
    if (StopChecked(report))
        return false;
    m_primaryFound.reset();
    std::optional<SubtitlesBeside> beside;
    if (m_choices.skipMoviesWithSubtitles) {
        beside.emplace(m_moviePath);
        if (const std::optional<std::string> name = beside->ForAnyLanguage()) {
            ReportNotAsked(report, LiesBeside(*name));
            FinishMovie(report);
            return true;
        }
    }
    const SubtitlesBeside* skipping = beside ? &*beside : nullptr;
    // The file is read once for all requests of the movie.
    const MovieKeys movie = HashMovie(m_moviePath);
    for (const auto language : {&DownloadRun::AskForPrimary, &DownloadRun::AskForSecondary}) {
        switch ((this->*language)(movie, report, skipping)) {
        case MovieState::Settled:
            // With the language in the names a movie keeps a subtitle per language.
            if (m_choices.languageInNames && language == &DownloadRun::AskForPrimary)
                break;
            return true;
        case MovieState::Stopped:
            return false;
        case MovieState::GoOn:
            break;
        }
    }
    FinishMovie(report);
    return true;
}

bool DownloadRun::SkippedForSubtitleBeside(const SubtitlesBeside* beside, LanguageRole role,
                                           MovieReport& report) const {
    if (!beside)
        return false;
    const std::optional<std::string> name = beside->ForLanguage(Language(role));
    if (!name)
        return false;
    ReportNotAsked(report, LiesBeside(*name));
    return true;
}

DownloadRun::MovieState DownloadRun::AskForPrimary(const MovieKeys& movie, MovieReport& report,
                                                   const SubtitlesBeside* beside) {
    // The movie has the primary language: the secondary one is not wanted, unless the
    // names keep one per language.
    if (SkippedForSubtitleBeside(beside, LanguageRole::Primary, report)) {
        if (m_choices.languageInNames)
            return MovieState::GoOn;
        FinishMovie(report);
        return MovieState::Settled;
    }
    bool served = false;
    for (std::size_t source = 0; source < m_sources.size(); ++source) {
        if (source > 0 && StopChecked(report))
            return MovieState::Stopped;
        if (!Ask(source, LanguageRole::Primary, movie, report))
            continue;
        served = true;
        // "Get all subtitles" asks the later sources for the primary language too.
        if (source + 1 < m_sources.size() && !m_window.AllSubtitles()) {
            ReportPrimaryDone(report, LabelOf(*m_sources[source].source) + " had " +
                                          m_window.PrimaryLanguage().Text().toUpper());
            return MovieState::Settled;
        }
    }
    if (StopChecked(report))
        return MovieState::Stopped;
    if (!served)
        return MovieState::GoOn;
    ReportPrimaryDone(report, m_window.PrimaryLanguage().Text().toUpper() + " was served");
    return MovieState::Settled;
}

DownloadRun::MovieState DownloadRun::AskForSecondary(const MovieKeys& movie, MovieReport& report,
                                                     const SubtitlesBeside* beside) {
    if (SkippedForSubtitleBeside(beside, LanguageRole::Secondary, report))
        return MovieState::GoOn;
    for (std::size_t source = 0; source < m_sources.size(); ++source) {
        // The stop check after the primary language stands before the first source.
        if (source > 0 && StopChecked(report))
            return MovieState::Stopped;
        const bool served = Ask(source, LanguageRole::Secondary, movie, report);
        const bool last = source + 1 == m_sources.size();
        if (served && !last) {
            ReportNotAsked(report, LabelOf(*m_sources[source].source) + " had " +
                                       m_window.SecondaryLanguage().Text().toUpper());
            return MovieState::Settled;
        }
        if (!served && last && !m_primaryFound)
            m_window.SetFound(m_movieRow, NothingFound, FoundImage::NotFound);
    }
    return MovieState::GoOn;
}

void DownloadRun::FinishMovie(const MovieReport& report) {
    if (!report.IsEmpty())
        m_window.SetFoundDetails(m_movieRow, report.Text());
    m_window.SetProgressPosition(m_movieRow + 1);
    m_window.SelectMovie(m_movieRow);
    // The movie's steps are over: the messages handled here may remove entries, and the loop
    // goes on with the next row, whatever now stands there.
    m_workingOnMovie = false;
    m_window.ProcessMessages();
}

DownloadResult DownloadRun::SearchAndDownloadFollowing(SubtitleSource& source,
                                                       const MovieKeys& movie,
                                                       const LanguageCode& language,
                                                       const SubtitleFileRules& rules) {
    try {
        DownloadResult result = SearchAndDownload(
            source, movie, language.ForSources(), m_window.AllSubtitles(),
            [this] { m_window.Repaint(); }, rules);
        FollowMovie();
        return result;
    } catch (...) {
        FollowMovie();
        throw;
    }
}

bool DownloadRun::Ask(std::size_t source, LanguageRole role, const MovieKeys& movie,
                      MovieReport& report) {
    RunSource& slot = m_sources[source];
    // The edit is read afresh at every use: the user may change it between movies.
    const LanguageCode language = Language(role);
    report.Asking(role, source, language.Text());
    if (slot.switchedOff) {
        report.Answered("not asked (" + *slot.switchedOff + ")");
        return false;
    }
    if (slot.stopped) {
        report.Failed(*slot.stopped);
        return false;
    }
    if (slot.unreachable) {
        report.Answered("not asked (it could not be reached earlier in the run): " +
                        *slot.unreachable);
        return false;
    }
    if (const std::optional<std::string> lacking = movie.Lacks(slot.source->SearchesBy())) {
        report.Failed(QString::fromStdString(*lacking));
        return false;
    }
    DownloadResult result;
    try {
        result = SearchAndDownloadFollowing(*slot.source, movie, language, FileRules(role));
    } catch (const SourceFailure& failure) {
        const QString cause = QString::fromStdString(failure.Cause());
        report.Failed(cause);
        if (failure.Reach() == FailureReach::Run)
            EndTheRun(*slot.source, failure);
        TakeOut(slot, failure);
        return false;
    }
    if (result.sourceStopped)
        TakeOut(slot, *result.sourceStopped);
    if (result.advertisements != 0)
        m_metAdvertisement = true;
    if (!result.Served()) {
        if (result.sourceStopped)
            report.Failed(QString::fromStdString(result.sourceStopped->Cause()));
        else if (result.advertisements != 0)
            report.Answered(AdvertisementOutcome);
        else
            report.Answered(NothingServedOutcome(result));
        return false;
    }
    report.Answered(ServedOutcome(result));
    const QString label = QString::fromStdString(slot.source->FoundLabel(role));
    QString found = LabelledFoundText(language.Text(), result.byName ? label + ", by name" : label);
    if (m_choices.languageInNames && role == LanguageRole::Primary)
        m_primaryFound = found;
    else if (m_primaryFound)
        found = *m_primaryFound + "," + found;
    m_window.SetFound(m_movieRow, found, FoundImage::Found);
    return true;
}

} // namespace lorvent
