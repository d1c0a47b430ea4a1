#pragma once

#include "retouch/RetouchToolState.h"

#include <QPointF>

namespace velmora::ui {

// An on-image retouch or body tool: the shared tool state plus the drawn photo's size in points,
// the overlay's own space (origin top left, before zoom and pan). Positions it stores are
// fractions of the photo.
class OverlayState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    double width() const { return m_width; }
    void setWidth(double width);
    double height() const { return m_height; }
    void setHeight(double height);

protected:
    // A point of the overlay as a fraction of the photo, each part clamped to 0…1.
    PointD fraction(double x, double y) const;
    // The width and height, never below one point, to divide by.
    double w() const;
    double h() const;

private:
    double m_width = 0;
    double m_height = 0;
};

}  // namespace velmora::ui
