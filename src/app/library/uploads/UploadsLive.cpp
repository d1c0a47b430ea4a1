// The live album of a project: creating it, switching it, and routing each photo to it. Unedited
// photos go up from their own file at once; edited ones wait for a silent export and go up from
// the exported file as soon as it is written.
#include "library/Uploads.h"

#include "library/Navigation.h"
#include "library/PhotoCatalog.h"

#include "delivery/GoogleDrive.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "library/Exports.h"
#include "service/Usage.h"

#include <QPointer>

#include <algorithm>

#include <qcoro/qcorotask.h>

namespace velmora {

// Decides how a project's photos reach its cloud albums and records what was sent. shareLive
// passes each photo to routeLive, which queues an unedited one at once or marks an edited one as
// awaiting export; sendExportedLive later matches written files to those marks and to refresh
// targets. The LiveShare engine, fetched on first use and connected to uploadsChanged, holds the
// queue, marks, stems and prints that these steps share.
LiveShare& Uploads::liveShare() const {
    if (!m_liveShare) {
        m_liveShare = m_options.liveShare ? m_options.liveShare : &LiveShare::shared();
        // The grid's cloud states follow the queue: a job that went up or was dropped changes them.
        auto* self = const_cast<Uploads*>(this);
        connect(m_liveShare, &LiveShare::queueChanged, self, &Uploads::uploadsChanged);
        connect(m_liveShare, &LiveShare::printsChanged, self, &Uploads::uploadsChanged);
    }
    return *m_liveShare;
}

// The live album comes first when both exist; sendExportedNow relies on that order when it takes
// the front one.
std::vector<LiveGallery> Uploads::cloudAlbums(const Album& project) {
    std::vector<LiveGallery> albums;
    if (project.live) albums.push_back(*project.live);
    if (project.delivery) albums.push_back(*project.delivery);
    return albums;
}

void Uploads::startLive(const Uuid& project, const LiveAlbumRequest& request) {
    [[maybe_unused]] auto task = createLive(project, request);
}

// A plain function, not a coroutine: it copies the request into shared ownership before the
// coroutine begins, so the caller's reference may end while creation is suspended.
QCoro::Task<> Uploads::createLive(const Uuid& project, const LiveAlbumRequest& request) {
    return createLiveAlbum(project, std::make_shared<const LiveAlbumRequest>(request));
}

QCoro::Task<> Uploads::createLiveAlbum(Uuid projectID, std::shared_ptr<const LiveAlbumRequest> request) {
    const Album* project = m_parts.catalog.album(projectID);
    if (!project) co_return;
    Usage::shared().add("nimbra.live");
    QPointer<Uploads> self(this);
    LiveShare& engine = liveShare();
    auto creation = engine.create(project->name, *request);
    auto created = co_await creation;
    if (!self) co_return;
    if (!created) {
        m_parts.navigation.setLastMessage(engine.report(created.error()));
        co_return;
    }
    // Looked up again by id, because the pointer taken before the wait may no longer be valid.
    Album* found = m_parts.catalog.albumToChange(projectID);
    if (!found) co_return;  // the project went while the album was made: the album stays unused
    found->live = *created;
    // The ids are copied before the change is announced, so the loop below no longer needs the
    // album pointer.
    const std::vector<Uuid> ids = found->photoIDs;
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    m_parts.catalog.scheduleSave();
    std::vector<PhotoRef> photos;
    for (const Uuid& id : ids)
        if (PhotoRef item = m_parts.catalog.photo(id)) photos.push_back(std::move(item));
    shareLive(photos, *created);
}

// Turning it on routes the project's photos again, which picks up those added while it was off.
// Does nothing for a project without a live album.
void Uploads::setLive(bool on, const Uuid& project) {
    Album* found = m_parts.catalog.albumToChange(project);
    if (!found || !found->live) return;
    found->live->on = on;
    const LiveGallery gallery = *found->live;
    const std::vector<Uuid> ids = found->photoIDs;
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    m_parts.catalog.scheduleSave();
    if (!on) return;  // queued jobs keep going; new photos are no longer routed
    std::vector<PhotoRef> photos;
    for (const Uuid& id : ids)
        if (PhotoRef item = m_parts.catalog.photo(id)) photos.push_back(std::move(item));
    shareLive(photos, gallery);
}

// Unedited photos are already queued when routeLive returns; the edited ones are gathered so that
// one silent export covers them all. Null photos are skipped.
void Uploads::shareLive(const std::vector<PhotoRef>& photos, const LiveGallery& gallery) {
    std::vector<PhotoRef> waiting;
    for (const PhotoRef& item : photos)
        if (item && routeLive(item, gallery)) waiting.push_back(item);
    if (!waiting.empty()) m_exports->exportPhotos(waiting, {.silent = true});
}

void Uploads::resumeLiveAlbums() {
    LiveShare& engine = liveShare();
    // Collected first and routed afterwards, so that neither the catalog's albums nor the engine's
    // stems are being walked while shareLive changes the queue.
    std::vector<std::pair<std::vector<PhotoRef>, LiveGallery>> missing;
    for (const Album& project : m_parts.catalog.albums()) {
        if (!project.live || !project.live->on) continue;
        const auto stems = engine.stems().find(project.live->id);
        std::vector<PhotoRef> photos;
        for (const Uuid& id : project.photoIDs) {
            PhotoRef item = m_parts.catalog.photo(id);
            // A photo already marked as awaiting export is left out, otherwise it would be
            // exported a second time.
            if (!item || engine.awaitsExport(id)) continue;
            // A stem once queued stays recorded, whether its job went up, waits or was refused.
            if (stems != engine.stems().end() && stems->second.contains(uploadStem(item->name()))) continue;
            photos.push_back(std::move(item));
        }
        if (!photos.empty()) missing.emplace_back(std::move(photos), *project.live);
    }
    for (const auto& [photos, gallery] : missing) shareLive(photos, gallery);
}

// True means the photo must still be exported by the caller; false means its own file has been
// handed to the queue.
bool Uploads::routeLive(const PhotoRef& photo, const LiveGallery& gallery) {
    LiveShare& engine = liveShare();
    if (photo->isEdited()) {
        engine.awaitExport(photo->id, gallery);
        Q_EMIT uploadsChanged();
        return true;
    }
    // The engine skips a name stem the album already holds (a RAW+JPEG pair goes up once).
    engine.enqueue(photo->url, photo->name(), photo->id.string(), gallery.id, {.full = gallery.full.value_or(false)});
    // The print keeps the settings as they were at sending, recorded per gallery and photo.
    engine.rememberPrint(photo->settings(), gallery.id, photo->id);
    return false;
}

// Files pair with photos by position, and an empty entry means that export produced nothing. The
// first pass serves photos awaiting their first upload, the second those with refresh targets,
// which are sent with replace set. A photo marked for L with a refresh target D is queued to both,
// replacing only in D.
void Uploads::sendExportedLive(const std::vector<PhotoRef>& photos,
                               const std::vector<std::optional<std::filesystem::path>>& files) {
    LiveShare& engine = liveShare();
    const std::size_t pairs = std::min(photos.size(), files.size());
    bool changed = false;
    for (std::size_t i = 0; i < pairs; ++i) {
        const PhotoRef& item = photos[i];
        // Taking the mark removes it even when no file was written, so a failed export doesn't
        // leave the photo waiting.
        const std::optional<LiveGallery> gallery = engine.takeAwaitedExport(item->id);
        if (!gallery) continue;
        changed = true;
        if (!files[i]) continue;  // the export wrote nothing: nothing to send
        engine.enqueue(*files[i], item->name(), item->id.string(), gallery->id,
                       {.full = gallery->full.value_or(false)});
        engine.rememberPrint(item->settings(), gallery->id, item->id);
    }
    for (std::size_t i = 0; i < pairs; ++i) {
        const PhotoRef& item = photos[i];
        const auto targets = engine.refreshTargets().find(item->id);
        if (targets == engine.refreshTargets().end()) continue;
        // Copied before the erase, which destroys the stored list.
        const std::vector<LiveGallery> galleries = targets->second;
        engine.refreshTargets().erase(targets);
        changed = true;
        if (!files[i]) continue;
        for (const LiveGallery& gallery : galleries) {
            engine.enqueue(*files[i], item->name(), item->id.string(), gallery.id,
                           {.full = gallery.full.value_or(false), .replace = true});
            engine.rememberPrint(item->settings(), gallery.id, item->id);
        }
    }
    if (changed) Q_EMIT uploadsChanged();
}

void Uploads::exportJobChanged(const ExportJob& job) {
    // Jobs are matched by address, so only a job held by the current upload run triggers the
    // signal.
    if (m_uploadRun && std::any_of(m_uploadRun->jobs.begin(), m_uploadRun->jobs.end(),
                                   [&](const auto& held) { return held.get() == &job; }))
        Q_EMIT uploadsChanged();
}

bool Uploads::sendExportedNow(const PhotoRef& photo, const std::filesystem::path& file, bool toNimbra) {
    LiveShare& engine = liveShare();
    // Read before sendExportedLive, which erases the targets; afterwards it could not be told that
    // a refresh was served.
    const bool had = engine.refreshTargets().contains(photo->id);
    sendExportedLive({photo}, {file});
    bool queued = false;
    if (toNimbra)
        if (const Album* project = m_exports->project({photo})) {
            const auto albums = cloudAlbums(*project);
            if (!albums.empty()) {
                // Only the first album gets the file here, the live one if the project has it,
                // otherwise the delivered one.
                const LiveGallery& gallery = albums.front();
                engine.enqueue(file, photo->name(), photo->id.string(), gallery.id,
                               {.full = gallery.full.value_or(false), .replace = true});
                engine.rememberPrint(photo->settings(), gallery.id, photo->id);
                queued = true;
            }
        }
    // The new file may settle a refresh that was under way, so the photo leaves that set and its
    // stale state is checked again. The result still reports only an upload queued by this call's
    // own request, not a served refresh.
    if (queued || had) {
        if (m_refreshingUploads.erase(photo->id) > 0) Q_EMIT uploadsChanged();
        recheckStaleUploads({photo->id});
    }
    return queued;
}

// One album that holds the photo is enough, but the loop visits them all because an edited photo
// may need an unknown print noted in each. Google Drive is asked only when no cloud album has it
// and the project sends there automatically.
bool Uploads::wentUp(const Uuid& photo, const Album& project, bool edited) const {
    bool up = false;
    const std::vector<LiveGallery> albums = cloudAlbums(project);
    if (!albums.empty()) {
        LiveShare& engine = liveShare();
        const PhotoRef item = m_parts.catalog.photo(photo);
        const std::string stem = item ? uploadStem(item->name()) : std::string();
        for (const LiveGallery& gallery : albums) {
            if (engine.refused(gallery.id, photo.string())) continue;  // never went up there
            // A print is the photo's own record, so it settles the question before the weaker
            // match by name stem.
            if (engine.sentPrint(gallery.id, photo)) {
                up = true;
                continue;
            }
            const auto stems = engine.stems().find(gallery.id);
            if (!item || stems == engine.stems().end() || !stems->second.contains(stem)) continue;
            up = true;
            // The stem shows that something went up but not with which settings; for an edited
            // photo that gap is recorded.
            if (edited) engine.noteUnknownPrint(gallery.id, photo);
        }
    }
    if (up) return true;
    return project.googleDriveAuto.value_or(false) && m_google && m_google->sentPrint(photo).has_value();
}

}  // namespace velmora
