#pragma once

#include "delivery/GalleryRecords.h"
#include "nimbra/ThumbStrip.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// The rows of an album's guest requests: new first, then accepted, declined and any other status,
// each rank newest first, each row with its meta line, status badge and thumbnails. Names and
// notes are the guests' own text and reach the view as plain text.
class GuestRequestRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")

public:
    enum class Status { New, Accepted, Declined, Other };
    Q_ENUM(Status)
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        NoteRole,  // empty when there is none
        MetaRole,  // "18:05 12/05 · ♥ 3 lấy · 🖨 1 in"
        StatusRole,
        StatusTextRole,
        PrintTextRole,  // "In 2 ảnh"; empty without print photos
        BusyRole,       // this request is being printed
        ThumbsRole,
    };
    using ThumbAddress = std::function<std::optional<QUrl>(const gallery::AlbumPhoto&)>;

    explicit GuestRequestRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~GuestRequestRows() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setThumbAddress(ThumbAddress address) { m_address = std::move(address); }
    void show(const std::vector<gallery::GuestRequest>& requests, const std::vector<gallery::AlbumPhoto>& photos,
              const std::optional<std::string>& printing);
    const gallery::GuestRequest* request(int row) const;
    Q_INVOKABLE QString idAt(int row) const;

    static int rank(const std::string& status);
    // By rank, then `createdAt` as text, later first; ties keep their order.
    static std::vector<gallery::GuestRequest> sorted(std::vector<gallery::GuestRequest> requests);
    static std::vector<ThumbStrip::Thumb> thumbsOf(const gallery::GuestRequest& request,
                                                   const std::vector<gallery::AlbumPhoto>& photos,
                                                   const ThumbAddress& address);
    static QString metaLine(const gallery::GuestRequest& request);

private:
    struct Row {
        gallery::GuestRequest request;
        std::unique_ptr<ThumbStrip> thumbs;
    };
    std::vector<Row> m_rows;
    std::optional<std::string> m_printing;
    ThumbAddress m_address;
};

}  // namespace velmora::ui
