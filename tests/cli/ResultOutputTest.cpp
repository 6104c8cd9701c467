/*
 * Words one failure twice, in a JSON line for programs and in a text line for people, while a
 * German translator is in scope, and expects English in the first and German in the second.
 */
#include "cli/ResultOutput.h"

#include "platform/FailureCause.h"
#include "support/TableTranslator.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace std::chrono_literals;
using lorvent::test::TableTranslator;

// A failure the engine words is read by a program in the JSON and by a person in the text.
TEST(ResultOutputTest, EngineTextsGoEnglishIntoJsonAndTranslatedIntoTheTextLine) {
    MovieReport report({"SubDB"}, 1);
    report.Asking(0, 0, "hrv");
    report.Failed(PlainCause(HttpTransportError("", HttpFailure::NoAnswer, "api.example", 30s)));
    cli::MovieEvents events;
    events.lines = report.Lines();
    events.done = true;
    const cli::MovieOutcome outcome = cli::OutcomeOf(events, {});

    // The outcome exists before this translator does, so German in the text line shows that the
    // cause is put into words when the line is written, not when the failure is reported.
    TableTranslator german({
        {{"MovieReport", "failed: %1"}, "fehlgeschlagen: %1"},
        {{"FailureCause", "The server did not answer within %1."},
         "Der Server antwortete nicht binnen %1."},
        {{"FailureCause", "%n seconds"}, "%n Sekunde|%n Sekunden"},
    });
    // The language was asked as "hrv" and is written in capitals.
    EXPECT_EQ(cli::MovieJsonLine("Heat.mkv", outcome, events),
              "{\"path\": \"Heat.mkv\", \"outcome\": \"failed\", \"installed\": [], \"reasons\": "
              "[{\"source\": \"SubDB\", \"language\": \"HRV\", \"outcome\": \"failed\", \"text\": "
              "\"failed: The server did not answer within 30 seconds.\"}]}\n");
    EXPECT_EQ(cli::MovieTextLine("Heat.mkv", outcome),
              "failed    SubDB: Der Server antwortete nicht binnen 30 Sekunden.   Heat.mkv\n");
}
