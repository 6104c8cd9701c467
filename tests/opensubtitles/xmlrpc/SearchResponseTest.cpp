/*
 * Parses whole XML-RPC answers, from fixture files or built inline, into an XmlAnswerDocument and
 * walks them with the typed wrappers that start at GetmethodResponse. The wrappers refer to nodes
 * of that document, so each test keeps it in a local that outlives them. A step to an element that
 * is absent does not fail but yields an empty one, which the read leaves in the document. Errors
 * are expected for an index outside a collection, for text split over several nodes, for malformed
 * XML and for a wrong root element.
 */
#include "opensubtitles/xmlrpc/SearchResponse.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::xmlrpc;
using lorvent::test::ReadFile;

namespace {

std::string Fixture(const std::string& name) {
    return ReadFile(std::filesystem::path(LORVENT_TEST_DATA_DIR) / "opensubtitles" / name);
}

// Takes the document by reference because the returned wrapper refers to its nodes; the caller has
// to keep the document alive while it uses the struct.
IXMLstructType TopStruct(XmlAnswerDocument& document) {
    return GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
}

// The value inside <methodResponse><params><param>...</param></params></methodResponse>.
std::string Answer(const std::string& value) {
    return "<methodResponse><params><param>" + value + "</param></params></methodResponse>";
}

// Runs `read`, expecting `Error` with a message containing `part`.
template <typename Error, typename Read> void ExpectError(Read read, const std::string& part) {
    try {
        // An error of another type is not caught here; it leaves the test body, and GoogleTest
        // reports it as a failure.
        read();
        ADD_FAILURE() << "no error, expected one containing " << part;
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
}

} // namespace

TEST(SearchResponseTest, IndentedAndCompactSearchAnswersReadAlike) {
    // The two fixtures hold the same answer with and without white space between the elements, so
    // an index that is right in one would be wrong in the other if white space counted as a
    // member.
    for (const char* fixture : {"search-indented.xml", "search-compact.xml"}) {
        SCOPED_TRACE(fixture);
        XmlAnswerDocument document(Fixture(fixture));
        const IXMLstructType top = TopStruct(document);
        // An assertion, because the indexed reads below throw if the struct is shorter.
        ASSERT_EQ(top.GetCount(), 3);
        EXPECT_EQ(top.GetMember(0).GetName(), "status");
        EXPECT_EQ(top.GetMember(0).GetValue().GetString(), "200 OK");
        // GetDouble hands out the text of the element rather than a number, so the comparison is
        // exact and involves no rounding.
        EXPECT_EQ(top.GetMember(2).GetValue().GetDouble(), "0.011");

        const IXMLdataType results = top.GetMember(1).GetValue().GetArray().GetData();
        ASSERT_EQ(results.GetCount(), 2);
        const IXMLstructType first = results.GetValue(0).GetStruct();
        EXPECT_EQ(first.GetCount(), 25);
        EXPECT_EQ(first.GetMember(5).GetName(), "SubFileName");
        EXPECT_EQ(first.GetMember(5).GetValue().GetString(), "Heat.1995.DVDRip.srt");
        // A bare ampersand is not allowed in XML text, so this value shows that the read gives the
        // decoded characters and not their source form.
        EXPECT_EQ(first.GetMember(18).GetValue().GetString(), "\"Heat\" & Co");
        EXPECT_EQ(first.GetMember(16).GetValue().GetDouble(), "8.5");
        EXPECT_EQ(results.GetValue(1).GetStruct().GetMember(5).GetValue().GetString(),
                  "Heat.CD1.sub");

        // An int reads as the empty text, and the read leaves an empty string beside it.
        const IXMLvalueType id = first.GetMember(9).GetValue();
        EXPECT_EQ(id.GetString(), "");
        EXPECT_STREQ(id.Node().first_child().name(), "int");
        EXPECT_STREQ(id.Node().last_child().name(), "string");
    }
    XmlAnswerDocument indented(Fixture("search-indented.xml"));
    const IXMLstructType first =
        TopStruct(indented).GetMember(1).GetValue().GetArray().GetData().GetValue(0).GetStruct();
    // A line break inside the text belongs to the value: it is neither trimmed nor turned into a
    // space.
    EXPECT_EQ(first.GetMember(14).GetValue().GetString(), "2009-01-23\n12:00:00");
}

TEST(SearchResponseTest, BothFormsOfNoResultsCountZero) {
    // The service can say "nothing found" with a boolean where the array would be, or with an
    // array without values. GetArray finds no array in the first form and reads as an empty one,
    // so callers need no separate branch.
    for (const char* fixture : {"search-no-results-boolean.xml", "search-no-results-array.xml"}) {
        XmlAnswerDocument document(Fixture(fixture));
        const IXMLstructType top = TopStruct(document);
        EXPECT_EQ(top.GetMember(0).GetValue().GetString(), "200 OK") << fixture;
        const IXMLdataType results = top.GetMember(1).GetValue().GetArray().GetData();
        EXPECT_EQ(results.GetCount(), 0) << fixture;
        // With a count of 0 even index 0 is out of bounds, so a caller has to look at GetCount
        // before it takes the first result.
        ExpectError<XmlListIndexError>([&] { results.GetValue(0); }, "0");
    }
}

TEST(SearchResponseTest, LogInAnswerGivesTokenThenStatus) {
    XmlAnswerDocument document(Fixture("login-refused.xml"));
    const IXMLstructType top = TopStruct(document);
    // Here the token comes first and the status second, while a search answer starts with its
    // status; reads by position depend on which call was answered.
    EXPECT_EQ(top.GetMember(0).GetValue().GetString(), "ur2lm3ga8dmbh0ftdq0vakt1q7");
    EXPECT_EQ(top.GetMember(1).GetValue().GetString(), "401 Unauthorized");
}

TEST(SearchResponseTest, FaultAndEmptyAnswersReadAsEmptyParams) {
    // A fault answer has no params, and an empty text has no root at all. Both still walk down to
    // a struct with 0 members, and the error comes only when a member is asked for.
    for (const std::string& text : {Fixture("fault.xml"), std::string()}) {
        XmlAnswerDocument document(text);
        const IXMLmethodResponseType root = GetmethodResponse(document);
        EXPECT_STREQ(root.Node().name(), "methodResponse");
        const IXMLstructType top = root.GetParams().GetParam().GetValue().GetStruct();
        EXPECT_EQ(top.GetCount(), 0);
        // The walk above appended the missing params, so it stands last under the root, behind
        // whatever the answer held there.
        EXPECT_STREQ(root.Node().last_child().name(), "params");
        ExpectError<XmlListIndexError>([&] { top.GetMember(0); }, "(0)");
    }
}

TEST(SearchResponseTest, CollectionsCountOnlyTheirItemElements) {
    // The comment, the other element and the loose text are passed over, and the prefix of
    // x:member is ignored. That leaves a, b and c at the indexes 0, 1 and 2.
    XmlAnswerDocument document(Answer("<value><struct>\n"
                                      "  <member><name>a</name></member><!-- note -->\n"
                                      "  <other/><x:member><name>b</name></x:member>\n"
                                      "  <member><name>c</name></member>text\n"
                                      "</struct></value>"));
    const IXMLstructType top = TopStruct(document);
    EXPECT_EQ(top.GetCount(), 3);
    EXPECT_EQ(top.GetMember(1).GetName(), "b");
    EXPECT_EQ(top.GetMember(2).GetName(), "c");
    ExpectError<XmlListIndexError>([&] { top.GetMember(3); }, "(3)");
    // A negative index is refused like one past the end, and the message shows it as it was given.
    ExpectError<XmlListIndexError>([&] { top.GetMember(-1); }, "(-1)");
    EXPECT_EQ(top.GetCount(), 3); // reads never create items
}

TEST(SearchResponseTest, TextReads) {
    struct Case {
        const char* value;
        const char* text;
    };
    // Text is read from a string element only. Its name is matched with case but without prefix,
    // so String gives nothing and x:string gives "ns". Text directly in the value is not used in
    // its place, and white space within the string is kept.
    const Case cases[] = {
        {"<value><string/></value>", ""},
        {"<value><string></string></value>", ""},
        {"<value><string>200 OK</string></value>", "200 OK"},
        {"<value><string>  </string></value>", "  "},
        {"<value><string><![CDATA[a<b]]></string></value>", "a<b"},
        {"<value><String>200 OK</String></value>", ""},
        {"<value>200 OK</value>", ""},
        {"<value><boolean>1</boolean></value>", ""},
        {"<value><x:string>ns</x:string></value>", "ns"},
    };
    for (const Case& c : cases) {
        XmlAnswerDocument document(Answer(c.value));
        EXPECT_EQ(GetmethodResponse(document).GetParams().GetParam().GetValue().GetString(), c.text)
            << c.value;
    }
    // One text node or one CDATA section is readable, but both of these strings have two text
    // parts. The read throws instead of returning the first part as if it were the whole.
    for (const char* mixed : {"<value><string>a<b/>c</string></value>",
                              "<value><string>a<![CDATA[b]]></string></value>"}) {
        XmlAnswerDocument document(Answer(mixed));
        ExpectError<XmlTextNodeError>(
            [&] { GetmethodResponse(document).GetParams().GetParam().GetValue().GetString(); },
            "\"string\"");
    }
}

TEST(SearchResponseTest, OnlyTheFirstParamIsReachable) {
    XmlAnswerDocument document("<methodResponse><params>"
                               "<param><value><string>first</string></value></param>"
                               "<param><value><string>second</string></value></param>"
                               "</params></methodResponse>");
    // GetParam takes no index, so further params are neither reachable nor an error.
    EXPECT_EQ(GetmethodResponse(document).GetParams().GetParam().GetValue().GetString(), "first");
}

TEST(SearchResponseTest, ParseErrorGivesReasonLineAndTheStartOfThatLine) {
    ExpectError<XmlParseError>(
        [] {
            XmlAnswerDocument("<?xml version=\"1.0\"?>\r\n<methodResponse>\r\n"
                              "  <params><param></params>\r\n</methodResponse>");
        },
        "line 3:   <params><param></params>");
    ExpectError<XmlParseError>([] { XmlAnswerDocument("HTTP/1.1 500 Oops"); }, "line 1: HTTP/1.1");
    ExpectError<XmlParseError>([] { XmlAnswerDocument("<a>"); }, "Start-end tags mismatch");
}

TEST(SearchResponseTest, AnotherDocumentElementIsNotAMethodResponse) {
    // An empty text is given a methodResponse root, but a root of another name is an error that
    // states the name found.
    XmlAnswerDocument document("<methodCall><params/></methodCall>");
    ExpectError<NotAMethodResponseError>([&] { GetmethodResponse(document); }, "methodCall");
}
