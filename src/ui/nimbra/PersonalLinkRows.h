#pragma once

#include "delivery/GalleryRecords.h"
#include "nimbra/ThumbStrip.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::ui {

// The rows of an album's private links, in the album's order: the guest's title as typed, the
// service's photo count and the link's photos in album order.
class PersonalLinkRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CountTextRole, LinkRole, ThumbsRole };
    using ThumbAddress = std::function<std::optional<QUrl>(const gallery::AlbumPhoto&)>;

    explicit PersonalLinkRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~PersonalLinkRows() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setThumbAddress(ThumbAddress address) { m_address = std::move(address); }
    void show(const std::vector<gallery::Share>& shares, const std::vector<gallery::AlbumPhoto>& photos);

private:
    struct Row {
        gallery::Share share;
        std::unique_ptr<ThumbStrip> thumbs;
    };
    std::vector<Row> m_rows;
    ThumbAddress m_address;
};

}  // namespace velmora::ui
