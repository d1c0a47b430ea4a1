/*
 * Shows the account's albums through a filter without copying them: m_shown holds ascending
 * positions in m_albums, and row lookups go through it. setAlbums replaces both in one reset,
 * while setFilter, setFresh and setSelected change the stored state and announce just the affected
 * rows. The chip model reads counts and the current filter from the rows object but is not
 * connected to it, so its update() has to be called after the albums, the marks or the filter
 * change.
 */
#include "AlbumListRows.h"

#include "AlbumKinds.h"
#include "delivery/GalleryImages.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

int AlbumListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QVariant AlbumListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_shown.size())) return {};
    const gallery::Remote& album = m_albums[m_shown[std::size_t(index.row())]];
    switch (role) {
    case IdRole: return QString::fromStdString(album.id);
    case TitleRole: return QString::fromStdString(album.title);
    case KindRole: return int(AlbumKinds::of(album));
    case CountRole: return qlonglong(album.count);
    case HeartsRole: return qlonglong(album.hearts);
    case FullRole: return album.full.value_or(false);
    case ThumbRole: return album.thumb ? gallery::imageURL(*album.thumb).value_or(QUrl()) : QUrl();
    case IsNewRole: return m_fresh.contains(album.id);
    case SelectedRole: return m_selected == album.id;
    default: return {};
    }
}

QHash<int, QByteArray> AlbumListRows::roleNames() const {
    return {{IdRole, "albumId"},  {TitleRole, "title"},   {KindRole, "kind"},
            {CountRole, "count"}, {HeartsRole, "hearts"}, {FullRole, "full"},
            {ThumbRole, "thumb"}, {IsNewRole, "isNew"},   {SelectedRole, "selected"}};
}

void AlbumListRows::setAlbums(std::vector<gallery::Remote> albums, std::set<std::string> fresh) {
    beginResetModel();
    m_albums = std::move(albums);
    m_fresh = std::move(fresh);
    // Rebuilt after both moves, because the positions must refer to the new list and the New
    // filter reads m_fresh. The selection is kept by id, so it marks its album again wherever that
    // now stands.
    m_shown = shownFor(m_filter);
    endResetModel();
}

void AlbumListRows::setFresh(std::set<std::string> fresh) {
    if (fresh == m_fresh) return;
    std::set<std::string> changed;
    // Ids in exactly one of the two sets, so those whose mark flips: {a, b} against {b, c} gives a
    // and c. Both inputs must be sorted, which std::set guarantees.
    std::set_symmetric_difference(fresh.begin(), fresh.end(), m_fresh.begin(), m_fresh.end(),
                                  std::inserter(changed, changed.end()));
    // Stored before any signal, as data() and keeps() read m_fresh when they are asked.
    m_fresh = std::move(fresh);
    if (m_filter == Filter::New) {
        setFilter(Filter::New);  // rows come and go with their mark
        return;
    }
    for (const std::string& id : changed)
        if (const int row = rowOf(id); row >= 0) Q_EMIT dataChanged(index(row), index(row), {IsNewRole});
}

// Turns the current rows into the wanted ones by single removals and insertions, so views keep
// their other rows. It also serves an unchanged filter whose matches have changed, as setFresh
// uses it. With albums 0, 2 shown and 1, 2 wanted, album 0 is removed at row 0, album 1 inserted
// at row 0, and album 2 passed over at row 1.
void AlbumListRows::setFilter(Filter filter) {
    m_filter = filter;
    const std::vector<std::size_t> wanted = shownFor(filter);
    // Both lists follow the albums' order: one pass takes out and puts in rows where they stand.
    std::size_t at = 0;
    for (std::size_t album = 0; album < m_albums.size(); ++album) {
        const bool shown = at < m_shown.size() && m_shown[at] == album;
        const bool keep = std::binary_search(wanted.begin(), wanted.end(), album);
        if (shown && !keep) {
            // Each change to m_shown stands between its begin and end calls, as the model contract
            // requires. After a removal the next row has moved into this place, so the position
            // stays.
            beginRemoveRows({}, int(at), int(at));
            m_shown.erase(m_shown.begin() + std::ptrdiff_t(at));
            endRemoveRows();
        } else if (!shown && keep) {
            beginInsertRows({}, int(at), int(at));
            m_shown.insert(m_shown.begin() + std::ptrdiff_t(at), album);
            endInsertRows();
            ++at;
        } else if (shown) {
            ++at;
        }
    }
}

void AlbumListRows::setSelected(std::optional<std::string> id) {
    if (id == m_selected) return;
    // The new id is in place before the signals, so data() answers false for the old row and true
    // for the new one. An id without a shown row sends nothing.
    const std::optional<std::string> before = std::exchange(m_selected, std::move(id));
    for (const auto& changed : {before, m_selected})
        if (changed)
            if (const int row = rowOf(*changed); row >= 0) Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
}

// The pointer leads into m_albums and lasts until the next setAlbums; filtering doesn't disturb
// it.
const gallery::Remote* AlbumListRows::album(const std::string& id) const {
    const auto found = std::find_if(m_albums.begin(), m_albums.end(), [&](const auto& a) { return a.id == id; });
    return found == m_albums.end() ? nullptr : &*found;
}

int AlbumListRows::count(Filter filter) const {
    return int(std::count_if(m_albums.begin(), m_albums.end(), [&](const auto& a) { return keeps(filter, a); }));
}

bool AlbumListRows::keeps(Filter filter, const gallery::Remote& album) const {
    switch (filter) {
    case Filter::All: return true;
    case Filter::Live: return AlbumKinds::of(album) == AlbumKinds::Kind::Live;
    case Filter::Edited: return AlbumKinds::of(album) == AlbumKinds::Kind::Edited;
    case Filter::Pick: return AlbumKinds::of(album) == AlbumKinds::Kind::Pick;
    case Filter::New: return m_fresh.contains(album.id);
    }
    return false;
}

QString AlbumListRows::chipTitle(Filter filter) {
    switch (filter) {
    case Filter::All: return QCoreApplication::translate("Velmora", "Tất cả");
    case Filter::Live: return QCoreApplication::translate("Velmora", "Giao ảnh live");
    case Filter::Edited: return QCoreApplication::translate("Velmora", "Ảnh đã chỉnh");
    case Filter::Pick: return QCoreApplication::translate("Velmora", "Chọn ảnh");
    case Filter::New: return QCoreApplication::translate("Velmora", "♥ Mới");
    }
    return {};
}

// Ascending by construction, which the binary search and the single pass in setFilter rely on.
std::vector<std::size_t> AlbumListRows::shownFor(Filter filter) const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m_albums.size(); ++i)
        if (keeps(filter, m_albums[i])) shown.push_back(i);
    return shown;
}

// -1 also covers an album that exists but is filtered out.
int AlbumListRows::rowOf(const std::string& id) const {
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        if (m_albums[m_shown[row]].id == id) return int(row);
    return -1;
}

// Keeps a reference, so the rows object must outlive the chips.
AlbumFilterChips::AlbumFilterChips(const AlbumListRows& rows, QObject* parent)
    : QAbstractListModel(parent), m_rows(rows) {
    update();
}

int AlbumFilterChips::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_chips.size()); }

QVariant AlbumFilterChips::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_chips.size())) return {};
    const Chip& chip = m_chips[std::size_t(index.row())];
    switch (role) {
    case FilterRole: return int(chip.filter);
    case TextRole: return chip.text;
    case CurrentRole: return chip.current;
    default: return {};
    }
}

QHash<int, QByteArray> AlbumFilterChips::roleNames() const {
    return {{FilterRole, "filter"}, {TextRole, "text"}, {CurrentRole, "current"}};
}

// Builds the chips anew and compares text and current flag as well, so a count going from 2 to 3
// or a switched filter causes a reset and a repeated call does not.
void AlbumFilterChips::update() {
    std::vector<Chip> chips;
    for (const AlbumListRows::Filter filter : AlbumListRows::kFilters) {
        const int count = m_rows.count(filter);
        if (filter != AlbumListRows::Filter::All && count == 0) continue;
        chips.push_back(
            {filter, AlbumListRows::chipTitle(filter) + u' ' + QString::number(count), filter == m_rows.filter()});
    }
    if (chips == m_chips) return;
    beginResetModel();
    m_chips = std::move(chips);
    endResetModel();
}

}  // namespace velmora::ui
