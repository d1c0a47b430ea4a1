/*
 * Serves a list of album ids as cards for QML, each computed in full by cardOf() and kept until a
 * refresh. setAlbums() replaces the rows in a model reset; change signals go through
 * scheduleRefresh(), which gathers them into one queued refreshNow() that announces just the rows
 * whose card differs. Ids, cards and covers are three vectors indexed by the same row, so they
 * must change together. Covers arrive through callbacks and are stored apart from the cards, so
 * refreshed texts keep the picture already shown.
 */
#include "home/AlbumListModel.h"

#include "home/CoverPicture.h"

#include "delivery/ClientSelection.h"
#include "library/ThumbnailStore.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace velmora::ui {

QString cardDate(double secondsSince2001) {
    const QDate date = QDateTime::fromSecsSinceEpoch(qint64(Date{secondsSince2001}.unixSeconds())).date();
    return QLocale().toString(date, QStringLiteral("d MMM yyyy"));  // the month abbreviated, no time
}

// Passing null subscribes to the shared selection from the start, so badges follow it even if no
// setter is called.
AlbumListModel::AlbumListModel(QObject* parent) : QAbstractListModel(parent) { setSelection(nullptr); }

ClientSelection& AlbumListModel::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }

void AlbumListModel::setSelection(ClientSelection* selection) {
    // Set before connecting, since selection() reads it to choose between the given object and the
    // shared one. The old watches are dropped so that the previous selection no longer triggers
    // refreshes.
    m_selection = selection;
    disconnect(m_galleriesWatch);
    disconnect(m_seenWatch);
    m_galleriesWatch =
        connect(&this->selection(), &ClientSelection::galleriesChanged, this, &AlbumListModel::scheduleRefresh);
    m_seenWatch =
        connect(&this->selection(), &ClientSelection::seenSubmitsChanged, this, &AlbumListModel::scheduleRefresh);
    scheduleRefresh();
}

void AlbumListModel::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                     this, &AlbumListModel::scheduleRefresh);
    // The rows were built from the previous catalog. Emptying the list also means the next
    // setAlbums() rebuilds even for the same ids, which its equality check would otherwise skip;
    // the owner has to set the ids again.
    setAlbums({});
}

void AlbumListModel::setBrowsing(BrowsingState* browsing) {
    if (m_browsing.hold(browsing)) setAlbums({});
}

void AlbumListModel::setUpkeep(Upkeep* upkeep) {
    if (!m_upkeep.hold(upkeep)) return;
    m_upkeep.follow({&Upkeep::missingProjectsChanged}, this, &AlbumListModel::scheduleRefresh);
    setAlbums({});
}

void AlbumListModel::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    // Null is accepted and clears the dependency, but there is then no sender to connect to.
    if (editing) m_editing.keep(connect(editing, &Editing::photoEdited, this, &AlbumListModel::scheduleRefresh));
    setAlbums({});
}

void AlbumListModel::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) setAlbums({});
}

void AlbumListModel::setAlbums(const std::vector<Uuid>& ids) {
    // Compares order as well as content, so a mere reordering rebuilds the rows. Changes inside
    // the albums arrive through refreshNow() instead.
    if (ids == m_ids) return;
    // Taken before m_ids is overwritten. Swapping three albums for three others resets the model
    // but emits no countChanged().
    const bool countChanges = ids.size() != m_ids.size();
    beginResetModel();
    m_ids = ids;
    m_cards.clear();
    m_covers.assign(m_ids.size(), QImage());
    for (const Uuid& id : m_ids) m_cards.push_back(cardOf(id));
    endResetModel();
    // Runs after the reset because loadCover() reads the finished card's key and may emit
    // dataChanged(), which needs rows the view already knows.
    for (std::size_t row = 0; row < m_ids.size(); ++row) loadCover(row);
    if (countChanges) Q_EMIT countChanged();
}

void AlbumListModel::scheduleRefresh() {
    // One change in the library can raise several signals; while a refresh is queued, further ones
    // add nothing, so three signals in a row cost one pass over the cards.
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &AlbumListModel::refreshNow, Qt::QueuedConnection);
}

void AlbumListModel::refreshNow() {
    // Cleared before the work, so a signal raised during the pass queues another one instead of
    // being lost.
    m_refreshQueued = false;
    for (std::size_t row = 0; row < m_ids.size(); ++row) {
        Card fresh = cardOf(m_ids[row]);
        if (fresh == m_cards[row]) continue;
        // Compared before the move below overwrites the old card and its key.
        const bool coverMoved = fresh.coverKey != m_cards[row].coverKey;
        m_cards[row] = std::move(fresh);
        const QModelIndex at = index(int(row));
        Q_EMIT dataChanged(at, at);
        if (coverMoved) loadCover(row);
    }
}

AlbumListModel::Card AlbumListModel::cardOf(const Uuid& id) const {
    Card card;
    card.id = id;
    const Album* album = ready() ? m_catalog->album(id) : nullptr;
    // A card with just its id still fills the row, which keeps the vectors aligned when the album
    // is gone or the model isn't ready.
    if (!album) return card;
    const auto photos = m_browsing->photos(LibrarySource::album(album->id));
    card.name = QString::fromStdString(album->name);
    card.kind = album->kind.isSession() ? QStringLiteral("session")
                : album->kind.isSmart() ? QStringLiteral("smart")
                                        : QStringLiteral("manual");
    card.photoCount = int(photos.size());
    card.editedCount = int(std::ranges::count_if(photos, [](const PhotoRef& p) { return p->isEdited(); }));
    card.exportedCount =
        int(std::ranges::count_if(photos, [](const PhotoRef& p) { return p->exportedURL().has_value(); }));
    // The album's date is the earliest capture date among its photos, else its creation date;
    // photos without one don't count.
    std::optional<Date> earliest;
    for (const PhotoRef& photo : photos)
        if (photo->meta && photo->meta->captureDate && (!earliest || *photo->meta->captureDate < *earliest))
            earliest = photo->meta->captureDate;
    card.dateText = cardDate(earliest.value_or(album->created).secondsSince2001);
    card.missing = m_upkeep->missingProjects().contains(album->id);
    card.activeProject = m_catalog->activeSessionID() == album->id;
    if (card.missing)
        card.tooltip =
            QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Thư mục của dự án đã bị xóa khỏi ổ đĩa")));
    else if (const std::string* path = album->kind.sessionPath()) card.tooltip = QString::fromStdString(*path);
    else card.tooltip = card.name;
    // Keyed by the chosen cover, else the first photo.
    card.coverKey = album->coverID;
    if (!card.coverKey && !photos.empty()) card.coverKey = photos.front()->id;
    // Other kinds keep the default badge values.
    if (album->kind.isSession())
        card.nimbra = nimbraBadgeFacts(*album, selection().galleries(), selection().seenSubmits());
    return card;
}

// The last picture stays while a new one loads; an answer for an older key is dropped.
void AlbumListModel::loadCover(std::size_t row) {
    const Album* album = ready() ? m_catalog->album(m_ids[row]) : nullptr;
    const PhotoRef photo = album ? m_projects->cover(*album) : nullptr;
    if (!photo) {
        // An already empty cover needs no signal to the view.
        if (m_covers[row].isNull()) return;
        m_covers[row] = {};
        Q_EMIT dataChanged(index(int(row)), index(int(row)), {CoverRole, HasCoverRole});
        return;
    }
    const bool edited = photo->isEdited() && ThumbnailStore::shared().hasEdited(photo->id);
    ui::loadCover(this, *photo, edited, [this, albumId = m_ids[row], key = m_cards[row].coverKey](QImage image) {
        // The row may have moved or vanished while the image loaded, so the album is looked up by
        // id: requested at row 2 and now at row 0, it gets its picture at row 0. The captured key
        // then rejects an image for a cover that has since changed.
        const auto found = std::ranges::find(m_ids, albumId);
        if (found == m_ids.end()) return;
        const auto at = std::size_t(found - m_ids.begin());
        if (m_cards[at].coverKey != key) return;
        m_covers[at] = std::move(image);
        Q_EMIT dataChanged(index(int(at)), index(int(at)), {CoverRole, HasCoverRole});
    });
}

int AlbumListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_ids.size()); }

QVariant AlbumListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_cards.size())) return {};
    const Card& card = m_cards[std::size_t(index.row())];
    switch (Role(role)) {
    case AlbumIdRole: return QString::fromStdString(card.id.string());
    case NameRole: return card.name;
    case KindRole: return card.kind;
    case PhotoCountRole: return card.photoCount;
    case EditedCountRole: return card.editedCount;
    case ExportedCountRole: return card.exportedCount;
    case DateTextRole: return card.dateText;
    case MissingRole: return card.missing;
    case ActiveProjectRole: return card.activeProject;
    case TooltipRole: return card.tooltip;
    case CoverRole: return m_covers[std::size_t(index.row())];
    case HasCoverRole: return !m_covers[std::size_t(index.row())].isNull();
    case NimbraShownRole: return card.nimbra.shown;
    case NimbraLiveRole: return card.nimbra.live;
    case NimbraOnRole: return card.nimbra.on;
    case NimbraHeartsRole: return qlonglong(card.nimbra.hearts);
    case NimbraNewRole: return card.nimbra.isNew;
    case NimbraTargetRole: return QString::fromStdString(card.nimbra.target);
    }
    // Reached for roles outside the enum, such as Qt's built-in ones.
    return {};
}

QHash<int, QByteArray> AlbumListModel::roleNames() const {
    return {{AlbumIdRole, "albumId"},
            {NameRole, "name"},
            {KindRole, "kind"},
            {PhotoCountRole, "photoCount"},
            {EditedCountRole, "editedCount"},
            {ExportedCountRole, "exportedCount"},
            {DateTextRole, "dateText"},
            {MissingRole, "missing"},
            {ActiveProjectRole, "activeProject"},
            {TooltipRole, "tooltip"},
            {CoverRole, "cover"},
            {HasCoverRole, "hasCover"},
            {NimbraShownRole, "nimbraShown"},
            {NimbraLiveRole, "nimbraLive"},
            {NimbraOnRole, "nimbraOn"},
            {NimbraHeartsRole, "nimbraHearts"},
            {NimbraNewRole, "nimbraNew"},
            {NimbraTargetRole, "nimbraTarget"}};
}

}  // namespace velmora::ui
