// What runs remember between them, through the engine: the waits after "none" over a clock
// the test moves, hashes read once, movies known by their content, forgetting, and a history
// that cannot serve; then runs killed or run side by side in child processes.
#include "EngineRunFixture.h"
#include "history/HistoryDatabase.h"
#include "run/RunHistory.h"
#include "support/FailingReadFile.h"
#include "support/HistoryQuery.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lorvent::test {
namespace {

using namespace std::chrono;

// A run that keeps its history in its folder, on a clock the test moves, with local time an
// hour ahead of UTC; it keeps the waits and asks for one language unless told otherwise.
struct RememberingRun : EngineRun {
    RememberingRun() {
        setenv("TZ", "LRV-1", 1);
        tzset();
        history = {Database(), [this] { return now; }};
        input.languages = {LanguageCode("HRV")};
        input.keepsWaits = true;
    }

    fs::path Database() const { return folder / "state" / "lorvent" / "history.sqlite"; }
    // "movies/<name>", whose content is its own.
    fs::path AddOwnMovie(const std::string& name) {
        const fs::path movie = folder / "movies" / name;
        WriteFile(movie, name + PatternBytes(70000));
        input.movies.push_back(movie);
        return movie;
    }
    // The sources from now on.
    void SetSources(std::vector<SourceScript> scripts) {
        catalogue.clear();
        descriptions.clear();
        for (SourceScript& script : scripts)
            AddSource(std::move(script));
    }
    // One more run; what it asked and told, only.
    void RunAgain() {
        calls.clear();
        listener.events.clear();
        Execute();
    }
    // What the run told of its only movie.
    std::string Reported() const {
        for (const std::string& event : listener.events) {
            if (event.starts_with("MovieReported 0: "))
                return event.substr(17);
        }
        return "(not reported)";
    }
    bool Searched() const {
        return std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find(" Search ") != call.npos;
        });
    }

    // 2026-12-13 21:05 local time.
    system_clock::time_point now = sys_days{year{2026} / 12 / 13} + hours{20} + minutes{5};
};

SourceScript Answering(const std::string& label, std::map<std::string, ScriptedAnswer> answers) {
    return {label, std::move(answers)};
}

const ScriptedAnswer Failing{0, FailureReach::Movie};

// A source that answered "none" waits 1, 2, 4... days, counted from the answer; a failure
// starts no wait and breaks no series; a served answer ends the series; a run that does not
// keep the waits asks all the same, and what it hears counts.
TEST(HistoryRunTest, ASourceThatFoundNothingWaitsLongerAfterEachNone) {
    const struct {
        const char* name;
        minutes later;
        std::optional<ScriptedAnswer> answer; // none: "no subtitle"
        bool keepsWaits;
        std::string reported;
    } steps[] = {
        {"the first none", {}, {}, true, "A HRV: no subtitle"},
        {"a day less a minute later",
         hours{24} - minutes{1},
         {},
         true,
         "A HRV: not asked (nothing found on 2026-12-13 21:05; asked again after 2026-12-14 "
         "21:05) (skipped for waiting)"},
        {"a day later: the second none", minutes{1}, {}, true, "A HRV: no subtitle"},
        {"the second none waits two days",
         hours{48} - minutes{1},
         {},
         true,
         "A HRV: not asked (nothing found on 2026-12-14 21:05; asked again after 2026-12-16 "
         "21:05) (skipped for waiting)"},
        {"two days later: a failure", minutes{1}, Failing, true, "A HRV: failed: A broke down"},
        {"a failure starts no wait: the third none", minutes{1}, {}, true, "A HRV: no subtitle"},
        {"the third none waits four days",
         hours{96} - minutes{1},
         {},
         true,
         "A HRV: not asked (nothing found on 2026-12-16 21:06; asked again after 2026-12-20 "
         "21:06) (skipped for waiting)"},
        {"a run that ignores the waits asks, and is served",
         {},
         ScriptedAnswer{1},
         false,
         "A HRV: served"},
        {"a served answer ends the series: asked again",
         minutes{1},
         {},
         true,
         "A HRV: no subtitle"},
        {"the wait after the first none again",
         minutes{1},
         {},
         true,
         "A HRV: not asked (nothing found on 2026-12-20 21:06; asked again after 2026-12-21 "
         "21:06) (skipped for waiting)"},
    };
    RememberingRun run;
    run.AddOwnMovie("Heat.mkv");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        run.now += step.later;
        std::map<std::string, ScriptedAnswer> answers;
        if (step.answer)
            answers["Heat HRV"] = *step.answer;
        run.SetSources({Answering("A", answers)});
        run.input.keepsWaits = step.keepsWaits;
        run.RunAgain();
        EXPECT_EQ(run.Reported(), step.reported);
        EXPECT_EQ(run.Searched(), step.reported.find("not asked") == std::string::npos);
        EXPECT_EQ(run.listener.events.back(), "RunEnded Finished");
    }
}

TEST(HistoryRunTest, TheWaitGrowsToThirtyTwoDaysAndStaysThere) {
    RememberingRun run;
    run.AddOwnMovie("Heat.mkv");
    run.SetSources({Answering("A", {})});
    for (const int days : {1, 2, 4, 8, 16, 32, 32}) {
        run.RunAgain();
        ASSERT_TRUE(run.Searched());
        run.now += hours{24 * days} - seconds{1};
        run.RunAgain();
        EXPECT_FALSE(run.Searched()) << days;
        run.now += seconds{1};
    }
}

// A movie is skipped only when every source that would be asked waits; one asked among them
// decides what became of it.
TEST(HistoryRunTest, AMovieIsSkippedOnlyWhenEverySourceWaits) {
    const struct {
        const char* name;
        std::optional<ScriptedAnswer> firstAnswerOfB;
        std::string reported;
    } cases[] = {
        {"every source found nothing",
         {},
         "A HRV: not asked (nothing found on 2026-12-13 21:05; asked again after 2026-12-14 "
         "21:05) | B HRV: not asked (nothing found on 2026-12-13 21:05; asked again after "
         "2026-12-14 21:05) | A ENG: not asked (nothing found on 2026-12-13 21:05; asked again "
         "after 2026-12-14 21:05) | B ENG: not asked (nothing found on 2026-12-13 21:05; asked "
         "again after 2026-12-14 21:05) (skipped for waiting)"},
        {"B failed", Failing,
         "A HRV: not asked (nothing found on 2026-12-13 21:05; asked again after 2026-12-14 "
         "21:05) | B HRV: no subtitle | A ENG: not asked (nothing found on 2026-12-13 21:05; "
         "asked again after 2026-12-14 21:05) | B ENG: no subtitle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RememberingRun run;
        run.input.languages = {LanguageCode("HRV"), LanguageCode("ENG")};
        run.AddOwnMovie("Heat.mkv");
        std::map<std::string, ScriptedAnswer> answersOfB;
        if (c.firstAnswerOfB)
            answersOfB = {{"Heat HRV", *c.firstAnswerOfB}, {"Heat ENG", *c.firstAnswerOfB}};
        run.SetSources({Answering("A", {}), Answering("B", answersOfB)});
        run.RunAgain();
        run.now += hours{1};
        run.SetSources({Answering("A", {}), Answering("B", {})});
        run.RunAgain();
        EXPECT_EQ(run.Reported(), c.reported);
    }
}

// The history knows a movie by its content: a file whose device, inode, size and time are
// unchanged is not read again (here its bytes changed behind that stamp, and the history still
// holds it for the old content), and a copy elsewhere under another name is the same movie.
TEST(HistoryRunTest, AMovieIsKnownByItsContentAndAnUnchangedFileIsNotReadAgain) {
    const struct {
        const char* name;
        std::function<fs::path(const fs::path& movie, RememberingRun& run)> change;
        bool waits;
    } cases[] = {
        {"other bytes behind the same stamp",
         [](const fs::path& movie, RememberingRun&) {
             const fs::file_time_type modified = fs::last_write_time(movie);
             std::string bytes = ReadFile(movie);
             bytes[0] = 'X';
             WriteFile(movie, bytes);
             fs::last_write_time(movie, modified);
             return movie;
         },
         true},
        {"copied elsewhere under another name, the first removed",
         [](const fs::path& movie, RememberingRun& run) {
             const fs::path moved = run.folder / "elsewhere" / "Heat (1995).mkv";
             fs::create_directories(moved.parent_path());
             fs::copy_file(movie, moved);
             fs::remove(movie);
             return moved;
         },
         true},
        {"other bytes, written anew",
         [](const fs::path& movie, RememberingRun&) {
             fs::remove(movie);
             WriteFile(movie, "Other" + PatternBytes(70000));
             return movie;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RememberingRun run;
        const fs::path movie = run.AddOwnMovie("Heat.mkv");
        run.SetSources({Answering("A", {})});
        run.RunAgain();
        run.input.movies = {c.change(movie, run)};
        run.now += hours{1};
        run.RunAgain();
        EXPECT_EQ(run.Searched(), !c.waits);
    }
}

// A movie whose file fails to be read is no movie of empty or zero bytes: its sources by the
// file are not asked, its step fails naming the file and the reason, and the history keeps
// nothing of it, so that the next run reads it again.
TEST(HistoryRunTest, AMovieWhoseReadFailsFailsItsStepAndIsNotKept) {
    RememberingRun run;
    const fs::path movie = run.folder / "movies" / "Heat.mkv";
    if (!MakeFailingReadFile(movie))
        GTEST_SKIP() << "no file whose reads fail can be made here (no /proc)";
    run.input.movies = {movie};
    run.SetSources({Answering("A", {})});
    run.RunAgain();
    EXPECT_FALSE(run.Searched());
    EXPECT_EQ(run.Reported(), "A HRV: failed: The file \"" + movie.string() +
                                  "\" could not be read: Input/output error.");
    EXPECT_EQ(QueryHistory(run.Database(), "SELECT count(*) FROM movies"), "0");
    EXPECT_EQ(QueryHistory(run.Database(), "SELECT count(*) FROM answers"), "0");
}

// Forgetting finds a movie by its content wherever it lies now; its sources are asked again.
TEST(HistoryRunTest, AForgottenMovieIsAskedAgain) {
    RememberingRun run;
    const fs::path movie = run.AddOwnMovie("Heat.mkv");
    const fs::path never = run.folder / "Never asked.mkv";
    WriteFile(never, "Never" + PatternBytes(70000));
    run.SetSources({Answering("A", {})});
    run.RunAgain();
    const fs::path moved = run.folder / "Heat moved.mkv";
    fs::rename(movie, moved);

    EXPECT_EQ(ForgetMovies(run.Database(), {moved, never, run.folder / "missing.mkv"}),
              (std::vector{ForgetOutcome::Forgotten, ForgetOutcome::NothingKept,
                           ForgetOutcome::Unreadable}));
    EXPECT_EQ(ForgetMovies(run.Database(), {moved}), std::vector{ForgetOutcome::NothingKept});
    run.input.movies = {moved};
    run.now += hours{1};
    run.RunAgain();
    EXPECT_TRUE(run.Searched());
}

// A history that cannot serve is told of once, set aside when the file is at fault, and the
// run goes on without it: every source asked, every subtitle installed; the next run starts a
// new history.
TEST(HistoryRunTest, AHistoryThatCannotServeLosesNoSubtitle) {
    const struct {
        const char* name;
        std::function<void(RememberingRun&)> spoil;
        std::string notice;
        const char* setAside; // the file's new name, if any
    } cases[] = {
        {"no database",
         [](RememberingRun& run) { WriteFile(run.Database(), std::string(8192, 'x')); },
         "Notice The history of earlier runs cannot be used: \"{db}\": file is not a database\n"
         "It was set aside as \"history.sqlite.damaged-20261213-210500\"; the next run starts "
         "a new one.\n"
         "This run reads every movie and asks every source as if there were no history.",
         "history.sqlite.damaged-20261213-210500"},
        {"its folder cannot be made",
         [](RememberingRun& run) { WriteFile(run.folder / "state", "a file"); },
         "Notice The history of earlier runs cannot be used: Cannot create folder "
         "\"{folder}/state/lorvent\": Not a directory\n"
         "This run reads every movie and asks every source as if there were no history.",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RememberingRun run;
        run.AddOwnMovie("Heat.mkv");
        c.spoil(run);
        run.SetSources({Answering("A", {{"Heat HRV", {1}}})});
        run.RunAgain();
        std::string notice = c.notice;
        if (const auto at = notice.find("{db}"); at != notice.npos)
            notice.replace(at, 4, run.Database().string());
        if (const auto at = notice.find("{folder}"); at != notice.npos)
            notice.replace(at, 8, run.folder.Path().string());
        EXPECT_EQ(run.listener.events.front(), notice);
        EXPECT_TRUE(run.Searched());
        EXPECT_EQ(run.Reported(), "A HRV: served");
        EXPECT_EQ(run.listener.events.back(), "RunEnded Finished");
        if (c.setAside) {
            EXPECT_EQ(ReadFile(run.Database().parent_path() / c.setAside), std::string(8192, 'x'));
            run.RunAgain();
            EXPECT_EQ(run.listener.events.front(), "MoviesStarting 1");
            EXPECT_TRUE(fs::exists(run.Database()));
        }
    }
}

// Runs `body` in a child process; its result is the child's exit status.
pid_t InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    return child;
}

int ExitStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A run killed at any moment loses at most the movie under way: every movie it told done is
// kept, no movie is kept without its answers, and the file is whole.
TEST(HistoryRunTest, ARunKilledMidwayLeavesAWholeHistory) {
    RememberingRun run;
    for (int i = 0; i < 300; ++i)
        run.AddOwnMovie("Movie " + std::to_string(i) + ".mkv");
    run.SetSources({Answering("A", {})});
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    run.listener.onMovieDone = [&](int) { (void)!write(pipeEnds[1], "d", 1); };
    const pid_t child = InChild([&] {
        run.Execute();
        return 0;
    });
    close(pipeEnds[1]);
    int done = 0;
    char mark = 0;
    while (done < 25 && read(pipeEnds[0], &mark, 1) == 1)
        ++done;
    kill(child, SIGKILL);
    close(pipeEnds[0]);
    EXPECT_EQ(ExitStatusOf(child), 128 + SIGKILL);

    EXPECT_EQ(QueryHistory(run.Database(), "PRAGMA integrity_check"), "ok");
    EXPECT_GE(std::stoi(QueryHistory(run.Database(), "SELECT count(*) FROM answers")), done);
    EXPECT_EQ(QueryHistory(run.Database(), "SELECT count(*) FROM movies WHERE id NOT IN "
                                           "(SELECT movie_id FROM answers)"),
              "0");
    // The next run finds the movies kept and asks only about the others.
    run.listener.onMovieDone = nullptr;
    run.RunAgain();
    const auto searches = std::count_if(run.calls.begin(), run.calls.end(), [](const auto& call) {
        return call.starts_with("A Search");
    });
    EXPECT_LE(searches, 300 - done);
}

// Two runs at once, from a history that does not exist yet, share it: neither is told of a
// problem, and each one's answers are kept.
TEST(HistoryRunTest, TwoRunsAtOnceShareTheHistory) {
    RememberingRun first, second;
    second.history.database = first.Database();
    for (int i = 0; i < 150; ++i) {
        first.AddOwnMovie("First " + std::to_string(i) + ".mkv");
        second.AddOwnMovie("Second " + std::to_string(i) + ".mkv");
    }
    std::vector<pid_t> children;
    for (RememberingRun* run : {&first, &second}) {
        run->SetSources({Answering("A", {})});
        children.push_back(InChild([run] {
            run->Execute();
            const bool told =
                std::any_of(run->listener.events.begin(), run->listener.events.end(),
                            [](const std::string& event) { return event.starts_with("Notice"); });
            return told ? 1 : 0;
        }));
    }
    for (const pid_t child : children)
        EXPECT_EQ(ExitStatusOf(child), 0);
    EXPECT_EQ(QueryHistory(first.Database(), "SELECT count(*) FROM answers"), "300");
    EXPECT_EQ(QueryHistory(first.Database(), "PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace lorvent::test
