#pragma once

#include "util/Json.h"
#include "util/UserDefaults.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class BrowsingState;
class Desktop;
struct Date;
struct EditSettings;
class PhotoItem;
using PhotoRef = std::shared_ptr<PhotoItem>;
class CameraUse;
class CatalogKeeper;
class Culling;
class EditToolState;
class Editing;
class Importer;
class Exports;
class Library;
class MainWindowRequests;
class Navigation;
class PhotoCatalog;
class PhotoListModel;
class PhotoSnapshots;
class PhotoLoading;
class PresetUse;
class Questions;
class Projects;
class Rendering;
class SelectionState;
class TrashBin;
class Uploads;
class Upkeep;

// The parts of a library, for code that uses parts only: reaching a part through here instead of
// Library.h keeps that code from recompiling whenever the facade changes. Each part lives as long
// as its library.
PhotoCatalog& catalogOf(Library& library);
BrowsingState& browsingOf(Library& library);
CameraUse& cameraUseOf(Library& library);
CatalogKeeper& catalogKeeperOf(Library& library);
EditToolState& editToolsOf(Library& library);
Importer& importerOf(Library& library);
PhotoSnapshots& snapshotsOf(Library& library);
Exports& exportsOf(Library& library);
PhotoLoading& loadingOf(Library& library);
Rendering& renderingOf(Library& library);
TrashBin& trashBinOf(Library& library);
MainWindowRequests& windowRequestsOf(Library& library);
SelectionState& selectionStateOf(Library& library);
const PhotoCatalog& catalogOf(const Library& library);
const BrowsingState& browsingOf(const Library& library);
const CameraUse& cameraUseOf(const Library& library);
const CatalogKeeper& catalogKeeperOf(const Library& library);
const EditToolState& editToolsOf(const Library& library);
const Importer& importerOf(const Library& library);
const Exports& exportsOf(const Library& library);
const PhotoLoading& loadingOf(const Library& library);
const Rendering& renderingOf(const Library& library);
const TrashBin& trashBinOf(const Library& library);
const MainWindowRequests& windowRequestsOf(const Library& library);
const SelectionState& selectionStateOf(const Library& library);
Uploads& uploadsOf(Library& library);
Upkeep& upkeepOf(Library& library);
const Upkeep& upkeepOf(const Library& library);
const Uploads& uploadsOf(const Library& library);
Questions& questionsOf(Library& library);
const Questions& questionsOf(const Library& library);
Projects& projectsOf(Library& library);
const Projects& projectsOf(const Library& library);
PresetUse& presetUseOf(Library& library);
const PresetUse& presetUseOf(const Library& library);
Culling& cullingOf(Library& library);
const Culling& cullingOf(const Library& library);
Editing& editingOf(Library& library);
const Editing& editingOf(const Library& library);
Navigation& navigationOf(Library& library);
const Navigation& navigationOf(const Library& library);

// The settings store every library reads (Library::defaults) and the standard one
// (Library::standardDefaults).
UserDefaults& libraryDefaults();
UserDefaults& libraryStandardDefaults();

// A JSON value of a settings store, none when absent or it does not decode (Library::load).
template <class T>
std::optional<T> loadSetting(const std::string& key, const UserDefaults& store = libraryDefaults()) {
    const auto stored = store.json(key);
    if (!stored) return std::nullopt;
    auto value = json::fromJson<T>(*stored);
    if (!value) return std::nullopt;
    return std::move(*value);
}
// Stores a value as JSON in a settings store; nothing is stored when it cannot be encoded
// (Library::save).
template <class T>
bool saveSetting(const T& value, const std::string& key, UserDefaults& store = libraryDefaults()) {
    const auto encoded = json::toJson(value);
    if (!encoded) return false;
    store.setJson(key, *encoded);
    return true;
}

// The library's status line (Navigation::lastMessage, Navigation::setLastMessage) and its clock
// (Library::now).
const std::optional<std::string>& lastMessageOf(const Library& library);
void setLastMessage(Library& library, std::optional<std::string> message);
Date nowOf(const Library& library);
// The desktop services the library uses (Library::desktop, Library::setDesktop).
Desktop& desktopOf(const Library& library);
void setDesktop(Library& library, std::shared_ptr<Desktop> desktop);

// The browsed photos as a list model, made on first use (Library::photoList).
PhotoListModel& photoListOf(Library& library);
// The file chooser for photos and folders (Library::pickPhotosOrFolders); `done` gets the chosen
// paths (Desktop::Chosen), none when the user cancelled or chose nothing. Returns at once.
void pickPhotosOrFolders(Library& library, const std::string& prompt, bool videos,
                         std::function<void(std::optional<std::vector<std::filesystem::path>>)> done);
// "Nhập ảnh / thư mục…" of the import command (Library::importTitle).
std::string libraryImportTitle();

// The number of photos in the catalog (Library::photoCount).
int photoCountOf(const Library& library);
// The project that receives the camera's shots (Library::setActiveSessionID).
void setActiveSessionID(Library& library, std::optional<Uuid> id);

// A photo's new settings through the library's undo history (Editing::setSettings).
void editSettings(Library& library, const EditSettings& settings, const PhotoRef& photo, bool recordUndo = true);

}  // namespace velmora
