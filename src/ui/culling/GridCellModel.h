#pragma once

#include "culling/VisiblePhotoModel.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractTableModel>
#include <QPointer>

namespace velmora::ui {

// The rows of a photo list laid out as a table `columns` wide, so that a table view can recycle
// its cells while it scrolls: cell (r, c) holds the row r * columns + c of the list, with that
// row's roles and its number as `position`. Cells past the list's end are blanks: position -1
// and the roles of an empty row. Rows inserted in the list are a `dataChanged` of the cells they
// shift, with table rows inserted at the end when the list outgrows them; any other change of the
// list's order, or of the width, is one reset; a change of some rows is a `dataChanged` of their
// cells.
class GridCellModel : public QAbstractTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::VisiblePhotoModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    static constexpr int kPositionRole = Qt::UserRole + 1000;  // past every role of the list

    explicit GridCellModel(QObject* parent = nullptr);

    VisiblePhotoModel* source() const { return m_source; }
    void setSource(VisiblePhotoModel* source);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    // The cell that holds a row of the list: its table row.
    Q_INVOKABLE int tableRowOf(int position) const { return position / m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();

private:
    void reset();
    int tableRowsFor(int count) const { return (count + m_columns - 1) / m_columns; }
    void sourceRowsInserted(const QModelIndex& parent, int first);
    void sourceDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

    QPointer<VisiblePhotoModel> m_source;
    int m_columns = 1;
    int m_count = 0;  // the list's rows as last announced
};

}  // namespace velmora::ui
