#pragma once

#include "phone/EditTile.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <vector>

namespace velmora::ui {

// One list of tiles as the strip or the chip row draws it. A new list with the same titles
// announces only the rows that changed, so the strip keeps its scroll place while a slider moves.
class EditTileModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the edit screen's state makes its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        Title = Qt::UserRole + 1,
        Caption,
        Icon,
        Kind,
        IsOn,
        Modified,
        Highlighted,
        Tint,
        HasTint,
        Face,
        HasFace
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `highlighted`: the title drawn as chosen (the open slider's or group's), beside the tiles' own on flag.
    void setTiles(std::vector<EditTile> tiles, const QString& highlighted);
    const std::vector<EditTile>& tiles() const { return m_tiles; }
    const EditTile* at(int row) const;
    int count() const { return int(m_tiles.size()); }
    Q_INVOKABLE int rowOf(const QString& title) const;

Q_SIGNALS:
    void countChanged();

private:
    bool highlighted(const EditTile& tile) const {
        return tile.isOn || (!m_highlighted.isEmpty() && tile.title == m_highlighted);
    }

    std::vector<EditTile> m_tiles;
    QString m_highlighted;
};

}  // namespace velmora::ui
