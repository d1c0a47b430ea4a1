// Cloud albums beside the projects' own: albums made from picked files, and a project's two
// albums brought down to one. A project that got its live album after its delivered one offers to
// send the photos only the older album holds to the live one, and to delete the older album.
#include "library/Uploads.h"

#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "util/UserDefaults.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "library/CloudAlbumUploads.h"
#include "util/Localized.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace velmora {

// Keeps the catalog's album records, the live share engine and the service's galleries in step
// when a project holds both a live and a delivered album. photosOnlyInOldAlbum finds what the live
// album lacks, moveOldCloudAlbum exports and sends it there, and deleteOldCloudAlbum removes the
// older gallery and then its local records through forgetLive. forgetLive returns what it removed,
// and rememberLive can put that back.
ClientSelection& Uploads::clientAlbums() const {
    return m_options.clientSelection ? *m_options.clientSelection : ClientSelection::shared();
}

// Built on first use and kept for later calls. Both callbacks capture this, so the uploads object
// must not outlive its owner.
CloudAlbumUploads& Uploads::cloudUploads() {
    if (!m_cloudUploads) {
        m_cloudUploads = std::make_unique<CloudAlbumUploads>(CloudAlbumUploads::Dependencies{
            liveShare(), clientAlbums(), UserDefaults::shared(),
            [this](std::string text) { m_parts.navigation.setLastMessage(std::move(text)); }});
        m_cloudUploads->conflicts().setChanged([this] { Q_EMIT cloudConflictsChanged(); });
    }
    return *m_cloudUploads;
}

void Uploads::chooseAlbumFiles(const std::string& prompt, std::function<void(Desktop::Chosen)> done) {
    m_parts.desktop->choosePhotosOrFolders(prompt, true, std::move(done));
}

// Clears the gallery from both slots of each project that holds it, copying records and folders
// into the result first, since that copy is what rememberLive restores from.
Uploads::ForgottenLive Uploads::forgetLive(const std::string& gallery) {
    ForgottenLive forgotten{.gallery = gallery, .live = {}, .delivery = {}, .folders = {}};
    for (const Album& album : m_parts.catalog.albums()) {
        if (!((album.live && album.live->id == gallery) || (album.delivery && album.delivery->id == gallery))) continue;
        // The loop reads the catalog through a const reference; the record that is changed has to
        // be fetched separately by id.
        Album* found = m_parts.catalog.albumToChange(album.id);
        if (!found) continue;
        if (found->live && found->live->id == gallery) {
            forgotten.live.emplace_back(found->id, *found->live);
            found->live.reset();
        }
        if (found->delivery && found->delivery->id == gallery) {
            forgotten.delivery.emplace_back(found->id, *found->delivery);
            found->delivery.reset();
        }
    }
    if (!forgotten.live.empty() || !forgotten.delivery.empty()) m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    for (const auto& [key, folder] : liveShare().folders())
        if (folder.id == gallery) forgotten.folders.emplace(key, folder);
    liveShare().forget(gallery);
    cloudUploads().conflicts().forget(gallery);
    m_parts.catalog.scheduleSave();
    return forgotten;
}

void Uploads::rememberLive(const ForgottenLive& forgotten) {
    bool changed = false;
    // One helper serves both slots through a pointer to member, so live and delivered records
    // follow the same rule: an occupied slot is left as it is.
    const auto putBack = [&](const std::vector<std::pair<Uuid, LiveGallery>>& records,
                             std::optional<LiveGallery> Album::*slot) {
        for (const auto& [project, record] : records) {
            Album* album = m_parts.catalog.albumToChange(project);
            if (!album || album->*slot) continue;  // gone, or given another album meanwhile
            album->*slot = record;
            changed = true;
        }
    };
    putBack(forgotten.live, &Album::live);
    putBack(forgotten.delivery, &Album::delivery);
    if (changed) {
        m_parts.catalog.announce(PhotoCatalog::Change::Albums);
        m_parts.catalog.scheduleSave();
    }
    // A folder key that was taken again in the meantime keeps its new gallery.
    for (const auto& [key, folder] : forgotten.folders)
        if (!liveShare().folders().contains(key)) liveShare().setFolder(key, folder);
}

// A photo counts as known by its own sent print or by its name stem, so a photo without a print
// still matches when another file with the same stem was recorded for the gallery.
bool Uploads::knownTo(const LiveGallery& gallery, const PhotoItem& photo) const {
    LiveShare& engine = liveShare();
    if (engine.sentPrint(gallery.id, photo.id)) return true;
    const auto stems = engine.stems().find(gallery.id);
    return stems != engine.stems().end() && stems->second.contains(uploadStem(photo.name()));
}

// If the delivered album knows A and B and the live one knows B and C, the result is A alone.
// Without both albums there is nothing to compare and the list is empty.
std::vector<Uuid> Uploads::photosOnlyInOldAlbum(const Album& project) const {
    std::vector<Uuid> ids;
    if (!project.live || !project.delivery) return ids;
    for (const Uuid& id : project.photoIDs) {
        const PhotoRef item = m_parts.catalog.photo(id);
        if (item && knownTo(*project.delivery, *item) && !knownTo(*project.live, *item)) ids.push_back(id);
    }
    return ids;
}

void Uploads::moveOldCloudAlbum(const Album& project) {
    if (!project.live) return;
    // A copy, so the targets set below don't depend on the project record.
    const LiveGallery live = *project.live;
    std::vector<PhotoRef> photos;
    for (const Uuid& id : photosOnlyInOldAlbum(project))
        if (!m_refreshingUploads.contains(id))
            if (PhotoRef item = m_parts.catalog.photo(id)) photos.push_back(std::move(item));
    if (photos.empty()) return;
    // Targets must be in place before the run starts: sendExportedLive looks them up when the
    // files are written. The assignment replaces any targets the photo already had, leaving the
    // live album as the only one.
    for (const PhotoRef& item : photos) liveShare().refreshTargets()[item->id] = {live};
    startRefreshRun(photos);
}

// The project is taken by value so that it stays valid across the suspension.
QCoro::Task<> Uploads::deleteOldCloudAlbum(Album project) {
    if (!project.delivery) co_return;
    const std::string gallery = project.delivery->id;
    QPointer<Uploads> self(this);
    auto deleting = clientAlbums().deleteGalleries({gallery});
    const std::set<std::string> deleted = co_await deleting;
    if (!self) co_return;
    // The local records go only after the service confirms this id; on failure they stay, so the
    // deletion can be tried again.
    if (!deleted.contains(gallery)) {
        m_parts.navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Không xoá được album cũ, thử lại sau")));
        co_return;
    }
    forgetLive(gallery);
    m_parts.navigation.setLastMessage(
        localized(QT_TRANSLATE_NOOP("Velmora", "Đã xoá album cũ, dự án còn một album Nimbra")));
}

}  // namespace velmora
