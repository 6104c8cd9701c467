#include "SearchAndDownload.h"

#include "OpenSubtitlesHash.h"
#include "SearchResponse.h"
#include "SubtitleArchive.h"
#include "SubtitleTarget.h"
#include "platform/AtomicFile.h"

#include <optional>

namespace lorvent {
namespace {

// The first "SubFileName" of a result, wherever it stands among the result's members.
std::optional<std::string> OwnSubtitleFileName(const IXMLstructType& result) {
    for (int j = 0; j < result.GetCount(); ++j) {
        const IXMLmemberType member = result.GetMember(j);
        if (member.GetName() == "SubFileName")
            return member.GetValue().GetString();
    }
    return std::nullopt;
}

} // namespace

void InstallSubtitle(std::string_view archive, const std::filesystem::path& moviePath, int position,
                     std::string_view subtitleFileName) {
    const ArchiveMember member =
        ReadArchiveMember(archive, subtitleFileName, settings::MaxSubtitleFileBytes);
    const std::string_view archiveName = LastComponent(member.storedName);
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
                  const std::filesystem::path& moviePath, std::string_view language,
                  bool allSubtitles, const std::function<void()>& repaint,
                  const std::function<void(const std::string&)>& showMessage) {
    SearchAndDownloadResult outcome;
    const std::optional<OpenSubtitlesMovieHash> hash = OpenSubtitlesHash(moviePath);
    if (!hash)
        return outcome;

    XmlAnswerDocument document(
        api.SearchSubtitles(token, language, hash->hashText, hash->byteSize));
    const IXMLstructType answer =
        GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
    if (answer.GetMember(0).GetValue().GetString() != "200 OK") {
        showMessage("Error getting response from " + std::string(settings::OpenSubtitlesLabel) +
                    "!");
        return outcome;
    }

    const IXMLdataType results = answer.GetMember(1).GetValue().GetArray().GetData();
    outcome.resultCount = results.GetCount();
    bool installed = false;
    for (int k = 0; k < outcome.resultCount && (allSubtitles || !installed); ++k) {
        const IXMLstructType result = results.GetValue(k).GetStruct();
        const std::optional<std::string> subtitleFileName = OwnSubtitleFileName(result);
        if (subtitleFileName)
            outcome.subtitleFileName = *subtitleFileName;
        for (int j = 0; j < result.GetCount(); ++j) {
            const IXMLmemberType member = result.GetMember(j);
            if (member.GetName() != "ZipDownloadLink")
                continue;
            outcome.zipLink = member.GetValue().GetString();
            if (!subtitleFileName)
                continue;
            InstallSubtitle(api.Http().Download(outcome.zipLink), moviePath, k, *subtitleFileName);
            installed = true;
            repaint();
        }
    }
    return outcome;
}

} // namespace lorvent
