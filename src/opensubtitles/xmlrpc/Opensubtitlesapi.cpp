/*
 * Builds XML-RPC requests from fixed text templates and posts them. LogIn, LogOut and
 * SearchSubtitles each fill their template with FillTemplate, which escapes text arguments through
 * AppendEscaped, and pass the finished document to PostXmlRpc. That function sends it with one set
 * of headers and returns the reply body unread. No session is kept here, so the token has to be
 * handed in with each call that needs it.
 */
#include "Opensubtitlesapi.h"

#include "platform/HttpError.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace lorvent::xmlrpc {
namespace {

// The documents go out exactly as the service's examples have them, blanks included.
// "%n:s" stands for text argument n, escaped; "%n:d" for argument n as decimal digits.
constexpr std::string_view LogInTemplate =
    R"(<?xml version="1.0"?><methodCall>  <methodName>LogIn</methodName>  <params>    <param>      <value><string>%0:s</string></value>    </param>    <param>      <value><string>%1:s</string></value>    </param>    <param>      <value><string>%2:s</string></value>    </param>    <param>      <value><string>%3:s</string></value>    </param>  </params></methodCall>)";
constexpr std::string_view LogOutTemplate =
    R"(<?xml version="1.0"?><methodCall>  <methodName>LogOut</methodName>  <params>    <param>      <value><string>%0:s</string></value>    </param>  </params></methodCall>)";
constexpr std::string_view SearchSubtitlesTemplate =
    R"(<?xml version="1.0"?><methodCall>  <methodName>SearchSubtitles</methodName>  <params>    <param>      <value><string>%0:s</string></value>    </param>  <param>   <value>    <array>     <data>      <value>       <struct>        <member>         <name>sublanguageid</name>         <value><string>%1:s</string>         </value>        </member>        <member>         <name>moviehash</name>         <value><string>%2:s</string></value>        </member>        <member>         <name>moviebytesize</name>         <value><double>%3:d</double></value>        </member>       </struct>      </value>     </data>    </array>   </value>  </param> </params></methodCall>)";

// Works in a single pass over the source, so the ampersand of an entity just written is not
// escaped again. Quotes pass unchanged, since the placeholders stand in element content and not in
// attribute values.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

// Inserted arguments go straight to the output and are not scanned again, so a user name that
// reads "%1:s" stays literal text.
std::string FillTemplate(std::string_view documentTemplate,
                         std::initializer_list<std::string_view> arguments) {
    std::string document;
    document.reserve(documentTemplate.size() + 64);
    size_t at = 0;
    while (at < documentTemplate.size()) {
        const std::string_view rest = documentTemplate.substr(at);
        // The size test comes first so that positions 0 to 3 exist near the end of the template. A
        // percent sign that does not start this pattern is copied as an ordinary character.
        const bool placeholder = rest.size() >= 4 && rest[0] == '%' && rest[2] == ':';
        if (!placeholder) {
            document += rest[0];
            ++at;
            continue;
        }
        // The index is one digit: '2' - '0' gives 2, and a template can name arguments 0 to 9. A
        // character below '0' gives a negative difference that wraps to a huge value.
        const auto index = static_cast<std::size_t>(rest[1] - '0');
        // The templates are this file's own: one that names an argument it is not given is
        // a mistake here, never something a service sent.
        if (rest[1] < '0' || index >= arguments.size())
            throw std::logic_error("The request template names argument " +
                                   std::string(1, rest[1]) + " of " +
                                   std::to_string(arguments.size()));
        const std::string_view argument = arguments.begin()[index];
        // Only 's' escapes. Any other letter inserts the argument raw, which suits 'd' because
        // decimal digits contain nothing to escape.
        if (rest[3] == 's')
            AppendEscaped(document, argument);
        else
            document += argument;
        at += 4;
    }
    return document;
}

} // namespace

OpenSubtitlesApi::OpenSubtitlesApi(HttpClient http, std::string endpoint)
    : m_http(http), m_endpoint(std::move(endpoint)) {}

std::string OpenSubtitlesApi::PostXmlRpc(const std::string& document) const {
    // Built on the first call and then shared by every instance, so nothing specific to one object
    // or request may go in here.
    static const std::vector<HttpHeader> headers = {
        {"Content-Type", "text/xml; charset=us-ascii"},
        {"Accept", "*/*"},
        {"Connection", "Keep-Alive"},
        {"User-Agent", std::string(fixed::OpenSubtitlesXmlRpcUserAgent)},
    };
    std::string answer = m_http.PostText(m_endpoint, document, headers);
    // XmlAnswerDocument accepts an empty text as an empty answer, so without this check a reply
    // with no body would read like one whose fields are all blank.
    if (answer.empty())
        throw EmptyAnswerError();
    return answer;
}

std::string OpenSubtitlesApi::LogIn(std::string_view userName, std::string_view password,
                                    std::string_view language, std::string_view userAgent) const {
    // The order in the braces must match the placeholder numbers: userName fills %0 and userAgent
    // fills %3.
    return PostXmlRpc(FillTemplate(LogInTemplate, {userName, password, language, userAgent}));
}

std::string OpenSubtitlesApi::LogOut(std::string_view token) const {
    return PostXmlRpc(FillTemplate(LogOutTemplate, {token}));
}

std::string OpenSubtitlesApi::SearchSubtitles(std::string_view token, std::string_view language,
                                              std::string_view hashText,
                                              std::uint64_t byteSize) const {
    // The argument list holds views, so the digits need an owner that lasts until FillTemplate has
    // copied them.
    const std::string size = std::to_string(byteSize);
    return PostXmlRpc(FillTemplate(SearchSubtitlesTemplate, {token, language, hashText, size}));
}

} // namespace lorvent::xmlrpc
