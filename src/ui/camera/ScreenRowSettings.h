#pragma once

#include "camera/RemoteSettingRow.h"

#include <QtQml/qqmlregistration.h>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora::ui {

// The settings one row of the full-screen layout shows: for each of its roles in order, the
// first setting of the camera's list with that role; roles the camera lacks add nothing.
class ScreenRowSettings : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Row row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QStringList ids READ ids NOTIFY idsChanged)  // of the settings shown, in order

public:
    enum class Row { Top, Bottom };
    Q_ENUM(Row)
    // How an indicator draws: exposure values large, a few boxed, the rest small.
    enum class Style { Plain, Boxed, Exposure };
    Q_ENUM(Style)
    enum DataRole { StyleRole = Qt::UserRole + 100, IsoRole };

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    static Style style(RemoteSettingRow::Role role);
    void setSourceModel(QAbstractItemModel* source) override;

    explicit ScreenRowSettings(QObject* parent = nullptr);

    Row row() const { return m_row; }
    void setRow(Row row);
    static const std::vector<RemoteSettingRow::Role>& roles(Row row);
    QStringList ids() const;

Q_SIGNALS:
    void rowChanged();
    void idsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::optional<RemoteSettingRow::Role> roleAt(int sourceRow) const;
    int rank(RemoteSettingRow::Role role) const;

    Row m_row = Row::Top;
    std::vector<QMetaObject::Connection> m_sourceConnections;
};

}  // namespace velmora::ui
