#include "SearchAndDownload.h"

#include "CandidateChoice.h"
#include "SubtitleInstaller.h"
#include "SubtitleTarget.h"
#include "platform/AtomicFile.h"
#include "platform/ByteOrderMarks.h"
#include "platform/ServiceSettings.h"
#include "releases/FrameRateText.h"

#include <algorithm>
#include <cmath>

namespace lorvent {
namespace {

// Whether `bytes` may be text: a text holds no zero byte unless it is UTF-16 or UTF-32,
// which starts with a byte-order mark. Image subtitles (VobSub .sub) hold many.
bool MayBeText(std::string_view bytes) {
    const std::optional<ByteOrderMark> mark = LeadingByteOrderMark(bytes);
    return bytes.find('\0') == std::string_view::npos || (mark && mark->unitBytes > 1);
}

// What became of one candidate.
enum class Installed { Yes, NotSubtitle, Unfit };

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
        // Each list is numbered on its own.
        m_unfit = 0;
        // Every candidate of one position is installed: the stop after the first result
        // takes effect before the next position. Of the results found by name, those after the
        // first are there only in case it does not fit the movie.
        std::optional<int> tried;
        for (const SubtitleCandidate& candidate : candidates) {
            if (candidate.position >= fixed::MaxInstalledResults ||
                ((!all || candidate.byName) && tried && *tried != candidate.position)) {
                pass.pastTheEnd = false;
                break;
            }
            pass.tried = true;
            try {
                const Installed outcome = Install(candidate, NameTag(candidate, nameTag));
                // A result that does not fit the movie is as if it had not been listed: the
                // next one is tried, and takes its number.
                if (outcome == Installed::Unfit)
                    ++m_unfit;
                else
                    tried = candidate.position;
                if (outcome != Installed::Yes)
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

    // Whether a subtitle found by name is timed for another frame rate than the movie's.
    bool OtherFrameRate(const SubtitleCandidate& candidate) const {
        return candidate.byName && m_rules.frameRate && candidate.frameRate &&
               std::fabs(*candidate.frameRate - *m_rules.frameRate) > 0.01;
    }

    bool Misfits(const SubtitleCandidate& candidate, std::string_view bytes) {
        if (!candidate.byName || !m_rules.misfit || !MayBeText(bytes))
            return false;
        std::optional<std::string> why = m_rules.misfit(bytes, candidate.kind);
        if (why)
            m_result.misfits.push_back(std::move(*why));
        return why.has_value();
    }

    Installed Install(const SubtitleCandidate& candidate, const std::string& nameTag) {
        SubtitleCandidate asked = candidate;
        if (OtherFrameRate(candidate)) {
            if (!m_source.ConvertsFrameRates()) {
                m_result.misfits.push_back(
                    "is timed for " + releases::FrameRateText(*candidate.frameRate) +
                    " fps, the movie for " + releases::FrameRateText(*m_rules.frameRate));
                return Installed::Unfit;
            }
            asked.convert = FrameRateChange{*candidate.frameRate, *m_rules.frameRate};
        }
        if (m_rules.searchOnly) {
            if (m_installed)
                m_installed(SubtitleTargetPath(m_movie.path, candidate.position - m_unfit,
                                               LastComponent(candidate.fileName), nameTag));
            return Installed::Yes;
        }
        FetchedSubtitle subtitle = m_source.Fetch(asked);
        if (subtitle.servedInstead) {
            ++m_result.notSubtitles;
            m_result.servedInstead = *subtitle.servedInstead;
            return Installed::NotSubtitle;
        }
        if (m_rules.toUtf8 && MayBeText(subtitle.bytes)) {
            Utf8Text text = m_rules.toUtf8(subtitle.bytes);
            subtitle.bytes = std::move(text.bytes);
            if (std::ranges::find(m_result.convertedFrom, text.from) ==
                m_result.convertedFrom.end())
                m_result.convertedFrom.push_back(std::move(text.from));
        }
        if (Misfits(candidate, subtitle.bytes))
            return Installed::Unfit;
        try {
            const std::optional<std::filesystem::path> written =
                InstallSubtitle(m_movie.path, candidate.position - m_unfit, subtitle,
                                m_source.ReplacesExisting(), nameTag);
            if (written && m_installed)
                m_installed(*written);
        } catch (const FileWriteError& error) {
            throw SourceFailure(SourceStep::Save, m_source.MovieFailureReach(), error.what());
        }
        m_result.converted = asked.convert;
        return Installed::Yes;
    }

    SubtitleSource& m_source;
    const MovieKeys& m_movie;
    const SubtitleFileRules& m_rules;
    const InstalledCallback& m_installed;
    DownloadResult& m_result;
    // Results passed over for not fitting the movie, by which later ones move up.
    int m_unfit = 0;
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
