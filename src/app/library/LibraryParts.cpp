#include "library/LibraryParts.h"

#include "library/Culling.h"
#include "library/Editing.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Upkeep.h"

namespace velmora {

PhotoCatalog& catalogOf(Library& library) { return library.catalog(); }
BrowsingState& browsingOf(Library& library) { return *library.browsing(); }
CameraUse& cameraUseOf(Library& library) { return *library.cameraUse(); }
CatalogKeeper& catalogKeeperOf(Library& library) { return *library.catalogKeeper(); }
EditToolState& editToolsOf(Library& library) { return *library.editTools(); }
Importer& importerOf(Library& library) { return *library.importer(); }
PhotoSnapshots& snapshotsOf(Library& library) { return *library.snapshots(); }
Exports& exportsOf(Library& library) { return *library.exports(); }
PhotoLoading& loadingOf(Library& library) { return *library.loading(); }
Rendering& renderingOf(Library& library) { return *library.rendering(); }
TrashBin& trashBinOf(Library& library) { return *library.trashBin(); }
MainWindowRequests& windowRequestsOf(Library& library) { return *library.windowRequests(); }
SelectionState& selectionStateOf(Library& library) { return *library.selectionState(); }
const PhotoCatalog& catalogOf(const Library& library) { return library.catalog(); }
const BrowsingState& browsingOf(const Library& library) { return *library.browsing(); }
const CameraUse& cameraUseOf(const Library& library) { return *library.cameraUse(); }
const CatalogKeeper& catalogKeeperOf(const Library& library) { return *library.catalogKeeper(); }
const EditToolState& editToolsOf(const Library& library) { return *library.editTools(); }
const Importer& importerOf(const Library& library) { return *library.importer(); }
const Exports& exportsOf(const Library& library) { return *library.exports(); }
const PhotoLoading& loadingOf(const Library& library) { return *library.loading(); }
const Rendering& renderingOf(const Library& library) { return *library.rendering(); }
const TrashBin& trashBinOf(const Library& library) { return *library.trashBin(); }
const MainWindowRequests& windowRequestsOf(const Library& library) { return *library.windowRequests(); }
const SelectionState& selectionStateOf(const Library& library) { return *library.selectionState(); }
Uploads& uploadsOf(Library& library) { return *library.uploads(); }
Upkeep& upkeepOf(Library& library) { return *library.upkeep(); }
const Upkeep& upkeepOf(const Library& library) { return *library.upkeep(); }
const Uploads& uploadsOf(const Library& library) { return *library.uploads(); }
Questions& questionsOf(Library& library) { return *library.questions(); }
const Questions& questionsOf(const Library& library) { return *library.questions(); }
Projects& projectsOf(Library& library) { return *library.projects(); }
const Projects& projectsOf(const Library& library) { return *library.projects(); }
PresetUse& presetUseOf(Library& library) { return *library.presetUse(); }
const PresetUse& presetUseOf(const Library& library) { return *library.presetUse(); }
Culling& cullingOf(Library& library) { return *library.culling(); }
const Culling& cullingOf(const Library& library) { return *library.culling(); }
Editing& editingOf(Library& library) { return *library.editing(); }
Navigation& navigationOf(Library& library) { return *library.navigation(); }
const Navigation& navigationOf(const Library& library) { return *library.navigation(); }
const Editing& editingOf(const Library& library) { return *library.editing(); }

UserDefaults& libraryDefaults() { return Library::defaults(); }
UserDefaults& libraryStandardDefaults() { return Library::standardDefaults(); }

const std::optional<std::string>& lastMessageOf(const Library& library) { return library.navigation()->lastMessage(); }
void setLastMessage(Library& library, std::optional<std::string> message) {
    library.navigation()->setLastMessage(std::move(message));
}

Date nowOf(const Library& library) { return library.now(); }

Desktop& desktopOf(const Library& library) { return library.desktop(); }
void setDesktop(Library& library, std::shared_ptr<Desktop> desktop) { library.setDesktop(std::move(desktop)); }

PhotoListModel& photoListOf(Library& library) { return *library.photoList(); }
void pickPhotosOrFolders(Library& library, const std::string& prompt, bool videos,
                         std::function<void(std::optional<std::vector<std::filesystem::path>>)> done) {
    library.pickPhotosOrFolders(prompt, videos, std::move(done));
}
std::string libraryImportTitle() { return Library::importTitle(); }

int photoCountOf(const Library& library) { return library.photoCount(); }
void setActiveSessionID(Library& library, std::optional<Uuid> id) { library.setActiveSessionID(id); }

void editSettings(Library& library, const EditSettings& settings, const PhotoRef& photo, bool recordUndo) {
    library.editing()->setSettings(settings, photo, recordUndo);
}

}  // namespace velmora
