// A camera shot on its way into the library, from the camera's folder to the grid, the editor and
// the guests.
#include "library/orchestration/ShotArrivals.h"

#include "delivery/LiveGallery.h"
#include "library/ArrivalJournal.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/Culling.h"
#include "library/Exports.h"
#include "library/FileMove.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/LibraryOptions.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/ShotNames.h"
#include "library/Uploads.h"

#include <QPointer>

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

// The name given to new files while no project is active.
constexpr const char* kNoProjectName = "Phien";

// Names tried before a shot keeps the name and place it has.
constexpr int kMostCopies = 10'000;

// Moves the file to the name in the folder, or to the first of its " (2)", " (3)"… that is free;
// never over another file. `file` follows the file; it stays where it is when the move fails. The
// journal hears of each place before the file goes there.
void moveToFreeName(std::filesystem::path& file, const std::filesystem::path& folder, const std::string& name,
                    ArrivalJournal& journal) {
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::filesystem::path target = folder / numberedFileName(name, n);
        if (comparablePath(file) == comparablePath(target)) return;
        if (pathTaken(target)) continue;
        journal.moving(target);
        if (moveWithoutReplacing(file, target)) file = target;
        if (file == target || !pathTaken(target)) return;  // moved, or failed for another reason than the name
    }
}

// The import preset, else the previous shot's settings without its crop, strokes and face tags.
EditSettings cameraShotSettings(const Importer& importer, const BrowsingState& browsing, const PhotoCatalog& catalog) {
    if (const auto preset = importer.tetherPreset()) return preset->settings;
    PhotoRef previous;
    if (const Album* active = browsing.activeSession()) {
        if (!active->photoIDs.empty()) previous = catalog.photo(active->photoIDs.back());
    } else {
        const auto& all = catalog.items();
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

ShotArrivals::ShotArrivals(Parts parts) : m_parts(std::move(parts)) {}

void ShotArrivals::passStep(std::string_view step) const {
    if (m_parts.options.stepHook) m_parts.options.stepHook(step);
}

PhotoRef ShotArrivals::registerShot(const Uuid& id, const std::filesystem::path& file,
                                    const std::optional<Uuid>& project, std::optional<Uuid> batch) {
    auto shot = std::make_shared<PhotoItem>(
        id, file, cameraShotSettings(m_parts.importer, m_parts.browsing, m_parts.catalog), true);
    shot->meta = PhotoMeta::read(file);
    if (!batch) {
        const bool followsShot = m_parts.catalog.lastImportBatch() && !m_parts.catalog.items().empty() &&
                                 m_parts.catalog.items().back()->fromCamera;
        batch = followsShot ? *m_parts.catalog.lastImportBatch() : Uuid::random();
    }
    shot->importBatch = *batch;
    m_parts.catalog.setLastImportBatch(*batch);
    m_parts.catalog.registerPhoto(shot);
    m_parts.culling.measureSharpness();

    if (project)
        if (Album* album = m_parts.catalog.albumToChange(*project)) {
            album->photoIDs.push_back(shot->id);
            album->touched = Date::now();
            m_parts.catalog.announce(PhotoCatalog::Change::Albums);
        }
    return shot;
}

void ShotArrivals::sendWhenSaved(std::vector<PhotoRef> shots, LiveGallery gallery,
                                 std::vector<std::filesystem::path> journals) {
    // The guests get a shot only once the catalog that holds it is on disk: an app killed in
    // between must not leave a photo on the guests' page that its catalog never knew (the uid is
    // the photo's id). Whether or not the write went, the shots still go; their journals go only
    // with a written catalog. An edited shot goes after the export, so both wait.
    m_parts.keeper.afterCatalogWritten([self = QPointer<ShotArrivals>(this), shots = std::move(shots),
                                        gallery = std::move(gallery), journals = std::move(journals)](bool written) {
        if (written) forgetArrivalJournals(journals);
        if (!self) return;
        for (const PhotoRef& shot : shots) self->m_parts.uploads.routeLive(shot, gallery);
        self->m_parts.exports.exportPhotos(shots, {.silent = true});
    });
}

void ShotArrivals::addFromCamera(const std::filesystem::path& url) {
    std::filesystem::path file = url;
    const Uuid id = Uuid::random();
    const Album* project = m_parts.projects.ensureActiveSession();
    // On disk before the shot moves: an app killed before the catalog holding the photo is saved
    // finds the shot by it at the next start.
    const auto catalogFile = m_parts.keeper.catalogURL();
    ArrivalJournal journal(arrivalJournalFolder(catalogFile), {id, project ? std::optional(project->id) : std::nullopt,
                                                               catalogFile.string(), url.string()});
    if (project)
        if (const std::string* folder = project->kind.sessionPath()) {
            const auto goc = std::filesystem::path(*folder) / "Goc";
            if (comparablePath(file.parent_path()) != comparablePath(goc)) {
                std::error_code ignored;
                std::filesystem::create_directories(goc, ignored);
                moveToFreeName(file, goc, file.filename().string(), journal);
            }
        }
    if (const ImportSettings& settings = m_parts.importer.importSettings(); settings.renameEnabled) {
        const Album* active = m_parts.browsing.activeSession();
        const std::string session = active ? active->name : kNoProjectName;
        moveToFreeName(file, file.parent_path(), settings.newName(file.filename().string(), session), journal);
        // The counter moves once per shot, whether or not the name could be given.
        ImportSettings advanced = settings;
        ++advanced.nextNumber;
        m_parts.importer.setImportSettings(std::move(advanced));
    }
    passStep("camera.placed");

    const PhotoRef shot = registerShot(id, file, m_parts.catalog.activeSessionID(), std::nullopt);
    // Read once: changing the setting while the shot loads does not change what happens to it.
    const bool exportOnArrival = m_parts.importer.importSettings().autoExport;
    std::optional<LiveGallery> live;
    if (exportOnArrival)
        if (const Album* active = m_parts.browsing.activeSession(); active && active->live && active->live->on)
            live = *active->live;
    m_parts.browsing.refreshVisible(true);

    if (m_parts.importer.importSettings().autoSelect) {
        const auto& visible = m_parts.browsing.visible();
        const bool shown =
            std::any_of(visible.begin(), visible.end(), [&](const PhotoRef& p) { return p->id == shot->id; });
        if (const auto& active = m_parts.catalog.activeSessionID(); !shown && active)
            m_parts.browsing.setSource(LibrarySource::album(*active));
        m_parts.selection.setCurrentID(shot->id);
        m_parts.selection.setSelection({shot->id});
        m_parts.navigation.setScreen(Screen::Project);
        m_parts.navigation.setViewMode(ViewMode::Edit);
    }
    // Neither waits for the editor's load of the shot: the grid's thumbnail comes from the file
    // (an edited one loads what it needs), the export reads the file itself, and the editor loads
    // the shot only while it is the one shown, below the uploads' priority.
    m_parts.rendering.refreshThumbnail(shot, 0);
    std::vector<std::filesystem::path> journals;
    if (journal.written()) journals.push_back(*journal.written());
    if (live) {
        sendWhenSaved({shot}, *live, std::move(journals));
        return;
    }
    if (exportOnArrival) m_parts.exports.exportPhotos({shot}, {.silent = true});
    m_parts.keeper.afterNextCatalogWrite([journals = std::move(journals)](bool written) {
        if (written) forgetArrivalJournals(journals);
    });
    m_parts.catalog.scheduleSave();
}

}  // namespace velmora
