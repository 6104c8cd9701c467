/*
 * Fills gaps in the facts from a movie's name with container values, never replacing what the name
 * gave.
 */
#include "ContainerRelease.h"

namespace lorvent {
namespace {

std::string ResolutionOf(int width, int height) {
    if (width >= 3200 || height >= 1800)
        return "2160p";
    // Either side suffices, so the bounds must run downwards: 1440x1080 is 1080p by height, and
    // 640x360 falls through to an empty string.
    if (width >= 1600 || height >= 900)
        return "1080p";
    if (width >= 1100 || height >= 650)
        return "720p";
    if (height >= 540)
        return "576p";
    if (height >= 400)
        return "480p";
    return {};
}

} // namespace

releases::ReleaseFacts WithContainerFacts(releases::ReleaseFacts release, const MovieFacts& facts) {
    if (!release.frameRate)
        release.frameRate = facts.frameRate;
    if (release.resolution.empty() && facts.width && facts.height)
        release.resolution = ResolutionOf(*facts.width, *facts.height);
    return release;
}

} // namespace lorvent
