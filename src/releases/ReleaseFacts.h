#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lorvent::releases {

// What a release name tells about the video it names: which movie or episode it is, and the
// facts that tell whether a subtitle made for another release of it fits.
struct ReleaseFacts {
    // As written, its words separated by one blank; empty when the name tells none.
    std::string title;
    std::optional<int> year;
    std::optional<int> season;
    // In order; several for a file that holds several episodes, none for a movie.
    std::vector<int> episodes;
    // The episode is counted from the show's start ("[Group] Title - 112"), with no season.
    bool absoluteEpisode = false;
    // The part of a movie split over several files ("CD2", "part1"), from 1.
    std::optional<int> part;
    std::string group;      // the release group, as written
    std::string source;     // BluRay, WEB-DL, WEBRip, HDTV, DVDRip or HDRip
    std::string resolution; // such as 720p, 1080p or 2160p
    std::string edition;    // such as Extended, Director's Cut or Unrated
    std::optional<double> frameRate;

    bool IsEpisode() const { return !episodes.empty(); }
    // Whether it can be searched for by name: it has a title, and an episode its season or
    // its number from the show's start.
    bool Searchable() const {
        return !title.empty() && (!IsEpisode() || season.has_value() || absoluteEpisode);
    }

    bool operator==(const ReleaseFacts&) const = default;
};

} // namespace lorvent::releases
