// Delivered copies that fell behind their photo's edits, and the runs that send them again.
// Copies on Google Drive (the project's automatic Drive upload) are tracked by the edit
// fingerprint Drive delivery stores per photo; a run renders the photos afresh with a silent
// export whose end hands the files to Drive and stores the new fingerprints.
#include "library/Uploads.h"
#include "library/SelectionState.h"

#include "delivery/GoogleDrive.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/CloudAlbumUploads.h"
#include "library/Exports.h"
#include "library/ImportSettings.h"
#include "library/ImportSettingsStore.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/StaleProbe.h"
#include "library/StandardDefaults.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QPointer>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace velmora {

namespace {

// The live and delivery records count by being there at all, so a project whose live album is
// switched off still delivers here. An unset googleDriveAuto counts as off.
bool deliversToCloud(const Album& project) {
    return project.live || project.delivery || project.googleDriveAuto.value_or(false);
}

bool holds(const std::vector<Uuid>& ids, const Uuid& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

Uploads::Uploads(Parts parts, Options options) : m_parts(std::move(parts)), m_options(options) {}

// Defined here because the header only forward-declares CloudAlbumUploads, and the unique_ptr to
// it needs the complete type to delete it.
Uploads::~Uploads() = default;

void Uploads::setExports(Exports& exports) { m_exports = &exports; }

// The QPointer is tested when the delay ends, so work may capture a plain this: if the uploads are
// gone by then, it is dropped unrun.
void Uploads::later(std::chrono::milliseconds delay, std::function<void()> work) {
    m_parts.loop.after(delay, [self = QPointer<Uploads>(this), work = std::move(work)] {
        if (self) work();
    });
}

void Uploads::setNimbraSelected(std::optional<std::string> album) {
    m_nimbraSelected = std::move(album);
    Q_EMIT nimbraSelectedChanged();
}

// Runs once per settings store, whatever its outcome.
void Uploads::migrateAutoSendParent() {
    constexpr const char* kMigrated = "autoSendParentMigrated";
    if (UserDefaults::shared().boolean(kMigrated)) return;
    // Stored before the checks below, so that their early returns also count as the one run.
    UserDefaults::shared().setBoolean(kMigrated, true);
    ImportSettingsStore& store = m_parts.importSettings;
    if (store.importSettings().autoExport) return;
    const auto& albums = m_parts.catalog.albums();
    // Stricter than deliversToCloud: a live album counts only while it is on, and a delivered
    // album alone does not count, since neither case shows photos being sent without being asked.
    const bool sentAutomatically = std::any_of(albums.begin(), albums.end(), [](const Album& a) {
        return a.kind.isSession() && (a.googleDriveAuto == true || (a.live && a.live->on));
    });
    if (!sentAutomatically) return;
    ImportSettings settings = store.importSettings();
    settings.autoExport = true;
    store.setImportSettings(std::move(settings));
}

void Uploads::setUploadRun(std::optional<UploadRun> run) {
    m_uploadRun = std::move(run);
    Q_EMIT uploadsChanged();
}

// Replaces the whole set and trims m_staleAuto to match, which keeps the rule that a photo waiting
// for the automatic update is also a stale one.
void Uploads::setStaleUploads(std::set<Uuid> ids) {
    m_staleUploads = std::move(ids);
    std::erase_if(m_staleAuto, [this](const Uuid& id) { return !m_staleUploads.contains(id); });
    Q_EMIT uploadsChanged();
}

void Uploads::setRefreshingUploads(std::set<Uuid> ids) {
    m_refreshingUploads = std::move(ids);
    Q_EMIT uploadsChanged();
}

// A delivering project wins over an earlier one that does not deliver. With the photo in projects
// A (no cloud), B (live) and C (Drive), A is remembered as the fallback and B is returned. The
// result is null when no session holds the photo, and it points into the catalog's own list, so
// keep the id rather than the pointer across turns of the loop.
const Album* Uploads::uploadProject(const Uuid& photo) const {
    const Album* first = nullptr;
    for (const Album& album : m_parts.catalog.albums()) {
        if (!album.kind.isSession() || !holds(album.photoIDs, photo)) continue;
        if (deliversToCloud(album)) return &album;
        if (!first) first = &album;
    }
    return first;
}

// A photo without a stored print was never sent, so it is not stale. Without Drive upload, a
// Google delivery or its tokens the answer is also no, as nothing could be sent again.
bool Uploads::driveStale(const PhotoItem& photo, const Album& project) const {
    if (!project.googleDriveAuto.value_or(false) || !m_google || !m_google->tokens()) return false;
    const auto sent = m_google->sentPrint(photo.id);
    return sent && *sent != LiveShare::fingerprint(photo.settings());
}

// Compares the print stored for each copy with the print of the present edits, album by album,
// because the copies can be of different ages. Callers use the albums as the list to send to, not
// just as a yes or no.
Uploads::StaleTargets Uploads::staleTargets(const PhotoItem& photo, const Album& project) const {
    StaleTargets targets;
    const std::vector<LiveGallery> albums = cloudAlbums(project);
    std::optional<std::string> current;
    if (!albums.empty()) {
        LiveShare& engine = liveShare();
        for (const LiveGallery& gallery : albums) {
            const auto sent = engine.sentPrint(gallery.id, photo.id);
            if (!sent) continue;  // never went up there
            // Taken at the first album that has a print and reused for the rest, so a photo that
            // never went up costs no fingerprint here.
            if (!current) current = LiveShare::fingerprint(photo.settings());
            if (*sent != *current) targets.albums.push_back(gallery);
        }
    }
    targets.drive = driveStale(photo, project);
    return targets;
}

// The order of the checks is the order of precedence: on its way beats stale, and stale beats up.
// A photo edited after sending still has its old copy up there, so asking wentUp first would
// report it as current.
std::optional<CloudState> Uploads::cloudState(const PhotoItem& photo) const {
    const Album* project = m_parts.browsing.source().kind == LibrarySource::Kind::Album
                               ? m_parts.catalog.album(m_parts.browsing.source().albumID)
                               : nullptr;
    if (!project || !project->kind.isSession() || !deliversToCloud(*project)) return std::nullopt;
    // Asked before the upload engine because it covers the time of the export too, and runs that
    // go to Drive alone.
    if (m_refreshingUploads.contains(photo.id)) return CloudState::Sending;
    const std::vector<LiveGallery> albums = cloudAlbums(*project);
    if (!albums.empty()) {
        // Up only once the service took it for every album it goes to: a queued job is still sending.
        const LiveShare& engine = liveShare();
        if (engine.awaitsExport(photo.id) || engine.refreshTargets().contains(photo.id)) return CloudState::Sending;
        const std::string uid = photo.id.string();
        for (const LiveGallery& gallery : albums)
            if (engine.holdsJob(gallery.id, uid)) return CloudState::Sending;
    }
    if (m_staleUploads.contains(photo.id)) return CloudState::Stale;
    return wentUp(photo.id, *project) ? CloudState::Up : CloudState::NotYet;
}

// A null album gives an empty list. Photos already being sent again are left out, so what is
// offered to the user shrinks as soon as a run starts.
std::vector<Uuid> Uploads::staleUploads(const Album* album) const {
    std::vector<Uuid> ids;
    if (!album || m_staleUploads.empty()) return ids;
    for (const Uuid& id : album->photoIDs)
        if (m_staleUploads.contains(id) && !m_refreshingUploads.contains(id)) ids.push_back(id);
    return ids;
}

// Judges on a copy of the set, so watchers hear one signal for the whole batch, and none when
// nothing changed. It takes the fingerprints on the calling thread, which suits a few photos; the
// recheck of every delivered photo goes through recheckInSlices.
void Uploads::recheckStaleUploads(const std::vector<Uuid>& ids) {
    std::set<Uuid> stale = m_staleUploads;
    for (const Uuid& id : ids) {
        const PhotoRef item = m_parts.catalog.photo(id);
        const Album* project = item ? uploadProject(id) : nullptr;
        // A photo that left the catalog or its last session has no copy to compare with, so it
        // cannot stay stale.
        if (!project) {
            stale.erase(id);
            continue;
        }
        const StaleTargets targets = staleTargets(*item, *project);
        if (!targets.albums.empty() || targets.drive) stale.insert(id);
        else stale.erase(id);
    }
    std::erase_if(m_staleAuto, [&](const Uuid& id) { return !stale.contains(id); });
    if (stale == m_staleUploads) return;
    m_staleUploads = std::move(stale);
    Q_EMIT uploadsChanged();
}

void Uploads::recheckAllStaleUploads() {
    if (m_upgradingPrints) return;  // the upgrade under way starts the recheck when it ends
    std::vector<const Album*> projects;
    bool anyAlbum = false;
    for (const Album& project : m_parts.catalog.albums())
        if (project.kind.isSession() && deliversToCloud(project)) {
            projects.push_back(&project);
            anyAlbum = anyAlbum || project.live || project.delivery;
        }
    // The album pointers gathered above are not carried into the upgrade, which ends in a later
    // turn of the loop; recheckAllStaleUploads gathers them again then.
    if (!standardDefaults().boolean("printsV2")) return upgradePrintsThenRecheck(anyAlbum);
    // Each delivered photo once, under the first project that delivers it (as uploadProject finds).
    auto delivered = std::make_shared<std::vector<DeliveredPhoto>>();
    std::unordered_set<Uuid> seen;
    for (const Album* project : projects)
        for (const Uuid& id : project->photoIDs)
            if (seen.insert(id).second) delivered->push_back({project->id, id});
    // Raising the generation first makes the waiting slices and unposted results of an earlier
    // recheck void. The list holds ids, not pointers, since the catalog may change between slices.
    recheckInSlices(std::move(delivered), 0, ++m_recheckGeneration);
}

// Prints of earlier versions become today's form, once per installation. The GUI thread reads
// the prints and the photos' settings; the digests, thousands for some photos, are taken on a
// worker and handed back. The recheck waits for them: a print still in its old form reads as stale.
void Uploads::upgradePrintsThenRecheck(bool anyAlbum) {
    // Makes recheckAllStaleUploads return at once until the upgrade ends. Each path below clears
    // it before calling that method again, or the recheck would never start.
    m_upgradingPrints = true;
    const auto settingsOf = [this](const Uuid& id) -> std::optional<EditSettings> {
        const PhotoRef item = m_parts.catalog.photo(id);
        return item ? std::optional<EditSettings>(item->settings()) : std::nullopt;
    };
    std::vector<LegacyPrint> live = anyAlbum ? liveShare().legacyPrints(settingsOf) : std::vector<LegacyPrint>{};
    std::vector<LegacyPrint> drive = m_google ? m_google->legacyPrints(settingsOf) : std::vector<LegacyPrint>{};
    // Nothing to convert, so no worker is needed. The flag must be stored before the recheck is
    // called, otherwise the two methods would call each other without end.
    if (live.empty() && drive.empty()) {
        m_upgradingPrints = false;
        standardDefaults().setBoolean("printsV2", true);
        return recheckAllStaleUploads();
    }
    // The queue stops before the library goes, so `this` outlives the work; what it posts back
    // after that is dropped with the library.
    m_recheckQueue.async([this, live = std::move(live), drive = std::move(drive)] {
        // The digests are taken in the capture list of the inner lambda, which is evaluated here
        // on the worker. Only its body runs on the GUI thread. Moving the upgradedPrints calls
        // into the body would put the long work back on the GUI thread.
        QMetaObject::invokeMethod(
            this,
            [this, live = upgradedPrints(live), drive = upgradedPrints(drive)] {
                m_upgradingPrints = false;
                if (!live.empty()) liveShare().applyUpgradedPrints(live);
                if (m_google && !drive.empty()) m_google->applyUpgradedPrints(drive);
                // Stored only after the new prints are applied, so an app that quits during the
                // upgrade does it again at the next launch.
                standardDefaults().setBoolean("printsV2", true);
                recheckAllStaleUploads();
            },
            Qt::QueuedConnection);
    });
}

// The GUI thread only gathers each photo's document and sent fingerprints, a slice per turn of
// the loop; the fingerprints, which decode and hash every document, are taken on a worker.
// A newer recheck supersedes the one under way.
void Uploads::recheckInSlices(std::shared_ptr<const std::vector<DeliveredPhoto>> delivered, std::size_t from,
                              std::uint64_t generation) {
    if (generation != m_recheckGeneration) return;
    // With slices of 500, a list of 1200 photos is gathered as 0 to 499, 500 to 999 and 1000 to
    // 1199.
    const std::size_t to = std::min(delivered->size(), from + kRecheckSlice);
    std::vector<StaleProbe> probes;
    std::vector<Uuid> gone;
    const Album* project = nullptr;
    std::vector<LiveGallery> galleries;
    bool drive = false;
    for (std::size_t i = from; i < to; ++i) {
        const DeliveredPhoto& entry = (*delivered)[i];
        // The list is grouped by project, so the album, its galleries and the Drive check are
        // looked up when the project changes rather than for each photo. They are looked up anew
        // in each slice, because the catalog may have changed in between.
        if (!project || project->id != entry.project) {
            project = m_parts.catalog.album(entry.project);
            galleries = project ? cloudAlbums(*project) : std::vector<LiveGallery>{};
            drive = project && project->googleDriveAuto.value_or(false) && m_google && m_google->tokens();
        }
        // A project that has gone makes its photos count as gone too, which takes them off the
        // stale set.
        const PhotoRef item = project ? m_parts.catalog.photo(entry.photo) : nullptr;
        if (!item) {
            gone.push_back(entry.photo);
            continue;
        }
        // The settings travel with the probe for two uses: the worker hashes them, and
        // applyStaleJudgement compares them with the photo's settings at that time to notice an
        // edit made meanwhile.
        StaleProbe probe{entry.photo, item->storedSettings(), {}, std::nullopt};
        for (const LiveGallery& gallery : galleries)
            if (auto sent = liveShare().sentPrint(gallery.id, entry.photo))
                probe.sentPrints.push_back(std::move(*sent));
        if (drive) probe.driveSent = m_google->sentPrint(entry.photo);
        probes.push_back(std::move(probe));
    }
    if (!probes.empty() || !gone.empty())
        m_recheckQueue.async([self = QPointer<Uploads>(this), probes = std::move(probes), gone = std::move(gone),
                              generation, stop = m_parts.stop]() mutable {
            if (stop.stop_requested()) return;
            std::vector<Uuid> stale = staleAmong(probes);
            QMetaObject::invokeMethod(
                self.data(),
                [self, probes = std::move(probes), gone = std::move(gone), stale = std::move(stale), generation] {
                    if (self) self->applyStaleJudgement(generation, probes, gone, stale);
                },
                Qt::QueuedConnection);
        });
    if (to >= delivered->size()) return;
    // A delay of zero still goes through the loop, so input and painting get their turn between
    // slices. The slices do not wait for the worker, and their judgements arrive separately.
    later(std::chrono::milliseconds(0),
          [this, delivered, to, generation] { recheckInSlices(delivered, to, generation); });
}

void Uploads::applyStaleJudgement(std::uint64_t generation, const std::vector<StaleProbe>& probes,
                                  const std::vector<Uuid>& gone, const std::vector<Uuid>& stale) {
    // Checked again here because a newer recheck may have started while the worker was hashing.
    if (generation != m_recheckGeneration) return;
    const std::unordered_set<Uuid> behind(stale.begin(), stale.end());
    bool changed = false;
    const auto judge = [&](const Uuid& id, bool isStale) {
        if (isStale) {
            // The insert stands before the or: the other way round, short-circuiting would skip it
            // once anything had changed. The erase below is written the same way.
            changed = m_staleUploads.insert(id).second || changed;
            return;
        }
        changed = m_staleUploads.erase(id) > 0 || changed;
        m_staleAuto.erase(id);
    };
    for (const Uuid& id : gone) judge(id, false);
    for (const StaleProbe& probe : probes) {
        // Edited since it was gathered: its own edit rechecks it.
        const PhotoRef item = m_parts.catalog.photo(probe.id);
        if (!item || !(item->storedSettings() == probe.settings)) continue;
        judge(probe.id, behind.contains(probe.id));
    }
    if (changed) Q_EMIT uploadsChanged();
}

// An edit marks the copy stale without comparing fingerprints, which keeps editing quick. The
// comparison comes later, in the recheck at the end of the window or in refreshUploads, and clears
// a photo whose edits were undone.
void Uploads::noteEdited(const PhotoRef& item) {
    if (!item) return;
    const bool inEdit = m_parts.selection.currentID() == item->id && m_parts.navigation.viewMode() == ViewMode::Edit;
    // A photo already stale still opens a new window when edited outside the editor, so that it is
    // judged by its latest edits.
    if (m_staleUploads.contains(item->id)) {
        if (!inEdit) noteEditedOutside(item->id);
        return;
    }
    const Album* project = uploadProject(item->id);
    if (!project || !wentUp(item->id, *project, true)) return;
    m_staleUploads.insert(item->id);
    Q_EMIT uploadsChanged();
    // In the editor the photo only joins the automatic set; sendStaleAuto holds it back until the
    // edit view is left, so half-finished edits are not sent.
    if (inEdit) m_staleAuto.insert(item->id);
    else noteEditedOutside(item->id);
}

void Uploads::noteEditedOutside(const Uuid& id) {
    m_uploadRefreshIDs.insert(id);
    // Each edit starts the wait afresh. With the default of 4 seconds, edits at 0 and 3 seconds
    // open windows 1 and 2: the timer at 4 seconds finds window 2 current and does nothing, and
    // the one at 7 seconds handles both photos.
    const std::uint64_t window = ++m_uploadRefreshWindow;  // an earlier window's end does nothing
    later(m_options.refreshWindow, [this, window] { endUploadRefreshWindow(window); });
}

void Uploads::endUploadRefreshWindow(std::uint64_t window) {
    if (window != m_uploadRefreshWindow) return;
    const std::set<Uuid> edited = std::exchange(m_uploadRefreshIDs, {});
    // Comes before the test below, so that a single photo edited back to what was sent is no
    // longer stale and is not sent.
    recheckStaleUploads(std::vector<Uuid>(edited.begin(), edited.end()));
    // One photo edited on its own is sent; a batch edit stays offered to the user.
    if (edited.size() == 1) {
        if (m_staleUploads.contains(*edited.begin())) m_staleAuto.insert(*edited.begin());
    } else {
        for (const Uuid& id : edited) m_staleAuto.erase(id);
    }
    sendStaleAuto();
}

void Uploads::sendStaleAuto() {
    // In the edit view the set is kept, not cleared, so its photos are still there for the next
    // call.
    if (m_parts.navigation.viewMode() == ViewMode::Edit || m_staleAuto.empty()) return;
    std::vector<Uuid> selected;
    for (const Uuid& id : m_staleAuto) {
        const Album* project = uploadProject(id);
        if (project && project->autoRefreshUploads.value_or(false)) selected.push_back(id);
    }
    // Photos of projects without automatic updates leave this set too, but they stay in
    // m_staleUploads, where the user can still send them.
    m_staleAuto.clear();
    refreshUploads(selected);
}

void Uploads::setAutoRefreshUploads(bool on, const Uuid& project) {
    Album* found = m_parts.catalog.albumToChange(project);
    if (!found) return;
    found->autoRefreshUploads = on;
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    m_parts.catalog.scheduleSave();
    if (!on) return;
    // Photos that fell behind before the switch was turned on are sent as well, not only those
    // edited from now on.
    for (const Uuid& id : staleUploads(m_parts.catalog.album(project))) m_staleAuto.insert(id);
    sendStaleAuto();
}

void Uploads::updateStaleUploads(const Album* album) {
    const std::vector<Uuid> ids = staleUploads(album);
    if (ids.empty()) return;
    // Taken off the automatic set, as this run already covers them.
    for (const Uuid& id : ids) m_staleAuto.erase(id);
    refreshUploads(ids);
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang cập nhật %n ảnh đã chỉnh lại"), ids.size()));
}

void Uploads::refreshUploads(const std::vector<Uuid>& ids) {
    std::vector<PhotoRef> sending;
    for (const Uuid& id : ids) {
        if (m_refreshingUploads.contains(id)) continue;
        const PhotoRef item = m_parts.catalog.photo(id);
        const Album* project = item ? uploadProject(id) : nullptr;
        if (!project) continue;
        const StaleTargets targets = staleTargets(*item, *project);
        // Recorded before the export starts, so the finished file goes only to the albums that are
        // behind. cloudState also reads this entry as sending.
        if (!targets.albums.empty()) liveShare().refreshTargets()[id] = targets.albums;
        if (!targets.albums.empty() || targets.drive) sending.push_back(item);
    }
    // With nothing to send, the photos may still be marked stale, for instance after an undone
    // edit; the recheck puts the set right.
    if (sending.empty()) recheckStaleUploads(ids);
    else startRefreshRun(sending);
}

void Uploads::startRefreshRun(const std::vector<PhotoRef>& photos) {
    std::vector<Uuid> ids;
    for (const PhotoRef& item : photos) {
        ids.push_back(item->id);
        m_refreshingUploads.insert(item->id);
    }
    const std::shared_ptr<ExportJob> job = m_exports->exportPhotos(photos, {.silent = true});
    if (!job) return;
    // A run still going is extended, and one that is over is replaced. With A and B in the run,
    // sending B and C gives A, B, C, so the total in the summary counts B once.
    if (m_uploadRun && !uploadRunOver()) {
        UploadRun run = *m_uploadRun;
        for (const Uuid& id : ids)
            if (!holds(run.ids, id)) run.ids.push_back(id);
        // Added at the end because the stage lookups take the newest job that holds a photo as the
        // one that counts.
        run.jobs.push_back(job);
        setUploadRun(std::move(run));
    } else {
        setUploadRun(UploadRun{ids, {job}});
    }
}

void Uploads::uploadsRefreshed(const std::vector<PhotoRef>& photos) {
    std::vector<Uuid> recheck;
    bool left = false;
    for (const PhotoRef& item : photos) {
        // Taken out before the recheck and the signal, so watchers who ask for cloudState no
        // longer see the photo as sending on this account.
        left = m_refreshingUploads.erase(item->id) > 0 || left;
        if (m_staleUploads.contains(item->id)) recheck.push_back(item->id);
    }
    if (left) Q_EMIT uploadsChanged();
    if (!recheck.empty()) recheckStaleUploads(recheck);
}

namespace {

RefreshStage stageOf(ExportJob::PhotoState state) {
    using State = ExportJob::PhotoState;
    switch (state) {
    case State::Running: return RefreshStage::Exporting;
    case State::Failed: return RefreshStage::Failed;
    case State::Skipped: return RefreshStage::Stopped;
    case State::Waiting: return RefreshStage::Waiting;
    case State::Done: break;
    }
    return RefreshStage::Done;  // not used: a written file is judged by its copies
}

bool isFinal(RefreshStage stage) {
    return stage == RefreshStage::Done || stage == RefreshStage::Failed || stage == RefreshStage::Stopped;
}

}  // namespace

// Once its file is written, a photo is judged by the copies it went to.
RefreshStage Uploads::stageAfterExport(const Uuid& id) const {
    const PhotoRef item = m_parts.catalog.photo(id);
    const auto state = item ? cloudState(*item) : std::nullopt;
    // No state means the photo is gone or the browsed source is not a project that delivers, so
    // there is no copy to judge by and the written file counts as done.
    if (!state) return RefreshStage::Done;
    switch (*state) {
    case CloudState::Sending: return RefreshStage::Uploading;
    case CloudState::Up: return RefreshStage::Done;
    // The file is written and nothing is on its way any more, yet the copy is still old or absent,
    // so the sending did not succeed.
    case CloudState::Stale:
    case CloudState::NotYet: return RefreshStage::Failed;
    }
    return RefreshStage::Done;
}

// Searches the jobs from the newest back, so a photo sent a second time shows its new progress and
// not the old result. It must agree with refreshStages, which works out the same for the whole
// run.
RefreshStage Uploads::refreshStage(const Uuid& id) const {
    if (m_uploadRun)
        for (auto job = m_uploadRun->jobs.rbegin(); job != m_uploadRun->jobs.rend(); ++job) {
            const auto& photos = (*job)->photos();
            const auto at =
                std::find_if(photos.begin(), photos.end(), [&](const ExportPhotoRef& p) { return p->photoId() == id; });
            if (at == photos.end()) continue;
            const auto state = (*job)->state(std::size_t(at - photos.begin()));
            if (state != ExportJob::PhotoState::Done) return stageOf(state);
            break;
        }
    return stageAfterExport(id);
}

std::vector<RefreshStage> Uploads::refreshStages() const {
    std::vector<RefreshStage> stages;
    if (!m_uploadRun) return stages;
    // The state at each photo's first position in the newest job holding it, in one pass.
    std::unordered_map<Uuid, ExportJob::PhotoState> newest;
    for (const auto& job : m_uploadRun->jobs) {
        std::unordered_map<Uuid, ExportJob::PhotoState> first;
        const auto& photos = job->photos();
        for (std::size_t i = 0; i < photos.size(); ++i) first.try_emplace(photos[i]->photoId(), job->state(i));
        // Jobs go from oldest to newest, so a later one overwrites. If a photo failed in job 1 and
        // is waiting in job 2, it reads as waiting.
        for (const auto& [id, state] : first) newest[id] = state;
    }
    stages.reserve(m_uploadRun->ids.size());
    for (const Uuid& id : m_uploadRun->ids) {
        const auto found = newest.find(id);
        stages.push_back(found != newest.end() && found->second != ExportJob::PhotoState::Done ? stageOf(found->second)
                                                                                               : stageAfterExport(id));
    }
    return stages;
}

bool Uploads::uploadRunOver() const {
    const std::vector<RefreshStage> stages = refreshStages();
    // Without a run the list is empty and all_of gives true, so no run counts as over.
    return std::all_of(stages.begin(), stages.end(), isFinal);
}

std::optional<std::string> Uploads::uploadRunSummary() const {
    if (!m_uploadRun) return std::nullopt;
    const std::vector<RefreshStage> stages = refreshStages();
    if (std::all_of(stages.begin(), stages.end(), isFinal)) return std::nullopt;
    // Failed and stopped photos count in the total but not as done: of 5 photos with 2 done, 1
    // failed and 2 uploading, the line shows 2/5.
    const auto done = std::count(stages.begin(), stages.end(), RefreshStage::Done);
    return localized(QT_TRANSLATE_NOOP("Velmora", "Đang cập nhật lên cloud · %lld/%lld"),
                     {std::to_string(done), std::to_string(stages.size())});
}

// The run itself is kept, so its stages can still be read. Files already exported may go on
// uploading, so the run is not necessarily over when this returns.
void Uploads::stopUploadRun() {
    if (!m_uploadRun) return;
    for (const auto& job : m_uploadRun->jobs) m_exports->cancelExport(*job);
    Q_EMIT uploadsChanged();  // skipped photos now read as stopped
}

}  // namespace velmora
