#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace lorvent {

// The order of the movie list: linguistic, in the user's locale (a neutral one when the
// locale is "C", which would fall back to code order), so that "B.avi" sorts between
// "a.avi" and "c.avi"; letter case decides only between otherwise equal texts.
int CompareTexts(const QString& left, const QString& right);
// The key that orders `path` among others as CompareTexts does, computed once per path.
QCollatorSortKey PathSortKey(const QString& path);

} // namespace lorvent
