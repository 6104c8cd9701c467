#pragma once

#include <QString>
#include <string_view>

namespace lorvent {

// The order of the movie list: linguistic, in the user's locale (a neutral one when the
// locale is "C", which would fall back to code order), so that "B.avi" sorts between
// "a.avi" and "c.avi"; letter case decides only between otherwise equal texts.
int CompareTexts(const QString& left, const QString& right);
// Orders two paths (their bytes) as CompareTexts orders the texts the list shows for them.
// Sorting a folder scan compares each path many times: UTF-8 paths are compared as they
// are, with no conversion and nothing kept per path.
int ComparePaths(std::string_view left, std::string_view right);

} // namespace lorvent
