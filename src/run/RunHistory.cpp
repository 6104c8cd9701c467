/*
 * Spares a run repeated reading and asking by keeping what earlier runs learned about each movie,
 * found by content and not by path. For each movie the order is StartMovie, then WaitReason and
 * Answered for its sources, then FinishMovie, which writes what was gathered in memory. The
 * content set by StartMovie marks a movie under way; without it, answers are dropped and nothing
 * is written. A history error in any of these steps leads to GiveUp, after which the run goes on
 * without a database. ForgetMovies works apart from a run, with a database of its own.
 */
#include "RunHistory.h"

#include "MovieHashes.h"
#include "RunListener.h"
#include "history/HistoryPath.h"
#include "history/Waits.h"

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace lorvent {
namespace {

// Tells a file's state without reading it, from its device, inode, size and modification time.
// Only regular files have a stamp; a link counts as the file it points to.
std::optional<history::FileStamp> StampOf(const std::filesystem::path& movie) {
    struct stat status {};
    if (::stat(movie.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // The time is held in nanoseconds, so two writes within one second can differ: 2 s and 5 ns
    // become 2000000005. The seconds are widened to 64 bits before the multiplication.
    return history::FileStamp{
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// The content a movie's keys make known; none when a hash is missing (a file that could not
// be read, a system without MD5).
std::optional<history::MovieContent> ContentOf(const MovieKeys& keys) {
    if (!keys.openSubtitlesHash || keys.subdbHash.empty())
        return std::nullopt;
    return history::MovieContent{keys.subdbHash, keys.openSubtitlesHash->hashText,
                                 keys.openSubtitlesHash->byteSize};
}

struct MovieRead {
    MovieKeys keys;
    std::optional<history::MovieContent> content;
    // Set when the file was read now.
    std::optional<history::FileStamp> readFrom;
};

// The movie's keys, from `database` when it knows the file as it is, else from the file.
// The stamp is taken before the read: a file that changes during it is read again next time.
MovieRead ReadMovie(const std::filesystem::path& movie, history::HistoryDatabase* database) {
    const std::optional<history::FileStamp> stamp = StampOf(movie);
    if (database && stamp) {
        if (std::optional<history::MovieContent> known = database->ContentOf(*stamp))
            return {
                // Values in braces are evaluated from left to right, so the hashes are read from
                // `known` before the next value moves it away.
                KeysFromHashes(movie, known->subdbHash, {known->size, known->openSubtitlesHash}),
                std::move(known), std::nullopt};
    }
    MovieKeys keys = HashMovie(movie);
    std::optional<history::MovieContent> content = ContentOf(keys);
    // A stamp is passed on only with the content it belongs to; a file whose hashes are incomplete
    // leaves nothing to keep.
    const std::optional<history::FileStamp> readFrom = content ? stamp : std::nullopt;
    return {std::move(keys), std::move(content), readFrom};
}

} // namespace

HistorySetup UsualHistory() {
    return {history::DefaultHistoryPath()};
}

RunHistory::RunHistory(const HistorySetup& setup, RunListener& listener)
    : m_now(setup.now), m_containers(setup.containers), m_listener(listener) {
    if (!setup.database)
        return;
    m_file = *setup.database;
    // A history that cannot be opened does not stop the run. GiveUp uses the file path, the clock
    // and the listener, which are all set by now.
    try {
        m_database = std::make_unique<history::HistoryDatabase>(m_file);
    } catch (const history::HistoryError& error) {
        GiveUp(error);
    }
}

RunHistory::~RunHistory() = default;

history::Moment RunHistory::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(m_now().time_since_epoch()).count();
}

void RunHistory::GiveUp(const history::HistoryError& error) {
    // The database is let go before its file may be set aside below. Dropping the content as well
    // makes Answered and FinishMovie do nothing for the movie under way.
    m_database.reset();
    m_content.reset();
    std::string text = std::string("The history of earlier runs cannot be used: ") + error.what();
    if (error.SetAside()) {
        // Setting the file aside can fail too; that cause is added to the notice instead of ending
        // the run.
        try {
            text += "\nIt was set aside as \"" +
                    history::SetHistoryAside(m_file, Now()).filename().string() +
                    "\"; the next run starts a new one.";
        } catch (const history::HistoryError& setAside) {
            text += std::string("\n") + setAside.what();
        }
    }
    text += "\nThis run reads every movie and asks every source as if there were no history.";
    m_listener.Notice(text, NoticeTone::Warning);
}

MovieKeys RunHistory::StartMovie(const std::filesystem::path& movie, bool withFacts) {
    // Clears whatever the movie before left, even when FinishMovie was not called for it, so its
    // answers cannot be kept under this movie.
    m_content.reset();
    m_readFrom.reset();
    m_kept.clear();
    m_answers.clear();
    m_newFacts.reset();
    MovieKeys keys;
    std::optional<history::KeptFacts> facts;
    try {
        MovieRead read = ReadMovie(movie, m_database.get());
        keys = std::move(read.keys);
        if (m_database && read.content) {
            // Loaded once per movie; WaitReason searches these answers without going back to the
            // database.
            m_kept = m_database->AnswersFor(*read.content);
            // What was kept with a file that is read again may be of the file it was before.
            if (withFacts && !read.readFrom)
                facts = m_database->FactsOf(*read.content);
            m_content = std::move(read.content);
            m_readFrom = read.readFrom;
        }
    } catch (const history::HistoryError& error) {
        // The failure may have come before any keys were handed over, so the file is hashed here
        // without the history.
        GiveUp(error);
        keys = HashMovie(movie);
    }
    // Reached with no facts when the history has none, was not asked or has failed. The container
    // is then read, and the module's failure to load is told only the first time.
    if (withFacts && !facts) {
        containers::ContainerFacts read = m_containers.Read(movie);
        if (!read.unreadable) {
            facts = history::KeptFacts{std::move(read.facts)};
            // This has to be a copy: `facts` is moved into the returned keys below, while
            // FinishMovie still needs its own.
            if (m_content)
                m_newFacts = facts;
        } else if (!std::exchange(m_toldContainersUnreadable, true)) {
            m_listener.ContainersUnread(*read.unreadable);
        }
    }
    if (facts)
        keys.facts = std::move(facts->facts);
    return keys;
}

std::optional<Phrase> RunHistory::WaitReason(const std::string& language,
                                             const std::string& source) const {
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const auto& answer) {
        return answer.language == language && answer.source == source;
    });
    if (kept == m_kept.end())
        return std::nullopt;
    // A kept answer alone does not hold a source back; it must still call for a wait at this
    // moment, or the source is asked again.
    const std::optional<history::Wait> wait = history::WaitAt(*kept, Now());
    if (!wait)
        return std::nullopt;
    return history::WaitReason(*wait);
}

void RunHistory::Answered(const std::string& language, const std::string& source,
                          history::AnswerKind kind, const std::string& cause) {
    // Only noted in memory, with the time of the answer and not that of the later write.
    if (m_content)
        m_answers.push_back({language, source, kind, cause, Now()});
}

void RunHistory::FinishMovie() {
    if (!m_content)
        return;
    // Skips the write when there is nothing new: a movie recognised by its stamp, with its facts
    // known and every source waiting, leaves the database untouched.
    if (m_database && (m_readFrom || !m_answers.empty() || m_newFacts)) {
        try {
            m_database->KeepMovie(*m_content, m_readFrom, m_answers, m_newFacts);
        } catch (const history::HistoryError& error) {
            GiveUp(error);
        }
    }
    // Ends the movie whether or not the write succeeded; answers that come before the next
    // StartMovie are ignored.
    m_content.reset();
}

// Outcomes come in the order of `movies`. Two paths with the same content share one entry, so the
// first can be Forgotten and the second NothingKept. An error part way through goes to the caller
// in place of the outcomes.
std::vector<ForgetOutcome> ForgetMovies(const std::filesystem::path& database,
                                        const std::vector<std::filesystem::path>& movies) {
    history::HistoryDatabase history(database);
    std::vector<ForgetOutcome> outcomes;
    for (const std::filesystem::path& movie : movies) {
        const MovieRead read = ReadMovie(movie, &history);
        if (!read.content)
            outcomes.push_back(ForgetOutcome::Unreadable);
        else
            outcomes.push_back(history.Forget(*read.content) ? ForgetOutcome::Forgotten
                                                             : ForgetOutcome::NothingKept);
    }
    return outcomes;
}

} // namespace lorvent
