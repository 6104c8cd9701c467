#pragma once

#include <QTreeWidgetItem>

namespace lorvent {

// An entry of the movie list: the movie path as caption, the file's icon, and the "Found"
// cell that a download run writes.
class MovieItem : public QTreeWidgetItem {
public:
    MovieItem(const QString& path, const QIcon& icon);

    // Orders by the list's sort column: paths by PathLess, "Found" texts by CompareTexts.
    bool operator<(const QTreeWidgetItem& other) const override;
};

} // namespace lorvent
