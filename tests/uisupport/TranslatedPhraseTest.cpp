/*
 * Checks that a phrase keeps its source and arguments apart until it is shown, so that one object
 * can give both English and a translation. Failure nests one phrase in another and Results depends
 * on a count. TableTranslator supplies the translations while it lives.
 */
#include "uisupport/TranslatedPhrase.h"

#include "support/QtPrinters.h"
#include "support/TableTranslator.h"

#include <gtest/gtest.h>
#include <string>

using namespace lorvent;
using lorvent::test::TableTranslator;

namespace {

Phrase Failure(const std::string& serverWords) {
    const Phrase cause = LORVENT_PHRASE("Test", "The server answered %1.").With(serverWords);
    return LORVENT_PHRASE("Test", "Cannot login to %1!\n%2").With(std::string("SubDB"), cause);
}

// The source text serves as the plural and the second text as the English singular, for a count of
// 1.
Phrase Results(int count) {
    return LORVENT_COUNTED_PHRASE("Test", "%n results").Counting(count, "%n result");
}

} // namespace

TEST(TranslatedPhraseTest, EnglishIsTheSourceWithItsArgumentsFilledIn) {
    // The server's words contain %1 and %n themselves; they must come out unchanged and not be
    // filled in as placeholders.
    EXPECT_EQ(Failure("HTTP/1.1 500 %1 %n").English(),
              "Cannot login to SubDB!\nThe server answered HTTP/1.1 500 %1 %n.");
    EXPECT_EQ(Results(1).English(), "1 result");
    EXPECT_EQ(Results(2).English(), "2 results");
    EXPECT_EQ(
        Phrase::Joined({Results(0), std::string("x"), Results(1)}, LORVENT_PHRASE("Test", " and "))
            .English(),
        "0 results and x and 1 result");
    EXPECT_EQ(Phrase(std::string("100%")).English(), "100%");
}

TEST(TranslatedPhraseTest, NestedPhrasesAreTranslatedAndPlainWordsKept) {
    const Phrase failure = Failure("Forbidden");
    const Phrase results = Results(1);
    // Translated at the time of showing: a translator installed after the phrase was made.
    TableTranslator german({
        {{"Test", "Cannot login to %1!\n%2"}, "%2\nAnmeldung bei %1 fehlgeschlagen!"},
        {{"Test", "The server answered %1."}, "Der Server antwortete %1."},
        {{"Test", "%n results"}, "%n Ergebnis|%n Ergebnisse"},
    });
    // The German puts %2 before %1, so arguments must follow their numbers and not their position.
    // The nested cause is translated as well.
    EXPECT_EQ(Translated(failure),
              "Der Server antwortete Forbidden.\nAnmeldung bei SubDB fehlgeschlagen!");
    EXPECT_EQ(Translated(results), "1 Ergebnis");
    // A count of 3 takes the table's text after the "|", a count of 1 the text before it.
    EXPECT_EQ(Translated(Results(3)), "3 Ergebnisse");
    EXPECT_EQ(failure.English(), "Cannot login to SubDB!\nThe server answered Forbidden.");
}

TEST(TranslatedPhraseTest, TextsWithoutATranslationStayEnglish) {
    // The table has the same English under another context, so the lookup for "Test" finds
    // nothing.
    TableTranslator german({{{"Other", "%n results"}, "%n Ergebnisse"}});
    EXPECT_EQ(Translated(Results(1)), "1 result");
    EXPECT_EQ(Translated(Failure("Forbidden")),
              "Cannot login to SubDB!\nThe server answered Forbidden.");
}
