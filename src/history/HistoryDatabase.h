#pragma once

#include "KeptAnswers.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvent::history {

class SqliteConnection;

// Why the history cannot serve. `SetAside()` tells whether the file itself is at fault
// (damaged, no database, or one that cannot be opened or written as it is) and is best moved
// out of the way; otherwise it is left as it is (a newer schema, a folder that cannot be
// made, a lock held past the time-out).
class HistoryError : public std::runtime_error {
public:
    HistoryError(const std::string& message, bool setAside)
        : std::runtime_error(message), m_setAside(setAside) {}
    bool SetAside() const { return m_setAside; }

private:
    bool m_setAside;
};

// The database of what runs remember, one file that every run of every face shares. Each
// movie known by its content has the stamps of the files it was read from, and the last
// answer of each source for each language with the answers "none" in a row.
//
// Several processes may hold it at once: it is written ahead of a log (WAL), so readers never
// wait for a writer, and a writer waits for another's transaction up to a time-out instead of
// failing. Every call raises HistoryError when the database fails.
class HistoryDatabase {
public:
    // The version of the schema this build writes (kept as PRAGMA user_version); a file of an
    // older version is brought up to it, one of a newer version is refused.
    static constexpr int SchemaVersion = 3;

    // Opens `file`, creating it and the folders above it, for its owner alone, when missing.
    explicit HistoryDatabase(const std::filesystem::path& file);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // The movie last read from the file of `stamp`, when that file has not changed since.
    std::optional<MovieContent> ContentOf(const FileStamp& stamp);
    // Every kept answer about the movie.
    std::vector<KeptAnswer> AnswersFor(const MovieContent& content);
    // What its container told, when it was read: empty facts within when it could not be.
    std::optional<KeptFacts> FactsOf(const MovieContent& content);
    // Keeps, in one transaction, the movie, the stamp of the file it was just read from (none
    // when its hashes came from here), its new answers, and what its container told when it
    // was just read (in place of what was kept).
    void KeepMovie(const MovieContent& content, const std::optional<FileStamp>& readFrom,
                   const std::vector<NewAnswer>& answers,
                   const std::optional<KeptFacts>& facts = std::nullopt);
    // Removes all that is kept about the movie; false when nothing was.
    bool Forget(const MovieContent& content);

private:
    struct Statements;

    void KeepFacts(std::int64_t movieId, const KeptFacts& kept);

    std::filesystem::path m_file;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<Statements> m_statements;
};

// Moves a history file that cannot serve, and its write-ahead log, out of the way as
// "<file>.damaged-<local time>", so that the next run starts a new one. Returns the new name;
// raises HistoryError when it cannot be moved.
std::filesystem::path SetHistoryAside(const std::filesystem::path& file, Moment now);

} // namespace lorvent::history
