/*
 * Serves a vector of thumbnails to QML as a flat list model: the whole vector is swapped at once,
 * and a view reads a row's fields through the role names.
 */
#include "nimbra/ThumbStrip.h"

namespace velmora::ui {

int ThumbStrip::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_thumbs.size()); }

QVariant ThumbStrip::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_thumbs.size())) return {};
    const Thumb& thumb = m_thumbs[std::size_t(index.row())];
    switch (role) {
    case IndexRole: return int(thumb.i);
    case ThumbRole: return thumb.thumb;
    case NameRole: return thumb.name;
    case PrintRole: return thumb.print;
    case HeartRole: return thumb.heart;
    default: return {};
    }
}

QHash<int, QByteArray> ThumbStrip::roleNames() const {
    return {{IndexRole, "i"}, {ThumbRole, "thumb"}, {NameRole, "name"}, {PrintRole, "print"}, {HeartRole, "heart"}};
}

void ThumbStrip::show(std::vector<Thumb> thumbs) {
    // An equal list returns before the reset, so views keep their delegates and scroll position
    // when the same thumbnails are shown again.
    if (thumbs == m_thumbs) return;
    beginResetModel();
    m_thumbs = std::move(thumbs);
    endResetModel();
}

}  // namespace velmora::ui
