#pragma once

#include "HistorySetup.h"
#include "history/HistoryDatabase.h"
#include "platform/Phrase.h"
#include "sources/MovieKeys.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lorvent {

class RunListener;

// What one run reads from the history and adds to it, a movie at a time: the movie's keys,
// from the history when its file has not changed since it was read; the wait of each source
// after "none"; and the answers of the movie under way, kept in one transaction when the
// movie is done. When the history cannot serve, the listener is told why once (a file at
// fault is set aside first) and the run goes on as if there were none.
class RunHistory {
public:
    RunHistory(const HistorySetup& setup, RunListener& listener);
    ~RunHistory();
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // Begins a movie: its keys, read from its file only when the history does not know the
    // file as it is. With `withFacts`, they carry what its container tells, likewise read from
    // the container only when the history has not kept it for the file as it is; without,
    // the container is not read. When the container module cannot be loaded, the listener is
    // told why once, and nothing of the container is known or kept.
    MovieKeys StartMovie(const std::filesystem::path& movie, bool withFacts);
    // Why the source named `source` is not asked about the movie under way in `language`
    // now, as its reason reads; empty when it is asked.
    std::optional<Phrase> WaitReason(const std::string& language, const std::string& source) const;
    // What the source answered for the movie under way.
    void Answered(const std::string& language, const std::string& source, history::AnswerKind kind,
                  const std::string& cause = {});
    // Keeps what the movie under way brought, and ends it; nothing when no movie is under way.
    void FinishMovie();

private:
    history::Moment Now() const;
    // Tells why the history cannot serve, sets a file at fault aside, and goes on without.
    void GiveUp(const history::HistoryError& error);

    std::filesystem::path m_file;
    Clock m_now;
    containers::ContainerFactsReader m_containers;
    RunListener& m_listener;
    std::unique_ptr<history::HistoryDatabase> m_database;

    // The movie under way, when the history knows it by content.
    std::optional<history::MovieContent> m_content;
    // The stamp of its file, when the file was read now.
    std::optional<history::FileStamp> m_readFrom;
    std::vector<history::KeptAnswer> m_kept;
    std::vector<history::NewAnswer> m_answers;
    // What its container told, when it was read now.
    std::optional<history::KeptFacts> m_newFacts;
    // Whether the listener was told that no container can be read in this run.
    bool m_toldContainersUnreadable = false;
};

// What became of one movie given to ForgetMovies.
enum class ForgetOutcome {
    Forgotten,   // the history held something about it, and holds nothing now
    NothingKept, // the history held nothing about it
    Unreadable,  // the file could not be read, so its content is unknown
};

// Removes what the history in `database` holds about each of `movies`, known by their content
// as a run knows them, and says what became of each. Raises history::HistoryError when the
// history cannot be opened or written.
std::vector<ForgetOutcome> ForgetMovies(const std::filesystem::path& database,
                                        const std::vector<std::filesystem::path>& movies);

} // namespace lorvent
