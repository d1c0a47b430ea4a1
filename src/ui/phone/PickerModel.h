#pragma once

#include "phone/EditTile.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <vector>

namespace velmora::ui {

// The options of the focused picker tile as the picker strip draws them. A tap runs the
// option's action; the screen then rebuilds the list with the new choice.
class PickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the edit screen's state shows its pickers")
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The row of the first chosen option; -1 with none chosen.
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY changed)
    // The tile the options belong to; a new key is a new strip (scrolled to its choice).
    Q_PROPERTY(QString key READ key NOTIFY changed)

public:
    enum Role { Id = Qt::UserRole + 1, Label, IsOn, IsNone, Swatch, HasSwatch, Icon, ArtKey, Art, HasArt };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setOptions(QString key, std::vector<PickOption> options);
    int count() const { return int(m_options.size()); }
    int chosenRow() const;
    QString key() const { return m_key; }
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void changed();

private:
    QString m_key;
    std::vector<PickOption> m_options;
};

}  // namespace velmora::ui
