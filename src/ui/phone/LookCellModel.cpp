/*
 * Holds the looks grid's cells and, in a parallel list, their pictures, which arrive separately by
 * look key. The two lists share row numbers, so every reset sizes them together. Setting cells
 * with the same keys and kinds in the same order leaves the pictures alone.
 */
#include "phone/LookCellModel.h"

#include <algorithm>

namespace velmora::ui {

void LookCellModel::setCells(std::vector<Cell> cells) {
    const bool sameKeys = std::ranges::equal(
        cells, m_cells, [](const Cell& a, const Cell& b) { return a.lookKey == b.lookKey && a.kind == b.kind; });
    if (!sameKeys) {
        beginResetModel();
        m_cells = std::move(cells);
        // One null image per cell, so data() can index both lists with the same row. Earlier
        // pictures are dropped here, even for keys that are still in the new list, and have to be
        // set again.
        m_pictures.assign(m_cells.size(), QImage());
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (std::size_t row = 0; row < cells.size(); ++row) {
        // Compares the whole cell, settings included, so a cell whose settings alone changed is
        // still stored and announced. Its old picture stays until setPicture() replaces it.
        if (cells[row] == m_cells[row]) continue;
        m_cells[row] = std::move(cells[row]);
        const QModelIndex at = index(int(row));
        Q_EMIT dataChanged(at, at);
    }
}

// Fills every row with that key. A key no longer in the list matches nothing, so a picture that
// comes late for a replaced cell is ignored.
void LookCellModel::setPicture(const std::string& lookKey, const QImage& picture) {
    for (std::size_t row = 0; row < m_cells.size(); ++row) {
        if (m_cells[row].lookKey != lookKey) continue;
        m_pictures[row] = picture;
        const QModelIndex at = index(int(row));
        // Naming the two roles spares the delegates a reread of the others.
        Q_EMIT dataChanged(at, at, {PictureRole, HasPictureRole});
    }
}

int LookCellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LookCellModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Cell& cell = m_cells[std::size_t(index.row())];
    switch (role) {
    case LookKeyRole: return QString::fromStdString(cell.lookKey);
    case NameRole: return cell.name;
    case OnRole: return cell.on;
    case NoneRole: return cell.kind == Kind::None;
    case DownloadedRole: return cell.downloaded;
    case TetherRole: return cell.tether;
    case BusyRole: return cell.busy;
    case RemoteRole: return cell.kind == Kind::Community;
    case RemoteURLRole: return cell.remoteURL;
    case PictureRole: return m_pictures[std::size_t(index.row())];
    case HasPictureRole: return !m_pictures[std::size_t(index.row())].isNull();
    // Depends on the count, which changes only through a reset, so in-place updates need not
    // announce it.
    case LastRole: return index.row() == count() - 1;
    default: return {};
    }
}

QHash<int, QByteArray> LookCellModel::roleNames() const {
    return {{LookKeyRole, "lookKey"},
            {NameRole, "name"},
            {OnRole, "on"},
            {NoneRole, "none"},
            {DownloadedRole, "downloaded"},
            {TetherRole, "tether"},
            {BusyRole, "busy"},
            {RemoteRole, "remote"},
            {RemoteURLRole, "remoteURL"},
            {PictureRole, "picture"},
            {HasPictureRole, "hasPicture"},
            {LastRole, "last"}};
}

}  // namespace velmora::ui
