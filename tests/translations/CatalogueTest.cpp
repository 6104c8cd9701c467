// The catalogues of translations/ as a release needs them: every entry finished, with the
// placeholders and the accelerators of its source, and every plural form of its language.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The placeholders of `text` (%1, %L2, %n, %Ln), sorted, each as often as it comes.
QStringList Placeholders(const QString& text) {
    // The L is part of the match, so %L1 and %1 count as different placeholders. At most two
    // digits are taken, and a lone % as in "100%" is none.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorted, "%2: %1" equals "%1: %2", so a translation may change the order. Repeats stay in the
    // list, so "%1 %1" differs from "%1".
    found.sort();
    return found;
}

// How many accelerators `text` marks: an & before a character other than a blank ("&&" is
// an ampersand, "drag & drop" none).
qsizetype Accelerators(QString text) {
    // Pairs go first, or the second & of "R&&D" would count as an accelerator for D.
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression accelerator(QStringLiteral("&[^\\s&]"));
    qsizetype count = 0;
    for (auto it = accelerator.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// One message element as the reader gathers it. A plain message has one form, or none without a
// translation element; a numerus message has one for each numerusform.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's type attribute: "", "unfinished", "vanished", "obsolete"
    QStringList forms;
};

// Each entry of the catalogue `xml` that a release would lack, as "context | source: what".
// `forms` is how many plural forms the catalogue's language has.
std::vector<std::string> Faults(const QString& xml, int forms) {
    // Faults are collected in the order of the catalogue, and one message can add several, such as
    // a wrong number of forms and a differing placeholder.
    std::vector<std::string> faults;
    const auto fault = [&](const Message& message, const QString& what) {
        faults.push_back((message.context + " | " + message.source + ": " + what).toStdString());
    };
    const auto check = [&](const Message& message) {
        // These types mark texts that are gone from the program's sources, so it does not matter
        // whether they are translated.
        if (message.type == "vanished" || message.type == "obsolete")
            return;
        // all_of is true for an empty list, so a message without any form is caught here too.
        // Returning keeps the checks below from reporting the same gap again for each form.
        if (message.type == "unfinished" || std::ranges::all_of(message.forms, &QString::isEmpty)) {
            fault(message, "not translated");
            return;
        }
        // A wrong number does not end the check: the forms that are there are still compared with
        // the source.
        if (message.numerus && message.forms.size() != forms)
            fault(message,
                  QStringLiteral("%1 plural forms, not %2").arg(message.forms.size()).arg(forms));
        for (const QString& form : message.forms) {
            // Some other form has text here, since a message with all forms empty has returned
            // above.
            if (form.isEmpty())
                fault(message, "a plural form is empty");
            else if (Placeholders(form) != Placeholders(message.source))
                fault(message, "placeholders differ in \"" + form + "\"");
            else if (Accelerators(form) != Accelerators(message.source))
                fault(message, "accelerators differ in \"" + form + "\"");
        }
    };

    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        // A message is judged at its end tag, when its source, type and forms have all been read.
        // One cut off by an XML error is never judged; the error is reported after the loop.
        if (reader.isEndElement() && reader.name() == u"message") {
            check(message);
            continue;
        }
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"name") {
            // The name stands before the messages of its context, so it is known when they start.
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            // Replacing the whole message clears the type and forms of the one before, which would
            // otherwise add to this one's.
            message = {context, {}, reader.attributes().value("numerus") == u"yes", {}, {}};
        } else if (reader.name() == u"source") {
            message.source = reader.readElementText();
        } else if (reader.name() == u"translation") {
            // The attribute has to be read first, as readElementText moves the reader on to the
            // end tag.
            message.type = reader.attributes().value("type").toString();
            // The text of a numerus message lies in child elements, which readElementText would
            // treat as an error. The loop goes on and meets them as numerusform.
            if (!message.numerus)
                message.forms = {reader.readElementText()};
        } else if (reader.name() == u"numerusform") {
            message.forms << reader.readElementText();
        } else if (reader.name() != u"TS" && reader.name() != u"context") {
            // Skips elements such as location or comment with all they hold. TS and context are
            // excepted because the messages are inside them.
            reader.skipCurrentElement();
        }
    }
    // An error also makes atEnd true, so the loop ends there and the faults found before it are
    // kept.
    if (reader.hasError())
        faults.push_back("not a catalogue: " + reader.errorString().toStdString());
    return faults;
}

// Puts `body` into a context named Main, which is why the expected faults start with "Main | ".
// The body must already be escaped as XML.
QString Catalogue(const QString& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
           "language=\"pl\"><context><name>Main</name>" +
           body + "</context></TS>";
}

TEST(CatalogueTest, EachFaultOfAnEntryIsNamedByItsContextAndSource) {
    const struct {
        const char* entry;
        const char* fault; // empty when the entry is whole
    } cases[] = {
        {"<message><source>&amp;Save</source><translation>&amp;Zapisz</translation></message>", ""},
        {"<message><source>Save</source><translation type=\"unfinished\">Zapisz</translation>"
         "</message>",
         "Main | Save: not translated"},
        {"<message><source>Save</source><translation></translation></message>",
         "Main | Save: not translated"},
        {"<message><source>Gone</source><translation type=\"vanished\"></translation></message>",
         ""},
        {"<message><source>Cannot add %1: %2</source><translation>Nie można dodać %1</translation>"
         "</message>",
         "Main | Cannot add %1: %2: placeholders differ in \"Nie można dodać %1\""},
        {"<message><source>%L1 left</source><translation>zostało %1</translation></message>",
         "Main | %L1 left: placeholders differ in \"zostało %1\""},
        {"<message><source>S&amp;kip</source><translation>Pomiń</translation></message>",
         "Main | S&kip: accelerators differ in \"Pomiń\""},
        {"<message><source>drag &amp; drop</source><translation>przeciągnij</translation>"
         "</message>",
         ""},
        {"<message><source>Tom &amp;&amp; Jerry</source><translation>Tom i Jerry</translation>"
         "</message>",
         ""},
        {"<message numerus=\"yes\"><source>%n movies</source><translation><numerusform>%n film"
         "</numerusform><numerusform>%n filmy</numerusform><numerusform>%n filmów</numerusform>"
         "</translation></message>",
         ""},
        {"<message numerus=\"yes\"><source>%n movies</source><translation><numerusform>%n film"
         "</numerusform><numerusform>%n filmy</numerusform></translation></message>",
         "Main | %n movies: 2 plural forms, not 3"},
        {"<message numerus=\"yes\"><source>%n movies</source><translation><numerusform>%n film"
         "</numerusform><numerusform></numerusform><numerusform>%n filmów</numerusform>"
         "</translation></message>",
         "Main | %n movies: a plural form is empty"},
    };
    for (const auto& [entry, fault] : cases) {
        // Polish has three plural forms, so the entry with two numerusform elements yields "2
        // plural forms, not 3".
        const std::vector<std::string> faults = Faults(Catalogue(entry), 3);
        // A whole entry must give no fault, and a faulty one exactly the named fault and no second
        // one.
        if (*fault == '\0')
            EXPECT_TRUE(faults.empty()) << entry << "\n" << testing::PrintToString(faults);
        else
            EXPECT_EQ(faults, std::vector<std::string>{fault}) << entry;
    }
}

// The guard of a release: it fails until every catalogue the build compiles is whole.
TEST(CatalogueTest, EveryCatalogueIsWhole) {
    // Plural forms as Qt's rules count them for each language.
    const QMap<QString, int> forms = {{"de", 2}, {"fr", 2}, {"es", 2},   {"it", 2},
                                      {"pl", 3}, {"hr", 3}, {"pt_BR", 2}};
    for (const QString& path : QString(LORVENT_TS_FILES).split('|')) {
        // Takes all that follows the first underscore, so a name such as app_pt_BR.ts gives pt_BR
        // and not just pt.
        const QString language = QFileInfo(path).completeBaseName().section('_', 1);
        // Stops the test here, because value() would give 0 forms for an unknown language and
        // report each counted message wrongly.
        ASSERT_TRUE(forms.contains(language)) << "no plural forms known for " << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // The faults of one catalogue go into one failure, and the loop still goes on to the next
        // catalogue.
        std::string listed;
        for (const std::string& fault :
             Faults(QString::fromUtf8(file.readAll()), forms.value(language)))
            listed += "  " + fault + "\n";
        EXPECT_TRUE(listed.empty()) << path.toStdString() << ", entries to mend:\n" << listed;
    }
}

} // namespace
