// The download run driven directly, without a window.
#include "EngineRunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lorvent::test {
namespace {

// Each source is asked for the primary language in turn until one serves it; only when none
// did, each is asked for the secondary one. "Get all subtitles" asks every source for the
// primary language and installs every subtitle each found. A movie settled before its last
// step (a language served before the last source) is reported without MovieDone.
TEST(EngineRunTest, SourcesAreAskedInOrderUntilALanguageIsServed) {
    const struct {
        const char* name;
        std::map<std::string, ScriptedAnswer> a, b;
        bool allSubtitles;
        Lines calls, events;
    } cases[] = {
        {"the first source has the primary",
         {{"Heat HRV", {2}}},
         {{"Heat HRV", {1}}, {"Heat ENG", {1}}},
         false,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "A Fetch Heat HRV 1", "A End",
          "B End"},
         {"MoviesStarting 1", "SubtitleInstalled 0 movies/Heat.srt: A Heat HRV 1",
          "FoundChanged 0 \" HRV (A)\" found",
          "MovieReported 0: A HRV: served | B HRV: not asked (A had HRV) | "
          "A ENG: not asked (A had HRV) | B ENG: not asked (A had HRV)",
          "MoviesEnded", "RunEnded Finished"}},
        {"the last source has the primary",
         {},
         {{"Heat HRV", {1}}, {"Heat ENG", {1}}},
         false,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "B Search Heat HRV",
          "B Fetch Heat HRV 1", "A End", "B End"},
         {"MoviesStarting 1", "SubtitleInstalled 0 movies/Heat.srt: B Heat HRV 1",
          "FoundChanged 0 \" HRV (B)\" found",
          "MovieReported 0: A HRV: no subtitle | B HRV: served | "
          "A ENG: not asked (HRV was served) | B ENG: not asked (HRV was served)",
          "MoviesEnded", "RunEnded Finished"}},
        {"none has the primary, the first has the secondary",
         {{"Heat ENG", {1}}},
         {{"Heat ENG", {1}}},
         false,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "B Search Heat HRV",
          "A Search Heat ENG", "A Fetch Heat ENG 1", "A End", "B End"},
         {"MoviesStarting 1", "SubtitleInstalled 0 movies/Heat.srt: A Heat ENG 1",
          "FoundChanged 0 \" ENG (A)\" found",
          "MovieReported 0: A HRV: no subtitle | B HRV: no subtitle | A ENG: served | "
          "B ENG: not asked (A had ENG)",
          "MoviesEnded", "RunEnded Finished"}},
        {"none has the primary, the last has the secondary",
         {},
         {{"Heat ENG", {1}}},
         false,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "B Search Heat HRV",
          "A Search Heat ENG", "B Search Heat ENG", "B Fetch Heat ENG 1", "A End", "B End"},
         {"MoviesStarting 1", "SubtitleInstalled 0 movies/Heat.srt: B Heat ENG 1",
          "FoundChanged 0 \" ENG (B)\" found",
          "MovieReported 0: A HRV: no subtitle | B HRV: no subtitle | A ENG: no subtitle | "
          "B ENG: served",
          "MovieDone 0", "MoviesEnded", "RunEnded Finished"}},
        {"nothing anywhere",
         {},
         {},
         false,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "B Search Heat HRV",
          "A Search Heat ENG", "B Search Heat ENG", "A End", "B End"},
         {"MoviesStarting 1", "FoundChanged 0 \" \" none",
          "MovieReported 0: A HRV: no subtitle | B HRV: no subtitle | A ENG: no subtitle | "
          "B ENG: no subtitle",
          "MovieDone 0", "MoviesEnded", "RunEnded Finished"}},
        {"all subtitles: the later sources are asked for the primary too",
         {{"Heat HRV", {2}}},
         {{"Heat HRV", {1}}, {"Heat ENG", {1}}},
         true,
         {"A Start HRV ENG", "B Start HRV ENG", "A Search Heat HRV", "A Fetch Heat HRV 1",
          "A Fetch Heat HRV 2", "B Search Heat HRV", "B Fetch Heat HRV 1", "A End", "B End"},
         {"MoviesStarting 1", "SubtitleInstalled 0 movies/Heat.srt: A Heat HRV 1",
          "SubtitleInstalled 0 movies/Heat(2).srt: A Heat HRV 2",
          "FoundChanged 0 \" HRV (A)\" found",
          "SubtitleInstalled 0 movies/B Heat HRV 1.srt: B Heat HRV 1",
          "FoundChanged 0 \" HRV (B)\" found",
          "MovieReported 0: A HRV: served | B HRV: served | "
          "A ENG: not asked (HRV was served) | B ENG: not asked (HRV was served)",
          "MoviesEnded", "RunEnded Finished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRun run;
        run.AddMovie("Heat.mkv");
        run.AddSource({"A", c.a});
        run.AddSource({"B", c.b});
        run.input.allSubtitles = c.allSubtitles;
        run.Execute();
        EXPECT_EQ(run.calls, c.calls);
        EXPECT_EQ(run.listener.events, c.events);
    }
}

// A stop asked for once the first movie is done: the second is not asked for, and the
// sessions end as after the last movie.
TEST(EngineRunTest, AStopEndsTheRunBeforeTheNextMovie) {
    EngineRun run;
    run.AddMovie("Heat.mkv");
    run.AddMovie("Ronin.mkv");
    run.AddSource({"A", {{"Ronin HRV", {1}}}});
    run.listener.onMovieDone = [&run](int) { run.input.stopRequested = true; };
    run.Execute();
    EXPECT_EQ(run.calls,
              (Lines{"A Start HRV ENG", "A Search Heat HRV", "A Search Heat ENG", "A End"}));
    EXPECT_EQ(run.listener.events,
              (Lines{"MoviesStarting 2", "FoundChanged 0 \" \" none",
                     "MovieReported 0: A HRV: no subtitle | A ENG: no subtitle", "MovieDone 0",
                     "MovieReported 1: A HRV: not asked (the run was stopped) | "
                     "A ENG: not asked (the run was stopped)",
                     "MoviesEnded", "RunEnded Stopped"}));
}

// A failed search takes with it what its reach says: the movie's step alone, the source for
// the rest of the run, or the whole run, told with the source's headline and the cause; a run
// that failed leaves the sessions as they are.
TEST(EngineRunTest, AFailureReachesAsFarAsItSays) {
    const Lines movieEvents = {"MoviesStarting 2", "FoundChanged 0 \" \" none",
                               "MovieReported 0: A HRV: failed: A broke down | B HRV: no subtitle",
                               "MovieDone 0", "FoundChanged 1 \" \" none"};
    const auto finished = [&movieEvents](const std::string& roninReport) {
        Lines events = movieEvents;
        events.insert(events.end(), {"MovieReported 1: " + roninReport, "MovieDone 1",
                                     "MoviesEnded", "RunEnded Finished"});
        return events;
    };
    const struct {
        FailureReach reach;
        Lines calls, events;
    } cases[] = {
        {FailureReach::Movie,
         {"A Start HRV", "B Start HRV", "A Search Heat HRV", "B Search Heat HRV",
          "A Search Ronin HRV", "B Search Ronin HRV", "A End", "B End"},
         finished("A HRV: no subtitle | B HRV: no subtitle")},
        {FailureReach::Source,
         {"A Start HRV", "B Start HRV", "A Search Heat HRV", "B Search Heat HRV",
          "B Search Ronin HRV", "A End", "B End"},
         finished("A HRV: not asked (it stopped serving earlier in the run: A broke down) | "
                  "B HRV: no subtitle")},
        {FailureReach::Unreachable,
         {"A Start HRV", "B Start HRV", "A Search Heat HRV", "B Search Heat HRV",
          "B Search Ronin HRV", "A End", "B End"},
         finished("A HRV: not asked (it could not be reached earlier in the run): A broke down | "
                  "B HRV: no subtitle")},
        {FailureReach::Run,
         {"A Start HRV", "B Start HRV", "A Search Heat HRV"},
         {"MoviesStarting 2",
          "MovieReported 0: A HRV: failed: A broke down | B HRV: not asked (the run ended)",
          "MoviesEnded", "RunEnded Failed: Error getting response from A!\nA broke down"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reach));
        EngineRun run;
        run.input.languages = {LanguageCode("HRV")};
        run.AddMovie("Heat.mkv");
        run.AddMovie("Ronin.mkv");
        run.AddSource({"A", {{"Heat HRV", {0, c.reach}}}});
        run.AddSource({"B"});
        run.Execute();
        EXPECT_EQ(run.calls, c.calls);
        EXPECT_EQ(run.listener.events, c.events);
    }
}

// A source that refuses to start, or a language code of the wrong length, ends the run before
// any movie is asked for; the codes are checked once the sessions are open, which then end.
TEST(EngineRunTest, ARefusedStartOrABadLanguageEndsTheRunBeforeTheMovies) {
    const struct {
        const char* name;
        bool refusesToStart;
        const char* secondary;
        Lines calls, events;
    } cases[] = {
        {"refused start", true, "ENG", {"A Start HRV ENG"}, {"RunEnded Refused"}},
        {"a code of two letters",
         false,
         "EN",
         {"A Start HRV EN", "A End"},
         {"LanguagesRefused", "RunEnded BadLanguages"}},
        {"a code of four letters",
         false,
         "ENGL",
         {"A Start HRV ENGL", "A End"},
         {"LanguagesRefused", "RunEnded BadLanguages"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRun run;
        run.AddMovie("Heat.mkv");
        run.input.languages = {LanguageCode("HRV"), LanguageCode(c.secondary)};
        run.AddSource({"A", {{"Heat HRV", {1}}}, c.refusesToStart});
        run.Execute();
        EXPECT_EQ(run.calls, c.calls);
        EXPECT_EQ(run.listener.events, c.events);
    }
}

// A run in which every source asked was gone (out of reach, in a search or at its session, or
// serving advertisements only) tells which, and which sources that need only switching on would
// serve its movies and languages; a run in which one source answered tells nothing.
TEST(EngineRunTest, ARunWhoseEverySourceWasGoneTellsWhatCouldBeSwitchedOn) {
    const auto unreachable = [](const char* label) {
        return SourceScript{label, {{"Heat HRV", {0, FailureReach::Unreachable}}}};
    };
    SourceScript advertising{"B", {{"Heat HRV", {1}}}};
    advertising.servesInstead = "an advertisement";
    SourceScript sessionOutOfReach{"A"};
    sessionOutOfReach.startFailure = FailureReach::Unreachable;
    const struct {
        const char* name;
        std::vector<SourceScript> sources;
        Lines gone; // empty: nothing told
    } cases[] = {
        {"out of reach", {unreachable("A"), unreachable("B")}, {"A", "B"}},
        {"advertisements", {unreachable("A"), advertising}, {"A", "B"}},
        {"a session out of reach", {sessionOutOfReach}, {"A"}},
        {"one answered none", {unreachable("A"), SourceScript{"B"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRun run;
        run.input.languages = {LanguageCode("HRV")};
        run.AddMovie("Heat.mkv");
        for (const SourceScript& source : c.sources)
            run.AddSource(source);
        // Off until switched on: C needs nothing else and serves Croatian; D serves Polish
        // only; E needs a key.
        SourceScript polish{"D"};
        polish.onlyLanguage = "POL";
        for (const SourceScript& offSource : {SourceScript{"C"}, polish, SourceScript{"E"}}) {
            SourceDescription& off = run.AddSource(offSource);
            off.fields = {{.key = "Ask",
                           .label = "Ask",
                           .kind = SourceField::Kind::Flag,
                           .defaultValue = "false"}};
            off.askField = "Ask";
        }
        run.descriptions.back().fields.push_back(
            {.key = "ApiKey", .label = "Key", .kind = SourceField::Kind::Key});
        run.Execute();
        if (c.gone.empty()) {
            EXPECT_EQ(run.listener.sourcesGone, std::nullopt);
            continue;
        }
        ASSERT_TRUE(run.listener.sourcesGone);
        Lines gone, toSwitchOn;
        for (const SourceDescription* source : run.listener.sourcesGone->gone)
            gone.push_back(source->name);
        for (const SourceDescription* source : run.listener.sourcesGone->toSwitchOn)
            toSwitchOn.push_back(source->name);
        EXPECT_EQ(gone, c.gone);
        EXPECT_EQ(toSwitchOn, Lines{"C"});
        EXPECT_THAT(run.calls, testing::Not(testing::Contains(testing::StartsWith("C "))));
    }
}

// A refusal ends the sessions opened before it, and the refusing source has none to end.
TEST(EngineRunTest, ARefusedStartEndsTheSessionsOpenedBeforeIt) {
    EngineRun run;
    run.AddMovie("Heat.mkv");
    run.input.languages = {LanguageCode("HRV")};
    run.AddSource({"A", {{"Heat HRV", {1}}}});
    run.AddSource({"B", {}, true});
    run.Execute();
    EXPECT_EQ(run.calls, (Lines{"A Start HRV", "B Start HRV", "A End"}));
    EXPECT_EQ(run.listener.events, Lines{"RunEnded Refused"});
}

// A session that cannot be had ends the run when the run has nothing else the user chose; beside
// a source the user switched on, it takes only its own source out of the run, whose steps then
// say why they were not asked, and the run goes on with the others.
TEST(EngineRunTest, ASessionThatCannotBeHadBesideAChosenSourceIsOutOfThatRunAlone) {
    const struct {
        const char* name;
        SourceScript a;
        std::string notAsked;
    } cases[] = {
        {"refused", {"A", {}, true}, "it refused the session"},
        {"failed",
         {"A", {}, false, std::nullopt, std::nullopt, FailureReach::Run},
         "its session could not be opened: A broke down"},
        {"out of reach",
         {"A", {}, false, std::nullopt, std::nullopt, FailureReach::Unreachable},
         "it could not be reached earlier in the run): A broke down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRun run;
        run.input.languages = {LanguageCode("HRV")};
        run.AddMovie("Heat.mkv");
        run.AddMovie("Ronin.mkv");
        run.AddSource(c.a);
        // Off until the user switches it on, and switched on.
        SourceDescription& chosen = run.AddSource({"B", {{"Ronin HRV", {1}}}});
        chosen.fields = {{.key = "Ask",
                          .label = "Ask",
                          .kind = SourceField::Kind::Flag,
                          .defaultValue = "false"}};
        chosen.askField = "Ask";
        run.input.choices.sources["B"] = {{"Ask", "true"}};
        run.Execute();
        EXPECT_EQ(run.calls, (Lines{"A Start HRV", "B Start HRV", "B Search Heat HRV",
                                    "B Search Ronin HRV", "B Fetch Ronin HRV 1", "B End"}));
        const std::string line = c.name == std::string("out of reach")
                                     ? "A HRV: not asked (" + c.notAsked
                                     : "A HRV: not asked (" + c.notAsked + ")";
        EXPECT_THAT(run.listener.events,
                    testing::Contains("MovieReported 0: " + line + " | B HRV: no subtitle"));
        EXPECT_EQ(run.listener.events.back(), "RunEnded Finished");
    }
}

// After the sessions end, the run tells the downloads left of each source that told them,
// then each source's advice.
TEST(EngineRunTest, TheQuotasAndTheAdviceAreToldAfterTheMovies) {
    EngineRun run;
    run.input.languages = {LanguageCode("HRV")};
    run.AddMovie("Heat.mkv");
    run.AddSource({"A", {}, false, std::nullopt, "A is quicker over REST."});
    run.AddSource({"B", {}, false, DownloadQuota{20, 7, {}, {}}});
    run.AddSource({"C", {}, false, DownloadQuota{5, 0, {}, {}}, "C needs an account."});
    run.Execute();
    EXPECT_EQ(
        run.listener.events,
        (Lines{"MoviesStarting 1", "FoundChanged 0 \" \" none",
               "MovieReported 0: A HRV: no subtitle | B HRV: no subtitle | C HRV: no subtitle",
               "MovieDone 0", "MoviesEnded", "DownloadsLeft B: 7 of 20", "DownloadsLeft C: 0 of 5",
               "Advice A is quicker over REST.", "Advice C needs an account.",
               "RunEnded Finished"}));
}

// The choices decide which described sources are in a run: one switched off by its ask flag
// is in it but never asked; one without a required value, or one off until switched on and
// never switched on, is not in it at all.
TEST(EngineRunTest, ASwitchedOffSourceIsNotAskedAndOneLackingARequiredValueIsNone) {
    EngineRun run;
    run.input.languages = {LanguageCode("HRV")};
    run.AddMovie("Heat.mkv");
    SourceDescription& off = run.AddSource({"Off", {{"Heat HRV", {1}}}});
    off.fields = {{"Ask", "&Ask Off", SourceField::Kind::Flag, "true"}};
    off.askField = "Ask";
    run.input.choices.sources["Off"] = {{"Ask", "false"}};
    SourceDescription& keyless = run.AddSource({"Keyless", {{"Heat HRV", {1}}}});
    keyless.fields = {{"ApiKey", "&API key:", SourceField::Kind::Key}};
    keyless.requiredFields = {"ApiKey"};
    SourceDescription& optIn = run.AddSource({"OptIn", {{"Heat HRV", {1}}}});
    optIn.fields = {{"Ask", "&Ask OptIn", SourceField::Kind::Flag, "false"}};
    optIn.askField = "Ask";
    run.AddSource({"On"});
    run.Execute();
    Lines searches;
    for (const std::string& call : run.calls) {
        // Neither is started: one has nothing to start, the other is never asked.
        EXPECT_NE(call.rfind("Keyless ", 0), 0u) << call;
        EXPECT_NE(call.rfind("Off ", 0), 0u) << call;
        EXPECT_NE(call.rfind("OptIn ", 0), 0u) << call;
        if (call.find(" Search ") != std::string::npos)
            searches.push_back(call);
    }
    EXPECT_EQ(searches, Lines{"On Search Heat HRV"});
    EXPECT_EQ(run.listener.events,
              (Lines{"MoviesStarting 1", "FoundChanged 0 \" \" none",
                     "MovieReported 0: Off HRV: not asked (switched off in Services) | "
                     "On HRV: no subtitle",
                     "MovieDone 0", "MoviesEnded", "RunEnded Finished"}));
}

TEST(EngineRunTest, ATaggedTextTrackInsideCountsAsTheLanguageAPictureTrackDoesNot) {
    const fs::path containers = fs::path(LORVENT_TEST_DATA_DIR) / "containers";
    EngineRun run;
    run.AddSource({"A", {{"Ronin GER", {1}}}});
    // English as text (for the hearing impaired) and Spanish forced; German as pictures.
    for (const auto& [movie, container] :
         {std::pair{"Heat.mkv", "text-tracks.mkv"}, std::pair{"Ronin.mkv", "picture-track.mkv"}}) {
        fs::create_directories(run.folder / "movies");
        fs::copy_file(containers / container, run.folder / "movies" / movie);
        run.input.movies.push_back(run.folder / "movies" / movie);
    }
    run.input.languages = {LanguageCode("ENG"), LanguageCode("GER")};
    run.input.choices.skipMoviesWithSubtitles = true;
    run.Execute();
    EXPECT_EQ(run.calls, (Lines{"A Start ENG GER", "A Search Ronin ENG", "A Search Ronin GER",
                                "A Fetch Ronin GER 1", "A End"}));
    EXPECT_EQ(run.listener.events.at(1),
              "MovieReported 0: A ENG: not asked (English text track 1 lies inside the movie) | "
              "A GER: not asked (English text track 1 lies inside the movie)");

    // Spanish is there only for the parts spoken in another language.
    EngineRun spanish;
    spanish.AddSource({"A"});
    fs::create_directories(spanish.folder / "movies");
    fs::copy_file(containers / "text-tracks.mkv", spanish.folder / "movies" / "Heat.mkv");
    spanish.input.movies.push_back(spanish.folder / "movies" / "Heat.mkv");
    spanish.input.languages = {LanguageCode("SPA")};
    spanish.input.choices.skipMoviesWithSubtitles = true;
    spanish.Execute();
    EXPECT_EQ(spanish.calls, (Lines{"A Start SPA", "A Search Heat SPA", "A End"}));
}

} // namespace
} // namespace lorvent::test
