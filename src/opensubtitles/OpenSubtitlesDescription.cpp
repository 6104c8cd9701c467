/*
 * Describes OpenSubtitles as a subtitle source and holds the functions that make it, find problems
 * in its settings and check them. The "Protocol" value decides which of two source classes is
 * made, and the key and account fields apply to REST alone. Making and checking a REST source
 * share RestSourceOf, so a check uses the key, account and endpoint of a real run. The check then
 * tries either the key alone or a login, depending on whether a username is set.
 */
#include "OpenSubtitlesDescription.h"

#include "platform/Phrase.h"
#include "platform/ServiceSettings.h"
#include "rest/RestSource.h"
#include "xmlrpc/XmlRpcSource.h"

namespace lorvent::opensubtitles {
namespace {

const std::string Label(fixed::OpenSubtitlesLabel);
constexpr const char* Rest = "rest";
// The condition shared by the key, username and password fields: they apply only while "Protocol"
// has the value "rest".
const std::pair<std::string, std::string> WithRest{"Protocol", Rest};

// Reads the values through Description(), so it can run only once the description is complete. The
// notices are passed on by reference and should outlive the source.
rest::RestSource RestSourceOf(const SourceValues& values, const SourceOptions& options,
                              SourceEnvironment& environment, SourceNotices& notices) {
    rest::RestClientSettings settings;
    // The default endpoint of the settings is what the environment is given to start from; its
    // answer replaces it.
    settings.endpoint = environment.Endpoint("opensubtitles.rest", settings.endpoint);
    settings.apiKey = Description().Value(values, "ApiKey");
    return rest::RestSource(environment.http, settings, Description().Value(values, "Username"),
                            environment.passwords, notices, options.searchByName,
                            options.machineMadeAllowed, rest::SystemWaiter(),
                            NameChoice{options.convertFrameRates, options.checkFit});
}

// Told nothing: a check reports what it learns in its answer.
class SilentNotices : public SourceNotices {
public:
    void Tell(const Phrase&, NoticeTone) override {}
};

// Success is reported whenever CheckKey returns, so a refused key can show only as an exception,
// which passes through to the caller.
SourceCheck CheckKeyAlone(rest::RestSource& source) {
    source.CheckKey();
    //: %1 is the service's name, %2 a number of downloads
    return {LORVENT_PHRASE("SourceDescription",
                           "%1 accepts the API key.\nWithout an account it allows %2 downloads a "
                           "day from your address; for more, enter the username and password of "
                           "a free account.")
                .With(Label, std::to_string(fixed::OpenSubtitlesDownloadsWithoutAccount))};
}

SourceCheck CheckAccount(rest::RestSource& source, const std::string& username) {
    try {
        // The run's own login, with the values being checked.
        if (!source.Start({}))
            return {};
        // The quota is asked for between Start and End, while the login is still in use.
        SourceCheck check{
            LORVENT_PHRASE("SourceDescription", "%1 accepts the account %2.").With(Label, username),
            source.AccountQuota()};
        source.End();
        return check;
    } catch (const SourceFailure&) {
        // End is called on this path too, so a failure after Start does not skip it; the same
        // failure then goes on to the caller.
        source.End();
        throw;
    }
}

} // namespace

// Built on the first call and shared afterwards. The functions stored in it call Description()
// again, which works because they run later: entering it while the static is still being
// initialised would be undefined behaviour.
const SourceDescription& Description() {
    static const SourceDescription description{
        .name = "opensubtitles",
        .section = "OpenSubtitles",
        .label = Label,
        .purpose = LORVENT_TEXT("SourceDescription",
                                "Subtitles by the movie's hash, and by its name over REST."),
        .searchesBy = {SearchKey::OpenSubtitlesHash, SearchKey::ReleaseName},
        .fields =
            {
                {.key = "Protocol",
                 .label = LORVENT_TEXT("SourceDescription", "OpenSubtitles &protocol:"),
                 .kind = SourceField::Kind::Choice,
                 .defaultValue = "xml-rpc",
                 .choices =
                     {{"xml-rpc", LORVENT_TEXT("SourceDescription", "XML-RPC (opensubtitles.org)")},
                      {Rest, LORVENT_TEXT("SourceDescription", "REST (opensubtitles.com)")}}},
                {.key = "ApiKey",
                 .label = LORVENT_TEXT("SourceDescription", "&API key:"),
                 .kind = SourceField::Kind::Key,
                 .onlyWhen = WithRest},
                {.key = "Username",
                 .label = LORVENT_TEXT("SourceDescription", "&Username:"),
                 .placeholder = LORVENT_TEXT("SourceDescription", "none: the API key alone"),
                 .onlyWhen = WithRest},
                {.key = "Password",
                 .label = LORVENT_TEXT("SourceDescription", "Pass&word:"),
                 .kind = SourceField::Kind::Password,
                 .onlyWhen = WithRest,
                 .accountField = "Username"},
            },
        .keyPage = std::string(fixed::OpenSubtitlesApiKeyPage),
        .keyPageText = LORVENT_TEXT(
            "SourceDescription", "Make a free API key on the <a>API consumers page of "
                                 "opensubtitles.com</a>;<br>paste it here (Ctrl+V) to use REST."),
        .make = [](const SourceValues& values, const SourceOptions& options,
                   SourceEnvironment& environment) -> std::unique_ptr<SubtitleSource> {
            // Only the exact value "rest" selects REST; any other value, the default included,
            // falls through to XML-RPC. Both branches dereference `environment.notices`, so it
            // must be set before a source is made, whereas the check below accepts a null one.
            if (Description().Value(values, "Protocol") == Rest)
                return std::make_unique<rest::RestSource>(
                    RestSourceOf(values, options, environment, *environment.notices));
            // XML-RPC takes no key, account or option from the settings, so changes to those have
            // no effect on it.
            return std::make_unique<xmlrpc::XmlRpcSource>(
                xmlrpc::OpenSubtitlesApi(
                    environment.http,
                    environment.Endpoint("opensubtitles.xml-rpc", fixed::OpenSubtitlesEndpoint)),
                *environment.notices);
        },
        .problem = [](const SourceValues& values) -> std::optional<Phrase> {
            // Only a missing key is a problem, and only over REST: a missing username is allowed,
            // since the key works alone.
            if (Description().Value(values, "Protocol") == Rest &&
                Description().Value(values, "ApiKey").empty())
                return LORVENT_PHRASE("SourceDescription", "%1 over REST needs your API key.")
                    .With(Label);
            return std::nullopt;
        },
        .check =
            [](const SourceValues& values, SourceEnvironment& environment) {
                // Answered without any request. The protocol is not looked at, because the check
                // is about REST whichever one is chosen.
                if (Description().Value(values, "ApiKey").empty())
                    return SourceCheck{
                        LORVENT_PHRASE("SourceDescription", "Enter your %1 API key to check it.")
                            .With(Label)};
                // Declared before the source that may refer to it, so that it is destroyed after
                // it; keep this order.
                SilentNotices silent;
                SourceNotices& notices = environment.notices ? *environment.notices : silent;
                // The options are left at their defaults: a check has no search settings to pass
                // on.
                rest::RestSource source = RestSourceOf(values, {}, environment, notices);
                const std::string username = Description().Value(values, "Username");
                return username.empty() ? CheckKeyAlone(source) : CheckAccount(source, username);
            },
    };
    return description;
}

} // namespace lorvent::opensubtitles
