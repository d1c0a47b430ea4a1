#pragma once

#include "canvas/OverlayState.h"
#include "kit/RowsModel.h"

#include <QVariantList>

#include <optional>

namespace velmora::ui {

// The zoom circles over the drawn photo: a tap places a circle (or moves the selected one
// there), a drag on a circle selects and moves it, and the selected circle's handle sets its
// radius (a fraction of the photo's width, 0.02 to 0.5). Every drag event stores at once.
class ZoomOverlayState : public velmora::ui::OverlayState {
    Q_OBJECT
    QML_ELEMENT
    // Roles cx, cy, radius (points) and selected, a row per place: a moved circle keeps its row.
    Q_PROPERTY(velmora::ui::RowsModel* circles READ circleRows CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(QPointF handle READ handle NOTIFY changed)  // the selected circle's resize handle
    Q_PROPERTY(bool showHint READ showHint NOTIFY changed)

public:
    static constexpr double kMinRadius = 0.02, kMaxRadius = 0.5;

    explicit ZoomOverlayState(QObject* parent = nullptr);

    // Each circle: {place, cx, cy, radius, selected}.
    QVariantList circles() const;
    RowsModel* circleRows() { return &m_circles; }
    int selected() const;
    QPointF handle() const;
    bool showHint() const { return manual().zoom.empty(); }

    Q_INVOKABLE void tap(double x, double y);
    // A drag on circle `index` by (tx, ty) points since its press; its press comes with (0, 0).
    Q_INVOKABLE void moveCircle(int index, double tx, double ty);
    Q_INVOKABLE void endMove();
    // The handle's drag with the pointer at (x, y).
    Q_INVOKABLE void resize(double x, double y);

private:
    std::optional<ZoomArea> selectedCircle() const;
    void changeCircle(const Uuid& id, const std::function<void(ZoomArea&)>& change);
    bool ignoring() const;

    std::optional<ZoomArea> m_start;
    RowsModel m_circles{{"cx", "cy", "radius", "selected"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
