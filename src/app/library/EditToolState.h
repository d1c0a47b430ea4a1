#pragma once

#include "camera/LoopTimer.h"
#include "edit/LiquifyStroke.h"
#include "library/EditModule.h"
#include "util/Geometry.h"
#include "util/Uuid.h"

#include <QObject>
#include <QPointF>

#include <chrono>
#include <optional>

namespace velmora {

class Navigation;
class SelectionState;

// The modes of the edit view that the canvas and the panels draw from: the open tab, the
// before/after comparison, the retouch tool, zoom and pan, the selected mask and component, the
// mask overlay, the brush sizes and the brush preview circle. Each assignment is announced (also of
// an equal value), then sets off what the change asks for: a new preview, the mask overlay, the
// body handles, the brush circle.
class EditToolState : public QObject {
    Q_OBJECT
    Q_PROPERTY(CompareMode compare READ compare NOTIFY compareChanged)
    Q_PROPERTY(bool showBefore READ showBefore NOTIFY showBeforeChanged)
    Q_PROPERTY(RetouchTool retouchTool READ retouchTool NOTIFY retouchToolChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(QPointF pan READ panPoint NOTIFY panChanged)
    Q_PROPERTY(bool showMask READ showMask NOTIFY showMaskChanged)
    Q_PROPERTY(double maskBrushSize READ maskBrushSize NOTIFY brushSizesChanged)
    Q_PROPERTY(double healSize READ healSize NOTIFY brushSizesChanged)
    Q_PROPERTY(double liquifySize READ liquifySize NOTIFY brushSizesChanged)
    // The preview circle's size; 0 while hidden.
    Q_PROPERTY(double brushPreviewSize READ brushPreviewSize NOTIFY brushPreviewChanged)

public:
    enum class CompareMode { Off, Split, SideBySide };
    Q_ENUM(CompareMode)
    enum class RetouchTool { Heal, Liquify, Slim, Height, Zoom };
    Q_ENUM(RetouchTool)

    // Reads the view mode of `navigation` and the current photo of `selection`, which outlive it.
    // The brush circle stays `brushPreviewLinger` after the last size shown, by `loop`'s clock.
    EditToolState(const Navigation& navigation, const SelectionState& selection, MainLoop& loop,
                  std::chrono::milliseconds brushPreviewLinger);

    // The tab the editor showed last (stored in the settings), taken without what a change sets off.
    void restoreEditTab();

    CompareMode compare() const { return m_compare; }
    // Any comparison hides the plain before view.
    void setCompare(CompareMode mode);
    bool showBefore() const { return m_showBefore; }
    void setShowBefore(bool show);
    const std::optional<EditModule>& bypassedModule() const { return m_bypassedModule; }
    void setBypassedModule(std::optional<EditModule> module);
    EditModule editTab() const { return m_editTab; }
    // A new tab is stored and rendered; the crop tab fits the photo, the retouch and body tabs
    // pick a tool of their own.
    void setEditTab(EditModule tab);
    RetouchTool retouchTool() const { return m_retouchTool; }
    void setRetouchTool(RetouchTool tool);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    const PointD& pan() const { return m_pan; }
    void setPan(PointD pan);
    // Zooms to the factor (kept within 1 to 16) around the visible centre; at 1.001 or less it
    // fits the photo. Either way the detail render follows.
    void zoomAroundCenter(double zoom);
    const std::optional<Uuid>& selectedLocalID() const { return m_selectedLocalID; }
    // Selecting a mask shows its overlay.
    void setSelectedLocalID(std::optional<Uuid> id);
    const std::optional<Uuid>& selectedComponentID() const { return m_selectedComponentID; }
    void setSelectedComponentID(std::optional<Uuid> id);
    bool showMask() const { return m_showMask; }
    void setShowMask(bool show);
    // The face (index in the current photo's analysis) whose beauty settings are edited on their
    // own; none edits everybody together.
    const std::optional<int>& beautyPerson() const { return m_beautyPerson; }
    void setBeautyPerson(std::optional<int> face);

    // A new brush size shows the brush circle; the same size again does not.
    double maskBrushSize() const { return m_maskBrushSize; }
    void setMaskBrushSize(double size) { setBrushSize(m_maskBrushSize, size); }
    double healSize() const { return m_healSize; }
    void setHealSize(double size) { setBrushSize(m_healSize, size); }
    double liquifySize() const { return m_liquifySize; }
    void setLiquifySize(double size) { setBrushSize(m_liquifySize, size); }
    // The brush size the canvas draws as a preview circle; none hides it.
    const std::optional<double>& brushPreview() const { return m_brushPreview; }
    // Shows the circle at that size until `brushPreviewLinger` after the last call.
    void showBrush(double size);

    // Which tools the edit view has open.
    bool retouchEditing() const;
    bool cropEditing() const;
    bool maskEditing() const;
    // In the mask tab with a canvas-drawn component of the selected mask selected.
    bool maskCanvasActive() const;

    // The retouch and body tools beyond the brush sizes: the next liquify stroke's tool, strength
    // and density (0…1), the heal marks on every spot, the body tab's manual mode, and a
    // two-finger canvas gesture under way (the tools ignore drags meanwhile).
    LiquifyStroke::Mode liquifyMode() const { return m_liquifyMode; }
    void setLiquifyMode(LiquifyStroke::Mode mode);
    double liquifyPressure() const { return m_liquifyPressure; }
    void setLiquifyPressure(double pressure);
    double liquifyDensity() const { return m_liquifyDensity; }
    void setLiquifyDensity(double density);
    bool healOverlay() const { return m_healOverlay; }
    void setHealOverlay(bool on);
    bool bodyManual() const { return m_bodyManual; }
    void setBodyManual(bool on);
    bool twoFingers() const { return m_twoFingers; }
    void setTwoFingers(bool on);

Q_SIGNALS:
    void compareChanged();
    void showBeforeChanged();
    void bypassedModuleChanged();
    void editTabChanged();
    void retouchToolChanged();
    void zoomChanged();
    void panChanged();
    void selectedLocalIDChanged();
    void selectedComponentIDChanged();
    void showMaskChanged();
    void beautyPersonChanged();
    void brushSizesChanged();
    void brushPreviewChanged();
    void liquifyChanged();
    void healOverlayChanged();
    void bodyManualChanged();
    void twoFingersChanged();
    // What a change asks of the canvas: a new preview, the zoomed detail, the body handles placed
    // again, the mask overlay redrawn.
    void previewWanted();
    void detailWanted();
    void bodyHandlesWanted();
    void maskOverlayWanted();

private:
    void setBrushSize(double& field, double size);
    QPointF panPoint() const { return {m_pan.x, m_pan.y}; }
    bool editing() const;
    double brushPreviewSize() const { return m_brushPreview.value_or(0); }

    CompareMode m_compare = CompareMode::Off;
    bool m_showBefore = false;
    std::optional<EditModule> m_bypassedModule;
    EditModule m_editTab = EditModule::Portrait;
    RetouchTool m_retouchTool = RetouchTool::Heal;
    double m_zoom = 1.0;
    PointD m_pan;
    std::optional<Uuid> m_selectedLocalID;
    std::optional<Uuid> m_selectedComponentID;
    bool m_showMask = true;
    std::optional<int> m_beautyPerson;
    double m_maskBrushSize = 0.04;
    double m_healSize = 0.02;
    double m_liquifySize = 0.08;
    std::optional<double> m_brushPreview;
    LiquifyStroke::Mode m_liquifyMode = LiquifyStroke::Mode::Push;
    double m_liquifyPressure = 0.5;
    double m_liquifyDensity = 0.5;
    bool m_healOverlay = false;
    bool m_bodyManual = false;
    bool m_twoFingers = false;
    const Navigation& m_navigation;
    const SelectionState& m_selection;
    LoopTimer m_brushPreviewHide;
};

}  // namespace velmora
