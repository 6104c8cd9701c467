#pragma once

#include "FoundImages.h"
#include "MovieListModel.h"

#include <QTreeView>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// The movie list: one entry per movie path (its exact bytes), in path order as entries are
// added; a click on a column header sorts by that column (again: the other way round)
// until the next entry is added.
class MovieListView : public QTreeView {
    Q_OBJECT
public:
    explicit MovieListView(QWidget* parent = nullptr);

    // Adds the paths not listed yet in one step; the selection stays on its entry.
    void AddPaths(std::vector<std::string> paths);
    void RemoveSelected();
    void RemoveAll();
    bool HasSelection() const;
    // The path of the selected entry, if any.
    std::optional<std::string> SelectedPath() const;

    // The path as the list shows it.
    QString Caption(int index) const;
    // The entries themselves: their paths and Found cells.
    MovieListModel& Model() const { return *m_model; }
    // Selects entry `index`, makes it the current one and scrolls it into view.
    void Select(int index);

signals:
    void Clicked();
    void DoubleClicked();
    void KeyReleased(int key);
    // The keyboard focus went to another control of the program.
    void FocusLeft();
    // Local files or folders were dropped on the list: their paths' bytes, in the order of
    // the drop.
    void PathsDropped(const std::vector<std::string>& paths);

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
    void AcceptLocalFiles(QDropEvent* event);

    MovieListModel* m_model;
};

} // namespace lorvent
