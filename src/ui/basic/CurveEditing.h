#pragma once

#include "edit/ToneCurve.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace velmora::ui {

// The tone curve editor's pointer rules, apart from its view. Curve levels are 0…1 with y up;
// locations are in the box's own space (origin top left, y down). Each step returns the list to
// write when it changes the curve. What it writes is sorted by x, keeps the end points' x and
// every moved y in 0…1, never grows beyond kMaxPoints and never drops an end point.
class CurveEditing {
public:
    static constexpr int kMaxPoints = 14;
    static constexpr double kDoubleTapSeconds = 0.4;

    explicit CurveEditing(bool overPhoto = false) : m_overPhoto(overPhoto) {}

    // One change of the press: `translation` is the travel since the press.
    std::optional<Curve> change(const Curve& bound, QPointF location, QPointF translation, QSizeF box);
    // The release, at `seconds` on any steady clock: removes a point dragged out, or a point
    // tapped twice in place within kDoubleTapSeconds.
    std::optional<Curve> end(const Curve& bound, double seconds);

    // The press-and-drag step itself.
    std::optional<Curve> drag(const Curve& bound, QPointF location, QSizeF box, bool isStart);

    std::optional<int> active() const { return m_active; }
    bool removing() const { return m_removing; }
    bool overPhoto() const { return m_overPhoto; }
    void setOverPhoto(bool overPhoto) { m_overPhoto = overPhoto; }
    double hitRadius() const { return m_overPhoto ? 40 : 14; }

    // Pointer to curve and curve to box.
    static CurvePoint toCurve(QPointF location, QSizeF box);
    static QPointF toBox(const CurvePoint& point, QSizeF box);
    static Curve sortedByX(Curve points);

private:
    struct Tap {
        CurvePoint point;
        double seconds = 0;
    };

    bool m_overPhoto = false;
    std::optional<int> m_active;
    bool m_removing = false;
    bool m_moved = false;
    std::optional<Tap> m_lastTap;
};

}  // namespace velmora::ui
