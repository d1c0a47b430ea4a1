/*
 * Turns the gallery's trash into two levels of list model: outer rows for albums, photo groups and
 * links, and an inner model of photos within each group row. show() rebuilds everything from one
 * snapshot and one moment in time. showPicked() then only updates the ticks, passing photo ids on
 * to the inner models, so picking does not reset the lists.
 */
#include "browse/NimbraTrashRows.h"

#include "browse/TrashRows.h"
#include "kit/QtText.h"

#include "delivery/GalleryDates.h"
#include "delivery/GalleryImages.h"
#include "util/Localized.h"

#include <map>

namespace velmora::ui {
namespace {

QUrl thumbOf(const std::optional<std::string>& thumb) {
    // A missing thumbnail and one that yields no image URL both end as an empty QUrl.
    if (!thumb) return {};
    return gallery::imageURL(*thumb).value_or(QUrl());
}

}  // namespace

// m_picked takes its length from m_photos, not from the moved-from parameter, so m_photos has to
// be declared before it.
NimbraTrashPhotos::NimbraTrashPhotos(std::vector<ClientSelection::TrashedPhoto> photos, const QDateTime& now,
                                     QObject* parent)
    : QAbstractListModel(parent), m_photos(std::move(photos)), m_picked(m_photos.size(), false) {
    // Counted once for the given moment and parallel to m_photos; the numbers stay put until
    // show() builds a new model.
    for (const auto& photo : m_photos) m_daysLeft.push_back(gallery::daysLeft(photo.purgeAt, now));
}

// A flat list: a valid parent is one of its items, and those have no children.
int NimbraTrashPhotos::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_photos.size()); }

QVariant NimbraTrashPhotos::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = std::size_t(index.row());
    const auto& photo = m_photos[row];
    switch (role) {
    case IdRole: return text(photo.id());
    case ThumbRole: return thumbOf(photo.thumb);
    case CellLabelRole: return text(trashDaysLabel(m_daysLeft[row]));
    case DaysLeftRole: return m_daysLeft[row];
    case PickedRole: return bool(m_picked[row]);
    default: return {};
    }
}

QHash<int, QByteArray> NimbraTrashPhotos::roleNames() const {
    return {{IdRole, "photoId"},
            {ThumbRole, "thumb"},
            {CellLabelRole, "cellLabel"},
            {DaysLeftRole, "daysLeft"},
            {PickedRole, "picked"}};
}

void NimbraTrashPhotos::showPicked(const std::set<std::string>& picked) {
    for (std::size_t row = 0; row < m_photos.size(); ++row) {
        const bool now = picked.contains(m_photos[row].id());
        // Only cells whose state flips are announced, so a view can leave the others alone.
        if (now == m_picked[row]) continue;
        m_picked[row] = now;
        const QModelIndex changed = index(int(row));
        Q_EMIT dataChanged(changed, changed, {PickedRole});
    }
}

int NimbraTrashRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant NimbraTrashRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case KindRole: return QVariant::fromValue(row.kind);
    case RowIdRole: return text(row.id);
    case TitleRole: return text(row.title);
    case DetailRole: return text(row.detail);
    case DaysLeftRole: return row.daysLeft;
    case CellLabelRole: return text(trashDaysLabel(row.daysLeft));
    case ThumbRole: return row.thumb;
    case CheckedRole: return row.checked;
    // Handed out as a plain QObject pointer, null for rows without an inner model. The row keeps
    // ownership, so the pointer is good only until the next show().
    case PhotosRole: return QVariant::fromValue(static_cast<QObject*>(row.photos.get()));
    default: return {};
    }
}

QHash<int, QByteArray> NimbraTrashRows::roleNames() const {
    return {{KindRole, "kind"},     {RowIdRole, "rowId"},       {TitleRole, "title"},
            {DetailRole, "detail"}, {DaysLeftRole, "daysLeft"}, {CellLabelRole, "cellLabel"},
            {ThumbRole, "thumb"},   {CheckedRole, "checked"},   {PhotosRole, "photos"}};
}

std::string NimbraTrashRows::albumDetail(const ClientSelection::Trashed& album) {
    return localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Album · %n ảnh"), album.count);
}

std::string NimbraTrashRows::linkDetail(const ClientSelection::TrashedShare& share) {
    return localized(QT_TRANSLATE_NOOP("Velmora", "Link riêng · %@"), {share.albumTitle});
}

// Groups keep the order in which their galleries first appear, and photos keep their order within
// each group. None is empty, as a group is made only when a photo needs it.
std::vector<std::vector<ClientSelection::TrashedPhoto>> NimbraTrashRows::groups(
    const std::vector<ClientSelection::TrashedPhoto>& photos) {
    std::vector<std::vector<ClientSelection::TrashedPhoto>> grouped;
    std::map<std::string, std::size_t> groupOf;
    for (const auto& photo : photos) {
        // The value offered is the index a new group would get. For galleries A, B, A the first
        // two get 0 and 1, and the third finds 0 again, giving two photos in A and one in B.
        const auto [found, added] = groupOf.try_emplace(photo.galleryId, grouped.size());
        if (added) grouped.emplace_back();
        grouped[found->second].push_back(photo);
    }
    return grouped;
}

void NimbraTrashRows::show(const ClientSelection::Trash& trash, const QDateTime& now) {
    // Clearing the rows destroys the inner models, so it happens within the reset, which tells
    // views to let go of the old rows. New inner models start with nothing picked; showPicked()
    // has to follow for earlier picks to show.
    beginResetModel();
    m_rows.clear();
    for (const auto& album : trash.albums) {
        const int days = gallery::daysLeft(album.purgeAt, now);
        m_rows.push_back({.kind = Kind::Album,
                          .id = album.id,
                          .title = album.title,
                          .detail = trashDetailLine(albumDetail(album), days),
                          .daysLeft = days,
                          .thumb = thumbOf(album.thumb)});
    }
    for (auto& group : groups(trash.photos)) {
        // front() is valid because groups() returns no empty group. The id, title and count must
        // be read before the group is moved into the inner model below.
        Row row{.kind = Kind::Photos,
                .id = group.front().galleryId,
                .title = group.front().albumTitle,
                .detail = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), (long long)group.size())};
        // The model has both an owning pointer and a parent. That does not delete it twice:
        // deletion through the pointer takes it off the parent's child list, and members are
        // destroyed before the QObject base deletes its children.
        row.photos = std::make_unique<NimbraTrashPhotos>(std::move(group), now, this);
        m_rows.push_back(std::move(row));
    }
    for (const auto& share : trash.shares) {
        const int days = gallery::daysLeft(share.purgeAt, now);
        m_rows.push_back({.kind = Kind::Link,
                          .id = share.id,
                          .title = share.title,
                          .detail = trashDetailLine(linkDetail(share), days),
                          .daysLeft = days});
    }
    endResetModel();
}

void NimbraTrashRows::showPicked(const std::set<std::string>& albums, const std::set<std::string>& shares,
                                 const std::set<std::string>& photos) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        // A group's ticks belong to its photos, so the inner model announces them and the outer
        // row's own tick is left alone.
        if (row.kind == Kind::Photos) {
            row.photos->showPicked(photos);
            continue;
        }
        // Only albums and links get here. Each kind is looked up in its own set, so an album and a
        // link with equal ids cannot tick each other.
        const bool checked = (row.kind == Kind::Album ? albums : shares).contains(row.id);
        if (checked == row.checked) continue;
        row.checked = checked;
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed, {CheckedRole});
    }
}

}  // namespace velmora::ui
