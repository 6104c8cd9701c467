#include "MovieListView.h"

#include "MovieItem.h"
#include "PathOrder.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyledItemDelegate>

namespace lorvent {
namespace {

constexpr int RowHeight = 18;
constexpr int FoundColumnWidth = 150;

class FixedRowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }
};

// The local files and folders among the dropped items, whole: a path is never cut.
QStringList LocalPaths(const QMimeData* dropped) {
    QStringList paths;
    for (const QUrl& url : dropped->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

MovieListView::MovieListView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("ListView1");
    setColumnCount(2);
    setHeaderLabels({"Movie file(s)", "Found"});
    headerItem()->setTextAlignment(1, Qt::AlignCenter);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setItemDelegate(new FixedRowHeightDelegate(this));
    setIconSize({16, 16});
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setAllColumnsShowFocus(true);

    QHeaderView* columns = header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::Fixed);
    columns->resizeSection(1, FoundColumnWidth);
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    columns->setSortIndicator(0, Qt::AscendingOrder);
    // The header turns its indicator before it reports the click.
    connect(columns, &QHeaderView::sectionClicked, this, &MovieListView::SortByHeaderClick);
    // Drags arrive at the viewport; nothing else of the window takes drops.
    viewport()->setAcceptDrops(true);
}

bool MovieListView::AddEntry(const QString& path) {
    const QString folded = path.toCaseFolded();
    if (m_foldedPaths.contains(folded))
        return false;
    if (!m_inPathOrder) {
        sortItems(0, Qt::AscendingOrder);
        m_inPathOrder = true;
    }
    insertTopLevelItem(PathInsertPosition(path), new MovieItem(path, m_icons.IconFor(path)));
    m_foldedPaths.insert(folded);
    return true;
}

int MovieListView::PathInsertPosition(const QString& path) const {
    int low = 0;
    int high = topLevelItemCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (PathLess(path, topLevelItem(middle)->text(0)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void MovieListView::RemoveSelected() {
    for (QTreeWidgetItem* item : selectedItems()) {
        m_foldedPaths.remove(item->text(0).toCaseFolded());
        delete item;
    }
    // The view would select a neighbour; a deletion leaves nothing selected.
    clearSelection();
}

void MovieListView::RemoveAll() {
    clear();
    m_foldedPaths.clear();
}

bool MovieListView::HasSelection() const {
    return !selectedItems().isEmpty();
}

QString MovieListView::SelectedCaption() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text(0);
}

QString MovieListView::Caption(int index) const {
    return topLevelItem(index)->text(0);
}

QString MovieListView::FoundText(int index) const {
    return topLevelItem(index)->text(1);
}

int MovieListView::FoundImageIndex(int index) const {
    const QVariant image = topLevelItem(index)->data(1, Qt::UserRole);
    return image.isValid() ? image.toInt() : -1;
}

void MovieListView::SetFound(int index, const QString& text, FoundImage image) {
    QTreeWidgetItem* item = topLevelItem(index);
    item->setText(1, text);
    item->setIcon(1, FoundImageIcon(image));
    item->setData(1, Qt::UserRole, static_cast<int>(image));
}

void MovieListView::SetFoundDetails(int index, const QString& details) {
    topLevelItem(index)->setToolTip(1, details);
}

void MovieListView::Select(int index) {
    QTreeWidgetItem* item = topLevelItem(index);
    setCurrentItem(item);
    scrollToItem(item);
}

void MovieListView::SortByHeaderClick(int column) {
    const Qt::SortOrder order = header()->sortIndicatorOrder();
    sortItems(column, order);
    m_inPathOrder = column == 0 && order == Qt::AscendingOrder;
}

void MovieListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void MovieListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void MovieListView::keyReleaseEvent(QKeyEvent* event) {
    QTreeWidget::keyReleaseEvent(event);
    // A held key repeats presses and releases; only letting go of it counts.
    if (!event->isAutoRepeat())
        emit KeyReleased(event->key());
}

void MovieListView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // Another window taking over (a dialog, another program) is no move to another control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit FocusLeft();
}

void MovieListView::dragEnterEvent(QDragEnterEvent* event) {
    AcceptLocalFiles(event);
}

void MovieListView::dragMoveEvent(QDragMoveEvent* event) {
    AcceptLocalFiles(event);
}

void MovieListView::dropEvent(QDropEvent* event) {
    AcceptLocalFiles(event);
    if (event->isAccepted())
        emit PathsDropped(LocalPaths(event->mimeData()));
}

void MovieListView::AcceptLocalFiles(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction) || LocalPaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Always a copy: a source offering to move its files would delete them after the drop.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace lorvent
