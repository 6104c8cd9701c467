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
    const std::string_view extractedName = LastComponent(member.storedName);
    if (extractedName.empty() || extractedName == "." || extractedName == "..")
        throw SubtitleArchiveError("The subtitle archive member \"" + member.storedName +
                                   "\" has no usable file name");
    if (extractedName == moviePath.filename().string())
        throw SubtitleArchiveError("The subtitle archive member \"" + member.storedName +
                                   "\" would replace the movie itself");
    const std::filesystem::path extracted = moviePath.parent_path() / extractedName;
    WriteFileAtomically(extracted, member.bytes);
    const std::filesystem::path target = SubtitleTargetPath(moviePath, position, subtitleFileName);
    if (target != extracted)
        RenameWithoutReplacing(extracted, target);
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
