#include "SearchAndDownload.h"

#include "CandidateChoice.h"
#include "SubtitleInstaller.h"
#include "SubtitleTarget.h"
#include "platform/AtomicFile.h"
#include "platform/ByteOrderMarks.h"
#include "platform/ServiceSettings.h"

#include <algorithm>

namespace lorvent {
namespace {

// Whether `bytes` may be text: a text holds no zero byte unless it is UTF-16 or UTF-32,
// which starts with a byte-order mark. Image subtitles (VobSub .sub) hold many.
bool MayBeText(std::string_view bytes) {
    const std::optional<ByteOrderMark> mark = LeadingByteOrderMark(bytes);
    return bytes.find('\0') == std::string_view::npos || (mark && mark->unitBytes > 1);
}

// Installs the candidates of one search, in order, and keeps count in `result`.
class Installing {
public:
    Installing(SubtitleSource& source, const MovieKeys& movie, const SubtitleFileRules& rules,
               const InstalledCallback& installed, DownloadResult& result)
        : m_source(source), m_movie(movie), m_rules(rules), m_installed(installed),
          m_result(result) {}

    struct Pass {
        // Whether a candidate was tried.
        bool tried = false;
        // Whether every candidate was tried.
        bool pastTheEnd = true;
        // Whether the source was stopped: nothing more is asked of it.
        bool stopped = false;
    };

    // Installs the first result that has a subtitle, or every result when `all` is set.
    // Returns how many subtitles were installed.
    int Each(const std::vector<SubtitleCandidate>& candidates, bool all, std::string_view nameTag,
             Pass& pass) {
        int installed = 0;
        // Every candidate of one position is installed: the stop after the first result
        // takes effect before the next position.
        std::optional<int> tried;
        for (const SubtitleCandidate& candidate : candidates) {
            if (candidate.position >= fixed::MaxInstalledResults ||
                (!all && tried && *tried != candidate.position)) {
                pass.pastTheEnd = false;
                break;
            }
            tried = candidate.position;
            pass.tried = true;
            try {
                if (!Install(candidate, NameTag(candidate, nameTag)))
                    continue;
            } catch (const SourceFailure& failure) {
                if (failure.Reach() != FailureReach::Source &&
                    failure.Reach() != FailureReach::Unreachable)
                    throw;
                m_result.sourceStopped = failure;
                pass.stopped = true;
                return installed;
            }
            ++installed;
            if (!candidate.kind.foreignPartsOnly)
                m_result.byName = candidate.byName;
        }
        return installed;
    }

private:
    // The name's language part: ".en", ".en.sdh" for the hearing impaired, or `forced`.
    std::string NameTag(const SubtitleCandidate& candidate, std::string_view forced) const {
        if (m_rules.languageTag.empty())
            return {};
        if (!forced.empty())
            return std::string(forced);
        return "." + m_rules.languageTag + (candidate.kind.hearingImpaired ? ".sdh" : "");
    }

    // Returns false when the source served something else than the subtitle, which is not
    // installed.
    bool Install(const SubtitleCandidate& candidate, const std::string& nameTag) {
        if (m_rules.searchOnly) {
            if (m_installed)
                m_installed(SubtitleTargetPath(m_movie.path, candidate.position,
                                               LastComponent(candidate.fileName), nameTag));
            return true;
        }
        FetchedSubtitle subtitle = m_source.Fetch(candidate);
        if (subtitle.servedInstead) {
            ++m_result.notSubtitles;
            m_result.servedInstead = *subtitle.servedInstead;
            return false;
        }
        if (m_rules.toUtf8 && MayBeText(subtitle.bytes)) {
            Utf8Text text = m_rules.toUtf8(subtitle.bytes);
            subtitle.bytes = std::move(text.bytes);
            if (std::ranges::find(m_result.convertedFrom, text.from) ==
                m_result.convertedFrom.end())
                m_result.convertedFrom.push_back(std::move(text.from));
        }
        try {
            const std::optional<std::filesystem::path> written = InstallSubtitle(
                m_movie.path, candidate.position, subtitle, m_source.ReplacesExisting(), nameTag);
            if (written && m_installed)
                m_installed(*written);
        } catch (const FileWriteError& error) {
            throw SourceFailure(SourceStep::Save, m_source.MovieFailureReach(), error.what());
        }
        return true;
    }

    SubtitleSource& m_source;
    const MovieKeys& m_movie;
    const SubtitleFileRules& m_rules;
    const InstalledCallback& m_installed;
    DownloadResult& m_result;
};

} // namespace

DownloadResult SearchAndDownload(SubtitleSource& source, const MovieKeys& movie,
                                 const SourceLanguage& language, bool allSubtitles,
                                 const InstalledCallback& installed,
                                 const SubtitleFileRules& rules) {
    SearchOutcome found = source.Search(movie, language);
    DownloadResult result;
    result.listedCount = found.listedCount;
    const ChosenCandidates chosen = ChooseCandidates(std::move(found.candidates), rules);
    result.machineMadePassedOver = chosen.machineMadePassedOver;
    result.forcedPassedOver = chosen.forcedPassedOver;
    result.forcedListed = chosen.forced.empty() ? 0 : chosen.forced.back().position + 1;

    Installing installing(source, movie, rules, installed, result);
    Installing::Pass full;
    result.installed = installing.Each(chosen.full, allSubtitles, {}, full);
    if (full.stopped)
        return result;
    if (found.unreadableAfter && full.pastTheEnd && (allSubtitles || !full.tried))
        throw *found.unreadableAfter;
    Installing::Pass forced;
    result.forcedInstalled =
        installing.Each(chosen.forced, allSubtitles, "." + rules.languageTag + ".forced", forced);
    return result;
}

} // namespace lorvent
