/*
 * Builds a movie list row and compares two rows by whichever column the tree is sorted on.
 */
#include "MovieItem.h"

#include "PathOrder.h"

#include <QTreeWidget>

namespace lorvent {

MovieItem::MovieItem(const QString& path, const QIcon& icon) : QTreeWidgetItem(UserType) {
    setText(0, path);
    setIcon(0, icon);
    setTextAlignment(1, Qt::AlignCenter);
}

bool MovieItem::operator<(const QTreeWidgetItem& other) const {
    // An item not yet in a tree has no sort column, so it compares by path.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == 0)
        return PathLess(text(0), other.text(0));
    return CompareTexts(text(column), other.text(column)) < 0;
}

} // namespace lorvent
