/*
 * Keeps in one SQLite file what runs learn about movies: the files each was read from, the answers
 * of the sources, and what its container told. Opening makes the file for its owner, turns on the
 * write-ahead log, brings the schema up to date and only then makes the statements, which name the
 * newest tables. A movie is found by its two hashes and its size, and the other tables hang on its
 * row, so deleting that row clears them too. Reads and writes share one connection and one set of
 * statements; SQLite's errors leave as HistoryError.
 */
#include "HistoryDatabase.h"

#include "SqliteConnection.h"
#include "platform/OwnerOnlyFiles.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <thread>

namespace lorvent::history {
namespace {

// Another run's transaction is one movie's answers: far shorter than this, unless that run
// hangs, when this one goes on without the history.
constexpr int BusyTimeoutMilliseconds = 30000;

// A movie is the triple of two hashes and a size. A file, known by device and inode, points to one
// movie, while a movie may have many files; the index finds them when a movie's deletion cascades.
// Files already at version 1 or later never run this script again, so a change to the tables
// belongs in a new script with its own step in Migrate.
constexpr const char* SchemaV1 = R"sql(
CREATE TABLE movies(
  id INTEGER PRIMARY KEY,
  subdb_hash TEXT NOT NULL,
  opensubtitles_hash TEXT NOT NULL,
  size INTEGER NOT NULL,
  UNIQUE(subdb_hash, opensubtitles_hash, size));
CREATE TABLE movie_files(
  device INTEGER NOT NULL,
  inode INTEGER NOT NULL,
  size INTEGER NOT NULL,
  modified_ns INTEGER NOT NULL,
  movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  PRIMARY KEY(device, inode)) WITHOUT ROWID;
CREATE INDEX movie_files_by_movie ON movie_files(movie_id);
CREATE TABLE answers(
  movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  language TEXT NOT NULL,
  source TEXT NOT NULL,
  last TEXT NOT NULL CHECK(last IN ('served', 'none', 'failed')),
  cause TEXT,
  answered_at INTEGER NOT NULL,
  nones_in_a_row INTEGER NOT NULL,
  last_none_at INTEGER,
  PRIMARY KEY(movie_id, language, source)) WITHOUT ROWID;
)sql";

// What the movie's container told, beside the hashes: a row in movie_facts once it was read
// (readable 0 when it could not be), and its subtitle tracks.
constexpr const char* SchemaV2 = R"sql(
CREATE TABLE movie_facts(
  movie_id INTEGER PRIMARY KEY REFERENCES movies(id) ON DELETE CASCADE,
  readable INTEGER NOT NULL,
  duration_ms INTEGER,
  frame_rate REAL,
  width INTEGER,
  height INTEGER);
CREATE TABLE inside_subtitles(
  movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  stream INTEGER NOT NULL,
  language TEXT NOT NULL,
  forced INTEGER NOT NULL,
  hearing_impaired INTEGER NOT NULL,
  text INTEGER NOT NULL,
  codec TEXT NOT NULL,
  PRIMARY KEY(movie_id, stream)) WITHOUT ROWID;
)sql";

// The answers' word checked by comparisons, which SQLite makes in place, where the list after
// IN had it build a temporary table at every write. A table's checks cannot be altered: the
// table is made anew and its rows copied over.
constexpr const char* SchemaV3 = R"sql(
CREATE TABLE answers_v3(
  movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  language TEXT NOT NULL,
  source TEXT NOT NULL,
  last TEXT NOT NULL CHECK(last = 'served' OR last = 'none' OR last = 'failed'),
  cause TEXT,
  answered_at INTEGER NOT NULL,
  nones_in_a_row INTEGER NOT NULL,
  last_none_at INTEGER,
  PRIMARY KEY(movie_id, language, source)) WITHOUT ROWID;
INSERT INTO answers_v3(movie_id, language, source, last, cause, answered_at, nones_in_a_row,
  last_none_at)
SELECT movie_id, language, source, last, cause, answered_at, nones_in_a_row, last_none_at
FROM answers;
DROP TABLE answers;
ALTER TABLE answers_v3 RENAME TO answers;
)sql";

// These words are what the CHECK on answers.last admits and what the keepAnswer statement compares
// with, so a new kind needs a change in the schema, in that statement and in KindOf as well.
const char* WordOf(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Served:
        return "served";
    case AnswerKind::Failed:
        return "failed";
    case AnswerKind::None:
        break;
    }
    return "none";
}

// The way back from WordOf; a word that is neither "served" nor "failed" counts as None.
AnswerKind KindOf(const std::string& word) {
    if (word == "served")
        return AnswerKind::Served;
    if (word == "failed")
        return AnswerKind::Failed;
    return AnswerKind::None;
}

// SQLite's integers are signed 64-bit, so the bits are kept and the upper half turns negative:
// 18446744073709551615 is stored as -1, and the cast back in ContentOf restores it. Equality holds
// between such values, but their order does not, so no query should compare them with < or >.
std::int64_t Signed(std::uint64_t value) {
    return static_cast<std::int64_t>(value);
}

// The flag passed on is what HistoryError::SetAside() returns: true only where SQLite's error
// speaks against the file itself, so a lock held too long need not cost the user the history.
HistoryError ErrorOf(const std::filesystem::path& file, const SqliteError& error) {
    return HistoryError("\"" + file.string() + "\": " + error.what(),
                        error.Damaged() || error.Unusable());
}

// A new file answers 0, which Migrate takes as "no tables yet".
int UserVersion(SqliteConnection& connection) {
    SqliteStatement version(connection, "PRAGMA user_version");
    const int value = version.Step() ? static_cast<int>(version.Int(0)) : 0;
    version.Reset();
    return value;
}

// Brings the schema up to SchemaVersion under the write lock, so that two runs starting at
// once on a new file do not both create it.
// Turns the log on. SQLite does not wait through its busy handler for the lock this takes
// (another run may be opening or checkpointing the same file), so the wait is made here, as
// long as the handler would wait.
void TurnOnTheLog(SqliteConnection& connection) {
    // Measured on the steady clock, so that setting the system's time neither shortens nor
    // stretches the wait.
    const auto giveUpAt =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMilliseconds);
    for (;;) {
        try {
            connection.Execute("PRAGMA journal_mode = WAL");
            return;
        } catch (const SqliteError& error) {
            // Only a busy file is worth another try; any other error leaves at once, and so does
            // the busy error itself once the time is up. With pauses of 10 ms that is at most
            // about 3000 tries.
            if (error.Code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUpAt)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

// Runs the scripts the file has not had yet, in order: a new file (0) gets all three, a file at
// version 1 gets SchemaV2 and SchemaV3. Must be called before foreign keys are turned on.
void Migrate(SqliteConnection& connection, const std::filesystem::path& file) {
    // The usual case, a file already up to date, is settled without taking the write lock, so it
    // does not wait for another run's transaction.
    if (UserVersion(connection) == HistoryDatabase::SchemaVersion)
        return;
    WriteTransaction transaction(connection);
    // Read again now that the lock is held: another run may have migrated the file since the first
    // look, and creating its tables a second time would fail.
    const int version = UserVersion(connection);
    if (version > HistoryDatabase::SchemaVersion)
        throw HistoryError("\"" + file.string() +
                               "\" was written by a newer version of "
                               "Lorvent (its schema is version " +
                               std::to_string(version) + ")",
                           false);
    // The steps are separate ifs, not a chain of else, so that an old file passes through every
    // later one.
    if (version < 1)
        connection.Execute(SchemaV1);
    if (version < 2)
        connection.Execute(SchemaV2);
    if (version < 3)
        connection.Execute(SchemaV3);
    connection.Execute("PRAGMA user_version = " + std::to_string(HistoryDatabase::SchemaVersion));
    transaction.Commit();
}

} // namespace

// The statements are made once and used again for each movie. A call must be done with a
// statement, run to its end or reset, before the next one binds it.
struct HistoryDatabase::Statements {
    // In keepAnswer, ?4 = 'none' yields 1 or 0, which starts the series for a new row. On
    // conflict, a bare column name means the kept row and "excluded" the new one. The answers none
    // at 100, none at 200, failed at 300 and none at 400 give nones_in_a_row 1, 2, 2, 3 and
    // last_none_at 100, 200, 200, 400; a "served" then sets them to 0 and NULL.
    explicit Statements(SqliteConnection& c)
        : contentOf(c, "SELECT m.subdb_hash, m.opensubtitles_hash, m.size FROM movie_files f "
                       "JOIN movies m ON m.id = f.movie_id WHERE f.device = ?1 AND "
                       "f.inode = ?2 AND f.size = ?3 AND f.modified_ns = ?4"),
          answersFor(c, "SELECT a.language, a.source, a.last, a.cause, a.answered_at, "
                        "a.nones_in_a_row, a.last_none_at FROM answers a JOIN movies m ON "
                        "m.id = a.movie_id WHERE m.subdb_hash = ?1 AND "
                        "m.opensubtitles_hash = ?2 AND m.size = ?3"),
          addMovie(c, "INSERT INTO movies(subdb_hash, opensubtitles_hash, size) "
                      "VALUES(?1, ?2, ?3) ON CONFLICT DO NOTHING"),
          movieId(c, "SELECT id FROM movies WHERE subdb_hash = ?1 AND opensubtitles_hash = ?2 "
                     "AND size = ?3"),
          keepFile(c, "INSERT INTO movie_files(device, inode, size, modified_ns, movie_id) "
                      "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(device, inode) DO UPDATE SET "
                      "size = excluded.size, modified_ns = excluded.modified_ns, "
                      "movie_id = excluded.movie_id"),
          // Failures keep the series of "none" as it was: they are no answer.
          keepAnswer(c, "INSERT INTO answers(movie_id, language, source, last, cause, "
                        "answered_at, nones_in_a_row, last_none_at) VALUES(?1, ?2, ?3, ?4, ?5, "
                        "?6, ?4 = 'none', CASE WHEN ?4 = 'none' THEN ?6 END) "
                        "ON CONFLICT(movie_id, language, source) DO UPDATE SET "
                        "last = excluded.last, cause = excluded.cause, "
                        "answered_at = excluded.answered_at, nones_in_a_row = CASE excluded.last "
                        "WHEN 'none' THEN nones_in_a_row + 1 WHEN 'served' THEN 0 "
                        "ELSE nones_in_a_row END, last_none_at = CASE excluded.last "
                        "WHEN 'none' THEN excluded.answered_at WHEN 'served' THEN NULL "
                        "ELSE last_none_at END"),
          forget(c, "DELETE FROM movies WHERE subdb_hash = ?1 AND opensubtitles_hash = ?2 AND "
                    "size = ?3"),
          factsOf(c, "SELECT f.movie_id, f.readable, f.duration_ms, f.frame_rate, f.width, "
                     "f.height FROM movie_facts f JOIN movies m ON m.id = f.movie_id WHERE "
                     "m.subdb_hash = ?1 AND m.opensubtitles_hash = ?2 AND m.size = ?3"),
          subtitlesOf(c, "SELECT stream, language, forced, hearing_impaired, text, codec FROM "
                         "inside_subtitles WHERE movie_id = ?1 ORDER BY stream"),
          keepFacts(c, "INSERT OR REPLACE INTO movie_facts(movie_id, readable, duration_ms, "
                       "frame_rate, width, height) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"),
          forgetSubtitles(c, "DELETE FROM inside_subtitles WHERE movie_id = ?1"),
          keepSubtitle(c, "INSERT INTO inside_subtitles(movie_id, stream, language, forced, "
                          "hearing_impaired, text, codec) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)") {}

    // Members are initialized in the order they are declared, whatever the constructor's list
    // says; keep the two alike.
    SqliteStatement contentOf, answersFor, addMovie, movieId, keepFile, keepAnswer, forget;
    SqliteStatement factsOf, subtitlesOf, keepFacts, forgetSubtitles, keepSubtitle;

    // Fits only statements whose ?1, ?2 and ?3 are the two hashes and the size: answersFor,
    // addMovie, movieId, forget and factsOf. It returns the same statement, ready to run or step.
    static SqliteStatement& ByContent(SqliteStatement& statement, const MovieContent& content) {
        return statement.Bind(1, content.subdbHash)
            .Bind(2, content.openSubtitlesHash)
            .Bind(3, Signed(content.size));
    }
};

// The owner-only file is made before SQLite opens it, since SQLite would otherwise create it with
// the process's default permissions.
HistoryDatabase::HistoryDatabase(const std::filesystem::path& file) : m_file(file) {
    try {
        CreateOwnerOnlyFolders(file.parent_path());
        // SQLite gives its log and index files the mode of the database.
        MakeOwnerOnlyFile(file);
    } catch (const FileWriteError& error) {
        // A folder or file that cannot be made is no fault of a history file, so nothing is to be
        // set aside.
        throw HistoryError(error.what(), false);
    }
    try {
        m_connection = std::make_unique<SqliteConnection>(file);
        // Set before any other statement, so that Migrate already waits for another run's lock
        // instead of failing at once.
        sqlite3_busy_timeout(m_connection->Handle(), BusyTimeoutMilliseconds);
        TurnOnTheLog(*m_connection);
        // In WAL mode a commit is whole after a crash of the program; a power cut may lose
        // the last ones, never the database.
        m_connection->Execute("PRAGMA synchronous = NORMAL");
        // A run reads a few rows per movie all over the file: a large library's pages stay
        // in memory rather than being read again from the system's cache.
        m_connection->Execute("PRAGMA cache_size = -32768");
        // A table made anew in a migration is copied with the foreign keys off, as SQLite
        // asks of a change to a table's definition.
        Migrate(*m_connection, file);
        m_connection->Execute("PRAGMA foreign_keys = ON");
        m_statements = std::make_unique<Statements>(*m_connection);
    } catch (const SqliteError& error) {
        // Statements must go before the connection they were made on. Both are closed before the
        // error leaves, so the caller can move the file away without this object still holding it
        // open.
        m_statements.reset();
        m_connection.reset();
        throw ErrorOf(file, error);
    }
}

// Defined here, where Statements and SqliteConnection are complete types, which the header's
// unique_ptr members need for deletion. The members go in reverse order, statements first.
HistoryDatabase::~HistoryDatabase() = default;

// All four values must match: a file written to since then has another size or modification time,
// finds no row, and has to be read again. Device and inode are the primary key, so there is at
// most one row.
std::optional<MovieContent> HistoryDatabase::ContentOf(const FileStamp& stamp) {
    try {
        SqliteStatement& query = m_statements->contentOf;
        query.Bind(1, Signed(stamp.device))
            .Bind(2, Signed(stamp.inode))
            .Bind(3, Signed(stamp.size))
            .Bind(4, stamp.modifiedNanoseconds);
        if (!query.Step())
            return std::nullopt;
        MovieContent content{query.Text(0), query.Text(1),
                             static_cast<std::uint64_t>(query.Int(2))};
        // The query stopped on a row, not at its end; left so, it would keep its read of the
        // database open. The columns are gone after this, so the content is built first.
        query.Reset();
        return content;
    } catch (const SqliteError& error) {
        throw ErrorOf(m_file, error);
    }
}

// An unknown movie and one without answers both give an empty list. The query sets no order, so
// callers must not count on one.
std::vector<KeptAnswer> HistoryDatabase::AnswersFor(const MovieContent& content) {
    try {
        SqliteStatement& query = Statements::ByContent(m_statements->answersFor, content);
        std::vector<KeptAnswer> answers;
        while (query.Step()) {
            KeptAnswer& kept = answers.emplace_back();
            kept.language = query.Text(0);
            kept.source = query.Text(1);
            kept.last = KindOf(query.Text(2));
            kept.cause = query.Text(3);
            kept.answeredAt = query.Int(4);
            kept.nonesInARow = static_cast<int>(query.Int(5));
            // NULL means no "none" since the last "served", or none ever; lastNoneAt then stays as
            // it was made.
            if (!query.IsNull(6))
                kept.lastNoneAt = query.Int(6);
        }
        return answers;
    } catch (const SqliteError& error) {
        throw ErrorOf(m_file, error);
    }
}

// Three results: nullopt when the container was never read, a KeptFacts without facts when it was
// read in vain, and one with facts otherwise. Only nullopt is a reason to read the container for
// the first time.
std::optional<KeptFacts> HistoryDatabase::FactsOf(const MovieContent& content) {
    try {
        SqliteStatement& query = Statements::ByContent(m_statements->factsOf, content);
        if (!query.Step())
            return std::nullopt;
        // Everything needed from this row is taken before the reset below; the id then leads to
        // the subtitle tracks.
        const std::int64_t id = query.Int(0);
        const bool readable = query.Int(1) != 0;
        MovieFacts facts;
        if (!query.IsNull(2))
            facts.duration = std::chrono::milliseconds(query.Int(2));
        if (!query.IsNull(3))
            facts.frameRate = query.Double(3);
        // Width and height count only as a pair, as KeepFacts writes them.
        if (!query.IsNull(4) && !query.IsNull(5)) {
            facts.width = static_cast<int>(query.Int(4));
            facts.height = static_cast<int>(query.Int(5));
        }
        query.Reset();
        if (!readable)
            return KeptFacts{};
        SqliteStatement& subtitles = m_statements->subtitlesOf.Bind(1, id);
        while (subtitles.Step())
            facts.subtitles.push_back({static_cast<int>(subtitles.Int(0)), subtitles.Text(1),
                                       subtitles.Int(2) != 0, subtitles.Int(3) != 0,
                                       subtitles.Int(4) != 0, subtitles.Text(5)});
        return KeptFacts{std::move(facts)};
    } catch (const SqliteError& error) {
        throw ErrorOf(m_file, error);
    }
}

// Called by KeepMovie inside its transaction, once the movie's row exists, as both tables refer to
// its id. Without facts it still writes a row, with readable 0 and NULLs, which records that the
// container was tried.
void HistoryDatabase::KeepFacts(std::int64_t movieId, const KeptFacts& kept) {
    SqliteStatement& keep = m_statements->keepFacts;
    keep.Bind(1, movieId).Bind(2, std::int64_t{kept.facts.has_value()});
    const MovieFacts facts = kept.facts.value_or(MovieFacts{});
    // Each empty value is bound as NULL on purpose: SQLite keeps a parameter's earlier value until
    // it is replaced or cleared, so a skipped one could carry over from the movie before.
    if (facts.duration)
        keep.Bind(3, std::int64_t{facts.duration->count()});
    else
        keep.BindNull(3);
    if (facts.frameRate)
        keep.Bind(4, *facts.frameRate);
    else
        keep.BindNull(4);
    if (facts.width && facts.height)
        keep.Bind(5, std::int64_t{*facts.width}).Bind(6, std::int64_t{*facts.height});
    else
        keep.BindNull(5).BindNull(6);
    keep.Run();
    // The old tracks go first, even when there are no new ones: a movie that had streams 2 and 3
    // and now has only 2 would otherwise keep 3, and adding 2 again would break the primary key.
    m_statements->forgetSubtitles.Bind(1, movieId).Run();
    for (const InsideSubtitle& subtitle : facts.subtitles)
        m_statements->keepSubtitle.Bind(1, movieId)
            .Bind(2, std::int64_t{subtitle.stream})
            .Bind(3, subtitle.language)
            .Bind(4, std::int64_t{subtitle.forced})
            .Bind(5, std::int64_t{subtitle.hearingImpaired})
            .Bind(6, std::int64_t{subtitle.text})
            .Bind(7, subtitle.codec)
            .Run();
}

void HistoryDatabase::KeepMovie(const MovieContent& content,
                                const std::optional<FileStamp>& readFrom,
                                const std::vector<NewAnswer>& answers,
                                const std::optional<KeptFacts>& facts) {
    try {
        WriteTransaction transaction(*m_connection);
        // Does nothing when the movie is already known. The id is therefore asked for by content:
        // after a skipped insert, SQLite's last inserted row id would belong to some other row.
        Statements::ByContent(m_statements->addMovie, content).Run();
        SqliteStatement& idQuery = Statements::ByContent(m_statements->movieId, content);
        if (!idQuery.Step())
            m_connection->Fail(SQLITE_INTERNAL);
        const std::int64_t id = idQuery.Int(0);
        idQuery.Reset();
        // A known device and inode is overwritten, not added: when a file's content changes or its
        // inode is used again, its row moves to the new movie, while the old movie keeps its
        // answers.
        if (readFrom)
            m_statements->keepFile.Bind(1, Signed(readFrom->device))
                .Bind(2, Signed(readFrom->inode))
                .Bind(3, Signed(readFrom->size))
                .Bind(4, readFrom->modifiedNanoseconds)
                .Bind(5, id)
                .Run();
        // Applied in the order given, each on top of the one before: two "none" for the same
        // language and source count as two in a row.
        for (const NewAnswer& answer : answers) {
            SqliteStatement& keep = m_statements->keepAnswer;
            keep.Bind(1, id).Bind(2, answer.language).Bind(3, answer.source);
            // Parameters 4 and 6 stand in several places of the statement, and one binding fills
            // them all.
            keep.Bind(4, WordOf(answer.kind)).Bind(6, answer.at);
            // Only a failure has a cause; NULL also clears the one an earlier failure left in the
            // row.
            if (answer.kind == AnswerKind::Failed)
                keep.Bind(5, answer.cause);
            else
                keep.BindNull(5);
            keep.Run();
        }
        if (facts)
            KeepFacts(id, *facts);
        transaction.Commit();
    } catch (const SqliteError& error) {
        throw ErrorOf(m_file, error);
    }
}

bool HistoryDatabase::Forget(const MovieContent& content) {
    try {
        WriteTransaction transaction(*m_connection);
        Statements::ByContent(m_statements->forget, content).Run();
        // Counts the movie's own row and not those removed by the cascade, so it is 1 or 0, the
        // content being unique. It is read before another statement can change the count.
        const bool forgotten = sqlite3_changes(m_connection->Handle()) > 0;
        transaction.Commit();
        return forgotten;
    } catch (const SqliteError& error) {
        throw ErrorOf(m_file, error);
    }
}

// Moves the database first and stops if that fails, so the log and the index are never touched
// while the database still stands under its old name.
std::filesystem::path SetHistoryAside(const std::filesystem::path& file, Moment now) {
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32] = {};
    // Fifteen characters and the closing zero, well within the buffer, and without colons or
    // blanks in the file name.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file;
    aside += std::string(".damaged-") + stamp;
    if (std::rename(file.c_str(), aside.c_str()) != 0)
        throw HistoryError("Cannot rename \"" + file.string() + "\" to \"" + aside.string() +
                               "\": " + std::strerror(errno),
                           false);
    // The log belongs to the file set aside; the shared index is rebuilt from the log.
    std::filesystem::path log = file;
    // SQLite finds a log by the database's name with "-wal" added, so it takes the same new name;
    // left behind, it would lie beside the next database.
    log += "-wal";
    std::filesystem::path asideLog = aside;
    asideLog += "-wal";
    // A database closed in good order has no log, so finding none to rename is no failure.
    std::rename(log.c_str(), asideLog.c_str());
    std::filesystem::path index = file;
    index += "-shm";
    std::remove(index.c_str());
    return aside;
}

} // namespace lorvent::history
