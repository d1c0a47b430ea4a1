#pragma once

#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <QObject>

#include <optional>
#include <string>

namespace velmora {

class BrowsingState;
class EditToolState;
class Exports;
class Importer;
class Navigation;
class PhotoLoading;
class Rendering;
class SelectionState;
class Uploads;
class Upkeep;

// The moves of the main window that span parts: opening a photo in the edit view, entering the
// edit view, browsing a project, opening Nimbra, and what leaving the edit view sets off. It
// answers the requests `Navigation` announces.
class NavigationFlows : public QObject {
    Q_OBJECT

public:
    // The parts it moves; all outlive it.
    struct Parts {
        Navigation& navigation;
        BrowsingState& browsing;
        SelectionState& selection;
        EditToolState& editTools;
        PhotoLoading& loading;
        Rendering& rendering;
        Importer& importer;
        Exports& exports;
        Uploads& uploads;
        Upkeep& upkeep;
    };
    explicit NavigationFlows(Parts parts);

    void open(const PhotoRef& item);
    void enterEdit();
    // Unless the project's folder is gone.
    void openProject(const Uuid& id);
    void openNimbra(std::optional<std::string> album);
    // The edited photo may now differ from its uploaded copies.
    void leftEdit();

private:
    Parts m_parts;
};

}  // namespace velmora
