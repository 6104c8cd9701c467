#pragma once

#include "FileIconCache.h"
#include "FoundImages.h"

#include <QSet>
#include <QTreeWidget>

namespace lorvent {

// The movie list: one entry per movie path, no two paths equal in any letter case. Entries
// stay in path order (PathLess) as they are added; a click on a column header sorts by
// that column (again: the other way round) until the next entry is added.
class MovieListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit MovieListView(QWidget* parent = nullptr);

    // Adds an entry for `path` with the file's icon at its place in path order, unless
    // `path` is listed already in some letter case. Returns whether it was added.
    bool AddEntry(const QString& path);
    void RemoveSelected();
    void RemoveAll();
    bool HasSelection() const;
    // The caption of the selected entry; empty when none is selected.
    QString SelectedCaption() const;

    int Count() const { return topLevelItemCount(); }
    QString Caption(int index) const;
    QString FoundText(int index) const;
    // The Found image of entry `index`, or -1 when it has none yet.
    int FoundImageIndex(int index) const;
    void SetFound(int index, const QString& text, FoundImage image);
    // The tooltip of entry `index`'s Found cell.
    void SetFoundDetails(int index, const QString& details);
    // Selects entry `index`, makes it the current one and scrolls it into view.
    void Select(int index);

signals:
    void Clicked();
    void DoubleClicked();
    void KeyReleased(int key);
    // The keyboard focus went to another control of the program.
    void FocusLeft();
    // Local files or folders were dropped on the list; `paths` in the order of the drop.
    void PathsDropped(const QStringList& paths);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SortByHeaderClick(int column);
    int PathInsertPosition(const QString& path) const;
    void AcceptLocalFiles(QDropEvent* event);

    FileIconCache m_icons;
    QSet<QString> m_foldedPaths;
    bool m_inPathOrder = true;
};

} // namespace lorvent
