#pragma once

#include "camera/LoopTimer.h"
#include "library/Album.h"
#include "library/CatalogStore.h"
#include "library/PhotoItem.h"
#include "library/TrashEntry.h"
#include "util/Error.h"
#include "util/Uuid.h"

#include <QObject>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

// The content of the open catalog: the photos with their indexes, the albums and folders, the
// trash and the two catalog-wide ids, with the debounced save. Lives on the main thread. Each
// change is announced once; inside a `Batch` every kind of change is announced once, when the
// outermost batch ends, however many photos the operation registered.
class PhotoCatalog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int photoCount READ photoCount NOTIFY itemsChanged)

public:
    enum class Change : unsigned {
        Items = 1,
        Albums = 2,
        AlbumFolders = 4,
        Trash = 8,
        ActiveSession = 16,
        LastImportBatch = 32
    };

    // `loop` times the save debounce (its clock: a test's moves by hand).
    PhotoCatalog(MainLoop& loop, std::chrono::milliseconds saveDelay, QObject* parent = nullptr);

    // Photos -------------------------------------------------------------------------------------
    const std::vector<PhotoRef>& items() const { return m_items; }
    int photoCount() const { return int(m_items.size()); }
    PhotoRef photo(const Uuid& id) const;
    PhotoRef photoAtPath(const std::string& path) const;
    // The only way photos enter the list and its indexes; neither saves nor refreshes.
    void registerPhoto(PhotoRef photo);
    void registerPhotos(std::vector<PhotoRef> photos);
    // Takes the photos out of the list and its indexes (album member lists are the caller's).
    void removePhotos(const std::set<Uuid>& ids);
    // Puts `replacement` in the place of the photo with its id (a file switch keeps the id).
    void replacePhoto(const PhotoRef& old, PhotoRef replacement);

    // Albums, trash and catalog-wide ids --------------------------------------------------------------
    const std::vector<Album>& albums() const { return m_albums; }
    // The album with the id (of any kind); none for an unknown id.
    const Album* album(const Uuid& id) const;
    void setAlbums(std::vector<Album> albums);
    // The album to change in place, the caller announcing the change; none for an unknown id.
    Album* albumToChange(const Uuid& id);
    // The lists to change in place; the caller announces the change.
    std::vector<Album>& albumsToChange() { return m_albums; }
    std::vector<TrashEntry>& trashToChange() { return m_trash; }
    // Changes the albums in place; announced once when `change` returns true.
    void editAlbums(const std::function<bool(std::vector<Album>&)>& change);
    const std::vector<AlbumFolder>& albumFolders() const { return m_albumFolders; }
    void setAlbumFolders(std::vector<AlbumFolder> folders);
    const std::vector<TrashEntry>& trash() const { return m_trash; }
    void setTrash(std::vector<TrashEntry> trash);
    void editTrash(const std::function<bool(std::vector<TrashEntry>&)>& change);
    const std::optional<Uuid>& activeSessionID() const { return m_activeSessionID; }
    void setActiveSessionID(std::optional<Uuid> id);
    const std::optional<Uuid>& lastImportBatch() const { return m_lastImportBatch; }
    void setLastImportBatch(std::optional<Uuid> batch);
    // Empties everything (a catalog switch), announcing each kind once.
    void clear();

    // Announces a change made through the photos themselves (marks, keywords, files).
    void announce(Change change);
    // Announces new ratings or labels on photos (itemsChanged) that leave the photo list as it is:
    // while it runs, marksOnly() tells the list's own keepers that it needs no new order.
    void announceMarks();
    bool marksOnly() const { return m_marksOnly; }

    // Holds back announcements until the outermost batch ends, then makes each kind once.
    class Batch {
    public:
        explicit Batch(PhotoCatalog& catalog) : m_catalog(catalog) { ++m_catalog.m_batchDepth; }
        ~Batch() { m_catalog.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PhotoCatalog& m_catalog;
    };

    // Persistence ------------------------------------------------------------------------------------
    // The records as the catalog file stores them; photo records are shared, not copied.
    CatalogSnapshot snapshot() const;
    // Asks for one save `saveDelay` after the last of a burst of calls (`saveDue`), and at the
    // latest `kLongestPostponement` delays after the first unsaved one.
    static constexpr int kLongestPostponement = 3;
    void scheduleSave();
    bool savePending() const { return m_saveTimer.isActive(); }
    void cancelPendingSave() { m_saveTimer.stop(); }

Q_SIGNALS:
    void itemsChanged();
    void albumsChanged();
    void albumFoldersChanged();
    void trashChanged();
    void activeSessionIDChanged();
    void lastImportBatchChanged();
    // The debounce of scheduleSave ran out.
    void saveDue();

private:
    void index(const PhotoRef& photo);
    void endBatch();
    void emitChange(Change change);
    void saveTimerRanOut();

    std::vector<PhotoRef> m_items;
    std::unordered_map<std::string, PhotoRef> m_byPath;
    std::unordered_map<Uuid, PhotoRef> m_byID;
    std::vector<Album> m_albums;
    std::vector<AlbumFolder> m_albumFolders;
    std::vector<TrashEntry> m_trash;
    std::optional<Uuid> m_activeSessionID;
    std::optional<Uuid> m_lastImportBatch;
    // A burst of requests only moves the deadline: the one timer under way is re-armed for the
    // rest when it runs out early, so each request costs no timer of its own.
    std::chrono::milliseconds m_saveDelay;
    std::chrono::steady_clock::time_point m_saveDeadline;
    std::chrono::steady_clock::time_point m_firstUnsaved;
    LoopTimer m_saveTimer;
    int m_batchDepth = 0;
    unsigned m_pending = 0;
    bool m_marksOnly = false;
};

}  // namespace velmora
