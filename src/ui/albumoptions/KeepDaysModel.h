#pragma once

#include "delivery/AlbumKeep.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>

#include <vector>

namespace velmora::ui {

// The keep-day choices of a cloud album as a picker lists them: every choice, or with `limit`
// those that end half a day before it and then the longest one.
class KeepDaysModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { DaysRole = Qt::UserRole + 1, LabelRole };

    explicit KeepDaysModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QDateTime limit() const { return m_limit; }
    // An invalid date: no limit.
    void setLimit(const QDateTime& limit);
    int count() const { return int(m_days.size()); }
    // The row of a day count; -1 when it is not offered.
    Q_INVOKABLE int rowOf(int days) const;
    Q_INVOKABLE int daysAt(int row) const;
    Q_INVOKABLE static QString label(int days);

Q_SIGNALS:
    void limitChanged();
    void countChanged();

private:
    void rebuild();

    QDateTime m_limit;
    std::vector<int> m_days;
};

}  // namespace velmora::ui
