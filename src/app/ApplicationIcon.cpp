/*
 * Adds each PNG directly under :/icons to one QIcon; with none it stays null.
 */
#include "ApplicationIcon.h"

#include <QDirIterator>

namespace lorvent {

QIcon ApplicationIcon() {
    QIcon icon;
    for (QDirIterator sizes(":/icons", {"*.png"}); sizes.hasNext();)
        icon.addFile(sizes.next());
    return icon;
}

} // namespace lorvent
