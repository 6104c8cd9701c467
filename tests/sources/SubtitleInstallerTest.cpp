/*
 * Runs InstallSubtitle through a table of cases, each in its own temporary folder, and compares
 * the movie's folder before and after. The expected state is the earlier snapshot plus at most one
 * file, so a changed movie, a lost file or a stray leftover fails the case as surely as a wrong
 * name does.
 */
#include "sources/SubtitleInstaller.h"

#include "support/FolderSnapshot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::test;

// One installer for every source: the movie's name with the position's number and the
// subtitle's extension; else the subtitle's own name; never a file of the folder replaced,
// but where the source replaces its own subtitle.
TEST(SubtitleInstallerTest, EverySubtitleGoesBesideTheMovieUnderOneRule) {
    struct Case {
        const char* what;
        int position;
        // In order: the bytes, the name that gives the extension, and the subtitle's own name,
        // used when the first choice is taken.
        FetchedSubtitle subtitle;
        bool replace;
        // Name and content of files that exist before the install; in the cases without
        // replacement they must survive unchanged.
        FolderSnapshot before;   // beside Heat.mkv
        const char* installedAs; // empty: nowhere
        // Goes between the number and the extension, as in "Heat(2).en.ass"; the fallback to the
        // subtitle's own name does not get it.
        const char* nameTag = "";
    };
    // The number is the position plus one and is left out for position 0, so position 2 gives
    // "Heat(3)". Of a fallback name just the last path component counts: "sub/Heat.1995.srt"
    // becomes "Heat.1995.srt", and "../.." leaves nothing to use.
    const std::vector<Case> cases = {
        {"first result", 0, {"s", "Heat.1995.srt", "Heat.1995.srt"}, false, {}, "Heat.srt"},
        {"third result", 2, {"s", "x.ass", "x.ass"}, false, {}, "Heat(3).ass"},
        {"name without extension", 1, {"s", "subs/x", "x"}, false, {}, "Heat(2)"},
        {"taken: its own name",
         0,
         {"s", "Heat.1995.srt", "sub/Heat.1995.srt"},
         false,
         {{"Heat.srt", "mine"}},
         "Heat.1995.srt"},
        {"both taken: nowhere",
         0,
         {"s", "a.srt", "a.srt"},
         false,
         {{"Heat.srt", "mine"}, {"a.srt", "also mine"}},
         ""},
        {"no usable name of its own",
         0,
         {"s", "a.srt", "../.."},
         false,
         {{"Heat.srt", "mine"}},
         ""},
        {"own name leaves no folder",
         0,
         {"s", "a.srt", "../../evil.srt"},
         false,
         {{"Heat.srt", "mine"}},
         "evil.srt"},
        {"a source that replaces", 0, {"s", ".sub", ""}, true, {{"Heat.sub", "older"}}, "Heat.sub"},
        {"with the language", 0, {"s", "x.srt", "x.srt"}, false, {}, "Heat.en.srt", ".en"},
        {"a language without two letters",
         0,
         {"s", "x.srt", "x.srt"},
         false,
         {{"Heat.srt", "mine"}},
         "Heat.fil.srt",
         ".fil"},
        {"numbered, with the language",
         1,
         {"s", "x.ass", "x.ass"},
         false,
         {},
         "Heat(2).en.ass",
         ".en"},
        {"forced", 0, {"s", "x.srt", "x.srt"}, false, {}, "Heat.en.forced.srt", ".en.forced"},
        {"for the hearing impaired",
         0,
         {"s", "x.srt", "x.srt"},
         false,
         {},
         "Heat.en.sdh.srt",
         ".en.sdh"},
        {"the language's name taken: its own name",
         0,
         {"s", "x.srt", "Heat.1995.srt"},
         false,
         {{"Heat.en.srt", "mine"}},
         "Heat.1995.srt",
         ".en"},
    };
    for (const Case& c : cases) {
        TempDir folder;
        const std::filesystem::path movie = folder / "movies" / "Heat.mkv";
        WriteFile(movie, "movie");
        for (const auto& [name, bytes] : c.before)
            WriteFile(folder / "movies" / name, bytes);
        // Must be taken before the install, since it is the baseline that the result is compared
        // with.
        FolderSnapshot expected = SnapshotFolder(folder / "movies");

        const std::optional<std::filesystem::path> installed =
            InstallSubtitle(movie, c.position, c.subtitle, c.replace, c.nameTag);

        if (*c.installedAs) {
            ASSERT_TRUE(installed) << c.what;
            EXPECT_EQ(*installed, folder / "movies" / c.installedAs) << c.what;
            // Adds the new file or, where the source replaces its own subtitle, overwrites the
            // older content in the expectation.
            expected[c.installedAs] = "s";
        } else {
            EXPECT_FALSE(installed) << c.what;
        }
        EXPECT_EQ(SnapshotFolder(folder / "movies"), expected) << c.what;
        // The temporary folder may hold "movies" and nothing else; a file written one level too
        // high would be a second entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
            << c.what;
    }
}
