#include "canvas/ToolOverlayChoice.h"

#include "library/EditToolState.h"
#include "library/LibraryParts.h"

namespace velmora::ui {

const char* retouchToolOverlay(const Library& library) {
    using Tool = EditToolState::RetouchTool;
    if (!editToolsOf(library).retouchEditing() || editToolsOf(library).showBefore()) return "";
    const bool body = editToolsOf(library).editTab() == EditModule::Body;
    if (body && !editToolsOf(library).bodyManual()) return "";
    switch (editToolsOf(library).retouchTool()) {
    case Tool::Heal: return body ? "" : "heal";
    case Tool::Liquify: return "liquify";
    case Tool::Slim: return "slim";
    case Tool::Height: return body ? "height" : "";
    case Tool::Zoom: return "zoom";
    }
    return "";
}

}  // namespace velmora::ui
