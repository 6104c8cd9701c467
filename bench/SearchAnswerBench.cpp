// Reading the largest search answer the service sends (500 results of 25 members) must
// stay well below what a user notices, even when every access walks from the root.
#include "opensubtitles/xmlrpc/SearchResponse.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace lorvent;
using namespace lorvent::xmlrpc;

constexpr int Results = 500;
constexpr int MembersPerResult = 25;

const std::string& Answer() {
    static const std::string answer = [] {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<methodResponse><params>"
                          "<param><value><struct><member><name>status</name><value><string>"
                          "200 OK</string></value></member><member><name>data</name><value>"
                          "<array><data>\n";
        for (int k = 0; k < Results; ++k) {
            xml += "<value><struct>\n";
            for (int j = 0; j < MembersPerResult; ++j) {
                const std::string name = j == 6    ? "SubFileName"
                                         : j == 23 ? "ZipDownloadLink"
                                                   : "Member" + std::to_string(j);
                const std::string kind = j % 5 == 4 ? "int" : "string";
                xml += "  <member>\n    <name>" + name + "</name>\n    <value><" + kind + ">" +
                       std::to_string(k * 100 + j) + "</" + kind + "></value>\n  </member>\n";
            }
            xml += "</struct></value>\n";
        }
        return xml + "</data></array></value></member><member><name>seconds</name><value>"
                     "<double>0.2</double></value></member></struct></value></param></params>"
                     "</methodResponse>";
    }();
    return answer;
}

IXMLstructType Top(XmlAnswerDocument& document) {
    return GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
}
IXMLstructType ResultFromRoot(XmlAnswerDocument& document, int k) {
    return Top(document).GetMember(1).GetValue().GetArray().GetData().GetValue(k).GetStruct();
}

// Status, count, and for every result the name of every member and the text of the two
// that matter, each access starting again at the root.
void BM_ReadSearchAnswer_EveryAccessFromRoot(benchmark::State& state) {
    for (auto _ : state) {
        XmlAnswerDocument document(Answer());
        benchmark::DoNotOptimize(Top(document).GetMember(0).GetValue().GetString());
        const int count = Top(document).GetMember(1).GetValue().GetArray().GetData().GetCount();
        for (int k = 0; k < count; ++k) {
            for (int j = 0; j < ResultFromRoot(document, k).GetCount(); ++j) {
                const std::string name = ResultFromRoot(document, k).GetMember(j).GetName();
                if (name == "SubFileName" || name == "ZipDownloadLink")
                    benchmark::DoNotOptimize(
                        ResultFromRoot(document, k).GetMember(j).GetValue().GetString());
            }
        }
    }
}

// The same reads through views held along the way, as the search does them.
void ReadThroughHeldViews(const std::string& answer) {
    XmlAnswerDocument document(answer);
    const IXMLstructType top = Top(document);
    benchmark::DoNotOptimize(top.GetMember(0).GetValue().GetString());
    const IXMLdataType results = top.GetMember(1).GetValue().GetArray().GetData();
    const int count = results.GetCount();
    for (int k = 0; k < count; ++k) {
        const IXMLstructType result = results.GetValue(k).GetStruct();
        for (int j = 0; j < result.GetCount(); ++j) {
            const IXMLmemberType member = result.GetMember(j);
            const std::string name = member.GetName();
            if (name == "SubFileName" || name == "ZipDownloadLink")
                benchmark::DoNotOptimize(member.GetValue().GetString());
        }
    }
}

void BM_ReadSearchAnswer_HeldViews(benchmark::State& state) {
    for (auto _ : state)
        ReadThroughHeldViews(Answer());
}

// No service sends a list of a million results, but a hostile one may: the time must grow
// in proportion to the list, not faster.
void BM_ReadSearchAnswer_EmptyResults(benchmark::State& state) {
    std::string answer = "<methodResponse><params><param><value><struct><member><value><string>"
                         "200 OK</string></value></member><member><value><array><data>";
    for (int k = 0; k < state.range(0); ++k)
        answer += "<value/>";
    answer += "</data></array></value></member></struct></value></param></params>"
              "</methodResponse>";
    for (auto _ : state)
        ReadThroughHeldViews(answer);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadSearchAnswer_EveryAccessFromRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSearchAnswer_HeldViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSearchAnswer_EmptyResults)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
