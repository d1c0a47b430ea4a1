/*
 * Serves a flat list of tiles to QML and turns each new list into the smallest announcement that
 * fits. Titles in order decide the path: a different sequence resets the model, the same sequence
 * updates row by row. The highlighted title is kept beside the tiles and joined with each tile's
 * own on flag when a row is read.
 */
#include "phone/EditTileModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

int EditTileModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

const EditTile* EditTileModel::at(int row) const {
    return row >= 0 && row < count() ? &m_tiles[std::size_t(row)] : nullptr;
}

int EditTileModel::rowOf(const QString& title) const {
    for (int row = 0; row < count(); ++row)
        if (m_tiles[std::size_t(row)].title == title) return row;
    return -1;
}

// A row out of range, including the -1 of an invalid index, yields an empty QVariant through at().
QVariant EditTileModel::data(const QModelIndex& index, int role) const {
    const EditTile* tile = at(index.row());
    if (!tile) return {};
    switch (role) {
    case Title: return tile->title;
    case Caption:
        // A label is shown as it stands; a title doubles as the translation key.
        return tile->label ? *tile->label : QCoreApplication::translate("PhoneTiles", tile->title.toUtf8().constData());
    case Icon: return tile->icon;
    case Kind: return QVariant::fromValue(tile->kind);
    case IsOn: return tile->isOn;
    case Modified: return tile->modified;
    case Highlighted: return highlighted(*tile);
    case Tint: return tile->tint.value_or(QColor(Qt::transparent));
    case HasTint: return tile->tint.has_value();
    case Face: return tile->face.value_or(QRectF());
    case HasFace: return tile->face.has_value();
    default: return {};
    }
}

QHash<int, QByteArray> EditTileModel::roleNames() const {
    return {{Title, "title"},       {Caption, "caption"},         {Icon, "icon"}, {Kind, "kind"},       {IsOn, "isOn"},
            {Modified, "modified"}, {Highlighted, "highlighted"}, {Tint, "tint"}, {HasTint, "hasTint"}, {Face, "face"},
            {HasFace, "hasFace"}};
}

void EditTileModel::setTiles(std::vector<EditTile> tiles, const QString& highlighted) {
    // The four-iterator form also compares lengths, so an added or removed tile at the end counts
    // as other rows.
    const bool sameRows = std::equal(tiles.begin(), tiles.end(), m_tiles.begin(), m_tiles.end(),
                                     [](const EditTile& a, const EditTile& b) { return a.title == b.title; });
    if (!sameRows) {
        beginResetModel();
        m_tiles = std::move(tiles);
        // Set before endResetModel(), since views read the rows again on that signal and must find
        // the new highlight.
        m_highlighted = highlighted;
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // The old title is kept to find the rows whose highlight flips: going from "A" to "B"
    // announces those two rows even if their tiles are otherwise equal.
    const QString oldHighlight = m_highlighted;
    m_highlighted = highlighted;
    for (std::size_t row = 0; row < tiles.size(); ++row) {
        const EditTile& before = m_tiles[row];
        EditTile& after = tiles[row];
        const bool changed =
            before.caption() != after.caption() || before.icon != after.icon || before.kind != after.kind ||
            before.isOn != after.isOn || before.modified != after.modified || before.tint != after.tint ||
            before.face != after.face || (before.title == oldHighlight) != (after.title == m_highlighted);
        // Stored even when nothing visible changed, because the callbacks and slider specs are not
        // compared and the new ones must replace the old. The comparison has to come first: this
        // line overwrites `before` and empties `after`.
        m_tiles[row] = std::move(after);
        if (changed) Q_EMIT dataChanged(index(int(row)), index(int(row)));
    }
}

}  // namespace velmora::ui
