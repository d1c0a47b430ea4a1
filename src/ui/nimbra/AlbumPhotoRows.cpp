/*
 * Feeds a photo grid from an album's photos and a set of marks. show() takes in both: it derives
 * the list with shownList, then either resets the model with fresh thumbnail addresses or, when
 * the photos are equal, compares old and new marks row by row. m_thumbs runs parallel to m_shown
 * and is filled during a reset, so setThumbAddress has to come before the show() that brings the
 * photos in.
 */
#include "AlbumPhotoRows.h"

#include "delivery/CloudVideo.h"
#include "util/Localized.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace velmora::ui {

std::vector<gallery::AlbumPhoto> AlbumPhotoRows::shownList(const std::vector<gallery::AlbumPhoto>& photos,
                                                           const Marks& marks) {
    std::vector<gallery::AlbumPhoto> shown;
    shown.reserve(photos.size());
    // Selection mode lifts the hearts filter, so photos without a heart can be picked too.
    const bool filter = marks.onlyHearts && !marks.picking;
    for (const auto& photo : photos)
        if (!filter || marks.hearts.contains(photo.i)) shown.push_back(photo);
    // Indexes 3, 7, 5 come out as 7, 5, 3; photos sharing an index keep their incoming order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.i > b.i; });
    return shown;
}

void AlbumPhotoRows::show(const std::vector<gallery::AlbumPhoto>& photos, const Marks& marks) {
    std::vector<gallery::AlbumPhoto> shown = shownList(photos, marks);
    if (shown != m_shown) {
        beginResetModel();
        m_shown = std::move(shown);
        // Marks and thumbnails change inside the reset, so no view reads them against the old
        // rows.
        m_marks = marks;
        m_thumbs.clear();
        m_thumbs.reserve(m_shown.size());
        for (const auto& photo : m_shown) {
            const auto url = m_address ? m_address(photo) : std::nullopt;
            m_thumbs.push_back(url.value_or(QUrl()));
        }
        endResetModel();
        return;
    }
    if (marks == m_marks) return;
    const Marks before = std::exchange(m_marks, marks);
    // Only the rows whose marks differ; a click in selection mode touches one row.
    const auto flags = [](const Marks& m, std::int64_t i) {
        // A pick counts while picking is on. The mode itself is the last member, so entering or
        // leaving selection reports every row, even with nothing picked.
        return std::tuple{m.hearts.contains(i), m.cover == i, m.picking && m.picked.contains(i), m.picking};
    };
    for (int row = 0; row < int(m_shown.size()); ++row) {
        const std::int64_t i = m_shown[std::size_t(row)].i;
        if (flags(before, i) != flags(m_marks, i))
            Q_EMIT dataChanged(index(row), index(row), {HeartedRole, CoverRole, SelectedRole, TipRole});
    }
}

int AlbumPhotoRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

int AlbumPhotoRows::indexAt(int row) const {
    // The photo's index in the album, not the row; -1 when the row lies outside the list.
    return row >= 0 && row < int(m_shown.size()) ? int(m_shown[std::size_t(row)].i) : -1;
}

QVariant AlbumPhotoRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_shown.size())) return {};
    const auto& photo = m_shown[std::size_t(index.row())];
    switch (role) {
    case IndexRole: return QVariant::fromValue(int(photo.i));
    case ThumbRole: return m_thumbs[std::size_t(index.row())];
    case HeartedRole: return m_marks.hearts.contains(photo.i);
    case CoverRole: return m_marks.cover == photo.i;
    case SelectedRole: return m_marks.picking && m_marks.picked.contains(photo.i);
    case VideoRole: return photo.m.has_value();
    case DurationRole:
        // A length the service got wrong (negative, endless) shows the play mark alone.
        if (!photo.m || !photo.d || !std::isfinite(*photo.d) || *photo.d < 0 || *photo.d > 1e9) return QString();
        return QString::fromStdString(CloudVideo::durationText(*photo.d));
    case NameRole: return QString::fromStdString(photo.n);
    case TipRole:
        return QString::fromStdString(photo.n) +
               (m_marks.hearts.contains(photo.i)
                    ? QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", " · ♥ khách đã chọn")))
                    : QString());
    default: return {};
    }
}

QHash<int, QByteArray> AlbumPhotoRows::roleNames() const {
    return {{IndexRole, "i"},           {ThumbRole, "thumb"},       {HeartedRole, "hearted"},
            {CoverRole, "cover"},       {SelectedRole, "selected"}, {VideoRole, "video"},
            {DurationRole, "duration"}, {NameRole, "name"},         {TipRole, "tip"}};
}

}  // namespace velmora::ui
