/*
 * Puts XML-RPC answers together as text. MethodResponse wraps the members it is given in the
 * envelope and adds seconds as the last one. The value ResultList returns is meant for
 * SearchAnswer, which places it under data unchanged.
 */
#include "XmlRpcAnswers.h"

namespace lorvent::test {
namespace {

std::string MethodResponse(const std::string& structMembers) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<methodResponse><params><param><value>"
           "<struct>" +
           structMembers +
           "<member><name>seconds</name><value><double>0.012</double></value></member>"
           "</struct></value></param></params></methodResponse>";
}

} // namespace

// Nothing is escaped here: a name or value holding & or < must come with XML entities, or the
// answer is not well-formed.
std::string Member(const std::string& name, const std::string& value) {
    return "<member><name>" + name + "</name><value><string>" + value +
           "</string></value></member>";
}

std::string LoginAnswer(const std::string& token, const std::string& status) {
    return MethodResponse(Member("token", token) + Member("status", status));
}

std::string SearchAnswer(const std::string& status, const std::string& resultListValue) {
    return MethodResponse(Member("status", status) + "<member><name>data</name><value>" +
                          resultListValue + "</value></member>");
}

std::string ResultList(const std::vector<ResultMembers>& results) {
    std::string xml = "<array><data>";
    for (const ResultMembers& members : results) {
        // The given members follow these fixed ones and replace none: a pair named IDSubtitle
        // would appear twice in the struct.
        xml += "<value><struct>" + Member("IDSubtitleFile", "1951976245") +
               "<member><name>IDSubtitle</name><value><int>3512435</int></value></member>";
        for (const auto& [name, value] : members)
            xml += Member(name, value);
        xml += Member("ISO639", "hr") + "</struct></value>";
    }
    return xml + "</data></array>";
}

} // namespace lorvent::test
