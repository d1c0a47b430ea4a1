/*
 * Maps a flat photo list onto table cells by index arithmetic and turns the list's signals into
 * table signals. Row counts, blanks and clamps work from `m_count`, the last announced size, so
 * the table keeps to what its views were told. Any change to the number of table rows therefore
 * updates `m_count` between the matching begin and end calls.
 */
#include "culling/GridCellModel.h"

#include <algorithm>

namespace velmora::ui {

GridCellModel::GridCellModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridCellModel::setSource(VisiblePhotoModel* source) {
    if (source == m_source) return;
    // Without this, a replaced list would go on resetting the table.
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // The list announces a new order as a reset. Inserted rows shift the cells after them,
        // and may add table rows at the end; removed or moved rows reset the table.
        connect(m_source, &QAbstractItemModel::modelReset, this, &GridCellModel::reset);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &GridCellModel::reset);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &GridCellModel::sourceRowsInserted);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &GridCellModel::reset);
        connect(m_source, &QAbstractItemModel::rowsMoved, this, &GridCellModel::reset);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &GridCellModel::sourceDataChanged);
    }
    Q_EMIT sourceChanged();
    reset();
}

void GridCellModel::setColumns(int columns) {
    // Every row computation divides by `m_columns`, so it must never fall below 1.
    columns = std::max(1, columns);
    if (columns == m_columns) return;
    m_columns = columns;
    Q_EMIT columnsChanged();
    reset();
}

void GridCellModel::reset() {
    beginResetModel();
    m_count = m_source ? m_source->rowCount() : 0;
    endResetModel();
}

int GridCellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : tableRowsFor(m_count); }

void GridCellModel::sourceRowsInserted(const QModelIndex& parent, int first) {
    if (parent.isValid()) return;
    const int before = m_count, after = m_source->rowCount();
    // With 3 columns, growing from 7 to 12 list rows takes the table from 3 rows to 4, so table
    // row 3 is inserted. Growing from 7 to 9 only fills blanks and inserts nothing.
    const int rowsBefore = tableRowsFor(before), rowsAfter = tableRowsFor(after);
    if (rowsAfter > rowsBefore) {
        beginInsertRows({}, rowsBefore, rowsAfter - 1);
        m_count = after;
        endInsertRows();
    } else {
        m_count = after;
    }
    // Every cell the table had from the first inserted row on, blanks included, shows another row.
    const int firstChanged = std::clamp(first, 0, after) / m_columns;
    // With 3 columns and 7 list rows, an insertion at 4 refreshes table rows 1 to 2. An append to
    // 6 rows starts in table row 2, which the table did not have, so there is nothing to refresh.
    if (firstChanged < rowsBefore) Q_EMIT dataChanged(index(firstChanged, 0), index(rowsBefore - 1, m_columns - 1));
}

int GridCellModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant GridCellModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_source) return {};
    const int position = index.row() * m_columns + index.column();
    // The last table row may be partly filled: with 3 columns and 7 list rows, cell (2, 1) is
    // position 7 and so a blank.
    const bool inList = position < m_count;
    if (role == kPositionRole) return inList ? position : -1;
    return inList ? m_source->data(m_source->index(position), role) : VisiblePhotoModel::emptyData(role);
}

QHash<int, QByteArray> GridCellModel::roleNames() const {
    QHash<int, QByteArray> names = VisiblePhotoModel::roles();
    names.insert(kPositionRole, "position");
    return names;
}

void GridCellModel::sourceDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
    // An empty table must leave here, because the clamps below need an upper bound of at least 0.
    if (!first.isValid() || !last.isValid() || m_count == 0) return;
    const int from = std::clamp(first.row(), 0, m_count - 1), to = std::clamp(last.row(), 0, m_count - 1);
    const int firstRow = from / m_columns, lastRow = to / m_columns;
    // `dataChanged` describes a rectangle. With 3 columns, list rows 2 to 3 are cells (0, 2) and
    // (1, 0), which are no valid corners, so a span over several table rows is widened to full
    // rows.
    if (firstRow == lastRow)
        Q_EMIT dataChanged(index(firstRow, from % m_columns), index(lastRow, to % m_columns), roles);
    else Q_EMIT dataChanged(index(firstRow, 0), index(lastRow, m_columns - 1), roles);
}

}  // namespace velmora::ui
