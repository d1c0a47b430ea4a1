// Camera shots whose app was killed after they were moved into place and before the catalog
// naming them was saved: their journals bring them in at the next start.
#include "library/orchestration/ShotArrivals.h"

#include "delivery/LiveGallery.h"
#include "library/ArrivalJournal.h"
#include "library/CatalogKeeper.h"
#include "library/Exports.h"
#include "library/FileMove.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Uploads.h"
#include "util/Log.h"

#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool liesIn(const fs::path& file, const fs::path& folder) {
    return file.parent_path().lexically_normal() == folder.lexically_normal();
}

// Where the journal's shot is now, when the catalog does not hold it yet: the newest place it
// was moved to, or where it arrived when that is the project's originals folder already (the
// camera downloads there). A shot still in a download folder stays for the camera to hand over.
std::optional<fs::path> unsavedPlace(const PhotoCatalog& catalog, const FoundArrival& arrival) {
    if (catalog.photo(arrival.head.photo)) return std::nullopt;
    const auto free = [&](const fs::path& file) { return pathTaken(file) && !catalog.photoAtPath(file.string()); };
    for (auto place = arrival.places.rbegin(); place != arrival.places.rend(); ++place)
        if (free(*place)) return *place;
    const Album* project = arrival.head.project ? catalog.album(*arrival.head.project) : nullptr;
    const std::string* folder = project ? project->kind.sessionPath() : nullptr;
    const fs::path arrived = arrival.head.arrived;
    if (folder && liesIn(arrived, fs::path(*folder) / "Goc") && free(arrived)) return arrived;
    return std::nullopt;
}

}  // namespace

void ShotArrivals::takeInUnsavedArrivals() {
    if (!m_parts.keeper.holdsCatalog()) return;  // the holder's shots are its own
    const fs::path catalogFile = m_parts.keeper.catalogURL();
    std::map<std::optional<Uuid>, std::vector<PhotoRef>> byProject;
    std::vector<fs::path> journals;
    std::vector<fs::path> spent;
    const Uuid batch = Uuid::random();
    for (const FoundArrival& arrival : readArrivalJournals(arrivalJournalFolder(catalogFile))) {
        if (arrival.head.catalog != catalogFile.string()) continue;  // another catalog's business
        const auto place = unsavedPlace(m_parts.catalog, arrival);
        if (!place) {
            spent.push_back(arrival.file);
            continue;
        }
        Log::info("camera", "taking in " + place->string() + ", whose catalog was not saved before the app ended");
        byProject[arrival.head.project].push_back(
            registerShot(arrival.head.photo, *place, arrival.head.project, batch));
        journals.push_back(arrival.file);
    }
    forgetArrivalJournals(spent);
    if (journals.empty()) return;

    for (const auto& [project, shots] : byProject)
        for (const PhotoRef& shot : shots) m_parts.rendering.refreshThumbnail(shot, 0);
    m_parts.keeper.afterCatalogWritten([journals](bool written) {
        if (written) forgetArrivalJournals(journals);
    });
    // The shots go on as on arrival: to a live album that is on once their catalog is written,
    // else to the export on arrival.
    if (!m_parts.importer.importSettings().autoExport) return;
    for (auto& [project, shots] : byProject) {
        const Album* album = project ? m_parts.catalog.album(*project) : nullptr;
        if (album && album->live && album->live->on) sendWhenSaved(std::move(shots), *album->live, {});
        else m_parts.exports.exportPhotos(shots, {.silent = true});
    }
}

}  // namespace velmora
