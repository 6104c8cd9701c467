// The history file itself: where it lives, who may read it, its schema's version, and the
// waits it derives from the answers it keeps.
#include "history/HistoryDatabase.h"

#include "history/HistoryPath.h"
#include "history/Waits.h"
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

std::string Query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string value = "(no row)";
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
            return 0;
        },
        &value, nullptr);
    sqlite3_close(db);
    return value;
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
    EXPECT_EQ(Query(file, "PRAGMA user_version"), std::to_string(HistoryDatabase::SchemaVersion));
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal");
}

// A history written by a newer version is left as it is: that version still needs it.
TEST(HistoryDatabaseTest, ANewerSchemaIsRefusedAndLeftAlone) {
    TempDir folder;
    const fs::path file = folder / "history.sqlite";
    { HistoryDatabase history(file); }
    Query(file, "PRAGMA user_version = 7");
    try {
        HistoryDatabase history(file);
        FAIL() << "opened";
    } catch (const HistoryError& error) {
        EXPECT_FALSE(error.SetAside());
        EXPECT_NE(std::string(error.what()).find("newer version of Lorvent"), std::string::npos);
    }
    EXPECT_EQ(Query(file, "PRAGMA user_version"), "7");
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

} // namespace
} // namespace lorvent::test
