// Modes of the edit view that the canvas, the panels and the render path react to: the open
// tab, the retouch and mask tools, the before/after comparison and the brush preview circle.
#include "library/Library.h"
#include "library/Rendering.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

constexpr const char* kEditTabKey = "editTab";

}  // namespace

// Sets the tab on m_editTools directly, not through Library::setEditTab, so restoring neither
// writes the setting back nor resets the zoom, switches the tool or renders. With nothing stored,
// or a name editModule does not know, the tab stays as it was.
void Library::restoreEditTab() {
    if (const auto stored = defaults().string(kEditTabKey))
        if (const auto tab = editModule(*stored)) m_editTools.setEditTab(*tab);
}

// Acts only on the change from Edit to Grid. Without a current photo the recheck gets an empty
// list, and sendStaleAuto still runs.
void Library::viewModeChangedEffect(ViewMode old) {
    if (old != ViewMode::Edit || m_viewMode != ViewMode::Grid) return;
    // Leaving the edit view: the edited photo may now differ from its uploaded copies.
    recheckStaleUploads(m_currentID ? std::vector<Uuid>{*m_currentID} : std::vector<Uuid>{});
    sendStaleAuto();
}

// Repeats the tool state's signals as the library's own, so a change made directly on m_editTools,
// as in restoreEditTab, also reaches the library's listeners.
void Library::forwardEditToolSignals() {
    const EditToolState* tools = &m_editTools;
    connect(tools, &EditToolState::compareChanged, this, &Library::compareChanged);
    connect(tools, &EditToolState::showBeforeChanged, this, &Library::showBeforeChanged);
    connect(tools, &EditToolState::bypassedModuleChanged, this, &Library::bypassedModuleChanged);
    connect(tools, &EditToolState::editTabChanged, this, &Library::editTabChanged);
    connect(tools, &EditToolState::retouchToolChanged, this, &Library::retouchToolChanged);
    connect(tools, &EditToolState::zoomChanged, this, &Library::zoomChanged);
    connect(tools, &EditToolState::panChanged, this, &Library::panChanged);
    connect(tools, &EditToolState::selectedLocalIDChanged, this, &Library::selectedLocalIDChanged);
    connect(tools, &EditToolState::selectedComponentIDChanged, this, &Library::selectedComponentIDChanged);
    connect(tools, &EditToolState::showMaskChanged, this, &Library::showMaskChanged);
    connect(tools, &EditToolState::beautyPersonChanged, this, &Library::beautyPersonChanged);
    connect(tools, &EditToolState::brushSizesChanged, this, &Library::brushSizesChanged);
    connect(tools, &EditToolState::brushPreviewChanged, this, &Library::brushPreviewChanged);
}

void Library::setCompare(CompareMode mode) {
    m_editTools.setCompare(mode);
    // Turning a comparison on ends the plain "before" view; turning it off leaves that view as it
    // is.
    if (mode != CompareMode::Off) setShowBefore(false);
}

void Library::setBypassedModule(std::optional<EditModule> module) {
    // Compared before the store, because afterwards the old value is gone; an equal value costs no
    // render.
    const bool differs = module != bypassedModule();
    m_editTools.setBypassedModule(module);
    if (differs) m_rendering->renderPreview();
}

void Library::setEditTab(EditModule tab) {
    const EditModule old = editTab();
    m_editTools.setEditTab(tab);
    // Choosing the open tab again stops here, so it keeps the zoom, pan and tool in use.
    if (tab == old) return;
    if (tab == EditModule::Crop) {
        setZoom(1.0);
        setPan({});
    }
    // Retouch opens with Heal each time, while Body keeps the current tool unless that is Heal:
    // going from Retouch straight to Body gives Height.
    if (tab == EditModule::Retouch) setRetouchTool(RetouchTool::Heal);
    else if (tab == EditModule::Body && retouchTool() == RetouchTool::Heal)
        setRetouchTool(RetouchTool::Height);  // the body tab has no healing brush
    defaults().setString(kEditTabKey, std::string(rawValue(tab)));
    // Comes last, when the zoom, pan and tool already fit the new tab.
    m_rendering->renderPreview();
}

void Library::setRetouchTool(RetouchTool tool) {
    const bool differs = tool != retouchTool();
    m_editTools.setRetouchTool(tool);
    if (differs) placeBodyHandles();
}

void Library::setSelectedLocalID(std::optional<Uuid> id) {
    const std::optional<Uuid> old = selectedLocalID();
    m_editTools.setSelectedLocalID(id);
    if (id && id != old && !showMask()) setShowMask(true);  // selecting a mask shows its overlay
    // Needed for the cases that skip setShowMask above, such as clearing the selection or picking
    // a mask while the overlay is already on.
    refreshMaskOverlay();
}

void Library::setShowMask(bool show) {
    m_editTools.setShowMask(show);
    refreshMaskOverlay();
}

// A new size shows the brush circle; the same size again does not.
void Library::setBrushSize(EditToolState::Brush brush, double size) {
    if (m_editTools.setBrushSize(brush, size)) showBrush(size);
}

bool Library::retouchEditing() const {
    return m_viewMode == ViewMode::Edit && (editTab() == EditModule::Retouch || editTab() == EditModule::Body);
}

bool Library::cropEditing() const { return m_viewMode == ViewMode::Edit && editTab() == EditModule::Crop; }

bool Library::maskEditing() const { return m_viewMode == ViewMode::Edit && editTab() == EditModule::Local; }

// True only when both selected IDs are found in the current photo's settings and that component's
// kind uses the canvas. An ID that matches nothing there gives false.
bool Library::maskCanvasActive() const {
    if (!maskEditing() || !selectedLocalID() || !selectedComponentID()) return false;
    const PhotoRef photo = current();
    if (!photo) return false;
    const auto& local = photo->settings().local;
    const auto mask =
        std::find_if(local.begin(), local.end(), [&](const auto& a) { return a.id == *selectedLocalID(); });
    if (mask == local.end()) return false;
    const auto& parts = mask->components;
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const auto& c) { return c.id == *selectedComponentID(); });
    return part != parts.end() && MaskComponent::usesCanvas(part->kind);
}

}  // namespace velmora

namespace velmora {

// The visible centre stays put: the pan scales with the zoom.
void Library::zoomAroundCenter(double zoom) {
    const double clamped = std::clamp(zoom, 1.0, 16.0);
    // Anything up to 1.001 snaps to exactly 1 with no pan, so rounding in the zoom steps cannot
    // leave a slight offset.
    if (clamped <= 1.001) {
        setZoom(1.0);
        setPan({0, 0});
    } else {
        // Uses the clamped zoom and must be read before setZoom replaces the old one. From zoom 8
        // with pan (10, -20), a request for 40 becomes 16, the ratio is 2 and the pan becomes (20,
        // -40).
        const double ratio = clamped / this->zoom();
        const PointD old = pan();
        setPan({old.x * ratio, old.y * ratio});
        setZoom(clamped);
    }
    m_rendering->scheduleDetail();
}

}  // namespace velmora
