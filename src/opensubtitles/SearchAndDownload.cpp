/*
 * Searches by movie hash, then downloads and unpacks the results one by one beside the movie. A
 * failed call or unreadable answer raises ServiceFailure, while a status other than "200 OK" is
 * shown and returned in the outcome. An unreadable result in the list is held back until the
 * readable ones before it have been dealt with.
 */
#include "SearchAndDownload.h"

#include "AnswerReaders.h"
#include "SubtitleArchive.h"
#include "SubtitleTarget.h"
#include "platform/AtomicFile.h"
#include "platform/FailureCause.h"

#include <optional>

namespace lorvent {
void InstallSubtitle(std::string_view archive, const std::filesystem::path& moviePath, int position,
                     std::string_view subtitleFileName) {
    const ArchiveMember member =
        ReadArchiveMember(archive, subtitleFileName, settings::MaxSubtitleFileBytes);
    // Only the last component is used, so folders in the stored name do not lead out of the
    // movie's folder. It is a view into `member`, which must stay alive until the write.
    const std::string_view archiveName = LastComponent(member.storedName);
    // These names denote no file. They are refused even if the first target is free, since the
    // check comes before the write.
    if (archiveName.empty() || archiveName == "." || archiveName == "..")
        throw SubtitleArchiveError("The subtitle archive member \"" + member.storedName +
                                   "\" has no usable file name");
    // A taken target keeps its file; the subtitle then stays under its name from the
    // archive, unless that is taken too. Either way no file of the folder is replaced.
    WriteFileWithoutReplacing({SubtitleTargetPath(moviePath, position, subtitleFileName),
                               moviePath.parent_path() / archiveName},
                              member.bytes);
}

SearchAndDownloadResult
SearchAndDownload(const OpenSubtitlesApi& api, std::string_view token,
                  const std::filesystem::path& moviePath, const OpenSubtitlesMovieHash& hash,
                  std::string_view language, bool allSubtitles,
                  const std::function<void()>& repaint,
                  const std::function<void(const std::string&)>& showMessage) {
    SearchAndDownloadResult outcome;
    const std::string failed =
        "Error getting response from " + std::string(settings::OpenSubtitlesLabel) + "!";
    const XmlRpcAnswer answer = api.SearchSubtitles(token, language, hash.hashText, hash.byteSize);
    if (answer.failure)
        throw ServiceFailure(failed, *answer.failure);
    SearchReply reply;
    try {
        reply = ReadSearchAnswer(answer.text, settings::MaxInstalledResults);
    } catch (const XmlAnswerError& error) {
        throw ServiceFailure(failed, BrokenAnswerCause(error));
    }
    // Not raised: the caller gets a result count of 0 and the cause.
    if (reply.status != "200 OK") {
        showMessage(failed);
        outcome.failureCause =
            "The service answered with the status \"" + ShowableExcerpt(reply.status, 80) + "\".";
        return outcome;
    }

    outcome.resultCount = reply.listedCount;
    bool installed = false;
    std::size_t k = 0;
    // `k` is the place in the list and also counts skipped results, so names can have gaps: if the
    // second result has no file name, the third still gets "(3)". It outlives the loop because the
    // check below needs to know where it stopped.
    for (; k < reply.results.size() && (allSubtitles || !installed); ++k) {
        const SearchResult& result = reply.results[k];
        if (!result.subFileName)
            continue;
        // Every link of a result is installed, at the same position; whether to stop is decided
        // only between results.
        for (const std::string& link : result.zipDownloadLinks) {
            InstallSubtitle(api.Http().Download(link), moviePath, static_cast<int>(k),
                            *result.subFileName);
            // Set whenever the call returns, even if both names were taken and nothing was
            // written.
            installed = true;
            repaint();
        }
    }
    // Raised only if the loop used up the readable results and still wanted more. With three of
    // them and the first installed, `k` is 1 and the broken one does not matter, unless all
    // subtitles were asked for.
    if (reply.unreadableResult && k == reply.results.size() && (allSubtitles || !installed)) {
        try {
            // Rethrown to get back its type, so that an XmlAnswerError becomes a ServiceFailure;
            // any other exception leaves as it is.
            std::rethrow_exception(reply.unreadableResult);
        } catch (const XmlAnswerError& error) {
            throw ServiceFailure(failed, BrokenAnswerCause(error));
        }
    }
    return outcome;
}

} // namespace lorvent
