#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora::ui {

// The cells of one album's photo grid: the photos shown (only the hearted ones while the hearts
// filter is on outside selection), highest index first, each with its marks. A change of marks
// updates the rows it touches; the rows are reset only when the shown photos change.
class AlbumPhotoRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")

public:
    enum Role {
        IndexRole = Qt::UserRole + 1,  // "i": the photo's index in the album
        ThumbRole,
        HeartedRole,
        CoverRole,
        SelectedRole,
        VideoRole,
        DurationRole,  // "1:15"; empty for a photo or a video without a known length
        NameRole,
        TipRole,  // the file name, with " · ♥ khách đã chọn" when hearted
    };
    // The marks the cells draw, from the album's state.
    struct Marks {
        std::set<std::int64_t> hearts;
        std::optional<std::int64_t> cover;
        std::set<std::int64_t> picked;
        bool picking = false;
        bool onlyHearts = false;
        friend bool operator==(const Marks&, const Marks&) = default;
    };
    // The thumbnail address of a photo (it carries the album's PIN); none when it cannot be made.
    using ThumbAddress = std::function<std::optional<QUrl>(const gallery::AlbumPhoto&)>;

    explicit AlbumPhotoRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setThumbAddress(ThumbAddress address) { m_address = std::move(address); }
    void show(const std::vector<gallery::AlbumPhoto>& photos, const Marks& marks);
    // The shown photos in the grid's order.
    const std::vector<gallery::AlbumPhoto>& shown() const { return m_shown; }
    Q_INVOKABLE int indexAt(int row) const;

    // The grid's list: filtered by hearts outside selection, sorted by index, highest first, stable.
    static std::vector<gallery::AlbumPhoto> shownList(const std::vector<gallery::AlbumPhoto>& photos,
                                                      const Marks& marks);

private:
    std::vector<gallery::AlbumPhoto> m_shown;
    std::vector<QUrl> m_thumbs;
    Marks m_marks;
    ThumbAddress m_address;
};

}  // namespace velmora::ui
