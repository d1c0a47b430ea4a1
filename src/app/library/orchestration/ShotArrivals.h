#pragma once

#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <QObject>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

class BrowsingState;
class CatalogKeeper;
class Culling;
class Exports;
class Importer;
class Navigation;
class PhotoCatalog;
class Projects;
class Rendering;
class SelectionState;
class Uploads;
struct LibraryOptions;
struct LiveGallery;

// A camera shot's way into the library, through every part it passes: the active project's
// folder, its name, its starting settings, the catalog, the grid and the editor, then the export
// on arrival or the live album. It takes the shots `CameraUse` hands over, and at start-up the
// ones whose catalog was never saved. Main thread only.
class ShotArrivals : public QObject {
    Q_OBJECT

public:
    // The parts a shot goes through, in the order it meets them; all outlive it.
    struct Parts {
        Projects& projects;
        CatalogKeeper& keeper;
        Importer& importer;
        PhotoCatalog& catalog;
        Culling& culling;
        BrowsingState& browsing;
        SelectionState& selection;
        Navigation& navigation;
        Rendering& rendering;
        Uploads& uploads;
        Exports& exports;
        const LibraryOptions& options;  // the step hook
    };
    explicit ShotArrivals(Parts parts);

    // A downloaded shot into the active project: moved into its "Goc" folder, renamed when the
    // import settings say so, given its starting settings, registered and (autoSelect) shown.
    // File failures are silent: the photo points wherever its file really is.
    void addFromCamera(const std::filesystem::path& file);
    // At start-up, once the catalog is in: takes in the shots that were moved into place while
    // the catalog naming them was never saved (the app killed in between), as their journals
    // tell, each under the photo id it was given. A shot that never left where the camera put it
    // is left there: the camera's hand-over brings it again. Nothing while another process holds
    // the catalog.
    void takeInUnsavedArrivals();

private:
    // A shot at `file` as photo `id`, registered and added to `project`; without a batch it
    // joins the previous camera shot's, else starts one.
    PhotoRef registerShot(const Uuid& id, const std::filesystem::path& file, const std::optional<Uuid>& project,
                          std::optional<Uuid> batch);
    // Routes the shots to the live album once the catalog holding them is written, and lets
    // their arrival journals go with it.
    void sendWhenSaved(std::vector<PhotoRef> shots, LiveGallery gallery, std::vector<std::filesystem::path> journals);
    void passStep(std::string_view step) const;

    Parts m_parts;
};

}  // namespace velmora
