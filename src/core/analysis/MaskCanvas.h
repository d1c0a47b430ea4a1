#pragma once

#include "analysis/Bitmap8.h"
#include "util/Geometry.h"

#include <cstdint>
#include <vector>

namespace velmora {

// A grey drawing surface of the analysis size on which the mask stages draw in its own pixel
// space: origin at the bottom left, y up, pixel centres at half units, as landmark points come.
// Shapes are antialiased and painted with the current level (0 black … 255 white).
class MaskCanvas {
public:
    MaskCanvas(int width, int height, std::uint8_t background);

    int width() const { return m_bitmap.width; }
    int height() const { return m_bitmap.height; }
    const Bitmap8& bitmap() const { return m_bitmap; }

    void setLevel(std::uint8_t level) { m_level = level; }
    // Closed outlines need at least two points, lines one; fewer draw nothing.
    void fillPolygon(const std::vector<PointD>& points);
    // Round joins and round ends.
    void strokeLine(const std::vector<PointD>& points, double lineWidth, bool closed);
    void fillAndStroke(const std::vector<PointD>& points, double lineWidth);
    // The ellipse filling the rectangle of size `size` centred on `centre`.
    void fillEllipse(PointD centre, SizeD size);

    // The drawing blurred by a Gaussian of `sigma` pixels, the edges repeating outwards.
    MaskImage softened(double sigma) const;

private:
    // Grows the box of the pixels drawn so far (columns x0 … x1 − 1, rows from the top).
    void markDrawn(int x0, int top0, int x1, int top1);

    Bitmap8 m_bitmap;
    std::uint8_t m_level = 255;
    int m_drawnX0 = 0, m_drawnTop0 = 0, m_drawnX1 = 0, m_drawnTop1 = 0;  // empty while x1 ≤ x0
};

}  // namespace velmora
