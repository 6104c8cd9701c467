#pragma once

#include "FileIconCache.h"
#include "FoundImages.h"

#include <QAbstractTableModel>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// The movies of the list, one compact entry each: the path's bytes, the file type's icon
// and, once a run has written it, the Found cell. Entries stay in path order as they are
// added; a header click sorts by a column until the next batch is added.
class MovieListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { MovieColumn, FoundColumn };

    explicit MovieListModel(QObject* parent = nullptr);
    ~MovieListModel() override;

    // Adds the paths not listed yet (exact bytes decide; the batch may repeat itself), in
    // path order; when it adds any, the whole list is in path order again. Returns how many
    // were added.
    int AddPaths(std::vector<std::string> paths);
    void RemoveRow(int row);
    void RemoveAll();

    int Count() const { return static_cast<int>(m_entries.size()); }
    std::string_view Path(int row) const { return m_entries[std::size_t(row)].path; }
    // The row of `path`, or -1 when it is not listed.
    int RowOf(std::string_view path) const;

    QString FoundText(int row) const;
    // The Found image of the entry, or -1 while it has none.
    int FoundImageIndex(int row) const;
    void SetFound(int row, const QString& text, FoundImage image);
    // The Found cell's tooltip: what each service did for the movie in the last run.
    void SetFoundDetails(int row, const QString& details);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Column 0 ascending is path order; column 1 orders the Found texts linguistically and
    // keeps the present order between equal ones.
    void sort(int column, Qt::SortOrder order) override;

private:
    // Made when a run first writes the entry; most entries never get one.
    struct FoundCell {
        QString text;
        std::optional<FoundImage> image;
        QString details;
    };
    FoundCell& FoundCellOf(int row);
    struct Entry {
        std::string path;
        std::unique_ptr<FoundCell> found;
        FileIconCache::Index icon;
    };

    Entry NewEntry(std::string path);
    // The rows in path order, or in its reverse.
    std::vector<std::size_t> PathOrder(Qt::SortOrder order) const;
    // Puts an entry for each path of `fresh` into the list, before the listed entry at its
    // place.
    void Merge(std::vector<std::string> fresh, const std::vector<std::size_t>& places);
    void Reorder(const std::vector<std::size_t>& newOrder);

    std::vector<Entry> m_entries;
    FileIconCache m_icons;
    bool m_inPathOrder = true;
};

} // namespace lorvent
