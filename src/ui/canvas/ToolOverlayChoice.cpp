#include "canvas/ToolOverlayChoice.h"

#include "library/EditToolState.h"
#include "library/Library.h"

namespace velmora::ui {

const char* retouchToolOverlay(const Library& library) {
    using Tool = EditToolState::RetouchTool;
    if (!library.editTools()->retouchEditing() || library.editTools()->showBefore()) return "";
    const bool body = library.editTools()->editTab() == EditModule::Body;
    if (body && !library.editTools()->bodyManual()) return "";
    switch (library.editTools()->retouchTool()) {
    case Tool::Heal: return body ? "" : "heal";
    case Tool::Liquify: return "liquify";
    case Tool::Slim: return "slim";
    case Tool::Height: return body ? "height" : "";
    case Tool::Zoom: return "zoom";
    }
    return "";
}

}  // namespace velmora::ui
