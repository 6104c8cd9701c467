// The history file itself: where it lives, who may read it, its schema's version, and the
// waits it derives from the answers it keeps.
#include "history/HistoryDatabase.h"

#include "history/HistoryPath.h"
#include "history/Waits.h"
#include "support/HistoryQuery.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

using namespace history;

TEST(HistoryDatabaseTest, TheWaitDoublesAfterEachNoneUpToThirtyTwoDays) {
    const std::pair<int, int> waits[] = {{0, 0},  {1, 1},  {2, 2},  {3, 4},
                                         {5, 16}, {6, 32}, {7, 32}, {100, 32}};
    for (const auto& [nones, days] : waits)
        EXPECT_EQ(WaitDaysAfterNones(nones), days) << nones;
}

TEST(HistoryDatabaseTest, TheUsualPlaceFollowsXdgStateHome) {
    const struct {
        const char* state; // null: unset
        const char* home;
        std::optional<fs::path> path;
    } cases[] = {
        {"/srv/state", "/home/ana", "/srv/state/lorvent/history.sqlite"},
        {nullptr, "/home/ana", "/home/ana/.local/state/lorvent/history.sqlite"},
        {"relative/state", "/home/ana", "/home/ana/.local/state/lorvent/history.sqlite"},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "(unset)");
        for (const auto& [name, value] : {std::pair{"XDG_STATE_HOME", c.state}, {"HOME", c.home}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_EQ(DefaultHistoryPath(), c.path);
    }
}

// Created at first use, for its owner alone even under a mask that narrows nothing, written
// ahead of a log, with its schema's version.
TEST(HistoryDatabaseTest, ItIsCreatedForItsOwnerAloneWithItsSchemaVersion) {
    TempDir folder;
    const fs::path file = folder / "state" / "lorvent" / "history.sqlite";
    const FileCreationMask openMask(0);
    {
        HistoryDatabase history(file);
        history.KeepMovie({"abc", "123", 42}, FileStamp{1, 2, 42, 3},
                          {{"HRV", "subdb", AnswerKind::None, "", 1000}});
        EXPECT_EQ(history.ContentOf({1, 2, 42, 3}), (MovieContent{"abc", "123", 42}));
        EXPECT_EQ(history.ContentOf({1, 2, 42, 4}), std::nullopt);
    }
    EXPECT_EQ(ModeOf(folder / "state"), "0700");
    EXPECT_EQ(ModeOf(file.parent_path()), "0700");
    EXPECT_EQ(ModeOf(file), "0600");
    EXPECT_EQ(QueryHistory(file, "PRAGMA user_version"),
              std::to_string(HistoryDatabase::SchemaVersion));
    EXPECT_EQ(QueryHistory(file, "PRAGMA journal_mode"), "wal");
}

// A history written by a newer version is left as it is: that version still needs it.
TEST(HistoryDatabaseTest, ANewerSchemaIsRefusedAndLeftAlone) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    { HistoryDatabase history(file); }
    QueryHistory(file, "PRAGMA user_version = 7");
    try {
        HistoryDatabase history(file);
        FAIL() << "opened";
    } catch (const HistoryError& error) {
        EXPECT_FALSE(error.SetAside());
        EXPECT_NE(std::string(error.what()).find("newer version of Lorvent"), std::string::npos);
    }
    EXPECT_EQ(QueryHistory(file, "PRAGMA user_version"), "7");
}

// Two connections write the same movie's answers in turn: the series of "none" counts both,
// a failure keeps it, a served answer ends it.
TEST(HistoryDatabaseTest, AnswersOfTwoConnectionsMakeOneSeries) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    HistoryDatabase one(file);
    HistoryDatabase other(file);
    const MovieContent movie{"abc", "123", 42};
    const auto keep = [&](HistoryDatabase& history, AnswerKind kind, Moment at) {
        history.KeepMovie(movie, std::nullopt, {{"HRV", "subdb", kind, "down", at}});
        return one.AnswersFor(movie).at(0);
    };
    KeptAnswer kept = keep(one, AnswerKind::None, 100);
    EXPECT_EQ(kept.nonesInARow, 1);
    kept = keep(other, AnswerKind::None, 200);
    EXPECT_EQ(kept.nonesInARow, 2);
    EXPECT_EQ(kept.lastNoneAt, 200);
    kept = keep(one, AnswerKind::Failed, 300);
    EXPECT_EQ(kept.nonesInARow, 2);
    EXPECT_EQ(kept.lastNoneAt, 200);
    EXPECT_EQ(kept.cause, "down");
    kept = keep(other, AnswerKind::Served, 400);
    EXPECT_EQ(kept.nonesInARow, 0);
    EXPECT_EQ(kept.lastNoneAt, std::nullopt);
    EXPECT_TRUE(one.Forget(movie));
    EXPECT_TRUE(other.AnswersFor(movie).empty());
}

// A history as the first schema wrote it: one movie read from one file, with one answer.
constexpr const char* FirstSchemaHistory = R"sql(
CREATE TABLE movies(id INTEGER PRIMARY KEY, subdb_hash TEXT NOT NULL,
  opensubtitles_hash TEXT NOT NULL, size INTEGER NOT NULL,
  UNIQUE(subdb_hash, opensubtitles_hash, size));
CREATE TABLE movie_files(device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL,
  modified_ns INTEGER NOT NULL,
  movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  PRIMARY KEY(device, inode)) WITHOUT ROWID;
CREATE INDEX movie_files_by_movie ON movie_files(movie_id);
CREATE TABLE answers(movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  language TEXT NOT NULL, source TEXT NOT NULL,
  last TEXT NOT NULL CHECK(last IN ('served', 'none', 'failed')), cause TEXT,
  answered_at INTEGER NOT NULL, nones_in_a_row INTEGER NOT NULL, last_none_at INTEGER,
  PRIMARY KEY(movie_id, language, source)) WITHOUT ROWID;
INSERT INTO movies VALUES(1, 'abc', '123', 42);
INSERT INTO movie_files VALUES(1, 2, 42, 3, 1);
INSERT INTO answers VALUES(1, 'HRV', 'subdb', 'none', NULL, 1000, 2, 1000);
PRAGMA user_version = 1;
)sql";

// What the second schema added to the first, with the movie's facts and one subtitle track.
constexpr const char* SecondSchemaAdditions = R"sql(
CREATE TABLE movie_facts(movie_id INTEGER PRIMARY KEY REFERENCES movies(id) ON DELETE CASCADE,
  readable INTEGER NOT NULL, duration_ms INTEGER, frame_rate REAL, width INTEGER,
  height INTEGER);
CREATE TABLE inside_subtitles(movie_id INTEGER NOT NULL REFERENCES movies(id) ON DELETE CASCADE,
  stream INTEGER NOT NULL, language TEXT NOT NULL, forced INTEGER NOT NULL,
  hearing_impaired INTEGER NOT NULL, text INTEGER NOT NULL, codec TEXT NOT NULL,
  PRIMARY KEY(movie_id, stream)) WITHOUT ROWID;
INSERT INTO movie_facts VALUES(1, 1, 7261003, 23.976, 1920, 800);
INSERT INTO inside_subtitles VALUES(1, 2, 'eng', 0, 1, 1, 'subrip');
INSERT INTO answers VALUES(1, 'ENG', 'opensubtitles', 'failed', 'down', 1500, 2, 1000);
PRAGMA user_version = 2;
)sql";

// Writes a history file as an older version did, with the statements `sql`.
void WriteOldHistory(const fs::path& file, const std::vector<const char*>& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const char* statements : sql)
        ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// An older history keeps its movies and answers; the container's facts are then kept beside
// them, a container that could not be read as such, and each keeping replaces the last.
TEST(HistoryDatabaseTest, AFirstSchemaHistoryKeepsItsMoviesAndGainsTheirFacts) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    WriteOldHistory(file, {FirstSchemaHistory});

    HistoryDatabase history(file);
    EXPECT_EQ(QueryHistory(file, "PRAGMA user_version"), "3");
    const MovieContent movie{"abc", "123", 42};
    EXPECT_EQ(history.ContentOf({1, 2, 42, 3}), movie);
    const std::vector<KeptAnswer> answers = history.AnswersFor(movie);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].nonesInARow, 2);
    EXPECT_FALSE(history.FactsOf(movie));

    MovieFacts facts;
    facts.duration = std::chrono::milliseconds(7'261'003);
    facts.frameRate = 24000.0 / 1001;
    facts.width = 1920;
    facts.height = 800;
    facts.subtitles = {{2, "eng", false, true, true, "subrip"},
                       {3, "", true, false, false, "hdmv_pgs_subtitle"}};
    history.KeepMovie(movie, std::nullopt, {}, KeptFacts{facts});
    std::optional<KeptFacts> kept = history.FactsOf(movie);
    ASSERT_TRUE(kept && kept->facts);
    EXPECT_EQ(kept->facts->duration, facts.duration);
    EXPECT_EQ(kept->facts->frameRate, facts.frameRate);
    EXPECT_EQ(kept->facts->width, 1920);
    EXPECT_EQ(kept->facts->height, 800);
    ASSERT_EQ(kept->facts->subtitles.size(), 2U);
    EXPECT_EQ(kept->facts->subtitles[0].language, "eng");
    EXPECT_TRUE(kept->facts->subtitles[0].hearingImpaired);
    EXPECT_TRUE(kept->facts->subtitles[0].text);
    EXPECT_TRUE(kept->facts->subtitles[1].forced);
    EXPECT_EQ(kept->facts->subtitles[1].codec, "hdmv_pgs_subtitle");
    EXPECT_EQ(history.AnswersFor(movie).size(), 1U);

    history.KeepMovie(movie, std::nullopt, {}, KeptFacts{});
    kept = history.FactsOf(movie);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->facts);
    EXPECT_EQ(QueryHistory(file, "SELECT count(*) FROM inside_subtitles"), "0");
}

// A second-schema history is brought up to date when opened, keeping every row it held; its
// answers go on making their series.
TEST(HistoryDatabaseTest, ASecondSchemaHistoryIsBroughtUpToDateWithItsRows) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    WriteOldHistory(file, {FirstSchemaHistory, SecondSchemaAdditions});

    HistoryDatabase history(file);
    EXPECT_EQ(QueryHistory(file, "PRAGMA user_version"), "3");
    const MovieContent movie{"abc", "123", 42};
    EXPECT_EQ(history.ContentOf({1, 2, 42, 3}), movie);
    std::vector<KeptAnswer> answers = history.AnswersFor(movie);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].language, "ENG");
    EXPECT_EQ(answers[0].source, "opensubtitles");
    EXPECT_EQ(answers[0].last, AnswerKind::Failed);
    EXPECT_EQ(answers[0].cause, "down");
    EXPECT_EQ(answers[0].answeredAt, 1500);
    EXPECT_EQ(answers[0].nonesInARow, 2);
    EXPECT_EQ(answers[0].lastNoneAt, 1000);
    EXPECT_EQ(answers[1].language, "HRV");
    EXPECT_EQ(answers[1].last, AnswerKind::None);
    const std::optional<KeptFacts> kept = history.FactsOf(movie);
    ASSERT_TRUE(kept && kept->facts);
    EXPECT_EQ(kept->facts->duration, std::chrono::milliseconds(7'261'003));
    ASSERT_EQ(kept->facts->subtitles.size(), 1U);
    EXPECT_EQ(kept->facts->subtitles[0].codec, "subrip");

    history.KeepMovie(movie, std::nullopt, {{"HRV", "subdb", AnswerKind::None, "", 2000}});
    answers = history.AnswersFor(movie);
    EXPECT_EQ(answers.at(1).nonesInARow, 3);
    // Forgetting the movie still takes its answers with it.
    EXPECT_TRUE(history.Forget(movie));
    EXPECT_EQ(QueryHistory(file, "SELECT count(*) FROM answers"), "0");
}

// The connection SQLite opened last in this process, caught as it opens it.
sqlite3* openedLast = nullptr;

int CatchConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    openedLast = db;
    return SQLITE_OK;
}

// The database itself refuses an answer's word outside its list, written by any connection:
// the history's own too, in a new file and in one brought up from the second schema.
TEST(HistoryDatabaseTest, AnAnswersWordOutsideItsListIsRefusedByTheDatabase) {
    const auto catcher = reinterpret_cast<void (*)()>(CatchConnection);
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "brought up from the second schema" : "new");
        TempDir folder;
        const fs::path file = folder / "history.sqlite";
        if (older)
            WriteOldHistory(file, {FirstSchemaHistory, SecondSchemaAdditions});
        sqlite3_auto_extension(catcher);
        HistoryDatabase history(file);
        sqlite3_cancel_auto_extension(catcher);
        sqlite3* const own = openedLast;
        const MovieContent movie{"abc", "123", 42};
        history.KeepMovie(movie, std::nullopt, {{"HRV", "subdb", AnswerKind::None, "", 1000}});
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        for (sqlite3* db : {own, other}) {
            for (const char* write :
                 {"UPDATE answers SET last = 'maybe'",
                  "INSERT INTO answers SELECT movie_id, 'GER', source, 'served ', cause, "
                  "answered_at, 0, NULL FROM answers"}) {
                SCOPED_TRACE(write);
                EXPECT_EQ(sqlite3_exec(db, write, nullptr, nullptr, nullptr), SQLITE_CONSTRAINT);
                EXPECT_EQ(sqlite3_extended_errcode(db), SQLITE_CONSTRAINT_CHECK);
            }
        }
        sqlite3_close(other);
        const std::vector<KeptAnswer> answers = history.AnswersFor(movie);
        ASSERT_EQ(answers.size(), older ? 2U : 1U);
        EXPECT_EQ(answers.back().last, AnswerKind::None);
    }
}

} // namespace
} // namespace lorvent::test
