#pragma once

#include "sources/SubtitleSource.h"

#include <string>
#include <vector>

namespace lorvent::test {

// What a source told the user, kept for the test to read.
struct KeptNotices : SourceNotices {
    void Tell(const Phrase& text, NoticeTone) override { told.push_back(text.English()); }
    std::vector<std::string> told;
};

} // namespace lorvent::test
