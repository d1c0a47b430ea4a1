#pragma once

#include "edit/MaskComponent.h"
#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Rendering.h"
#include "util/Geometry.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

namespace velmora::ui {

// The pointer work of the mask canvas overlay over the drawn photo of `width` × `height` points:
// brush strokes, gradient drawing and handle drags, colour samples and the Alt or middle-button
// pan. Every change is a component update of the edit operations with undo, written during the
// drag, so one continuous drag is one undo step by the history's grouping. The view draws what
// this says.
class MaskOverlayState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    // The selected mask and component, the brush size and the pan; the component updates and the
    // rest of the brush; the preview whose redraw ends the drawn stroke.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)
    // "brush", "linear", "radial" or "color"; empty when the overlay shows nothing and takes no input.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(bool hovering READ hovering NOTIFY pointerChanged)
    Q_PROPERTY(QPointF hoverPoint READ hoverPoint NOTIFY pointerChanged)
    // The brush preview: outer and inner ring diameters in points, and the erase glyph.
    Q_PROPERTY(double brushDiameter READ brushDiameter NOTIFY changed)
    Q_PROPERTY(double innerDiameter READ innerDiameter NOTIFY changed)
    Q_PROPERTY(bool erase READ erase NOTIFY changed)
    // The stroke being painted, in points, drawn at once while the mask renders behind.
    Q_PROPERTY(QVariantList livePath READ livePath NOTIFY liveChanged)
    Q_PROPERTY(double liveWidth READ liveWidth NOTIFY liveChanged)
    // Gradient geometry in points: linear ends, radial centre and radii, the inner ring's scale.
    Q_PROPERTY(QPointF linearStart READ linearStart NOTIFY changed)
    Q_PROPERTY(QPointF linearEnd READ linearEnd NOTIFY changed)
    Q_PROPERTY(QPointF radialCenter READ radialCenter NOTIFY changed)
    Q_PROPERTY(QPointF radialRadii READ radialRadii NOTIFY changed)
    Q_PROPERTY(double radialInner READ radialInner NOTIFY changed)
    // The colour samples in points: roles place and point.
    Q_PROPERTY(velmora::ui::RowsModel* samples READ sampleRows CONSTANT)

public:
    explicit MaskOverlayState(QObject* parent = nullptr);

    // Handles of the gradients, as the view names them.
    enum class Handle {
        LinearStart,
        LinearEnd,
        LinearMove,
        RadialMove,
        RadialRight,
        RadialLeft,
        RadialBottom,
        RadialTop
    };
    Q_ENUM(Handle)

    static constexpr double kThinning = 0.15;  // of the brush size: closer points add nothing
    static constexpr double kDrawSlop = 3;     // points a gradient drag must exceed to draw
    static constexpr double kClickSlop = 4;    // points under which a colour drag is a click
    static constexpr int kMaxSamples = 5;

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    double width() const { return m_width; }
    void setWidth(double width);
    double height() const { return m_height; }
    void setHeight(double height);
    QString kind() const;
    bool hovering() const { return m_hover.has_value(); }
    QPointF hoverPoint() const { return m_hover.value_or(QPointF()); }
    double brushDiameter() const;
    double innerDiameter() const;
    bool erase() const;
    QVariantList livePath() const;
    double liveWidth() const;
    QPointF linearStart() const;
    QPointF linearEnd() const;
    QPointF radialCenter() const;
    QPointF radialRadii() const;
    double radialInner() const;
    QVariantList samples() const;
    RowsModel* sampleRows() { return &m_samples; }

    Q_INVOKABLE void hoverAt(QPointF point);
    Q_INVOKABLE void leave();
    // A drag on the empty overlay: `point` in overlay points, `scene` the same position in pane
    // points (the pan follows the pointer on screen whatever the zoom, flip or rotation), and the
    // keyboard modifiers of the moment. A middle-button drag always pans.
    Q_INVOKABLE void press(QPointF point, QPointF scene, int modifiers, bool middleButton = false);
    Q_INVOKABLE void move(QPointF point, QPointF scene, int modifiers);
    Q_INVOKABLE void release(QPointF point, QPointF scene, int modifiers);
    // A handle drag by (dx, dy) overlay points since it began; always from the geometry before it.
    Q_INVOKABLE void dragHandle(Handle handle, double dx, double dy);
    Q_INVOKABLE void endHandleDrag();
    Q_INVOKABLE void removeSample(int index);

Q_SIGNALS:
    void changed();
    void partsChanged();
    void pointerChanged();
    void liveChanged();

private:
    struct Drag {
        QPointF start, startScene;
        QPointF last, lastScene;
        bool middle = false;
    };

    void currentPhotoChanged() override;
    // The painted stroke stays drawn until the photo shows it.
    void strokeDrawn();
    // The selected component of the selected mask when it is drawn on the canvas.
    std::optional<MaskComponent> shown() const;
    void write(const std::function<void(MaskComponent&)>& change);
    PointD normalised(QPointF point) const;
    void changedAt(QPointF point, QPointF scene, int modifiers);
    void paint(const MaskComponent& component, PointD p);
    void setHover(std::optional<QPointF> point);

    HeldPart<EditToolState> m_editTools;
    HeldPart<EditOperations> m_operations;
    HeldPart<Rendering> m_rendering;
    double m_width = 0;
    double m_height = 0;
    std::optional<QPointF> m_hover;
    std::optional<Drag> m_drag;
    bool m_painting = false;
    std::optional<PointD> m_panStart;
    std::optional<MaskComponent> m_dragBase;  // the component as a handle drag found it
    std::vector<PointD> m_live;               // normalised points of the stroke being painted
    double m_liveRadius = 0;
    RowsModel m_samples{{"place", "point"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
