// What a movie's container told, kept in the history beside its hashes: read once while the
// file stays as it is, read again when it changes, and not read at all when not wanted.
#include "run/RunHistory.h"
#include "run/RunListener.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace lorvent::test {
namespace {

namespace fs = std::filesystem;

const fs::path Containers = fs::path(LORVENT_TEST_DATA_DIR) / "containers";

struct FactsRuns {
    TempDir folder;
    RunListener listener;
    fs::path movie = folder / "Heat.mkv";

    FactsRuns() { fs::copy_file(Containers / "text-tracks.mkv", movie); }

    // What one run starting the movie found in it, as the history kept it.
    std::optional<MovieFacts> Start(bool withFacts) {
        RunHistory history(HistorySetup{folder / "history.sqlite"}, listener);
        std::optional<MovieFacts> facts = history.StartMovie(movie, withFacts).facts;
        history.FinishMovie();
        return facts;
    }
    // Writes `bytes` over the movie's own in place, under the stamp it had.
    void Overwrite(const std::string& bytes) {
        const fs::file_time_type modified = fs::last_write_time(movie);
        WriteFile(movie, bytes);
        fs::last_write_time(movie, modified);
    }
};

std::string Summary(const std::optional<MovieFacts>& facts) {
    if (!facts)
        return "none";
    std::string text =
        std::to_string(facts->duration.value_or(std::chrono::milliseconds(-1)).count()) + " ms";
    for (const InsideSubtitle& subtitle : facts->subtitles)
        text += " " + subtitle.language;
    return text;
}

TEST(ContainerFactsHistoryTest, AnUnchangedFileIsNotReadAgain) {
    FactsRuns runs;
    const std::string movieBytes = ReadFile(runs.movie);
    EXPECT_EQ(Summary(runs.Start(false)), "none");
    EXPECT_EQ(Summary(runs.Start(true)), "3003 ms eng spa");

    // Bytes that hold no container behind the same stamp: what was kept is told.
    const std::string noContainer(movieBytes.size(), '\0');
    runs.Overwrite(noContainer);
    EXPECT_EQ(Summary(runs.Start(true)), "3003 ms eng spa");

    // A changed file is read again; that it holds no container is kept in its turn.
    fs::last_write_time(runs.movie, fs::last_write_time(runs.movie) + std::chrono::seconds(5));
    EXPECT_EQ(Summary(runs.Start(true)), "none");
    runs.Overwrite(movieBytes);
    EXPECT_EQ(Summary(runs.Start(true)), "none");
    EXPECT_EQ(Summary(runs.Start(false)), "none");
}

// Without a history the container is read at every start, and only when wanted.
TEST(ContainerFactsHistoryTest, WithoutHistoryTheContainerIsReadWhenWanted) {
    TempDir folder;
    fs::copy_file(Containers / "index-at-end.mp4", folder / "Heat.mp4");
    RunListener listener;
    RunHistory history(HistorySetup{}, listener);
    EXPECT_EQ(Summary(history.StartMovie(folder / "Heat.mp4", true).facts), "3003 ms eng");
    history.FinishMovie();
    EXPECT_EQ(Summary(history.StartMovie(folder / "Heat.mp4", false).facts), "none");
    history.FinishMovie();
}

// Without the container module nothing of the container is known or kept, and the listener is
// told why once a run: a later run that has the module reads the container.
TEST(ContainerFactsHistoryTest, WithoutTheModuleNothingIsKeptAndALaterRunReadsIt) {
    FactsRuns runs;
    TempDir broken;
    WriteFile(broken / containers::ContainerModuleFile, "not a library");
    struct : RunListener {
        std::vector<std::string> told;
        void ContainersUnread(const Phrase& text) override { told.push_back(text.English()); }
    } listener;
    {
        RunHistory history(HistorySetup{.database = runs.folder / "history.sqlite",
                                        .containers = containers::ContainerFactsReader(
                                            ModuleLoader({broken.Path()}))},
                           listener);
        for (int movie = 0; movie < 2; ++movie) {
            EXPECT_EQ(Summary(history.StartMovie(runs.movie, true).facts), "none");
            history.FinishMovie();
        }
    }
    EXPECT_EQ(listener.told,
              std::vector<std::string>{
                  "Reads no container facts: FFmpeg's libraries are missing (" +
                  (broken / containers::ContainerModuleFile).native() + ": file too short)."});
    EXPECT_EQ(Summary(runs.Start(true)), "3003 ms eng spa");
}

} // namespace
} // namespace lorvent::test
