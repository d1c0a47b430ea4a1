#include "library/PhotoCatalog.h"

#include <algorithm>
#include <array>

namespace velmora {

PhotoCatalog::PhotoCatalog(MainLoop& loop, std::chrono::milliseconds saveDelay, QObject* parent)
    : QObject(parent), m_saveDelay(saveDelay), m_saveTimer(loop, saveDelay, [this] { saveTimerRanOut(); }) {}

void PhotoCatalog::scheduleSave() {
    const auto now = m_saveTimer.loop().now();
    if (!m_saveTimer.isActive()) m_firstUnsaved = now;
    // Changes that never pause (a shot arriving every half second) postpone the write only so
    // long: a crash then loses the last few seconds, not the whole shoot.
    m_saveDeadline = std::min(now + m_saveDelay, m_firstUnsaved + kLongestPostponement * m_saveDelay);
    if (!m_saveTimer.isActive()) m_saveTimer.start();
}

void PhotoCatalog::saveTimerRanOut() {
    const auto left = m_saveDeadline - m_saveTimer.loop().now();
    if (left > std::chrono::steady_clock::duration::zero())
        return m_saveTimer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
    Q_EMIT saveDue();
}

PhotoRef PhotoCatalog::photo(const Uuid& id) const {
    const auto found = m_byID.find(id);
    return found == m_byID.end() ? nullptr : found->second;
}

PhotoRef PhotoCatalog::photoAtPath(const std::string& path) const {
    const auto found = m_byPath.find(path);
    return found == m_byPath.end() ? nullptr : found->second;
}

void PhotoCatalog::index(const PhotoRef& photo) {
    // Virtual copies share their master's file; the path keeps naming the master.
    if (!photo->copyOf) m_byPath[photo->url.string()] = photo;
    m_byID[photo->id] = photo;
}

void PhotoCatalog::registerPhoto(PhotoRef photo) {
    index(photo);
    m_items.push_back(std::move(photo));
    announce(Change::Items);
}

void PhotoCatalog::registerPhotos(std::vector<PhotoRef> photos) {
    if (photos.empty()) return;
    m_items.reserve(m_items.size() + photos.size());
    for (PhotoRef& photo : photos) {
        index(photo);
        m_items.push_back(std::move(photo));
    }
    announce(Change::Items);
}

void PhotoCatalog::removePhotos(const std::set<Uuid>& ids) {
    if (ids.empty()) return;
    std::erase_if(m_items, [&](const PhotoRef& item) { return ids.contains(item->id); });
    for (const Uuid& id : ids) {
        const auto held = m_byID.find(id);
        if (held == m_byID.end()) continue;
        // A virtual copy leaves its master's path entry alone.
        if (const auto byPath = m_byPath.find(held->second->url.string());
            byPath != m_byPath.end() && byPath->second == held->second)
            m_byPath.erase(byPath);
        m_byID.erase(held);
    }
    announce(Change::Items);
}

void PhotoCatalog::replacePhoto(const PhotoRef& old, PhotoRef replacement) {
    if (const auto byPath = m_byPath.find(old->url.string()); byPath != m_byPath.end() && byPath->second == old)
        m_byPath.erase(byPath);
    std::ranges::replace(m_items, old, replacement);
    index(replacement);
    announce(Change::Items);
}

void PhotoCatalog::setAlbums(std::vector<Album> albums) {
    m_albums = std::move(albums);
    announce(Change::Albums);
}

Album* PhotoCatalog::albumToChange(const Uuid& id) {
    const auto found = std::ranges::find(m_albums, id, &Album::id);
    return found == m_albums.end() ? nullptr : &*found;
}

void PhotoCatalog::editAlbums(const std::function<bool(std::vector<Album>&)>& change) {
    if (change(m_albums)) announce(Change::Albums);
}

void PhotoCatalog::setAlbumFolders(std::vector<AlbumFolder> folders) {
    m_albumFolders = std::move(folders);
    announce(Change::AlbumFolders);
}

void PhotoCatalog::setTrash(std::vector<TrashEntry> trash) {
    m_trash = std::move(trash);
    announce(Change::Trash);
}

void PhotoCatalog::editTrash(const std::function<bool(std::vector<TrashEntry>&)>& change) {
    if (change(m_trash)) announce(Change::Trash);
}

void PhotoCatalog::setActiveSessionID(std::optional<Uuid> id) {
    m_activeSessionID = id;
    announce(Change::ActiveSession);
}

void PhotoCatalog::setLastImportBatch(std::optional<Uuid> batch) {
    m_lastImportBatch = batch;
    announce(Change::LastImportBatch);
}

void PhotoCatalog::clear() {
    const Batch batch(*this);
    m_items.clear();
    m_byID.clear();
    m_byPath.clear();
    announce(Change::Items);
    setAlbums({});
    setAlbumFolders({});
    setActiveSessionID(std::nullopt);
    setLastImportBatch(std::nullopt);
    setTrash({});
}

const Album* PhotoCatalog::album(const Uuid& id) const {
    const auto it = std::find_if(m_albums.begin(), m_albums.end(), [&](const Album& a) { return a.id == id; });
    return it == m_albums.end() ? nullptr : &*it;
}

void PhotoCatalog::announce(Change change) {
    if (m_batchDepth > 0) {
        m_pending |= unsigned(change);
        return;
    }
    emitChange(change);
}

void PhotoCatalog::announceMarks() {
    if (m_batchDepth > 0) {
        m_pending |= unsigned(Change::Items);  // the batch's one announcement covers the marks too
        return;
    }
    m_marksOnly = true;
    Q_EMIT itemsChanged();
    m_marksOnly = false;
}

void PhotoCatalog::endBatch() {
    if (--m_batchDepth > 0) return;
    // Photos first: album and trash views count the photos they name.
    constexpr std::array order{Change::Items,         Change::Albums,          Change::AlbumFolders,
                               Change::ActiveSession, Change::LastImportBatch, Change::Trash};
    const unsigned pending = std::exchange(m_pending, 0);
    for (const Change change : order)
        if (pending & unsigned(change)) emitChange(change);
}

void PhotoCatalog::emitChange(Change change) {
    switch (change) {
    case Change::Items: Q_EMIT itemsChanged(); return;
    case Change::Albums: Q_EMIT albumsChanged(); return;
    case Change::AlbumFolders: Q_EMIT albumFoldersChanged(); return;
    case Change::Trash: Q_EMIT trashChanged(); return;
    case Change::ActiveSession: Q_EMIT activeSessionIDChanged(); return;
    case Change::LastImportBatch: Q_EMIT lastImportBatchChanged(); return;
    }
}

CatalogSnapshot PhotoCatalog::snapshot() const {
    CatalogSnapshot taken;
    taken.photos.reserve(m_items.size());
    taken.photoBytes.reserve(m_items.size());
    for (const auto& item : m_items) {
        auto stored = item->storedForm();
        taken.photos.push_back(std::move(stored.record));
        taken.photoBytes.push_back(std::move(stored.bytes));
    }
    CatalogFile& stored = taken.rest;
    stored.albums = m_albums;
    stored.folders = m_albumFolders;
    stored.activeSessionID = m_activeSessionID;
    stored.lastImportBatch = m_lastImportBatch;
    stored.projectsMigrated = true;
    stored.trash = m_trash;
    return taken;
}

}  // namespace velmora
