/*
 * Holds the drawn size and divides overlay points by it; only a size that differs from the last
 * one triggers a refresh.
 */
#include "canvas/OverlayState.h"

#include <algorithm>

namespace velmora::ui {

void OverlayState::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    refresh();
}

void OverlayState::setHeight(double height) {
    if (height == m_height) return;
    m_height = height;
    refresh();
}

PointD OverlayState::fraction(double x, double y) const {
    return {std::clamp(x / w(), 0.0, 1.0), std::clamp(y / h(), 0.0, 1.0)};
}

// Sizes start at 0, so the floor keeps fraction() from dividing by zero.
double OverlayState::w() const { return std::max(m_width, 1.0); }
double OverlayState::h() const { return std::max(m_height, 1.0); }

}  // namespace velmora::ui
