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

// An older history keeps its movies and answers; the container's facts are then kept beside
// them, a container that could not be read as such, and each keeping replaces the last.
TEST(HistoryDatabaseTest, AFirstSchemaHistoryKeepsItsMoviesAndGainsTheirFacts) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, FirstSchemaHistory, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    HistoryDatabase history(file);
    EXPECT_EQ(QueryHistory(file, "PRAGMA user_version"), "2");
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

} // namespace
} // namespace lorvent::test
