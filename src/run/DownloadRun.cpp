#include "DownloadRun.h"

#include "ContainerRelease.h"
#include "KeylessSources.h"
#include "MovieReport.h"
#include "OutcomeText.h"
#include "RunHistory.h"
#include "RunInput.h"
#include "RunListener.h"
#include "SubtitlesBeside.h"
#include "SubtitlesInside.h"
#include "platform/TransferWatch.h"
#include "sources/SearchAndDownload.h"
#include "subtitlefiles/FileLanguageTag.h"
#include "subtitlefiles/SubtitleFit.h"
#include "subtitlefiles/SubtitleTiming.h"
#include "subtitlefiles/Utf8Conversion.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lorvent {
namespace {

const QString NothingFound = QStringLiteral(" ");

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

// What the sources tell the user goes to the run's listener.
class ListenerNotices : public SourceNotices {
public:
    explicit ListenerNotices(RunListener& listener) : m_listener(listener) {}
    void Tell(const Phrase& text, NoticeTone tone) override { m_listener.Notice(text, tone); }

private:
    RunListener& m_listener;
};

QString LabelOf(const SubtitleSource& source) {
    return QString::fromUtf8(source.Label().data(), static_cast<qsizetype>(source.Label().size()));
}

// The error that ends a run for a failure of a source: its headline and its cause, and
// whether the service refused the session.
class RunEndingFailure : public std::runtime_error {
public:
    RunEndingFailure(const SubtitleSource& source, const SourceFailure& failure)
        : std::runtime_error(FailureMessage(source.Label(), failure).English()),
          message(FailureMessage(source.Label(), failure)),
          //: A failure's headline, then its cause, on one line.
          oneLine(LORVENT_PHRASE("DownloadRun", "%1 %2")
                      .With(SourceHeadline(source.Label(), failure.Step()), failure.CausePhrase())),
          refused(failure.Refused()) {}
    Phrase message;
    Phrase oneLine;
    bool refused;
};

[[noreturn]] void EndTheRun(const SubtitleSource& source, const SourceFailure& failure) {
    throw RunEndingFailure(source, failure);
}

// Leaves the walk over the movies when a source refuses a session it opens on demand and the
// run cannot go on without it. No std::exception, like TransferStopped, so that nothing on the
// way takes it for a failure of the movie.
class RunRefused {};

RunEnd FailedEnd(const std::exception& error) {
    const auto* sourceFailure = dynamic_cast<const RunEndingFailure*>(&error);
    if (sourceFailure)
        return {RunEnd::Why::Failed, sourceFailure->message, sourceFailure->refused};
    return {RunEnd::Why::Failed, std::string(error.what())};
}

// Keeps a source that `failure` stopped from being asked again in this run, and tells
// `listener` of it.
void TakeOut(RunSource& slot, const SourceFailure& failure, RunListener& listener) {
    const Phrase& cause = failure.CausePhrase();
    if (failure.Reach() == FailureReach::Unreachable)
        slot.unreachable = cause;
    else if (failure.Reach() == FailureReach::Source)
        slot.stopped = cause;
    else
        return;
    listener.SourceStopped(std::string(slot.source->Label()), failure);
}

// Why a step is not asked: the subtitle file `name` is there already.
Phrase LiesBeside(const std::string& name) {
    return LORVENT_PHRASE("DownloadRun", "%1 lies beside the movie")
        .With(QFile::decodeName(QByteArray::fromStdString(name)).toStdString());
}

// Keeps what `source` answered for the movie in `language`.
void Remember(RunHistory& memory, const std::string& language, const std::string& source,
              const DownloadResult& result) {
    if (result.Served())
        memory.Answered(language, source, history::AnswerKind::Served);
    else if (result.sourceStopped)
        memory.Answered(language, source, history::AnswerKind::Failed,
                        result.sourceStopped->Cause());
    else if (result.notSubtitles != 0)
        // Something came, only not a subtitle: no sign that none exists.
        memory.Answered(language, source, history::AnswerKind::Failed,
                        "served " + result.servedInstead.English() + " instead");
    else
        memory.Answered(language, source, history::AnswerKind::None);
}

Phrase RunWasStopped() {
    return LORVENT_PHRASE("DownloadRun", "the run was stopped");
}

// Why the later sources are not asked for a language: an earlier one had it.
Phrase HadLanguage(const SubtitleSource& source, const LanguageCode& language) {
    //: %1 is a source's label, %2 a language's code, such as "SubDB had HRV".
    return LORVENT_PHRASE("DownloadRun", "%1 had %2")
        .With(std::string(source.Label()), language.Text().toUpper().toStdString());
}

LanguageRole RoleOf(std::size_t language) {
    return language == 0 ? LanguageRole::Primary : LanguageRole::Secondary;
}

} // namespace

QString LabelledFoundText(const QString& code, const QString& label) {
    return " " + code.toUpper() + " (" + label + ")";
}

DownloadRun::DownloadRun(RunInput& input, RunListener& listener, const SourceCatalogue& catalogue,
                         SourceEnvironment environment, HistorySetup history)
    : m_input(input), m_listener(listener), m_catalogue(catalogue),
      m_environment(std::move(environment)), m_historySetup(std::move(history)) {}

DownloadRun::~DownloadRun() = default;

void DownloadRun::Execute() {
    if (m_running)
        return;
    ScopedMark running(m_running);
    // A stop ends the wait of a request or a pause in the walk over the movies and while the
    // sessions start; the sessions' end goes through, so that every session opened is closed.
    const TransferWatch watch(
        [this] { return !((m_inItemLoop || m_startingSources) && m_input.IsStopRequested()); });
    ListenerNotices notices(m_listener);
    m_environment.notices = &notices;
    RunEnd end;
    try {
        // Without its HTTP module no source can be asked: the run fails once, not per movie.
        m_environment.http.LoadModule();
        m_choices = m_input.Choices();
        m_keepsWaits = m_input.KeepsWaits();
        m_languages = m_input.Languages();
        m_sourceLanguages.clear();
        for (const LanguageCode& language : m_languages)
            m_sourceLanguages.push_back(language.ForSources());
        m_allSubtitles = m_input.AllSubtitles();
        m_sources = SourcesOfRun(m_catalogue, m_choices, m_environment);
        m_history = std::make_unique<RunHistory>(m_historySetup, m_listener);
        end = Run();
    } catch (const std::exception& error) {
        end = FailedEnd(error);
    }
    if (end.why == RunEnd::Why::Finished || end.why == RunEnd::Why::Failed)
        end.sourcesGone = SourcesGone();
    m_history.reset();
    // The sources tell through the notices of this call only.
    m_sources.clear();
    m_environment.notices = nullptr;
    m_listener.RunEnded(end);
}

RunEnd DownloadRun::Run() {
    // The sessions open before the first movie, as the window has always opened them, unless
    // the run may pass over movies without asking anything (for their waits or the subtitles
    // they have): a session then opens when the first movie that asks its source comes, so
    // that a run in which every movie is passed over sends no request at all.
    m_sessionsOnDemand = m_keepsWaits || m_choices.skipMoviesWithSubtitles;
    if (!m_sessionsOnDemand) {
        try {
            const ScopedMark starting(m_startingSources);
            if (!StartSources())
                return {RunEnd::Why::Refused};
        } catch (const TransferStopped&) {
            // The sessions opened before the one whose start was cut end as after a stop.
            EndSources();
            return {RunEnd::Why::Stopped};
        }
    }
    for (const LanguageCode& language : m_languages) {
        if (!language.HasValidLength()) {
            m_listener.LanguagesRefused();
            EndSources();
            return {RunEnd::Why::BadLanguages};
        }
    }
    m_listener.MoviesStarting(m_input.MovieCount());
    const RunEnd end = RunItems();
    m_listener.MoviesEnded();
    // A failure leaves the sessions as they are: the run ends where it failed.
    if (end.why == RunEnd::Why::Failed)
        return end;
    EndSources();
    TellWhatWasLearnt();
    return end;
}

std::optional<RunEnd::SourcesGone> DownloadRun::SourcesGone() {
    if (std::ranges::any_of(m_sources, &RunSource::answered))
        return std::nullopt;
    RunEnd::SourcesGone sources;
    for (const RunSource& slot : m_sources) {
        const auto description =
            std::ranges::find(m_catalogue, slot.name, &SourceDescription::name);
        if (slot.Gone() && description != m_catalogue.end())
            sources.gone.push_back(*description);
    }
    if (sources.gone.empty())
        return std::nullopt;
    std::vector<std::filesystem::path> movies;
    for (int index = 0; index < m_input.MovieCount(); ++index) {
        if (!m_input.IsWithdrawn(index))
            movies.push_back(m_input.MoviePath(index));
    }
    sources.toSwitchOn =
        SourcesToSwitchOn(m_catalogue, m_choices, m_languages, movies, m_environment);
    return sources;
}

void DownloadRun::TellWhatWasLearnt() {
    for (const RunSource& slot : m_sources) {
        if (const std::optional<DownloadQuota> quota = slot.source->Quota())
            m_listener.DownloadsLeft(std::string(slot.source->Label()), *quota);
    }
    for (const RunSource& slot : m_sources) {
        if (const std::optional<Phrase> advice = slot.source->Advice())
            m_listener.Advice(*advice);
    }
}

bool DownloadRun::StartSources() {
    for (RunSource& slot : m_sources) {
        // A source the run never asks needs no session.
        if (slot.switchedOff)
            continue;
        if (!StartSession(slot)) {
            // The sessions opened before the refusal end; the refusing one has none.
            EndSources();
            return false;
        }
    }
    return true;
}

bool DownloadRun::OthersGoOnWithout(const RunSource& slot) const {
    return std::any_of(m_sources.begin(), m_sources.end(), [&slot](const RunSource& other) {
        return &other != &slot && other.chosen && !other.switchedOff && !other.stopped &&
               !other.unreachable;
    });
}

bool DownloadRun::StartSession(RunSource& slot) {
    const std::string label(slot.source->Label());
    try {
        if (slot.source->Start(m_sourceLanguages)) {
            slot.started = true;
            return true;
        }
    } catch (const SourceFailure& failure) {
        // The source has told the user already when it could not be reached.
        if (failure.Reach() == FailureReach::Unreachable)
            slot.unreachable = failure.CausePhrase();
        slot.Heard(&failure);
        // A session that cannot be had ends the run, unless the user switched on a source
        // that can go on without it.
        if (!OthersGoOnWithout(slot))
            EndTheRun(*slot.source, failure);
        if (!slot.unreachable) {
            m_listener.Notice(OutOfReachMessage(label, failure), NoticeTone::Error);
            slot.switchedOff = LORVENT_PHRASE("DownloadRun", "its session could not be opened: %1")
                                   .With(failure.CausePhrase());
        }
        m_listener.SourceStopped(label, failure);
        return true;
    }
    // Refused: the source has told the user why.
    if (!OthersGoOnWithout(slot))
        return false;
    const Phrase refused = LORVENT_PHRASE("DownloadRun", "it refused the session");
    slot.switchedOff = refused;
    m_listener.SourceStopped(
        label, SourceFailure::Refusal(SourceStep::Login, FailureReach::Source, refused));
    return true;
}

void DownloadRun::EndSources() {
    for (RunSource& slot : m_sources) {
        if (std::exchange(slot.started, false))
            slot.source->End();
    }
}

RunEnd DownloadRun::RunItems() {
    const ScopedMark inItemLoop(m_inItemLoop);
    try {
        const int count = m_input.MovieCount();
        for (int index = 0; index < count; ++index) {
            if (m_input.IsWithdrawn(index))
                continue;
            if (!ProcessMovie(index))
                return {RunEnd::Why::Stopped};
        }
    } catch (const RunRefused&) {
        return {RunEnd::Why::Refused};
    } catch (const std::exception& error) {
        return FailedEnd(error);
    }
    return {RunEnd::Why::Finished};
}

bool DownloadRun::ProcessMovie(int index) {
    QStringList labels;
    for (const RunSource& slot : m_sources)
        labels << LabelOf(*slot.source);
    MovieReport report(labels, LanguageCount());
    m_moviePath = m_input.MoviePath(index);
    m_movieRow = index;
    m_movieFinished = false;
    // What the movie brought is kept however its steps end: a stop and a failure keep the
    // answers given before them.
    struct KeepMovie {
        RunHistory& history;
        ~KeepMovie() { history.FinishMovie(); }
    } keep{*m_history};
    try {
        const bool goOn = ProcessSteps(report);
        // A movie that went through every step was reported already.
        if (!m_movieFinished && !report.IsEmpty())
            m_listener.MovieReported(index, report);
        return goOn;
    } catch (const TransferStopped&) {
        // The watch stops a request only once a stop is asked for: the run ends as at a stop
        // check, and the movie keeps what it had.
        report.CutShort(RunWasStopped());
        StopChecked(report);
        m_listener.MovieReported(m_movieRow, report);
        return false;
    } catch (const RunRefused&) {
        ReportNotAsked(report, MovieReport::End::Unfinished,
                       LORVENT_PHRASE("DownloadRun", "a source refused the run"));
        m_listener.MovieReported(m_movieRow, report);
        throw;
    } catch (const std::exception& error) {
        const auto* ending = dynamic_cast<const RunEndingFailure*>(&error);
        report.Failed(ending ? ending->message : Phrase(error.what()));
        ReportNotAsked(report, MovieReport::End::Unfinished,
                       LORVENT_PHRASE("DownloadRun", "the run ended"));
        m_listener.MovieReported(m_movieRow, report);
        throw;
    }
}

QStringList DownloadRun::Codes() const {
    QStringList codes;
    for (const LanguageCode& language : m_languages)
        codes << language.Text();
    return codes;
}

std::size_t DownloadRun::LanguageCount() const {
    return m_languages.size();
}

LanguageCode DownloadRun::Language(std::size_t language) const {
    return language < m_languages.size() ? m_languages[language] : LanguageCode();
}

void DownloadRun::ReportNotAsked(MovieReport& report, MovieReport::End end, const Phrase& why,
                                 std::optional<std::size_t> only) const {
    report.RemainingSteps(Codes(), end, why, only);
}

void DownloadRun::ReportLanguageDone(MovieReport& report, std::size_t language,
                                     const Phrase& why) const {
    ReportNotAsked(report, MovieReport::End::NotAsked, why,
                   m_choices.languageInNames ? std::optional(language) : std::nullopt);
}

SubtitleFileRules DownloadRun::FileRules(std::size_t language, const MovieKeys& movie) const {
    const std::string code = Language(language).ForSources().code;
    SubtitleFileRules rules;
    if (m_choices.languageInNames)
        rules.languageTag = FileLanguageTag(code);
    rules.hearingImpaired = m_choices.hearingImpaired;
    rules.machineMadeAllowed = m_choices.machineMadeAllowed;
    rules.searchOnly = m_input.SearchOnly();
    if (m_choices.saveAsUtf8)
        rules.toUtf8 = [code](std::string_view bytes) { return ConvertToUtf8(bytes, code); };
    if (!movie.facts)
        return rules;
    const MovieFacts& facts = *movie.facts;
    if (m_choices.convertFrameRates)
        rules.frameRate = facts.frameRate;
    // A movie of unknown length has nothing to judge a subtitle against.
    if (m_choices.checkFit && facts.duration) {
        rules.misfit = [length = *facts.duration, frameRate = facts.frameRate](
                           std::string_view text,
                           const SubtitleKind& kind) -> std::optional<std::string> {
            // Frames count at the movie's rate, which a conversion has made theirs.
            const std::optional<std::chrono::milliseconds> end = LastCueEnd(text, frameRate);
            return end ? Misfit(*end, length, kind.foreignPartsOnly) : std::nullopt;
        };
    }
    return rules;
}

bool DownloadRun::StopChecked(MovieReport& report) {
    if (!m_input.IsStopRequested())
        return false;
    ReportNotAsked(report, MovieReport::End::Unfinished, RunWasStopped());
    return true;
}

bool DownloadRun::ProcessSteps(MovieReport& report) {
    if (StopChecked(report))
        return false;
    m_foundBefore.reset();
    m_foundNow.reset();
    m_movieWaited = false;
    m_movieAsked = false;
    std::optional<SubtitlesBeside> beside;
    if (m_choices.skipMoviesWithSubtitles) {
        beside.emplace(m_moviePath);
        if (const std::optional<std::string> name = beside->ForAnyLanguage()) {
            ReportNotAsked(report, MovieReport::End::SubtitlePresent, LiesBeside(*name));
            FinishMovie(report);
            return true;
        }
    }
    const SubtitlesBeside* skipping = beside ? &*beside : nullptr;
    // The file is read once for all requests of the movie.
    MovieKeys movie = m_history->StartMovie(m_moviePath, m_choices.NeedMovieFacts());
    if (movie.facts)
        movie.release = WithContainerFacts(std::move(movie.release), *movie.facts);
    for (std::size_t language = 0; language < LanguageCount(); ++language) {
        // With the language in the names a movie keeps a subtitle per language: the Found
        // text of the next language joins those before.
        if (m_choices.languageInNames && m_foundNow)
            m_foundBefore = m_foundNow;
        const MovieState state = language == 0 ? AskForFirst(movie, report, skipping)
                                               : AskForNext(language, movie, report, skipping);
        if (state == MovieState::Stopped)
            return false;
        const bool wantsNext = m_choices.languageInNames && language + 1 < LanguageCount();
        if (state == MovieState::Settled && !wantsNext)
            return true;
        if (state == MovieState::ServedLast && !wantsNext)
            break;
    }
    FinishMovie(report);
    return true;
}

std::optional<Phrase> DownloadRun::PresentSubtitle(const SubtitlesBeside* beside,
                                                   const MovieKeys& movie,
                                                   std::size_t language) const {
    if (!beside)
        return std::nullopt;
    const LanguageCode code = Language(language);
    if (const std::optional<std::string> name = beside->ForLanguage(code))
        return LiesBeside(*name);
    if (movie.facts) {
        if (const std::optional<InsideSubtitle> track = TextTrackInLanguage(*movie.facts, code))
            return LiesInside(*track, code);
    }
    return std::nullopt;
}

bool DownloadRun::SkippedForSubtitlePresent(const SubtitlesBeside* beside, const MovieKeys& movie,
                                            std::size_t language, MovieReport& report) const {
    const std::optional<Phrase> present = PresentSubtitle(beside, movie, language);
    if (!present)
        return false;
    ReportNotAsked(report, MovieReport::End::SubtitlePresent, *present, language);
    return true;
}

DownloadRun::MovieState DownloadRun::AskForFirst(const MovieKeys& movie, MovieReport& report,
                                                 const SubtitlesBeside* beside) {
    // The movie has the first language: the next ones are not wanted, unless the names keep
    // one per language.
    if (const std::optional<Phrase> present = PresentSubtitle(beside, movie, 0)) {
        if (m_choices.languageInNames) {
            ReportNotAsked(report, MovieReport::End::SubtitlePresent, *present, 0);
            return MovieState::GoOn;
        }
        ReportNotAsked(report, MovieReport::End::SubtitlePresent, *present);
        FinishMovie(report);
        return MovieState::Settled;
    }
    bool served = false;
    for (std::size_t source = 0; source < m_sources.size(); ++source) {
        if (source > 0 && StopChecked(report))
            return MovieState::Stopped;
        if (!Ask(source, 0, movie, report))
            continue;
        served = true;
        // "Get all subtitles" asks the later sources for the first language too.
        if (source + 1 < m_sources.size() && !m_allSubtitles) {
            ReportLanguageDone(report, 0, HadLanguage(*m_sources[source].source, Language(0)));
            return MovieState::Settled;
        }
    }
    if (StopChecked(report))
        return MovieState::Stopped;
    if (!served) {
        if (LanguageCount() == 1)
            m_listener.FoundChanged(m_movieRow, NothingFound, false);
        return MovieState::GoOn;
    }
    ReportLanguageDone(report, 0,
                       LORVENT_PHRASE("DownloadRun", "%1 was served")
                           .With(Language(0).Text().toUpper().toStdString()));
    return MovieState::Settled;
}

DownloadRun::MovieState DownloadRun::AskForNext(std::size_t language, const MovieKeys& movie,
                                                MovieReport& report,
                                                const SubtitlesBeside* beside) {
    if (SkippedForSubtitlePresent(beside, movie, language, report))
        return MovieState::GoOn;
    const bool lastLanguage = language + 1 == LanguageCount();
    for (std::size_t source = 0; source < m_sources.size(); ++source) {
        // The stop check after the language before stands before the first source.
        if (source > 0 && StopChecked(report))
            return MovieState::Stopped;
        const bool served = Ask(source, language, movie, report);
        const bool lastSource = source + 1 == m_sources.size();
        if (served && !lastSource) {
            ReportLanguageDone(report, language,
                               HadLanguage(*m_sources[source].source, Language(language)));
            return MovieState::Settled;
        }
        if (served)
            return MovieState::ServedLast;
        if (lastSource && lastLanguage && !m_foundBefore)
            m_listener.FoundChanged(m_movieRow, NothingFound, false);
    }
    return MovieState::GoOn;
}

void DownloadRun::FinishMovie(MovieReport& report) {
    if (m_movieWaited && !m_movieAsked)
        report.SetSkippedForWaiting();
    // Kept before the listener hears of it: what a face shows as done is in the history.
    m_history->FinishMovie();
    if (!report.IsEmpty())
        m_listener.MovieReported(m_movieRow, report);
    m_movieFinished = true;
    m_listener.MovieDone(m_movieRow);
}

DownloadResult DownloadRun::SearchAndDownloadTelling(SubtitleSource& source, const MovieKeys& movie,
                                                     const LanguageCode& language,
                                                     const SubtitleFileRules& rules) {
    return SearchAndDownload(
        source, movie, language.ForSources(), m_allSubtitles,
        [this](const std::filesystem::path& file) {
            m_stepFiles.push_back(file);
            m_listener.SubtitleInstalled(m_movieRow, file);
        },
        rules);
}

bool DownloadRun::Ask(std::size_t source, std::size_t language, const MovieKeys& movie,
                      MovieReport& report) {
    RunSource& slot = m_sources[source];
    const LanguageCode code = Language(language);
    report.Asking(language, source, code.Text());
    // How the history knows the language.
    const std::string kept = code.Text().toUpper().toStdString();
    if (slot.switchedOff) {
        report.NotAsked(MovieReport::End::NotAsked, *slot.switchedOff);
        return false;
    }
    // A pair the source cannot search for is not asked, whatever its history says.
    std::optional<Phrase> cannotAsk = slot.source->WhyNotAsked(movie, code.ForSources());
    if (!cannotAsk && slot.source->SearchesBy() == SearchKey::ReleaseName)
        cannotAsk = movie.Lacks(SearchKey::ReleaseName);
    if (cannotAsk) {
        report.NotAsked(MovieReport::End::NotAsked, *cannotAsk);
        return false;
    }
    if (m_keepsWaits) {
        if (const std::optional<Phrase> wait = m_history->WaitReason(kept, slot.name)) {
            report.NotAsked(MovieReport::End::Waiting, *wait);
            m_movieWaited = true;
            return false;
        }
    }
    m_movieAsked = true;
    if (m_sessionsOnDemand && !slot.started && !slot.stopped && !slot.unreachable) {
        bool goOn = false;
        try {
            goOn = StartSession(slot);
        } catch (const RunEndingFailure& failure) {
            // The movie was not asked: the run ends before its request, for this failure.
            report.NotAsked(MovieReport::End::Unfinished, failure.oneLine);
            throw;
        }
        if (!goOn)
            throw RunRefused();
        if (slot.switchedOff) {
            report.NotAsked(MovieReport::End::NotAsked, *slot.switchedOff);
            return false;
        }
    }
    if (slot.stopped) {
        report.NotAsked(MovieReport::End::NotAsked,
                        LORVENT_PHRASE("DownloadRun", "it stopped serving earlier in the run: %1")
                            .With(*slot.stopped));
        return false;
    }
    if (slot.unreachable) {
        report.NotAsked(MovieReport::End::OutOfReach, *slot.unreachable);
        return false;
    }
    if (const std::optional<Phrase> lacking = movie.Lacks(slot.source->SearchesBy())) {
        report.Failed(*lacking);
        return false;
    }
    DownloadResult result;
    m_stepFiles.clear();
    try {
        result = SearchAndDownloadTelling(*slot.source, movie, code, FileRules(language, movie));
    } catch (const SourceFailure& failure) {
        report.Failed(failure.CausePhrase());
        m_history->Answered(kept, slot.name, history::AnswerKind::Failed, failure.Cause());
        slot.Heard(&failure);
        if (failure.Reach() == FailureReach::Run)
            EndTheRun(*slot.source, failure);
        TakeOut(slot, failure, m_listener);
        return false;
    }
    Remember(*m_history, kept, slot.name, result);
    if (result.sourceStopped)
        TakeOut(slot, *result.sourceStopped, m_listener);
    if (!result.Served() && result.notSubtitles != 0 && !result.sourceStopped)
        slot.servedOnlyOthers = true;
    else
        slot.Heard(result.sourceStopped ? &*result.sourceStopped : nullptr);
    if (!result.Served()) {
        if (result.sourceStopped)
            report.Failed(result.sourceStopped->CausePhrase());
        else if (result.notSubtitles != 0)
            report.Answered(MovieReport::End::NothingServed,
                            //: %1 is what came in place of a subtitle, such as an advertisement.
                            LORVENT_PHRASE("DownloadRun", "served %1 (not installed)")
                                .With(result.servedInstead));
        else
            report.Answered(MovieReport::End::NothingServed, NothingServedOutcome(result));
        return false;
    }
    report.Answered(MovieReport::End::Served, ServedOutcome(result));
    m_listener.Served(m_movieRow, {LabelOf(*slot.source), code.Text(), result.byName.has_value(),
                                   std::move(m_stepFiles)});
    const QString label = QString::fromStdString(slot.source->FoundLabel(RoleOf(language)));
    const QString found =
        LabelledFoundText(code.Text(), result.byName ? label + ", by name" : label);
    m_foundNow = m_foundBefore ? *m_foundBefore + "," + found : found;
    m_listener.FoundChanged(m_movieRow, *m_foundNow, true);
    return true;
}

} // namespace lorvent
