/*
 * Serves a list of maps as a model and moves from one list to the next with the smallest signals
 * it can. setRows() first lets removeMissing() drop the rows that are gone, then walks the new
 * list, updating or inserting row by row. When keys repeat or the kept rows change order, it falls
 * back to a model reset.
 */
#include "kit/RowsModel.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <utility>

namespace velmora::ui {

RowsModel::RowsModel(QList<Role> roles, QString key, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles)), m_key(std::move(key)) {}

int RowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    // Roles are numbered from Qt::UserRole in the order of m_roles, the same numbering roleNames()
    // hands to QML.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= m_roles.size()) return {};
    return m_rows[index.row()].toMap().value(m_roles[column].value);
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i) names.insert(Qt::UserRole + i, m_roles[i].name);
    return names;
}

QVariantList RowsModel::placed(const QVariantList& values, const QString& name) {
    QVariantList rows;
    rows.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) rows.append(QVariantMap{{QStringLiteral("place"), i}, {name, values[i]}});
    return rows;
}

QVariantList RowsModel::placed(const QStringList& values, const QString& name) {
    return placed(QVariantList(values.begin(), values.end()), name);
}

QVariant RowsModel::keyOf(const QVariant& row) const { return row.toMap().value(m_key); }

bool RowsModel::removeMissing(const QVariantList& rows) {
    QHash<QString, int> places;
    // Checked before anything is removed, so a new list with a repeated key leaves the old rows
    // untouched for the reset.
    for (int i = 0; i < rows.size(); ++i)
        if (places.contains(keyOf(rows[i]).toString())) return false;  // two rows one key: no match by key
        else places.insert(keyOf(rows[i]).toString(), i);
    QSet<QString> kept;
    // Walking backwards keeps the indexes still to be visited valid after a removal. If old rows
    // share a key, the last of them stays and the earlier ones go.
    for (int i = count() - 1; i >= 0; --i) {
        const QString key = keyOf(m_rows[i]).toString();
        if (places.contains(key) && !kept.contains(key)) {
            kept.insert(key);
            continue;
        }
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }
    // The surviving rows must have rising places in the new list. Old A, B against new B, A gives
    // places 1 then 0, so the answer is false.
    int last = -1;
    for (const QVariant& row : std::as_const(m_rows)) {
        const int place = places.value(keyOf(row).toString());
        if (place < last) return false;
        last = place;
    }
    return true;
}

void RowsModel::resetRows(const QVariantList& rows) {
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before) Q_EMIT countChanged();
}

void RowsModel::setRows(const QVariantList& rows) {
    // Taken before removeMissing() shrinks the list, so that countChanged compares the old list
    // with the finished one and is sent at most once.
    const int before = count();
    if (!removeMissing(rows)) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        // What is left of the old rows stands in the new list's order: walk it, updating matches
        // and inserting the rest where they stand.
        for (int i = 0; i < rows.size(); ++i) {
            // Example: old A, B, C and new A, D, C. B is already removed, A matches at 0, D is
            // inserted at 1, and C, pushed to 2, matches there. As each survivor occurs in the new
            // list in order, no old row is left over at the end.
            if (i < count() && keyOf(m_rows[i]) == keyOf(rows[i])) {
                if (m_rows[i] == rows[i]) continue;
                m_rows[i] = rows[i];
                Q_EMIT dataChanged(index(i), index(i));
                continue;
            }
            beginInsertRows({}, i, i);
            m_rows.insert(i, rows[i]);
            endInsertRows();
        }
    }
    if (count() != before) Q_EMIT countChanged();
}

}  // namespace velmora::ui
