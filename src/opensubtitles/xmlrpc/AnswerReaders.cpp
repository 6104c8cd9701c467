/*
 * Turns the text of a login or search answer into plain structs. Both readers build their own
 * document from the text, go down to its top struct through TopStruct and copy the strings out. An
 * XmlAnswerError they let through can be given to BrokenAnswerCause for its wording.
 */
#include "AnswerReaders.h"

#include <algorithm>

namespace lorvent::xmlrpc {
namespace {

IXMLstructType TopStruct(XmlAnswerDocument& document) {
    return GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
}

ListedSubtitle ReadResult(const IXMLstructType& result) {
    ListedSubtitle read;
    for (int j = 0; j < result.GetCount(); ++j) {
        const IXMLmemberType member = result.GetMember(j);
        const std::string name = member.GetName();
        // A repeated SubFileName fails this test and is skipped without its value being read.
        if (name == "SubFileName" && !read.subFileName)
            read.subFileName = member.GetValue().GetString();
        else if (name == "ZipDownloadLink")
            read.zipDownloadLinks.push_back(member.GetValue().GetString());
    }
    return read;
}

} // namespace

LogInReply ReadLogInAnswer(std::string_view answerText) {
    XmlAnswerDocument document(answerText);
    const IXMLstructType members = TopStruct(document);
    LogInReply reply;
    reply.token = members.GetMember(0).GetValue().GetString();
    reply.status = members.GetMember(1).GetValue().GetString();
    return reply;
}

SearchReply ReadSearchAnswer(std::string_view answerText, int maxResults) {
    XmlAnswerDocument document(answerText);
    const IXMLstructType members = TopStruct(document);
    SearchReply reply;
    reply.status = members.GetMember(0).GetValue().GetString();
    // Returns before member 1 is touched, so a refusal without a list raises nothing.
    if (reply.status != "200 OK")
        return reply;
    const IXMLdataType list = members.GetMember(1).GetValue().GetArray().GetData();
    reply.listedCount = list.GetCount();
    const int read = std::min(reply.listedCount, maxResults);
    // A negative maxResults would otherwise become a huge size here.
    reply.results.reserve(static_cast<std::size_t>(std::max(read, 0)));
    for (int k = 0; k < read; ++k) {
        try {
            reply.results.push_back(ReadResult(list.GetValue(k).GetStruct()));
        } catch (const XmlAnswerError&) {
            // With the third result unreadable, the first two stay usable; stopping here keeps
            // indexes in results equal to list positions.
            reply.unreadableResult = std::current_exception();
            break;
        }
    }
    return reply;
}

std::string BrokenAnswerCause(const XmlAnswerError& error) {
    const std::string reason = error.what();
    // The error's runtime type decides; the pointer casts give null on a mismatch instead of
    // throwing.
    if (dynamic_cast<const XmlParseError*>(&error) ||
        dynamic_cast<const NotAMethodResponseError*>(&error))
        return reason + ".";
    return "The answer does not hold what was asked for (" + reason + ").";
}

} // namespace lorvent::xmlrpc
