// Arbitrary text as an OpenSubtitles answer, read the way the login and the search read
// it. The model's own errors are the expected way to refuse an answer; anything else
// (a crash, another exception, a hang) is a finding.
#include "opensubtitles/SearchResponse.h"

#include <string_view>

namespace {

using namespace lorvent;

void ReadAsLogin(std::string_view text) {
    XmlAnswerDocument document(text);
    const IXMLstructType members =
        GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
    (void)members.GetMember(0).GetValue().GetString();
    (void)members.GetMember(1).GetValue().GetString();
}

void ReadAsSearch(std::string_view text) {
    XmlAnswerDocument document(text);
    const IXMLstructType answer =
        GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
    (void)answer.GetMember(0).GetValue().GetString();
    const IXMLdataType results = answer.GetMember(1).GetValue().GetArray().GetData();
    for (int k = 0; k < results.GetCount(); ++k) {
        const IXMLstructType result = results.GetValue(k).GetStruct();
        for (int j = 0; j < result.GetCount(); ++j) {
            const IXMLmemberType member = result.GetMember(j);
            if (member.GetName() == "SubFileName" || member.GetName() == "ZipDownloadLink")
                (void)member.GetValue().GetString();
        }
    }
}

template <typename Read> void Expecting(Read read, std::string_view text) {
    try {
        read(text);
    } catch (const XmlAnswerError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Expecting(ReadAsLogin, text);
    Expecting(ReadAsSearch, text);
    return 0;
}
