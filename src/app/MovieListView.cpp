#include "MovieListView.h"

#include "MovieListModel.h"
#include "movies/MoviePath.h"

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

// The local files and folders among the dropped items, whole and as the exact bytes of
// their paths: the URI list carries them percent-encoded, whatever their encoding.
std::vector<std::string> LocalPaths(const QMimeData* dropped) {
    std::vector<std::string> paths;
    for (const QByteArray& line : dropped->data(QStringLiteral("text/uri-list")).split('\n')) {
        if (std::optional<std::string> path = LocalPathOfUri(line.trimmed()))
            paths.push_back(std::move(*path));
    }
    return paths;
}

} // namespace

MovieListView::MovieListView(QWidget* parent)
    : QTreeView(parent), m_model(new MovieListModel(this)) {
    setObjectName("ListView1");
    setModel(m_model);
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
    columns->setSectionResizeMode(MovieListModel::MovieColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(MovieListModel::FoundColumn, QHeaderView::Fixed);
    columns->resizeSection(MovieListModel::FoundColumn, FoundColumnWidth);
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    columns->setSortIndicator(MovieListModel::MovieColumn, Qt::AscendingOrder);
    // The header turns its indicator before it reports the click.
    connect(columns, &QHeaderView::sectionClicked, this, &MovieListView::SortByHeaderClick);
    // Drags arrive at the viewport; nothing else of the window takes drops.
    viewport()->setAcceptDrops(true);
}

void MovieListView::AddPaths(std::vector<std::string> paths) {
    const std::optional<std::string> selected = SelectedPath();
    if (m_model->AddPaths(std::move(paths)) == 0)
        return;
    header()->setSortIndicator(MovieListModel::MovieColumn, Qt::AscendingOrder);
    // A large batch resets the list, which forgets the selection: it comes back on its entry.
    if (selected && !HasSelection()) {
        const QModelIndex entry = m_model->index(m_model->RowOf(*selected), 0);
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    }
}

void MovieListView::RemoveSelected() {
    for (const QModelIndex& entry : selectionModel()->selectedRows())
        m_model->RemoveRow(entry.row());
    // The view would select a neighbour; a deletion leaves nothing selected.
    clearSelection();
}

void MovieListView::RemoveAll() {
    m_model->RemoveAll();
}

bool MovieListView::HasSelection() const {
    return selectionModel()->hasSelection();
}

std::optional<std::string> MovieListView::SelectedPath() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    return std::string(m_model->Path(selected.constFirst().row()));
}

QString MovieListView::Caption(int index) const {
    return PathDisplayText(m_model->Path(index));
}

void MovieListView::Select(int index) {
    const QModelIndex entry = m_model->index(index, 0);
    selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(entry);
}

void MovieListView::SortByHeaderClick(int column) {
    m_model->sort(column, header()->sortIndicatorOrder());
}

void MovieListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void MovieListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void MovieListView::keyReleaseEvent(QKeyEvent* event) {
    QTreeView::keyReleaseEvent(event);
    // A held key repeats presses and releases; only letting go of it counts.
    if (!event->isAutoRepeat())
        emit KeyReleased(event->key());
}

void MovieListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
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
    if (!(event->possibleActions() & Qt::CopyAction) || LocalPaths(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    // Always a copy: a source offering to move its files would delete them after the drop.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace lorvent
