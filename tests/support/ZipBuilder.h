#pragma once

#include <string>
#include <vector>

namespace lorvent::test {

struct ZipEntry {
    std::string name; // stored as given, folders and ".." included
    std::string bytes;
    bool deflated = true; // otherwise stored
};

// A ZIP archive holding `entries` in order, built in memory; with a `password`, every
// entry is encrypted with it (traditional PKWARE encryption).
std::string BuildZip(const std::vector<ZipEntry>& entries, const std::string& password = {});

} // namespace lorvent::test
