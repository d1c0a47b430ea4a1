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

// The modes of the edit view that the canvas and the panels draw from: the open tab, the
// before/after comparison, the retouch tool, zoom and pan, the selected mask and component, the
// mask overlay, the brush sizes and the brush preview circle. Values only, each assignment
// announced (also of an equal value); what a change sets off belongs to the library.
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

    // The brush circle stays `brushPreviewLinger` after the last size shown, by `loop`'s clock.
    EditToolState(MainLoop& loop, std::chrono::milliseconds brushPreviewLinger, QObject* parent = nullptr);

    CompareMode compare() const { return m_compare; }
    void setCompare(CompareMode mode);
    bool showBefore() const { return m_showBefore; }
    void setShowBefore(bool show);
    const std::optional<EditModule>& bypassedModule() const { return m_bypassedModule; }
    void setBypassedModule(std::optional<EditModule> module);
    EditModule editTab() const { return m_editTab; }
    void setEditTab(EditModule tab);
    RetouchTool retouchTool() const { return m_retouchTool; }
    void setRetouchTool(RetouchTool tool);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    const PointD& pan() const { return m_pan; }
    void setPan(PointD pan);
    const std::optional<Uuid>& selectedLocalID() const { return m_selectedLocalID; }
    void setSelectedLocalID(std::optional<Uuid> id);
    const std::optional<Uuid>& selectedComponentID() const { return m_selectedComponentID; }
    void setSelectedComponentID(std::optional<Uuid> id);
    bool showMask() const { return m_showMask; }
    void setShowMask(bool show);
    // The face (index in the current photo's analysis) whose beauty settings are edited on their
    // own; none edits everybody together.
    const std::optional<int>& beautyPerson() const { return m_beautyPerson; }
    void setBeautyPerson(std::optional<int> face);

    enum class Brush { Mask, Heal, Liquify };
    double maskBrushSize() const { return m_maskBrushSize; }
    double healSize() const { return m_healSize; }
    double liquifySize() const { return m_liquifySize; }
    // Sets a brush size; true when it differs from the one before.
    bool setBrushSize(Brush brush, double size);
    const std::optional<double>& brushPreview() const { return m_brushPreview; }
    // Shows the circle at that size; each call restarts the hide timer.
    void showBrush(double size);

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

private:
    QPointF panPoint() const { return {m_pan.x, m_pan.y}; }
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
    LoopTimer m_brushPreviewHide;
};

}  // namespace velmora
