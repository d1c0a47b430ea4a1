#pragma once

#include "delivery/ClientSelection.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QUrl>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora::ui {

// The photos of one album in the Nimbra trash, as the cells of its grid.
class NimbraTrashPhotos : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Nimbra trash makes its photo groups")

public:
    enum Role { IdRole = Qt::UserRole + 1, ThumbRole, CellLabelRole, DaysLeftRole, PickedRole };

    NimbraTrashPhotos(std::vector<ClientSelection::TrashedPhoto> photos, const QDateTime& now, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<ClientSelection::TrashedPhoto>& photos() const { return m_photos; }
    // Announces the cells whose picked state differs from `picked`.
    void showPicked(const std::set<std::string>& picked);

private:
    std::vector<ClientSelection::TrashedPhoto> m_photos;
    std::vector<int> m_daysLeft;
    std::vector<bool> m_picked;
};

// The rows of the Nimbra trash sheet: the albums, then the photos grouped by album (in the order
// their first photos come), then the private links.
class NimbraTrashRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Nimbra trash state makes its rows")

public:
    enum class Kind { Album, Photos, Link };
    Q_ENUM(Kind)
    enum Role {
        KindRole = Qt::UserRole + 1,
        RowIdRole,
        TitleRole,
        DetailRole,  // the full second line, days left included; the count line of a photo group
        DaysLeftRole,
        CellLabelRole,  // the days left of the row's picture
        ThumbRole,
        CheckedRole,
        PhotosRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds every row from a load's lists.
    void show(const ClientSelection::Trash& trash, const QDateTime& now);
    // Announces the rows and cells whose picked state changed.
    void showPicked(const std::set<std::string>& albums, const std::set<std::string>& shares,
                    const std::set<std::string>& photos);

    // "Album · 3 ảnh", "Link riêng · Cưới An" and the like: the kind line before the days left.
    static std::string albumDetail(const ClientSelection::Trashed& album);
    static std::string linkDetail(const ClientSelection::TrashedShare& share);
    // The photos grouped by album, albums in the order of their first photo.
    static std::vector<std::vector<ClientSelection::TrashedPhoto>> groups(
        const std::vector<ClientSelection::TrashedPhoto>& photos);

private:
    struct Row {
        Kind kind = Kind::Album;
        std::string id;  // album, link, or the group's album
        std::string title;
        std::string detail;
        int daysLeft = 0;
        QUrl thumb;
        bool checked = false;
        std::unique_ptr<NimbraTrashPhotos> photos;  // a photo group's cells
    };
    std::vector<Row> m_rows;
};

}  // namespace velmora::ui
