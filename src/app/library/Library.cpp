/*
 * Builds the parts of the photo library, hands each one the parts it works on, and connects them.
 * A part can be given only what exists before it, so requests in the other direction travel as
 * signals that the constructor routes to the later part. Most of the methods below pass a call on
 * to the part in charge. Changes of the active project meet in sessionChanged, which points the
 * camera at it, and the destructor stops background work before the parts go.
 */
#include "library/Library.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/ImportRequest.h"
#include "library/ImportSettings.h"
#include "library/ImportSettingsStore.h"
#include "library/Importer.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/StandardDefaults.h"
#include "library/ThumbnailStore.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "library/VirtualCopies.h"
#include "library/orchestration/LibraryStartUp.h"
#include "library/orchestration/MemoryTrim.h"
#include "library/orchestration/NavigationFlows.h"
#include "library/orchestration/ShotArrivals.h"
#include "library/orchestration/VisibleRefresh.h"
#include "render/EditRenderer.h"
#include "tethering/CameraController.h"
#include "util/ProcessMemory.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace velmora {
Library::Library() : Library(Options{}) {}

// Members are initialized in the order the class declares them, whatever the order of this list. A
// part dereferenced here must therefore be declared before the part that takes it.
Library::Library(Options options, QObject* parent)
    : QObject(parent),
      m_options(options),
      m_navigation(std::make_unique<Navigation>()),
      m_browsing(std::make_unique<BrowsingState>(m_catalog)),
      m_selectionState(std::make_unique<SelectionState>(m_catalog, *m_browsing, *m_navigation)),
      m_virtualCopies(std::make_unique<VirtualCopies>(m_catalog, *m_browsing, *m_selectionState)),
      m_questions(std::make_unique<Questions>()),
      m_importSettings(std::make_unique<ImportSettingsStore>()),
      m_editTools(
          std::make_unique<EditToolState>(*m_navigation, *m_selectionState, m_loop, m_options.brushPreviewLinger)),
      m_snapshots(std::make_unique<PhotoSnapshots>(m_catalog, *m_selectionState, *m_questions, m_options.clock)),
      m_projects(std::make_unique<Projects>(Projects::Parts{
          .catalog = m_catalog,
          .browsing = *m_browsing,
          .navigation = *m_navigation,
          .importSettings = *m_importSettings,
          .desktop = m_desktop,
      })),
      m_windowRequests(std::make_unique<MainWindowRequests>()),
      m_desktop(Desktop::headless()),
      m_renderer(std::make_unique<EditRenderer>()),
      m_loading(std::make_unique<PhotoLoading>(
          m_catalog, *m_selectionState, *m_browsing, *m_renderer,
          PhotoLoading::Options{options.loadedPhotoBytes.value_or(PhotoLoading::defaultLoadedBytes())})),
      m_uploads(std::make_unique<Uploads>(
          Uploads::Parts{
              .catalog = m_catalog,
              .browsing = *m_browsing,
              .selection = *m_selectionState,
              .navigation = *m_navigation,
              .importSettings = *m_importSettings,
              .loop = m_loop,
              .stop = m_stopWork.get_token(),
              .desktop = m_desktop,
          },
          Uploads::Options{m_options.liveShare, m_options.clientSelection, m_options.uploadRefreshWindow})) {
    // Its scans run on the loading part's background queue, which the culling part also uses, so
    // the loading part has to exist first. The stop token lets the destructor's stop request reach
    // a running pass.
    m_upkeep = std::make_unique<Upkeep>(Upkeep::Parts{
        .catalog = m_catalog,
        .browsing = *m_browsing,
        .navigation = *m_navigation,
        .importSettings = *m_importSettings,
        .scans = m_loading->backgroundQueue(),
        .stop = m_stopWork.get_token(),
    });
    // Made here, once the loading part they load through and whose queue they work on is there.
    m_rendering = std::make_unique<Rendering>(Rendering::Parts{
        .selection = *m_selectionState,
        .editTools = *m_editTools,
        .navigation = *m_navigation,
        .loading = *m_loading,
        .renderer = *m_renderer,
        .thumbnailQueue = m_thumbnailQueue,
    });
    // Takes the same clock from the options as the snapshots and the preset part.
    m_editing = std::make_unique<Editing>(m_catalog, *m_selectionState, *m_rendering, *m_navigation, m_options.clock);
    // Needs the editing part, and is itself needed by the importer and the trash bin below.
    m_presetUse = std::make_unique<PresetUse>(PresetUse::Parts{
        .selection = *m_selectionState,
        .editing = *m_editing,
        .navigation = *m_navigation,
        .questions = *m_questions,
        .store = settingsStore(),
        .clock = m_options.clock,
        .desktop = m_desktop,
    });
    m_culling = std::make_unique<Culling>(m_catalog, *m_browsing, *m_selectionState, *m_navigation,
                                          m_loading->backgroundQueue(), m_stopWork.get_token());
    // Comes after culling, presets and rendering, which it is given. It gets no reference to the
    // uploads; what it wants from them goes out through the signals connected next.
    m_importer = std::make_unique<Importer>(
        Importer::Parts{
            .catalog = m_catalog,
            .browsing = *m_browsing,
            .selection = *m_selectionState,
            .navigation = *m_navigation,
            .culling = *m_culling,
            .questions = *m_questions,
            .projects = *m_projects,
            .presets = *m_presetUse,
            .rendering = *m_rendering,
            .settings = *m_importSettings,
            .loop = m_loop,
            .options = m_options,
            .desktop = m_desktop,
            .stop = m_stopWork.get_token(),
        },
        this);
    // sessionChanged uses m_cameraUse, which is made much further down. None of the signals
    // leading to it may fire before that part exists.
    connect(m_importer.get(), &Importer::activeSessionSet, this, [this] { sessionChanged(); });
    connect(m_importer.get(), &Importer::liveShareWanted, m_uploads.get(),
            [this](const std::vector<PhotoRef>& photos, const LiveGallery& gallery) {
                m_uploads->shareLive(photos, gallery);
            });
    // A photo whose file was switched may have uploaded copies made from the earlier file, so
    // those photos are checked again.
    connect(m_importer.get(), &Importer::filesSwitched, m_uploads.get(),
            [this](const std::vector<Uuid>& photos) { m_uploads->recheckStaleUploads(photos); });
    // A new file behind the current photo is handled like a change of the current photo.
    connect(m_importer.get(), &Importer::currentFileSwitched, this, [this] { currentChanged(); });
    connect(m_importer.get(), &Importer::albumLinkOpened, this, [this](const AlbumLink& link) { openAlbumLink(link); });
    m_visibleRefresh = std::make_unique<VisibleRefresh>(*m_browsing, *m_culling, *m_selectionState);
    // Receives the stop source itself, where the other parts made here get only a token: a token
    // can observe a stop, while the source can also request one.
    m_catalogKeeper = std::make_unique<CatalogKeeper>(CatalogKeeper::Parts{
        .catalog = m_catalog,
        .browsing = *m_browsing,
        .selection = *m_selectionState,
        .culling = *m_culling,
        .loading = *m_loading,
        .navigation = *m_navigation,
        .options = m_options,
        .stopWork = m_stopWork,
        .home = *this,
    });
    // Built once the snapshots, presets, projects, upkeep and catalog keeper it is given are
    // there. The selection, preset and snapshot parts are older than it and reach it through
    // signals connected below.
    m_trashBin = std::make_unique<TrashBin>(
        TrashBin::Parts{
            .catalog = m_catalog,
            .browsing = *m_browsing,
            .selection = *m_selectionState,
            .navigation = *m_navigation,
            .questions = *m_questions,
            .snapshots = *m_snapshots,
            .presets = *m_presetUse,
            .projects = *m_projects,
            .upkeep = *m_upkeep,
            .keeper = *m_catalogKeeper,
            .settingsStore = settingsStore(),
            .options = m_options,
            .stopWork = m_stopWork.get_token(),
        },
        this);
    connect(m_catalogKeeper.get(), &CatalogKeeper::activeSessionRead, this, [this] { sessionChanged(); });
    connect(m_projects.get(), &Projects::activeSessionChosen, this, [this] { sessionChanged(); });
    connect(m_upkeep.get(), &Upkeep::activeSessionChosen, this, [this] { sessionChanged(); });
    // Photos leaving a project are unpublished for that project only, the one passed in the set.
    connect(m_projects.get(), &Projects::leavingProject, m_uploads.get(),
            [this](const std::set<Uuid>& ids, const Uuid& project) { m_uploads->unpublish(ids, {project}); });
    // The importer is built with the projects part, so the projects part can ask for an import
    // only by signal.
    connect(m_projects.get(), &Projects::importWanted, m_importer.get(),
            [this](const QList<QUrl>& urls, const ImportRequest& request) { m_importer->importInto(urls, request); });
    // Without a catalog, sessions in the legacy form are brought over instead.
    connect(m_catalogKeeper.get(), &CatalogKeeper::catalogAbsent, m_upkeep.get(),
            [this] { m_upkeep->migrateLegacySessions(); });
    // Upkeep on a catalog just read, in a fixed order: trash, a later check of uploads, then the
    // two migrations.
    connect(m_catalogKeeper.get(), &CatalogKeeper::catalogFilled, this,
            [this](const CatalogFile& stored, bool heldHere) {
                if (heldHere)
                    m_trashBin->reconcileTrashFolder();  // before the purge: its entries still own their folders
                // Runs even when `heldHere` is false; only the matching of the trash folder
                // depends on it.
                m_trashBin->purgeExpiredTrash();
                // Put off by the configured delay, so it does not add to the work of opening.
                later(m_options.uploadRecheckDelay, [this] { m_uploads->recheckAllStaleUploads(); });
                // Any stored value but true counts as not yet migrated, a missing one included.
                if (stored.projectsMigrated != true) m_projects->groupLooseIntoProjects();
                m_uploads->migrateAutoSendParent();
            });
    // The handler uses m_shotArrivals, which is made further down, so the catalog may be opened
    // only after that. The closing sessionChanged points the camera at the active project once
    // unsaved arrivals are taken in.
    connect(m_catalogKeeper.get(), &CatalogKeeper::catalogOpened, this, [this] {
        m_upkeep->checkMissingProjects();
        m_uploads->resumeLiveAlbums();
        m_shotArrivals->takeInUnsavedArrivals();
        sessionChanged();
    });
    // Made after the rendering and editing parts it works through. The tool state and the
    // rendering part are older, so they ask it for overlays and handles by signal.
    m_editOperations = std::make_unique<EditOperations>(EditOperations::Parts{
        .catalog = m_catalog,
        .selection = *m_selectionState,
        .loading = *m_loading,
        .rendering = *m_rendering,
        .editing = *m_editing,
        .editTools = *m_editTools,
        .navigation = *m_navigation,
        .windowRequests = *m_windowRequests,
        .desktop = m_desktop,
    });
    connect(&m_catalog, &PhotoCatalog::itemsChanged, this, &Library::itemsChanged);
    // Three kinds of catalog change share one handler, as each can alter which photos a list
    // shows.
    for (const auto change :
         {&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged, &PhotoCatalog::lastImportBatchChanged})
        connect(&m_catalog, change, this, [this] {
            // A change of marks only leaves the visible list as it is, which spares working it out
            // again.
            if (!m_catalog.marksOnly()) m_browsing->markVisibleStale();
        });
    // The tool state is built before the rendering part and cannot call it, so its wishes for a
    // preview or a detail view are forwarded here.
    connect(m_editTools.get(), &EditToolState::previewWanted, m_rendering.get(),
            [this] { m_rendering->renderPreview(); });
    connect(m_editTools.get(), &EditToolState::detailWanted, m_rendering.get(),
            [this] { m_rendering->scheduleDetail(); });
    connect(m_editTools.get(), &EditToolState::bodyHandlesWanted, m_editOperations.get(),
            [this] { m_editOperations->placeBodyHandles(); });
    connect(m_editTools.get(), &EditToolState::maskOverlayWanted, m_editOperations.get(),
            [this] { m_editOperations->refreshMaskOverlay(); });
    connect(m_rendering.get(), &Rendering::maskOverlayWanted, m_editOperations.get(),
            [this] { m_editOperations->refreshMaskOverlay(); });
    // Lets the edit operations follow up once the preview image they depend on is there.
    connect(m_rendering.get(), &Rendering::previewImageArrived, m_editOperations.get(),
            [this] { m_editOperations->previewArrived(); });
    // Import settings naming the deleted preset would point at nothing, so the ID is cleared.
    // Settings naming another preset are left alone.
    connect(m_presetUse.get(), &PresetUse::presetDeleted, m_importer.get(), [this](const Uuid& id) {
        if (m_importer->importSettings().presetID != id) return;
        // The change is made on a copy and handed back through the setter, so it takes the same
        // path as any other change of the import settings.
        ImportSettings settings = m_importer->importSettings();
        settings.presetID.reset();
        m_importer->setImportSettings(std::move(settings));
    });
    connect(m_presetUse.get(), &PresetUse::trashWanted, m_trashBin.get(),
            [this](const Preset& preset) { m_trashBin->trashPreset(preset); });
    // Connects edits to uploads, as the editing part is not given the uploads.
    connect(m_editing.get(), &Editing::editNoted, m_uploads.get(),
            [this](const PhotoRef& item) { m_uploads->noteEdited(item); });
    // `previous` is empty when no photo was current before, and then there is nothing to check.
    connect(m_selectionState.get(), &SelectionState::currentSwitched, this, [this](std::optional<Uuid> previous) {
        // Leaving a photo is when an edit may have made its uploaded copies outdated.
        if (previous) m_uploads->recheckStaleUploads({*previous});
        currentChanged();
    });
    // The selection part only asks for removals. Leaving an album is handled by the library
    // itself, leaving the library by the trash bin.
    connect(m_selectionState.get(), &SelectionState::removalFromAlbumAsked, this,
            [this](const std::set<Uuid>& ids, const Uuid& album) { removeOffering(ids, album); });
    connect(m_selectionState.get(), &SelectionState::removalFromLibraryAsked, m_trashBin.get(),
            [this](const std::set<Uuid>& ids) { m_trashBin->removeFromLibraryAsking(ids); });
    // A preview can be rendered only once the current photo is loaded, so the end of loading
    // starts it.
    connect(m_loading.get(), &PhotoLoading::currentLoaded, m_rendering.get(), [this] { m_rendering->renderPreview(); });
    connect(m_snapshots.get(), &PhotoSnapshots::trashRequested, m_trashBin.get(),
            [this](const Uuid& id) { m_trashBin->trashSnapshot(id); });
    connect(m_windowRequests.get(), &MainWindowRequests::cloudAIAccepted, m_editOperations.get(),
            [this](CloudAITask task) { m_editOperations->runCloudAI(task); });
    // Is given the uploads, while the uploads need the exports too. The circle is closed by the
    // setter call that follows, so until then the uploads have no exports.
    m_exports = std::make_unique<Exports>(Exports::Parts{
        .catalog = m_catalog,
        .browsing = *m_browsing,
        .navigation = *m_navigation,
        .loading = *m_loading,
        .importSettings = *m_importSettings,
        .desktop = m_desktop,
        .uploads = *m_uploads,
    });
    m_uploads->setExports(*m_exports);
    // A cache budget in the options wins; otherwise it is derived from the machine's memory, with
    // 0 passed on when that cannot be read.
    m_memoryTrim = std::make_unique<MemoryTrim>(
        MemoryTrim::Parts{*m_navigation, *m_selectionState, *m_loading, *m_rendering, *m_exports, m_loop,
                          ThumbnailStore::shared()},
        m_options.trimWhenIdleAfter,
        m_options.cacheBudget.value_or(CacheBudget::forMachine(machineMemory().value_or(0))));
    // Needs the importer, exports and uploads, hence its late place. From here on sessionChanged
    // can do its work.
    m_cameraUse = std::make_unique<CameraUse>(
        CameraUse::Parts{
            .catalog = m_catalog,
            .browsing = *m_browsing,
            .selection = *m_selectionState,
            .navigation = *m_navigation,
            .projects = *m_projects,
            .upkeep = *m_upkeep,
            .importer = *m_importer,
            .exports = *m_exports,
            .uploads = *m_uploads,
            .loop = m_loop,
        },
        CameraUse::HandOvers{
            .remote = m_options.remoteHandOver, .trial = m_options.trialHandOver, .wizard = m_options.wizardHandOver},
        m_options.trialFolder);
    // The camera part can set the active project too, and then goes through the same routing as
    // the others.
    connect(m_cameraUse.get(), &CameraUse::activeSessionSet, this, [this] { sessionChanged(); });
    // Takes in the camera's shots and uses nearly every part above, the exports and uploads among
    // them. The catalogOpened handler relies on it.
    m_shotArrivals = std::make_unique<ShotArrivals>(ShotArrivals::Parts{
        .projects = *m_projects,
        .keeper = *m_catalogKeeper,
        .importer = *m_importer,
        .catalog = m_catalog,
        .culling = *m_culling,
        .browsing = *m_browsing,
        .selection = *m_selectionState,
        .navigation = *m_navigation,
        .rendering = *m_rendering,
        .uploads = *m_uploads,
        .exports = *m_exports,
        .options = m_options,
    });
    connect(m_cameraUse.get(), &CameraUse::shotArrived, m_shotArrivals.get(),
            [this](const std::filesystem::path& file) { m_shotArrivals->addFromCamera(file); });
    // Runs on any change of the import settings, not just of the file types, and reads the current
    // value from the store.
    connect(m_importSettings.get(), &ImportSettingsStore::importSettingsChanged, m_cameraUse.get(),
            [this] { m_cameraUse->applyCameraImportTypes(m_importSettings->importSettings().cameraFileTypes); });
    m_navigationFlows = std::make_unique<NavigationFlows>(NavigationFlows::Parts{
        .navigation = *m_navigation,
        .browsing = *m_browsing,
        .selection = *m_selectionState,
        .editTools = *m_editTools,
        .loading = *m_loading,
        .rendering = *m_rendering,
        .importer = *m_importer,
        .exports = *m_exports,
        .uploads = *m_uploads,
        .upkeep = *m_upkeep,
    });
    // Last, so that a view following the current photo reads it after every part has taken the change.
    connect(&m_catalog, &PhotoCatalog::itemsChanged, m_selectionState.get(), &SelectionState::currentPhotoChanged);
    // Switching photos and changing items both end in currentPhotoChanged, so a view that follows
    // this one signal learns of either.
    connect(m_selectionState.get(), &SelectionState::currentIDChanged, m_selectionState.get(),
            &SelectionState::currentPhotoChanged);
    // Stays at the end: a signal sent before its connection is made reaches nobody, and several
    // handlers above use parts made after them.
    startUp(StartUpParts{
        .presets = *m_presetUse,
        .loading = *m_loading,
        .editTools = *m_editTools,
        .camera = *m_cameraUse,
        .importSettings = *m_importSettings,
        .keeper = *m_catalogKeeper,
    });
}

// A change still waiting for its debounced save is written rather than lost; background passes
// stop at their next file, so the queues' ends do not wait for whole passes.
Library::~Library() {
    m_stopWork.request_stop();  // a catalog still loading stops at its next run of photos
    // Done in the destructor's body, while the keeper and the parts it reads from still exist.
    if (m_catalog.savePending()) m_catalogKeeper->saveCatalogNow();
    // The edit operations go before the loading part, but its queues carry their work: a job still
    // running would post its result to operations already gone.
    m_loading->stopQueues();
}

// The QPointer turns null when the library is destroyed, so work that captured `this` is dropped
// instead of running on a dead object.
void Library::later(std::chrono::milliseconds delay, std::function<void()> work) {
    m_loop.after(delay, [self = QPointer<Library>(this), work = std::move(work)] {
        if (self) work();
    });
}

UserDefaults& Library::defaults() { return UserDefaults::shared(); }

// The qualifier picks the free function. Without it the name would find this member, which would
// call itself without end.
UserDefaults& Library::standardDefaults() { return velmora::standardDefaults(); }

void Library::pickPhotosOrFolders(const std::string& prompt, bool videos, std::function<void(Desktop::Chosen)> done) {
    m_desktop->choosePhotosOrFolders(prompt, videos, std::move(done));
}

// Replaces the headless desktop the constructor starts with.
void Library::setDesktop(std::shared_ptr<Desktop> desktop) { m_desktop = std::move(desktop); }

// A new active project receives the camera's shots.
void Library::sessionChanged() {
    // Null without an active project. In that case, and for an album that is not a session, the
    // camera's present routing stays as it is.
    const Album* active = m_browsing->activeSession();
    if (active && active->kind.isSession()) m_cameraUse->routeCameraFiles();
}

// The hook is optional; without one a step passes unnoticed.
void Library::passStep(std::string_view step) const {
    if (m_options.stepHook) m_options.stepHook(step);
}

void Library::setSettings(const EditSettings& settings, const PhotoRef& item, bool recordUndo) {
    m_editing->setSettings(settings, item, recordUndo);
}

// The ID is stored first because sessionChanged looks the active project up again instead of
// receiving it.
void Library::setActiveSessionID(std::optional<Uuid> id) {
    m_catalog.setActiveSessionID(id);
    sessionChanged();
}

const Album* Library::album(const Uuid& id) const { return m_catalog.album(id); }

void Library::createVirtualCopy() { m_virtualCopies->create(); }

// Made on the first call and kept, so later calls return the same model. The library owns it, and
// the caller must not delete it.
PhotoListModel* Library::photoList() {
    if (!m_photoList) m_photoList = std::make_unique<PhotoListModel>(m_catalog, *m_browsing);
    return m_photoList.get();
}

}  // namespace velmora

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_Library.cpp"
