#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lorvent {

// A subtitle track inside a movie's container.
struct InsideSubtitle {
    // The track's place among the container's streams, counted from 0 as players count them.
    int stream = 0;
    // Its language tag as the container holds it, in lower case ("eng", "en", "pt-br");
    // empty when the track has none or says "und".
    std::string language;
    bool forced = false;
    bool hearingImpaired = false;
    // Text (SubRip, ASS, WebVTT, mov_text), which every player can show, or pictures (PGS,
    // VobSub, DVB), which many cannot.
    bool text = false;
    // The codec's short name ("subrip", "hdmv_pgs_subtitle"), for reasons.
    std::string codec;
};

// What a movie's container tells of the movie; each fact is empty where it does not tell.
struct MovieFacts {
    std::optional<std::chrono::milliseconds> duration;
    // Frames per second of its video.
    std::optional<double> frameRate;
    std::optional<int> width;
    std::optional<int> height;
    std::vector<InsideSubtitle> subtitles;
};

} // namespace lorvent
