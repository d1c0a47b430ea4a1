#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantList>

namespace velmora::ui {

// The rows a view shows, each a map of named values, as a list model with a role per value: a
// delegate declares `required property string title` for the row's "title". A role may carry
// another name than its value where the value's name is taken in QML ("id", or a button's
// "icon"). A new list changes only what differs: rows matched by their key value are updated in
// place, rows gone are removed and new rows inserted where they stand, so a view keeps its scroll
// position and its delegates.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View states make their row models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Role {
        Role(const char* value) : name(value), value(QString::fromUtf8(value)) {}
        Role(const char* role, const char* value) : name(role), value(QString::fromUtf8(value)) {}
        QByteArray name;  // as QML reads it
        QString value;    // as the row's map holds it
    };
    // `roles` name the values of a row; `key`, a value's name, tells rows apart between two lists.
    RowsModel(QList<Role> roles, QString key, QObject* parent = nullptr);

    void setRows(const QVariantList& rows);
    // A new list with new delegates: every row is shown anew, changed or not.
    void resetRows(const QVariantList& rows);
    // Plain values as rows keyed by their place: {"place": i, `name`: value}.
    static QVariantList placed(const QVariantList& values, const QString& name);
    static QVariantList placed(const QStringList& values, const QString& name);
    const QVariantList& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QVariant keyOf(const QVariant& row) const;
    // Removes the rows whose keys the new list lacks; false when the rest are not in its order.
    bool removeMissing(const QVariantList& rows);

    QList<Role> m_roles;
    QString m_key;
    QVariantList m_rows;
};

}  // namespace velmora::ui
