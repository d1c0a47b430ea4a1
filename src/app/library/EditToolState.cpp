#include "library/EditToolState.h"

namespace velmora {

EditToolState::EditToolState(MainLoop& loop, std::chrono::milliseconds brushPreviewLinger, QObject* parent)
    : QObject(parent), m_brushPreviewHide(loop, brushPreviewLinger, [this] {
          m_brushPreview.reset();
          Q_EMIT brushPreviewChanged();
      }) {}

void EditToolState::setCompare(CompareMode mode) {
    m_compare = mode;
    Q_EMIT compareChanged();
}

void EditToolState::setShowBefore(bool show) {
    m_showBefore = show;
    Q_EMIT showBeforeChanged();
}

void EditToolState::setBypassedModule(std::optional<EditModule> module) {
    m_bypassedModule = module;
    Q_EMIT bypassedModuleChanged();
}

void EditToolState::setEditTab(EditModule tab) {
    m_editTab = tab;
    Q_EMIT editTabChanged();
}

void EditToolState::setRetouchTool(RetouchTool tool) {
    m_retouchTool = tool;
    Q_EMIT retouchToolChanged();
}

void EditToolState::setZoom(double zoom) {
    m_zoom = zoom;
    Q_EMIT zoomChanged();
}

void EditToolState::setPan(PointD pan) {
    m_pan = pan;
    Q_EMIT panChanged();
}

void EditToolState::setSelectedLocalID(std::optional<Uuid> id) {
    m_selectedLocalID = id;
    Q_EMIT selectedLocalIDChanged();
}

void EditToolState::setSelectedComponentID(std::optional<Uuid> id) {
    m_selectedComponentID = id;
    Q_EMIT selectedComponentIDChanged();
}

void EditToolState::setShowMask(bool show) {
    m_showMask = show;
    Q_EMIT showMaskChanged();
}

void EditToolState::setBeautyPerson(std::optional<int> face) {
    m_beautyPerson = face;
    Q_EMIT beautyPersonChanged();
}

bool EditToolState::setBrushSize(Brush brush, double size) {
    double& field = brush == Brush::Mask ? m_maskBrushSize : brush == Brush::Heal ? m_healSize : m_liquifySize;
    const bool differs = size != field;
    field = size;
    Q_EMIT brushSizesChanged();
    return differs;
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

}  // namespace velmora
