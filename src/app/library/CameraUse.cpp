// Where the camera's shots go: the receiving project, or the test-shot folder before a session
// exists; and each shot's way into the library.
#include "library/CameraUse.h"

#include "delivery/LiveGallery.h"
#include "library/ArrivalJournal.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/Culling.h"
#include "library/Exports.h"
#include "library/FileMove.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/ShotNames.h"
#include "library/Uploads.h"
#include "service/Usage.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"
#include "util/Paths.h"

#include <QPointer>

#include <optional>

namespace velmora {
namespace {

// The name given to new files while no project is active.
constexpr const char* kNoProjectName = "Phien";

// Compared as written, "." and ".." resolved and a trailing separator dropped.
std::filesystem::path standardised(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

// Names tried before a shot keeps the name and place it has.
constexpr int kMostCopies = 10'000;

// Moves the file to the name in the folder, or to the first of its " (2)", " (3)"… that is free;
// never over another file. `file` follows the file; it stays where it is when the move fails. The
// journal hears of each place before the file goes there.
void moveToFreeName(std::filesystem::path& file, const std::filesystem::path& folder, const std::string& name,
                    ArrivalJournal& journal) {
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::filesystem::path target = folder / numberedFileName(name, n);
        if (standardised(file) == standardised(target)) return;
        if (pathTaken(target)) continue;
        journal.moving(target);
        if (moveWithoutReplacing(file, target)) file = target;
        if (file == target || !pathTaken(target)) return;  // moved, or failed for another reason than the name
    }
}

// The import preset, else the previous shot's settings without its crop, strokes and face tags.
EditSettings cameraShotSettings(const Library& library) {
    if (const auto preset = library.importer()->tetherPreset()) return preset->settings;
    PhotoRef previous;
    if (const Album* active = library.browsing()->activeSession()) {
        if (!active->photoIDs.empty()) previous = library.photo(active->photoIDs.back());
    } else {
        const auto& all = library.items();
        const auto last = std::find_if(all.rbegin(), all.rend(), [](const PhotoRef& p) { return p->fromCamera; });
        if (last != all.rend()) previous = *last;
    }
    if (!previous) return EditSettings::neutral();
    EditSettings settings = previous->settings();
    settings.beauty.faceTags.clear();
    settings.crop = CropSettings{};
    settings.manual = ManualRetouch{};
    return settings;
}

}  // namespace

CameraUse::CameraUse(Library& library, MainLoop& loop, HandOvers handOvers, std::filesystem::path trialFolder)
    : m_library(library), m_loop(loop), m_handOvers(handOvers), m_trial(std::move(trialFolder)) {}

CameraUse::~CameraUse() = default;

void CameraUse::later(std::chrono::milliseconds delay, std::function<void()> work) {
    m_loop.after(delay, [self = QPointer<CameraUse>(this), work = std::move(work)] {
        if (self) work();
    });
}

void CameraUse::setCamera(std::unique_ptr<CameraController> camera) {
    m_camera = std::move(camera);
    if (m_camera) {
        m_camera->onNewPhoto = [self = QPointer<CameraUse>(this)](const std::filesystem::path& file) {
            if (self) self->cameraFileArrived(file);
        };
        m_camera->onShotKept = [self = QPointer<CameraUse>(this)](const std::filesystem::path& file,
                                                                  const std::string& reason) {
            if (self)
                self->m_library.navigation()->setLastMessage(localized(
                    QT_TRANSLATE_NOOP("Velmora", "Không đặt được tên cho ảnh mới (%@); ảnh vẫn được giữ ở %@"),
                    {reason, file.string()}));
        };
        m_camera->setImportTypes(m_library.importer()->importSettings().cameraFileTypes);
        routeCameraFiles();
    }
    Q_EMIT cameraChanged();
}

void CameraUse::applyCameraImportTypes(ImportFileTypes types) {
    if (m_camera) m_camera->setImportTypes(types);
}

bool CameraUse::cameraSessionOpen() const { return m_camera && m_camera->sessionOpen(); }

bool CameraUse::inReceivingSession() const {
    const auto& active = m_library.activeSessionID();
    if (!active || !m_library.album(*active)) return false;
    if (m_showTether) return true;
    if (m_library.navigation()->screen() != Screen::Project) return false;
    const Album* browsed = m_library.browsing()->currentProject();
    return browsed && browsed->id == *active;
}

void CameraUse::openLiveView(std::function<void()> onCreate) {
    if (m_cameraRemote) return;
    m_trialOnCreate = std::move(onCreate);
    beginCameraUse(inReceivingSession() ? RemoteUse::Control : RemoteUse::Trial);
    openCameraRemote();
}

void CameraUse::beginCameraUse(RemoteUse use) {
    if (m_remoteUse == RemoteUse::Trial) endCameraUse();
    m_remoteUse = use;
    if (use == RemoteUse::Trial) {
        if (m_camera) m_savedAutoImport = m_camera->autoImport();
        m_trial.begin();
        if (m_camera) m_camera->setAutoImport(true);  // every test shot comes down at once
    }
    Q_EMIT remoteUseChanged();
    routeCameraFiles();
}

void CameraUse::endCameraUse() {
    if (const auto saved = std::exchange(m_savedAutoImport, std::nullopt); saved && m_camera)
        m_camera->setAutoImport(*saved);
    if (m_remoteUse == RemoteUse::Trial && !m_trial.kept()) m_trial.discard();
    m_remoteUse = RemoteUse::Control;
    Q_EMIT remoteUseChanged();
    routeCameraFiles();
}

void CameraUse::routeCameraFiles() {
    if (!m_camera) return;
    if (m_remoteUse == RemoteUse::Trial) {
        m_camera->setDownloadDirectory(m_trial.folder());
        return;
    }
    const Album* active = m_library.browsing()->activeSession();
    const std::string* folder = active ? active->kind.sessionPath() : nullptr;
    if (!folder) {
        m_camera->setDownloadDirectory(paths::temporary());
        return;
    }
    const auto goc = std::filesystem::path(*folder) / "Goc";
    std::error_code ignored;  // the camera's own save reports a folder it cannot write to
    std::filesystem::create_directories(goc, ignored);
    m_camera->setDownloadDirectory(goc);
}

void CameraUse::cameraFileArrived(const std::filesystem::path& file) {
    if (m_remoteUse == RemoteUse::Trial && standardised(file.parent_path()) == standardised(m_trial.folder())) {
        m_trial.append(file);
        return;
    }
    Usage::shared().add("tether.shot", 1);
    addFromCamera(file);
}

void CameraUse::createSessionFromTrial() {
    m_trial.setKept(!m_trial.shots().empty());
    auto action = std::exchange(m_trialOnCreate, nullptr);
    m_reopenPanelAfterRemote = false;
    setShowTether(false);
    closeCameraRemote();
    later(m_handOvers.trial, [this, action = std::move(action)] {
        if (action) action();
        else openSessionWizard(1);
    });
}

void CameraUse::keepTrialShots() {
    if (!usingTrialShots() || m_trial.shots().empty()) return;
    m_trial.setKept(true);
    endCameraUse();
    adoptTrialShots();
}

void CameraUse::adoptTrialShots() {
    for (const auto& shot : m_trial.take()) addFromCamera(shot);
}

PhotoRef CameraUse::registerShot(const Uuid& id, const std::filesystem::path& file, const std::optional<Uuid>& project,
                                 std::optional<Uuid> batch) {
    Library& library = m_library;
    auto shot = std::make_shared<PhotoItem>(id, file, cameraShotSettings(library), true);
    shot->meta = PhotoMeta::read(file);
    if (!batch) {
        const bool followsShot =
            library.lastImportBatch() && !library.items().empty() && library.items().back()->fromCamera;
        batch = followsShot ? *library.lastImportBatch() : Uuid::random();
    }
    shot->importBatch = *batch;
    library.setLastImportBatch(*batch);
    library.registerPhoto(shot);
    library.culling()->measureSharpness();

    if (project)
        if (Album* album = library.catalog().albumToChange(*project)) {
            album->photoIDs.push_back(shot->id);
            album->touched = Date::now();
            library.catalog().announce(PhotoCatalog::Change::Albums);
        }
    return shot;
}

void CameraUse::sendWhenSaved(std::vector<PhotoRef> shots, LiveGallery gallery,
                              std::vector<std::filesystem::path> journals) {
    // The guests get a shot only once the catalog that holds it is on disk: an app killed in
    // between must not leave a photo on the guests' page that its catalog never knew (the uid is
    // the photo's id). Whether or not the write went, the shots still go; their journals go only
    // with a written catalog. An edited shot goes after the export, so both wait.
    m_library.catalogKeeper()->afterCatalogWritten([self = QPointer<CameraUse>(this), shots = std::move(shots),
                                                    gallery = std::move(gallery),
                                                    journals = std::move(journals)](bool written) {
        if (written) forgetArrivalJournals(journals);
        if (!self) return;
        for (const PhotoRef& shot : shots) self->m_library.uploads()->routeLive(shot, gallery);
        self->m_library.exports()->exportPhotos(shots, {.silent = true});
    });
}

void CameraUse::addFromCamera(const std::filesystem::path& url) {
    Library& library = m_library;
    std::filesystem::path file = url;
    const Uuid id = Uuid::random();
    const Album* project = library.projects()->ensureActiveSession();
    // On disk before the shot moves: an app killed before the catalog holding the photo is saved
    // finds the shot by it at the next start.
    const auto catalogFile = library.catalogKeeper()->catalogURL();
    ArrivalJournal journal(arrivalJournalFolder(catalogFile), {id, project ? std::optional(project->id) : std::nullopt,
                                                               catalogFile.string(), url.string()});
    if (project)
        if (const std::string* folder = project->kind.sessionPath()) {
            const auto goc = std::filesystem::path(*folder) / "Goc";
            if (standardised(file.parent_path()) != standardised(goc)) {
                std::error_code ignored;
                std::filesystem::create_directories(goc, ignored);
                moveToFreeName(file, goc, file.filename().string(), journal);
            }
        }
    if (const ImportSettings& settings = library.importer()->importSettings(); settings.renameEnabled) {
        const Album* active = library.browsing()->activeSession();
        const std::string session = active ? active->name : kNoProjectName;
        moveToFreeName(file, file.parent_path(), settings.newName(file.filename().string(), session), journal);
        // The counter moves once per shot, whether or not the name could be given.
        ImportSettings advanced = settings;
        ++advanced.nextNumber;
        library.importer()->setImportSettings(std::move(advanced));
    }
    library.passStep("camera.placed");

    const PhotoRef shot = registerShot(id, file, library.activeSessionID(), std::nullopt);
    // Read once: changing the setting while the shot loads does not change what happens to it.
    const bool exportOnArrival = library.importer()->importSettings().autoExport;
    std::optional<LiveGallery> live;
    if (exportOnArrival)
        if (const Album* active = library.browsing()->activeSession(); active && active->live && active->live->on)
            live = *active->live;
    library.browsing()->refreshVisible(true);

    if (library.importer()->importSettings().autoSelect) {
        const auto& visible = library.browsing()->visible();
        const bool shown =
            std::any_of(visible.begin(), visible.end(), [&](const PhotoRef& p) { return p->id == shot->id; });
        if (const auto& active = library.activeSessionID(); !shown && active)
            library.browsing()->setSource(LibrarySource::album(*active));
        library.selectionState()->setCurrentID(shot->id);
        library.selectionState()->setSelection({shot->id});
        library.navigation()->setScreen(Screen::Project);
        library.navigation()->setViewMode(ViewMode::Edit);
    }
    // Neither waits for the editor's load of the shot: the grid's thumbnail comes from the file
    // (an edited one loads what it needs), the export reads the file itself, and the editor loads
    // the shot only while it is the one shown, below the uploads' priority.
    library.rendering()->refreshThumbnail(shot, 0);
    std::vector<std::filesystem::path> journals;
    if (journal.written()) journals.push_back(*journal.written());
    if (live) {
        sendWhenSaved({shot}, *live, std::move(journals));
        return;
    }
    if (exportOnArrival) library.exports()->exportPhotos({shot}, {.silent = true});
    library.catalogKeeper()->afterNextCatalogWrite([journals = std::move(journals)](bool written) {
        if (written) forgetArrivalJournals(journals);
    });
    library.scheduleSave();
}

}  // namespace velmora
