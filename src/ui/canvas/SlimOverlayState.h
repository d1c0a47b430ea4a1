#pragma once

#include "canvas/OverlayState.h"
#include "kit/RowsModel.h"

#include <QVariantList>

#include <optional>

namespace velmora::ui {

// The slim bands over the drawn photo: a click places a band (or moves the selected one there),
// a drag on a band selects and moves it, the four side handles of the selected band set its
// half-width and half-length, and its corner knob turns it. Sizes are fractions of the photo's
// width, the half-length too; a positive angle turns clockwise on screen. Every change of a drag
// is stored at once with undo.
class SlimOverlayState : public velmora::ui::OverlayState {
    Q_OBJECT
    QML_ELEMENT
    // Roles cx, cy, bandWidth, bandHeight (points, unturned), angle (degrees) and selected, a row
    // per place: a moved band keeps its row.
    Q_PROPERTY(velmora::ui::RowsModel* bands READ bandRows CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY changed)  // index of the selected band, or −1
    // The selected band's handles in points: two width handles, two length handles, the knob.
    Q_PROPERTY(QVariantList widthHandles READ widthHandles NOTIFY changed)
    Q_PROPERTY(QVariantList lengthHandles READ lengthHandles NOTIFY changed)
    Q_PROPERTY(QPointF knob READ knob NOTIFY changed)
    Q_PROPERTY(double handleAngle READ handleAngle NOTIFY changed)  // degrees
    Q_PROPERTY(bool showHint READ showHint NOTIFY changed)

public:
    static constexpr double kMinHalfWidth = 0.012, kMaxHalfWidth = 0.5;
    static constexpr double kMinHalfLength = 0.015, kMaxHalfLength = 0.6;

    explicit SlimOverlayState(QObject* parent = nullptr);

    // Each band: {place, cx, cy, width, height, angle, selected}.
    QVariantList bands() const;
    RowsModel* bandRows() { return &m_bands; }
    int selected() const;
    QVariantList widthHandles() const;
    QVariantList lengthHandles() const;
    QPointF knob() const;
    double handleAngle() const;
    bool showHint() const { return manual().slim.empty(); }

    // A click on the photo outside every band and handle.
    Q_INVOKABLE void tap(double x, double y);
    // A drag on band `index` by (tx, ty) points since its press; its press comes with (0, 0).
    Q_INVOKABLE void moveBand(int index, double tx, double ty);
    Q_INVOKABLE void endMove();
    // Drags of the selected band's handles, with the pointer at (x, y).
    Q_INVOKABLE void resizeWidth(double x, double y);
    Q_INVOKABLE void resizeLength(double x, double y);
    Q_INVOKABLE void turn(double x, double y);

private:
    std::optional<SlimArea> selectedArea() const;
    void changeArea(const Uuid& id, const std::function<void(SlimArea&)>& change);
    bool ignoring() const;

    std::optional<SlimArea> m_start;
    RowsModel m_bands{{"cx", "cy", {"bandWidth", "width"}, {"bandHeight", "height"}, "angle", "selected"},
                      QStringLiteral("place"),
                      this};
};

}  // namespace velmora::ui
