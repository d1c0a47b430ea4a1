#pragma once

namespace velmora {

class CameraUse;
class CatalogKeeper;
class EditToolState;
class ImportSettingsStore;
class PhotoLoading;
class PresetUse;

// What the library's start-up reaches; all of it outlives the call.
struct StartUpParts {
    PresetUse& presets;
    PhotoLoading& loading;
    EditToolState& editTools;
    CameraUse& camera;
    ImportSettingsStore& importSettings;
    CatalogKeeper& keeper;
};

// Restores what the parts keep between runs and opens the catalog (the library's constructor).
void startUp(StartUpParts parts);

}  // namespace velmora
