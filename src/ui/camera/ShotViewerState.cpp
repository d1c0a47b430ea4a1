/*
 * Keeps the viewer's photo list, decides which photo is current and gives each page the best
 * picture at hand. rebuild() derives the list from the catalog and the browsing state. The current
 * photo is remembered by id and its index looked up on demand, so it survives a changed list. When
 * rebuild() or setCurrentIndex() finds that the current photo moved, currentMoved() resets the
 * zoom and starts a pass of quick decodes, which ends in trim(). Zooming in further adds a single
 * sharp picture.
 */
#include "camera/ShotViewerState.h"

#include "camera/ShotDecoder.h"

#include <algorithm>

namespace velmora::ui {

// One round of quick decodes, shared by its callbacks. The ids and files are copied because
// m_items may be rebuilt between two decodes, which would make the positions in `order` point at
// other photos.
struct ShotViewerState::Pass {
    std::vector<std::pair<Uuid, std::filesystem::path>> photos;  // as when the pass started
    int current = 0;
    std::vector<int> order;  // positions, the current one first
    std::size_t next = 0;
};

ShotViewerState::ShotViewerState(QObject* parent) : QAbstractListModel(parent) {}

ShotDecoder& ShotViewerState::decoder() const { return m_decoder ? *m_decoder : ShotDecoder::shared(); }

void ShotViewerState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                     this, &ShotViewerState::rebuild);
    rebuild();
    Q_EMIT partsChanged();
}

void ShotViewerState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    rebuild();
    Q_EMIT partsChanged();
}

void ShotViewerState::setRendering(Rendering* rendering) {
    if (m_rendering.hold(rendering)) Q_EMIT partsChanged();
}

void ShotViewerState::setStartId(const QString& id) {
    if (id == m_startId) return;
    m_startId = id;
    // An id chosen earlier would win over the start id in currentIndex(), so it is cleared.
    m_currentId.reset();
    rebuild();
    Q_EMIT startIdChanged();
}

void ShotViewerState::rebuild() {
    std::vector<PhotoRef> items;
    // Both parts or no photos: the start photo alone before the project is known would count as
    // the newest, and the project's arrival would then move the viewer on to its last shot.
    const bool parts = m_catalog && m_browsing;
    if (parts)
        if (const Album* project = m_browsing->activeSession())
            for (const Uuid& id : project->photoIDs)
                if (PhotoRef photo = m_catalog->photo(id)) items.push_back(std::move(photo));
    // The start photo stands in only when both parts are set and the project gave no photos.
    const auto start = Uuid::parse(m_startId.toStdString());
    if (items.empty() && parts && start)
        if (PhotoRef photo = m_catalog->photo(*start)) items.push_back(std::move(photo));

    // Must be read before m_items is replaced, since currentId() looks into the list as it stands.
    const std::optional<Uuid> shownBefore = m_items.empty() ? std::nullopt : currentId();
    const std::optional<Uuid> newest = items.empty() ? std::nullopt : std::optional(items.back()->id);
    // A viewer on the newest photo moves on to each new shot; one on an older photo stays.
    if (newest && m_lastId && *newest != *m_lastId && shownBefore == m_lastId) m_currentId = newest;
    // With photos A and B and B shown, the arrival of C makes C current. With A shown, the current
    // photo stays A and only m_lastId becomes C.
    m_lastId = newest;

    // The same ids in the same order skip the reset, so attached views keep their state when a
    // catalog signal changes nothing here.
    const bool same = std::equal(items.begin(), items.end(), m_items.begin(), m_items.end(),
                                 [](const PhotoRef& a, const PhotoRef& b) { return a->id == b->id; });
    if (!same) {
        for (const auto& connection : m_itemConnections) disconnect(connection);
        m_itemConnections.clear();
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        // The handler captures the id, not the row, and rowChanged() looks the row up when the
        // signal comes.
        for (const PhotoRef& item : m_items)
            m_itemConnections.push_back(
                connect(item.get(), &PhotoItem::changed, this, [this, id = item->id] { rowChanged(id); }));
        Q_EMIT itemsChanged();
    }
    // Compared after the new list is in place, so a current photo that vanished from it counts as
    // a move too.
    if (currentId() != shownBefore) currentMoved();
}

std::optional<Uuid> ShotViewerState::currentId() const {
    if (m_items.empty()) return std::nullopt;
    return m_items[std::size_t(currentIndex())]->id;
}

// The chosen id decides, or the start id while none is chosen. If that id is not in the list, the
// last photo is used; a chosen id that is gone does not fall back to the start id.
int ShotViewerState::currentIndex() const {
    if (m_items.empty()) return 0;
    const auto wanted = m_currentId ? m_currentId : Uuid::parse(m_startId.toStdString());
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (wanted && m_items[i]->id == *wanted) return int(i);
    return count() - 1;  // not among them: the newest photo
}

void ShotViewerState::setCurrentIndex(int index) {
    if (m_items.empty()) return;
    // Clamping makes steps past either end harmless: with five photos, go(1) from index 4 asks for
    // 5, gets 4 and returns below as no change.
    const auto& target = m_items[std::size_t(std::clamp(index, 0, count() - 1))]->id;
    if (currentId() == target) return;
    m_currentId = target;
    currentMoved();
}

void ShotViewerState::go(int step) {
    if (m_items.empty()) return;
    setCurrentIndex(currentIndex() + step);
}

QString ShotViewerState::currentIdText() const {
    const auto id = currentId();
    return id ? QString::fromStdString(id->string()) : QString();
}

QString ShotViewerState::currentName() const {
    if (m_items.empty()) return {};
    return QString::fromStdString(m_items[std::size_t(currentIndex())]->url.filename().string());
}

void ShotViewerState::setZoom(double zoom) {
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    Q_EMIT zoomChanged();
    // This runs for each zoom change above the limit; loadSharp() returns early when the picture
    // is there or on its way.
    if (m_zoom > kSharpZoom) loadSharp();
}

void ShotViewerState::currentMoved() {
    // Reset before the signal, so listeners to currentChanged() already find the new photo at zoom
    // 1.
    setZoom(1);
    Q_EMIT currentChanged();
    if (m_items.empty()) return;
    auto pass = std::make_shared<Pass>();
    for (const PhotoRef& item : m_items) pass->photos.emplace_back(item->id, item->url);
    pass->current = currentIndex();
    // The current photo comes first so that its picture arrives before its neighbours'. At index 0
    // of three photos the order is 0, 1.
    for (const int position : {pass->current, pass->current - 1, pass->current + 1})
        if (position >= 0 && position < count()) {
            pass->order.push_back(position);
            if (m_rendering) m_rendering->requestThumbnail(m_items[std::size_t(position)]);
        }
    loadNext(std::move(pass));
}

// The quick pictures load one after another; a pass goes on after the current photo has moved.
void ShotViewerState::loadNext(std::shared_ptr<Pass> pass) {
    // Starts at most one decode per call and returns; its callback calls again for the next
    // position. Photos already cached are stepped over without a decode.
    while (pass->next < pass->order.size()) {
        const auto& [id, file] = pass->photos[std::size_t(pass->order[pass->next++])];
        if (m_images.contains(id)) continue;
        decoder().load(file, kQuickSide, this, [this, pass, id = id](PictureRef picture) {
            // A failed decode is not cached, so a later pass tries it again, and this pass still
            // goes on to its next photo.
            if (!picture.empty()) {
                m_images[id] = std::move(picture);
                rowChanged(id);
            }
            loadNext(pass);
        });
        return;
    }
    trim();
}

// Keeps the five photos around the photo shown now: a pass that ends after the viewer moved on
// must not drop the pictures the newer pass loaded for the current photo.
void ShotViewerState::trim() {
    if (m_items.empty()) return;
    const int current = currentIndex(), last = count() - 1;
    std::vector<Uuid> kept;
    // Near an end the window is cut, not shifted: of ten photos, index 0 keeps 0 to 2 and index 5
    // keeps 3 to 7.
    for (int p = std::max(current - 2, 0); p <= std::min(current + 2, last); ++p)
        kept.push_back(m_items[std::size_t(p)]->id);
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (std::find(kept.begin(), kept.end(), it->first) != kept.end()) {
            ++it;
            continue;
        }
        // The id is copied because erasing destroys the key. The row is announced only afterwards,
        // so that a view reading it again gets the fallback picture.
        const Uuid dropped = it->first;
        it = m_images.erase(it);
        rowChanged(dropped);
    }
}

void ShotViewerState::loadSharp() {
    const auto id = currentId();
    if (!id || (m_sharp && m_sharp->first == *id) || m_sharpLoading == id) return;
    m_sharpLoading = id;
    decoder().load(m_items[std::size_t(currentIndex())]->url, kSharpSide, this, [this, id = *id](PictureRef picture) {
        // A newer request for another photo may own m_sharpLoading by now, and its mark must stay.
        if (m_sharpLoading == id) m_sharpLoading.reset();
        // A sharp picture that arrives after the page changed is dropped.
        if (picture.empty() || currentId() != id) return;
        // Only one sharp picture is held, so the row that had the previous one changes as well and
        // falls back to its quick picture or thumbnail.
        const auto before = sharpId();
        m_sharp = std::pair(id, std::move(picture));
        if (before) rowChanged(*before);
        rowChanged(id);
    });
}

std::vector<Uuid> ShotViewerState::cachedIds() const {
    std::vector<Uuid> ids;
    for (const auto& [id, picture] : m_images) ids.push_back(id);
    return ids;
}

int ShotViewerState::rowOf(const Uuid& id) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->id == id) return int(i);
    return -1;
}

void ShotViewerState::rowChanged(const Uuid& id) {
    // An id that has left the list gives -1 and no signal, which lets late decodes and trim()
    // report any id.
    if (const int row = rowOf(id); row >= 0) Q_EMIT dataChanged(index(row), index(row));
}

int ShotViewerState::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ShotViewerState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const PhotoRef& item = m_items[std::size_t(index.row())];
    // Best first: the sharp picture, then the cached quick one, then the photo's thumbnail, which
    // may leave the result empty.
    const auto picture = [&] {
        if (m_sharp && m_sharp->first == item->id) return m_sharp->second;
        if (const auto cached = m_images.find(item->id); cached != m_images.end()) return cached->second;
        return PictureRef(item->thumbnail());
    };
    switch (role) {
    case PhotoIdRole: return QString::fromStdString(item->id.string());
    case FileNameRole: return QString::fromStdString(item->url.filename().string());
    case PictureRole: return QVariant::fromValue(picture());
    case HasPictureRole: return !picture().empty();
    default: return {};
    }
}

QHash<int, QByteArray> ShotViewerState::roleNames() const {
    return {
        {PhotoIdRole, "photoId"}, {FileNameRole, "fileName"}, {PictureRole, "picture"}, {HasPictureRole, "hasPicture"}};
}

}  // namespace velmora::ui
