#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace velmora::ui {

// The remote's four picture orientations as the strip shows them, in their fixed order.
class OrientationChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum DataRole { RawRole = Qt::UserRole + 1, TitleRole, SymbolRole };

    explicit OrientationChoices(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace velmora::ui
