/*
 * Rules out closed retouch editing, the before view and a body tab without manual mode first, then
 * maps the current tool to its overlay name.
 */
#include "canvas/ToolOverlayChoice.h"

#include "library/EditToolState.h"

namespace velmora::ui {

const char* retouchToolOverlay(const EditToolState& tools) {
    using Tool = EditToolState::RetouchTool;
    if (!tools.retouchEditing() || tools.showBefore()) return "";
    const bool body = tools.editTab() == EditModule::Body;
    if (body && !tools.bodyManual()) return "";
    switch (tools.retouchTool()) {
    case Tool::Heal: return body ? "" : "heal";
    case Tool::Liquify: return "liquify";
    case Tool::Slim: return "slim";
    case Tool::Height: return body ? "height" : "";
    case Tool::Zoom: return "zoom";
    }
    // Reached by a tool value without a case above.
    return "";
}

}  // namespace velmora::ui
