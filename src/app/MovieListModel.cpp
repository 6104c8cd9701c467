/*
 * Keeps the movie entries in one vector and shows them to Qt views as a flat two-column table. New
 * paths come in through AddPaths, which finds their places in path order and hands them to Merge;
 * a header click comes in through sort, which computes a permutation and hands it to Reorder. Both
 * routes share m_inPathOrder, which is true only while the rows are known to be in ascending path
 * order: RowOf and AddPaths choose their way of searching by it. Changes to the rows or their
 * order are bracketed by the matching begin and end signals, so that views and persistent indexes
 * stay in step.
 */
#include "MovieListModel.h"

#include "FoundImages.h"
#include "movies/MovieGathering.h"
#include "movies/MoviePath.h"
#include "movies/PathOrder.h"

#include <algorithm>
#include <numeric>

namespace lorvent {
namespace {

// Up to this many separate places, a batch goes into the list one insert per place, which
// keeps the selection and the scroll position as they are; beyond it the list is merged
// anew in one step and the views are reset.
constexpr std::size_t MaxInsertPlaces = 32;

} // namespace

MovieListModel::MovieListModel(QObject* parent) : QAbstractTableModel(parent) {}

MovieListModel::~MovieListModel() = default;

int MovieListModel::AddPaths(std::vector<std::string> paths) {
    if (paths.empty())
        return 0;

    // The batch is sorted and sifted where it is: a folder scan's paths are held once, and
    // only the new ones become entries.
    SortMoviePaths(paths);

    // One walk through the list in path order finds every new path's place and every
    // duplicate. Each search gallops from the last place found, so a batch that meets much
    // of the list costs a few comparisons per entry it passes, and a small one a binary
    // search per path. After a header click the walk goes through the path order without
    // moving anything: the list returns to it only when something is added.
    const std::vector<std::size_t> pathOrder =
        m_inPathOrder ? std::vector<std::size_t>() : PathOrder(Qt::AscendingOrder);
    // An empty pathOrder means that rows and places are the same; otherwise it maps a place in
    // path order to the row that holds it now.
    const auto listedPath = [&](std::size_t place) -> std::string_view {
        return m_entries[pathOrder.empty() ? place : pathOrder[place]].path;
    };
    const std::size_t listed = m_entries.size();
    std::vector<std::size_t> places;
    std::size_t place = 0;
    std::size_t fresh = 0;
    // `place` only moves forward, so the batch must be sorted by the same order that PathLess
    // tests.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string_view path = paths[i];
        std::size_t stride = 1;
        // Probes at growing distances: with ten entries that all sort before the path, it tests
        // places 0, 2 and 6, leaves `place` at 7 and stops because 14 is past the end. The binary
        // search below then covers only 7 to 9.
        while (place + stride - 1 < listed && PathLess(listedPath(place + stride - 1), path)) {
            place += stride;
            stride *= 2;
        }
        // The entry at `end` is either past the list or already known not to sort before the path,
        // so it needs no test of its own.
        for (std::size_t end = std::min(place + stride - 1, listed); place < end;) {
            const std::size_t middle = place + (end - place) / 2;
            if (PathLess(listedPath(middle), path))
                place = middle + 1;
            else
                end = middle;
        }
        // Compares with listed entries only; repeats inside the batch must be gone before this
        // loop.
        if (place < listed && listedPath(place) == path)
            continue;
        places.push_back(place);
        // Skipping the case of equal positions avoids moving a string onto itself, which could
        // lose its contents.
        if (fresh != i)
            paths[fresh] = std::move(paths[i]);
        ++fresh;
    }
    paths.resize(fresh);
    if (paths.empty())
        return 0;
    // The places count in path order, so the rows must be brought into that order before Merge can
    // use them. A batch of nothing but duplicates has returned by now and leaves the user's
    // sorting alone.
    if (!m_inPathOrder) {
        Reorder(pathOrder);
        m_inPathOrder = true;
    }
    Merge(std::move(paths), places);
    return static_cast<int>(fresh);
}

MovieListModel::Entry MovieListModel::NewEntry(std::string path) {
    // The icon is looked up first because the next line moves the path away.
    const FileIconCache::Index icon = m_icons.IndexFor(path);
    return Entry{std::move(path), nullptr, icon};
}

// Needs at least one path, with `places` parallel to `fresh` and never decreasing. Each place
// counts entries as they stood before the merge.
void MovieListModel::Merge(std::vector<std::string> fresh, const std::vector<std::size_t>& places) {
    std::size_t placeCount = 1;
    // Equal places are neighbours, so counting the changes counts the distinct places: 0, 0, 3, 3,
    // 7 gives 3.
    for (std::size_t i = 1; i < places.size(); ++i)
        placeCount += places[i] != places[i - 1] ? 1 : 0;
    if (m_entries.empty() || placeCount > MaxInsertPlaces) {
        beginResetModel();
        std::vector<Entry> merged;
        merged.reserve(m_entries.size() + fresh.size());
        std::size_t next = 0;
        // Runs one step past the last row, so that paths whose place is the end of the list are
        // appended too.
        for (std::size_t row = 0; row <= m_entries.size(); ++row) {
            for (; next < fresh.size() && places[next] == row; ++next)
                merged.push_back(NewEntry(std::move(fresh[next])));
            if (row < m_entries.size())
                merged.push_back(std::move(m_entries[row]));
        }
        m_entries = std::move(merged);
        endResetModel();
        return;
    }
    // Earlier groups push later places down. With b and d listed, a and c have the places 0 and 1:
    // a goes in at row 0, c at row 1 + 1 = 2, which gives a, b, c, d.
    std::size_t inserted = 0;
    for (std::size_t first = 0; first < fresh.size();) {
        std::size_t end = first + 1;
        while (end < fresh.size() && places[end] == places[first])
            ++end;
        std::vector<Entry> group;
        group.reserve(end - first);
        for (std::size_t i = first; i < end; ++i)
            group.push_back(NewEntry(std::move(fresh[i])));
        const auto row = static_cast<std::ptrdiff_t>(places[first] + inserted);
        // Qt takes the last row inclusively, hence the - 1.
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row) + int(end - first) - 1);
        // Entries own their Found cell through a unique_ptr and can't be copied, so they are moved
        // in.
        m_entries.insert(m_entries.begin() + row, std::make_move_iterator(group.begin()),
                         std::make_move_iterator(group.end()));
        endInsertRows();
        inserted += end - first;
        first = end;
    }
}

// Element k of the result is the present row of the entry that belongs at position k; the entries
// themselves stay where they are.
std::vector<std::size_t> MovieListModel::PathOrder(Qt::SortOrder order) const {
    std::vector<std::size_t> rows(m_entries.size());
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    const auto less = [&](std::size_t left, std::size_t right) {
        return PathLess(m_entries[left].path, m_entries[right].path);
    };
    std::sort(rows.begin(), rows.end(), [&](std::size_t left, std::size_t right) {
        // Swapping the operands reverses the order and still yields false for equal paths, as
        // std::sort requires; negating the result would not.
        return order == Qt::AscendingOrder ? less(left, right) : less(right, left);
    });
    return rows;
}

int MovieListModel::RowOf(std::string_view path) const {
    if (!m_inPathOrder) {
        // Only after a header click sorted the list by another order.
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [path](const Entry& entry) { return entry.path == path; });
        return found != m_entries.end() ? static_cast<int>(found - m_entries.begin()) : -1;
    }
    const auto found = std::lower_bound(
        m_entries.begin(), m_entries.end(), path,
        [](const Entry& entry, std::string_view sought) { return PathLess(entry.path, sought); });
    // lower_bound gives the first entry that does not sort before `path`, which may be a different
    // one, so the bytes are compared as well.
    return found != m_entries.end() && found->path == path
               ? static_cast<int>(found - m_entries.begin())
               : -1;
}

// `row` must be a listed row. Taking one out leaves the others in their order, so m_inPathOrder
// still holds.
void MovieListModel::RemoveRow(int row) {
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

void MovieListModel::RemoveAll() {
    beginResetModel();
    m_entries.clear();
    // An empty list counts as being in path order, whatever it was sorted by before.
    m_inPathOrder = true;
    endResetModel();
}

QString MovieListModel::FoundText(int row) const {
    const FoundCell* found = m_entries[std::size_t(row)].found.get();
    return found ? found->text : QString();
}

int MovieListModel::FoundImageIndex(int row) const {
    const FoundCell* found = m_entries[std::size_t(row)].found.get();
    // A cell can exist without an image, when SetFoundDetails was the first to write it.
    return found && found->image ? static_cast<int>(*found->image) : -1;
}

MovieListModel::FoundCell& MovieListModel::FoundCellOf(int row) {
    std::unique_ptr<FoundCell>& found = m_entries[std::size_t(row)].found;
    if (!found)
        found = std::make_unique<FoundCell>();
    return *found;
}

// Leaves the details as they are and does not sort again, even if the list was last sorted by this
// column.
void MovieListModel::SetFound(int row, const QString& text, FoundImage image) {
    FoundCell& found = FoundCellOf(row);
    found.text = text;
    found.image = image;
    const QModelIndex cell = index(row, FoundColumn);
    emit dataChanged(cell, cell);
}

void MovieListModel::SetFoundDetails(int row, const QString& details) {
    FoundCellOf(row).details = details;
    const QModelIndex cell = index(row, FoundColumn);
    emit dataChanged(cell, cell, {Qt::ToolTipRole});
}

int MovieListModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : Count();
}

int MovieListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant MovieListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Entry& entry = m_entries[std::size_t(index.row())];
    if (index.column() == MovieColumn) {
        if (role == Qt::DisplayRole)
            return PathDisplayText(entry.path);
        if (role == Qt::DecorationRole)
            return m_icons.Icon(entry.icon);
        return {};
    }
    // Answered before the check for a cell, so the alignment is the same with or without one.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (!entry.found)
        return {};
    if (role == Qt::DisplayRole)
        return entry.found->text;
    if (role == Qt::DecorationRole && entry.found->image)
        return FoundImageIcon(*entry.found->image);
    if (role == Qt::ToolTipRole && !entry.found->details.isEmpty())
        return entry.found->details;
    return {};
}

QVariant MovieListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        //: The column headers: the movies, and the subtitles found for each.
        return section == MovieColumn ? tr("Movie file(s)") : tr("Found");
    if (role == Qt::TextAlignmentRole && section == FoundColumn)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags MovieListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void MovieListModel::sort(int column, Qt::SortOrder order) {
    std::vector<std::size_t> newOrder;
    if (column == MovieColumn) {
        newOrder = PathOrder(order);
    } else {
        newOrder.resize(m_entries.size());
        std::iota(newOrder.begin(), newOrder.end(), std::size_t(0));
        std::vector<QString> texts(m_entries.size());
        // The texts are fetched once per row here rather than at every comparison.
        for (std::size_t row = 0; row < texts.size(); ++row)
            texts[row] = FoundText(static_cast<int>(row));
        std::stable_sort(newOrder.begin(), newOrder.end(),
                         [&](std::size_t left, std::size_t right) {
                             const int compared = CompareTexts(texts[left], texts[right]);
                             // Descending tests for > 0 instead of reversing an ascending result,
                             // so entries with equal texts keep their present order in both
                             // directions.
                             return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
                         });
    }
    Reorder(newOrder);
    m_inPathOrder = column == MovieColumn && order == Qt::AscendingOrder;
}

// `newOrder` must name every present row exactly once: element k is the old row that moves to row
// k. newRowOf is its inverse, so {2, 0, 1} gives {1, 2, 0}.
void MovieListModel::Reorder(const std::vector<std::size_t>& newOrder) {
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    std::vector<int> newRowOf(newOrder.size());
    std::vector<Entry> reordered;
    reordered.reserve(m_entries.size());
    for (std::size_t row = 0; row < newOrder.size(); ++row) {
        newRowOf[newOrder[row]] = static_cast<int>(row);
        reordered.push_back(std::move(m_entries[newOrder[row]]));
    }
    m_entries = std::move(reordered);
    // Selections and the current entry are held as persistent indexes; they have to be redirected
    // before layoutChanged, or they would point to whichever entry now has their old row.
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex& old : persistent)
        changePersistentIndex(old, index(newRowOf[std::size_t(old.row())], old.column()));
    emit layoutChanged({}, VerticalSortHint);
}

} // namespace lorvent
