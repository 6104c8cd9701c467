// Arbitrary bytes as the release name of a subtitle that a service found by name, read as a
// search by name reads it and scored against the movies of a film and of an episode, both
// ways round. A frame rate outside the two digits a name gives, episodes out of order or a
// score below the threshold among the ranked are findings, and so is anything but an answer
// (a crash, an exception, a hang, an overflow).
#include "releases/FrameRateText.h"
#include "releases/ReleaseNameReader.h"
#include "releases/ReleaseScore.h"
#include "sources/NameSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace lorvent::releases;

void Check(const ReleaseFacts& facts) {
    if (facts.frameRate && (*facts.frameRate < 0 || *facts.frameRate >= 100 ||
                            FrameRateText(*facts.frameRate).empty()))
        std::abort();
    if (std::adjacent_find(facts.episodes.begin(), facts.episodes.end(), [](int before, int after) {
            return before >= after;
        }) != facts.episodes.end())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    static const ReleaseFacts movies[] = {
        ReadReleaseName("Heat.1995.1080p.BluRay.23.976fps.x264-GRP.mkv"),
        ReadReleaseName("Harbour.Nights.S02E03.720p.HDTV.x264-KILLERS.mkv")};
    const ReleaseFacts read = ReadReleaseName(name);
    const ReleaseFacts served = lorvent::ServiceRelease(name, "Heat", 1995, std::nullopt, 3);
    Check(read);
    Check(served);
    for (const ReleaseFacts& movie : movies) {
        (void)MatchRelease(read, movie);
        const CandidateRelease candidates[] = {{read, 10}, {served, 20}};
        for (const bool convert : {false, true}) {
            for (const ChosenRelease& chosen : RankReleases(movie, candidates, convert)) {
                if (chosen.match.score < ScoreThreshold)
                    std::abort();
            }
        }
    }
    return 0;
}
