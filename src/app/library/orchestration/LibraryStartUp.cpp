#include "library/orchestration/LibraryStartUp.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/EditToolState.h"
#include "library/ImportSettingsStore.h"
#include "library/PhotoLoading.h"
#include "library/PresetUse.h"

namespace velmora {

void startUp(StartUpParts parts) {
    parts.presets.restorePresets();
    // Imported and downloaded LUTs live here; the folder is made by the first one stored.
    LUTStore::shared().setDirectory(LUTStore::defaultDirectory());
    // The built-in LUTs reach the store off the main thread, before a panel asks for them.
    parts.loading.backgroundQueue().async([] { BuiltInLUTs::refs(); });
    parts.editTools.restoreEditTab();
    // The engine's warm-up waits for the gate's splash (warmUp), which runs it when it shows.
    parts.camera.applyCameraImportTypes(parts.importSettings.importSettings().cameraFileTypes);
    parts.keeper.open();
}

}  // namespace velmora
