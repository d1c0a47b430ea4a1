// Modes of the edit view that the canvas, the panels and the render path react to: the open
// tab, the retouch and mask tools, the before/after comparison and the brush preview circle.
#include "library/Library.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

constexpr const char* kEditTabKey = "editTab";

}  // namespace

void Library::restoreEditTab() {
    if (const auto stored = defaults().string(kEditTabKey))
        if (const auto tab = editModule(*stored)) m_editTab = *tab;
}

void Library::viewModeChangedEffect(ViewMode old) {
    if (old != ViewMode::Edit || m_viewMode != ViewMode::Grid) return;
    // Leaving the edit view: the edited photo may now differ from its uploaded copies.
    recheckStaleUploads(m_currentID ? std::vector<Uuid>{*m_currentID} : std::vector<Uuid>{});
    sendStaleAuto();
}

void Library::setCompare(CompareMode mode) {
    m_compare = mode;
    Q_EMIT compareChanged();
    if (mode != CompareMode::Off) setShowBefore(false);
}

void Library::setShowBefore(bool show) {
    m_showBefore = show;
    Q_EMIT showBeforeChanged();
}

void Library::setBypassedModule(std::optional<EditModule> module) {
    const bool differs = module != m_bypassedModule;
    m_bypassedModule = module;
    Q_EMIT bypassedModuleChanged();
    if (differs) renderPreview();
}

void Library::setEditTab(EditModule tab) {
    const EditModule old = std::exchange(m_editTab, tab);
    Q_EMIT editTabChanged();
    if (tab == old) return;
    if (tab == EditModule::Crop) {
        setZoom(1.0);
        setPan({});
    }
    if (tab == EditModule::Retouch)
        setRetouchTool(RetouchTool::Heal);
    else if (tab == EditModule::Body && m_retouchTool == RetouchTool::Heal)
        setRetouchTool(RetouchTool::Height);  // the body tab has no healing brush
    defaults().setString(kEditTabKey, std::string(rawValue(tab)));
    renderPreview();
}

void Library::setRetouchTool(RetouchTool tool) {
    const bool differs = tool != m_retouchTool;
    m_retouchTool = tool;
    Q_EMIT retouchToolChanged();
    if (differs) placeBodyHandles();
}

void Library::setZoom(double zoom) {
    m_zoom = zoom;
    Q_EMIT zoomChanged();
}

void Library::setPan(PointD pan) {
    m_pan = pan;
    Q_EMIT panChanged();
}

void Library::setSelectedLocalID(std::optional<Uuid> id) {
    const std::optional<Uuid> old = std::exchange(m_selectedLocalID, id);
    Q_EMIT selectedLocalIDChanged();
    if (id && id != old && !m_showMask) setShowMask(true);  // selecting a mask shows its overlay
    refreshMaskOverlay();
}

void Library::setSelectedComponentID(std::optional<Uuid> id) {
    m_selectedComponentID = id;
    Q_EMIT selectedComponentIDChanged();
}

void Library::setShowMask(bool show) {
    m_showMask = show;
    Q_EMIT showMaskChanged();
    refreshMaskOverlay();
}

void Library::setMaskBrushSize(double size) { setBrushSize(m_maskBrushSize, size); }

void Library::setHealSize(double size) { setBrushSize(m_healSize, size); }

void Library::setLiquifySize(double size) { setBrushSize(m_liquifySize, size); }

// A new size shows the brush circle; the same size again does not.
void Library::setBrushSize(double& field, double size) {
    const bool differs = size != field;
    field = size;
    Q_EMIT brushSizesChanged();
    if (differs) showBrush(size);
}

// Each call restarts the hide timer, so a slider that keeps moving keeps the circle shown.
void Library::showBrush(double size) {
    m_brushPreview = size;
    Q_EMIT brushPreviewChanged();
    m_brushPreviewHide.start();
}

bool Library::retouchEditing() const {
    return m_viewMode == ViewMode::Edit && (m_editTab == EditModule::Retouch || m_editTab == EditModule::Body);
}

bool Library::cropEditing() const { return m_viewMode == ViewMode::Edit && m_editTab == EditModule::Crop; }

bool Library::maskEditing() const { return m_viewMode == ViewMode::Edit && m_editTab == EditModule::Local; }

bool Library::maskCanvasActive() const {
    if (!maskEditing() || !m_selectedLocalID || !m_selectedComponentID) return false;
    const PhotoRef photo = current();
    if (!photo) return false;
    const auto& local = photo->settings().local;
    const auto mask = std::find_if(local.begin(), local.end(), [&](const auto& a) { return a.id == *m_selectedLocalID; });
    if (mask == local.end()) return false;
    const auto& parts = mask->components;
    const auto part = std::find_if(parts.begin(), parts.end(), [&](const auto& c) { return c.id == *m_selectedComponentID; });
    return part != parts.end() && MaskComponent::usesCanvas(part->kind);
}

}  // namespace velmora
