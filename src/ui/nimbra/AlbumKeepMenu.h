#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QString>

#include <vector>

namespace velmora::ui {

// One entry of an existing album's deletion menu; 0 days keeps the current deletion date.
struct AlbumKeepEntry {
    QString label;
    int days = 0;
    friend bool operator==(const AlbumKeepEntry&, const AlbumKeepEntry&) = default;
};

// Keep the date as it is, then each choice that ends half a day before the account's limit, then
// "as long as the limit allows" when the limit cut a choice and falls on another day than the
// current deletion date.
std::vector<AlbumKeepEntry> albumKeepMenu(const gallery::Remote& album, const QDateTime& now);

// The menu as the settings sheet's picker lists it.
class AlbumKeepMenu : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album settings sheet")

public:
    enum Role { LabelRole = Qt::UserRole + 1, DaysRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<AlbumKeepEntry> entries);
    const std::vector<AlbumKeepEntry>& entries() const { return m_entries; }
    // The row of a day count; 0 (keep) when it is not offered.
    Q_INVOKABLE int rowOf(int days) const;
    Q_INVOKABLE int daysAt(int row) const;

private:
    std::vector<AlbumKeepEntry> m_entries;
};

}  // namespace velmora::ui
