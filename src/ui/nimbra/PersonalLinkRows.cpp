/*
 * Turns an album's shares and photos into list rows, building them all again on each show inside a
 * model reset. Each row owns a copy of its share and a thumb strip, and data hands the view a
 * plain pointer to that strip. setThumbAddress has to come before show, because the addresses are
 * asked for while the rows are built.
 */
#include "nimbra/PersonalLinkRows.h"

#include "util/Localized.h"

#include <set>

namespace velmora::ui {

PersonalLinkRows::~PersonalLinkRows() = default;

void PersonalLinkRows::show(const std::vector<gallery::Share>& shares, const std::vector<gallery::AlbumPhoto>& photos) {
    beginResetModel();
    m_rows.clear();
    for (const auto& share : shares) {
        // The set answers membership only; the order comes from the photos. Share ids 9, 4 over an
        // album 4, 7, 9 give thumbs 4, 9, and an id the album lacks gives none.
        const std::set<std::int64_t> in(share.i.begin(), share.i.end());
        std::vector<ThumbStrip::Thumb> thumbs;
        for (const auto& photo : photos) {
            if (!in.contains(photo.i)) continue;
            const auto url = m_address ? m_address(photo) : std::nullopt;
            thumbs.push_back({.i = photo.i, .thumb = url.value_or(QUrl()), .name = QString::fromStdString(photo.n)});
        }
        auto strip = std::make_unique<ThumbStrip>();
        strip->show(std::move(thumbs));
        m_rows.push_back({share, std::move(strip)});
    }
    endResetModel();
}

int PersonalLinkRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant PersonalLinkRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case IdRole: return QString::fromStdString(row.share.id);
    case TitleRole: return QString::fromStdString(row.share.title);
    case CountTextRole:
        return QString::fromStdString(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), static_cast<long long>(row.share.count)));
    case LinkRole: return QString::fromStdString(row.share.link);
    // The strip stays owned by its row, so this pointer holds until the next show or the end of
    // the model.
    case ThumbsRole: return QVariant::fromValue(row.thumbs.get());
    default: return {};
    }
}

QHash<int, QByteArray> PersonalLinkRows::roleNames() const {
    return {{IdRole, "shareId"},
            {TitleRole, "title"},
            {CountTextRole, "countText"},
            {LinkRole, "link"},
            {ThumbsRole, "thumbs"}};
}

}  // namespace velmora::ui
