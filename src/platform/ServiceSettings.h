#pragma once

#include "platform/ProjectIdentity.h"

#include <chrono>
#include <cstdint>
#include <string_view>

// The fixed settings of Lorvent: service endpoints, labels, identifiers and network
// limits; the project's web address and application id come from ProjectIdentity.h.
// Clients and the window take these as constructor defaults; tests pass their own values
// (loopback endpoints, short time-outs) instead.
namespace lorvent::fixed {

inline constexpr std::string_view SubDBEndpoint = "http://api.thesubdb.com";
// The SubDB user agent: this, the project's web address and ")". The service asks every
// client to name itself and its web page so.
inline constexpr std::string_view SubDBUserAgentStart = "SubDB/1.0 (Lorvent/1.0; ";
inline constexpr std::string_view OpenSubtitlesEndpoint = "http://api.opensubtitles.org/xml-rpc";
// The User-Agent header of every XML-RPC call.
inline constexpr std::string_view OpenSubtitlesXmlRpcUserAgent = "OS Test User Agent";
// The application identifier that OpenSubtitles has registered; sent with LogIn.
inline constexpr std::string_view OpenSubtitlesApplicationId = "OSTestUserAgent";
// The interface language of the anonymous LogIn: fixed, the user never chooses it.
inline constexpr std::string_view OpenSubtitlesLogInLanguage = "hrv";

// The OpenSubtitles REST service. A login may name another host of the service for the
// rest of its session. No API key is built in: every user brings their own.
inline constexpr std::string_view OpenSubtitlesRestEndpoint =
    "https://api.opensubtitles.com/api/v1";
// The REST service's rate limit may ask a client to wait before its next request; a wait
// longer than this would freeze the program, so the request is given up instead.
inline constexpr long RestLongestWaitSeconds = 60;

// SubDL: searched by name with the user's own API key, made on the page below; its
// subtitles are ZIP archives on a host of their own.
inline constexpr std::string_view SubDLEndpoint = "https://api.subdl.com/api/v1";
inline constexpr std::string_view SubDLDownloadEndpoint = "https://dl.subdl.com";
inline constexpr std::string_view SubDLKeyPage = "https://subdl.com/panel/api";
// Where a user makes the free API key the REST service asks for: its API consumers page.
inline constexpr std::string_view OpenSubtitlesApiKeyPage =
    "https://www.opensubtitles.com/en/consumers";
// The downloads a day the REST service allows an address with an API key and no account.
inline constexpr int OpenSubtitlesDownloadsWithoutAccount = 5;

// The program's name as the user reads it: the title of every message box and question.
inline constexpr std::string_view ProgramDisplayName = "Lorvent";

inline constexpr std::string_view SubDBLabel = "SubDB";
inline constexpr std::string_view SubDLLabel = "SubDL";
inline constexpr std::string_view OpenSubtitlesLabel = "OpenSubtitles";

inline constexpr std::string_view LanguageReferencePage =
    "https://www.loc.gov/standards/iso639-2/php/code_list.php";
inline constexpr std::string_view AboutAuthor = "Lorvent developers";
// The licence the program is released under (LICENSE), as the About box names it.
inline constexpr std::string_view AboutLicence = "GNU General Public License, version 3 or later";

// The program waits on the network on its only thread, so no request may wait forever:
// a connection must be made within ConnectTimeout, and a transfer that moves no byte for
// StallTimeout is abandoned.
inline constexpr std::chrono::milliseconds ConnectTimeout{15'000};
inline constexpr std::chrono::milliseconds StallTimeout{30'000};
// A server that trickles a byte now and then never stalls, so every request also ends
// after TransferTimeout in all. No answer or archive of any of the services takes nearly
// this long on a working connection.
inline constexpr std::chrono::milliseconds TransferTimeout{300'000};
// No subtitle archive or service answer comes near this size; anything larger is
// refused before it fills memory: at once when its Content-Length says so, otherwise as
// soon as the bytes received pass it.
inline constexpr std::uint64_t MaxDownloadBytes = 64ull * 1024 * 1024;
// No subtitle file comes near this size either. A small archive can unpack to gigabytes,
// so a member is refused as soon as its unpacked bytes pass this, whatever its header
// claims, before anything is written.
inline constexpr std::uint64_t MaxSubtitleFileBytes = 64ull * 1024 * 1024;

// The service's own search answers never list more results than this; a longer list is
// broken or hostile, and installing it all would download for hours. Only the first
// results up to this bound are installed; the run still counts every result listed.
inline constexpr int MaxInstalledResults = 500;
// A search by name may answer with thousands of results; only the first this many are
// scored against the movie's name. The services list the likeliest first.
inline constexpr int MaxScoredResults = 100;

} // namespace lorvent::fixed
