#include "OpenSubtitlesDescription.h"

#include "platform/ServiceSettings.h"
#include "rest/RestSource.h"
#include "xmlrpc/XmlRpcSource.h"

namespace lorvent::opensubtitles {
namespace {

const std::string Label(fixed::OpenSubtitlesLabel);
constexpr const char* Rest = "rest";
const std::pair<std::string, std::string> WithRest{"Protocol", Rest};

rest::RestSource RestSourceOf(const SourceValues& values, const SourceOptions& options,
                              SourceEnvironment& environment, SourceNotices& notices) {
    rest::RestClientSettings settings;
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

SourceCheck CheckKeyAlone(rest::RestSource& source) {
    source.CheckKey();
    return {Label + " accepts the API key.\nWithout an account it allows " +
            std::to_string(fixed::OpenSubtitlesDownloadsWithoutAccount) +
            " downloads a day from your address; for more, enter the username and password of a "
            "free account."};
}

SourceCheck CheckAccount(rest::RestSource& source, const std::string& username) {
    try {
        // The run's own login, with the values being checked.
        if (!source.Start({}))
            return {};
        SourceCheck check{Label + " accepts the account " + username + ".", source.AccountQuota()};
        source.End();
        return check;
    } catch (const SourceFailure&) {
        source.End();
        throw;
    }
}

} // namespace

const SourceDescription& Description() {
    static const SourceDescription description{
        .name = "opensubtitles",
        .section = "OpenSubtitles",
        .label = Label,
        .purpose = "Subtitles by the movie's hash, and by its name over REST.",
        .searchesBy = {SearchKey::OpenSubtitlesHash, SearchKey::ReleaseName},
        .fields =
            {
                {.key = "Protocol",
                 .label = "OpenSubtitles &protocol:",
                 .kind = SourceField::Kind::Choice,
                 .defaultValue = "xml-rpc",
                 .choices = {{"xml-rpc", "XML-RPC (opensubtitles.org)"},
                             {Rest, "REST (opensubtitles.com)"}}},
                {.key = "ApiKey",
                 .label = "&API key:",
                 .kind = SourceField::Kind::Key,
                 .onlyWhen = WithRest},
                {.key = "Username",
                 .label = "&Username:",
                 .placeholder = "none: the API key alone",
                 .onlyWhen = WithRest},
                {.key = "Password",
                 .label = "Pass&word:",
                 .kind = SourceField::Kind::Password,
                 .onlyWhen = WithRest,
                 .accountField = "Username"},
            },
        .keyPage = std::string(fixed::OpenSubtitlesApiKeyPage),
        .keyPageText = "Make a free API key on the <a>API consumers page of "
                       "opensubtitles.com</a>;<br>paste it here (Ctrl+V) to use REST.",
        .make = [](const SourceValues& values, const SourceOptions& options,
                   SourceEnvironment& environment) -> std::unique_ptr<SubtitleSource> {
            if (Description().Value(values, "Protocol") == Rest)
                return std::make_unique<rest::RestSource>(
                    RestSourceOf(values, options, environment, *environment.notices));
            return std::make_unique<xmlrpc::XmlRpcSource>(
                xmlrpc::OpenSubtitlesApi(
                    environment.http,
                    environment.Endpoint("opensubtitles.xml-rpc", fixed::OpenSubtitlesEndpoint)),
                *environment.notices);
        },
        .problem = [](const SourceValues& values) -> std::optional<std::string> {
            if (Description().Value(values, "Protocol") == Rest &&
                Description().Value(values, "ApiKey").empty())
                return Label + " over REST needs your API key.";
            return std::nullopt;
        },
        .check =
            [](const SourceValues& values, SourceEnvironment& environment) {
                if (Description().Value(values, "ApiKey").empty())
                    return SourceCheck{"Enter your " + Label + " API key to check it."};
                SilentNotices silent;
                SourceNotices& notices = environment.notices ? *environment.notices : silent;
                rest::RestSource source = RestSourceOf(values, {}, environment, notices);
                const std::string username = Description().Value(values, "Username");
                return username.empty() ? CheckKeyAlone(source) : CheckAccount(source, username);
            },
    };
    return description;
}

} // namespace lorvent::opensubtitles
