#include "ToolOverlayChoice.h"

#include "library/Library.h"

namespace velmora::ui {

const char* retouchToolOverlay(const Library& library) {
    using Tool = Library::RetouchTool;
    if (!library.retouchEditing() || library.showBefore()) return "";
    const bool body = library.editTab() == EditModule::Body;
    if (body && !library.editTools().bodyManual()) return "";
    switch (library.retouchTool()) {
    case Tool::Heal: return body ? "" : "heal";
    case Tool::Liquify: return "liquify";
    case Tool::Slim: return "slim";
    case Tool::Height: return body ? "height" : "";
    case Tool::Zoom: return "zoom";
    }
    return "";
}

}  // namespace velmora::ui
