#pragma once

#include <string>
#include <vector>

namespace lorvent::test {

struct ZipEntry {
    std::string name; // stored as given, folders and ".." included
    std::string bytes;
    bool deflated = true; // otherwise stored
};

// A ZIP archive holding `entries` in order, built in memory.
std::string BuildZip(const std::vector<ZipEntry>& entries);

} // namespace lorvent::test
