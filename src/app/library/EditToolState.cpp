/*
 * Keeps the edit view's tool modes and reports changes through signals; it renders nothing itself.
 * The setters store the value before they emit, so a slot that reads it back sees the new one.
 * Where a request such as previewWanted depends on a real change, the old value is compared or
 * saved before it is overwritten. Switching tabs and zooming go through the plain setters, so
 * their signals fire too. The questions about open tools read the view mode and the current photo
 * at the moment of the call.
 */
#include "library/EditToolState.h"

#include "library/EditModule.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/UserDefaults.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

// setEditTab writes this key and restoreEditTab reads it; a new name would lose the stored tab.
constexpr const char* kEditTabKey = "editTab";

}  // namespace

// The timer is the last member declared, so it is destroyed first, before the fields its callback
// touches.
EditToolState::EditToolState(const Navigation& navigation, const SelectionState& selection, MainLoop& loop,
                             std::chrono::milliseconds brushPreviewLinger)
    : m_navigation(navigation), m_selection(selection), m_brushPreviewHide(loop, brushPreviewLinger, [this] {
          m_brushPreview.reset();
          Q_EMIT brushPreviewChanged();
      }) {}

void EditToolState::restoreEditTab() {
    // No stored value, or a name editModule doesn't know, leaves the tab as it is.
    if (const auto stored = UserDefaults::shared().string(kEditTabKey))
        if (const auto tab = editModule(*stored)) {
            m_editTab = *tab;
            Q_EMIT editTabChanged();
        }
}

void EditToolState::setCompare(CompareMode mode) {
    m_compare = mode;
    Q_EMIT compareChanged();
    // Off leaves the before view as it was.
    if (mode != CompareMode::Off) setShowBefore(false);
}

void EditToolState::setShowBefore(bool show) {
    m_showBefore = show;
    Q_EMIT showBeforeChanged();
}

void EditToolState::setBypassedModule(std::optional<EditModule> module) {
    const bool differs = module != m_bypassedModule;
    m_bypassedModule = module;
    Q_EMIT bypassedModuleChanged();
    if (differs) Q_EMIT previewWanted();
}

void EditToolState::setEditTab(EditModule tab) {
    const EditModule old = m_editTab;
    m_editTab = tab;
    Q_EMIT editTabChanged();
    if (tab == old) return;
    if (tab == EditModule::Crop) {
        setZoom(1.0);
        setPan({});
    }
    // Retouch starts with Heal whatever was chosen before; Body keeps the tool unless it is Heal,
    // so Liquify carries over from Retouch to Body.
    if (tab == EditModule::Retouch) setRetouchTool(RetouchTool::Heal);
    else if (tab == EditModule::Body && m_retouchTool == RetouchTool::Heal)
        setRetouchTool(RetouchTool::Height);  // the body tab has no healing brush
    UserDefaults::shared().setString(kEditTabKey, std::string(rawValue(tab)));
    Q_EMIT previewWanted();
}

void EditToolState::setRetouchTool(RetouchTool tool) {
    const bool differs = tool != m_retouchTool;
    m_retouchTool = tool;
    Q_EMIT retouchToolChanged();
    if (differs) Q_EMIT bodyHandlesWanted();
}

// Takes any value; the range of 1 to 16 is kept by zoomAroundCenter alone.
void EditToolState::setZoom(double zoom) {
    m_zoom = zoom;
    Q_EMIT zoomChanged();
}

void EditToolState::setPan(PointD pan) {
    m_pan = pan;
    Q_EMIT panChanged();
}

// The visible centre stays put: the pan scales with the zoom.
void EditToolState::zoomAroundCenter(double zoom) {
    const double clamped = std::clamp(zoom, 1.0, 16.0);
    if (clamped <= 1.001) {
        setZoom(1.0);
        setPan({0, 0});
    } else {
        // Uses the limited factor and the zoom still in force, so it has to come before setZoom;
        // the old zoom must not be 0. From zoom 2 and pan (30, -10), a request for 4 gives ratio 2
        // and pan (60, -20); a request for 40 is held at 16, ratio 8.
        const double ratio = clamped / m_zoom;
        const PointD old = m_pan;
        setPan({old.x * ratio, old.y * ratio});
        setZoom(clamped);
    }
    Q_EMIT detailWanted();
}

void EditToolState::setSelectedLocalID(std::optional<Uuid> id) {
    const std::optional<Uuid> old = m_selectedLocalID;
    m_selectedLocalID = id;
    Q_EMIT selectedLocalIDChanged();
    // Selecting the same mask again leaves a hidden overlay hidden; clearing the selection still
    // sends maskOverlayWanted below.
    if (id && id != old && !m_showMask) setShowMask(true);
    Q_EMIT maskOverlayWanted();
}

void EditToolState::setSelectedComponentID(std::optional<Uuid> id) {
    m_selectedComponentID = id;
    Q_EMIT selectedComponentIDChanged();
}

void EditToolState::setShowMask(bool show) {
    m_showMask = show;
    Q_EMIT showMaskChanged();
    Q_EMIT maskOverlayWanted();
}

void EditToolState::setBeautyPerson(std::optional<int> face) {
    m_beautyPerson = face;
    Q_EMIT beautyPersonChanged();
}

void EditToolState::setBrushSize(double& field, double size) {
    const bool differs = size != field;
    field = size;
    Q_EMIT brushSizesChanged();
    if (differs) showBrush(size);
}

void EditToolState::showBrush(double size) {
    m_brushPreview = size;
    Q_EMIT brushPreviewChanged();
    m_brushPreviewHide.start();
}

void EditToolState::setLiquifyMode(LiquifyStroke::Mode mode) {
    m_liquifyMode = mode;
    Q_EMIT liquifyChanged();
}

void EditToolState::setLiquifyPressure(double pressure) {
    m_liquifyPressure = pressure;
    Q_EMIT liquifyChanged();
}

void EditToolState::setLiquifyDensity(double density) {
    m_liquifyDensity = density;
    Q_EMIT liquifyChanged();
}

void EditToolState::setHealOverlay(bool on) {
    m_healOverlay = on;
    Q_EMIT healOverlayChanged();
}

void EditToolState::setBodyManual(bool on) {
    m_bodyManual = on;
    Q_EMIT bodyManualChanged();
}

void EditToolState::setTwoFingers(bool on) {
    m_twoFingers = on;
    Q_EMIT twoFingersChanged();
}

bool EditToolState::editing() const { return m_navigation.viewMode() == ViewMode::Edit; }

bool EditToolState::retouchEditing() const {
    return editing() && (m_editTab == EditModule::Retouch || m_editTab == EditModule::Body);
}

bool EditToolState::cropEditing() const { return editing() && m_editTab == EditModule::Crop; }

bool EditToolState::maskEditing() const { return editing() && m_editTab == EditModule::Local; }

// The ids can outlive the mask or component they name, so both are looked up in the current
// photo's settings, and a miss counts as inactive.
bool EditToolState::maskCanvasActive() const {
    if (!maskEditing() || !m_selectedLocalID || !m_selectedComponentID) return false;
    const PhotoRef photo = m_selection.current();
    if (!photo) return false;
    const auto& local = photo->settings().local;
    const auto mask =
        std::find_if(local.begin(), local.end(), [&](const auto& a) { return a.id == *m_selectedLocalID; });
    if (mask == local.end()) return false;
    const auto& parts = mask->components;
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const auto& c) { return c.id == *m_selectedComponentID; });
    return part != parts.end() && MaskComponent::usesCanvas(part->kind);
}

}  // namespace velmora
