#pragma once

// A small grey drawing surface over a whole-pixel rectangle of the working image, in image pixel
// coordinates with y up: filled polygons and round-capped strokes, painted over what is there,
// then read back as a mask over the rectangle.

#include "image/Image.h"
#include "util/Geometry.h"

#include <opencv2/core.hpp>

#include <vector>

namespace velmora::beauty {

class MaskCanvas {
public:
    explicit MaskCanvas(const Rect& rect);

    // Antialiased, non-zero winding; grey 0…1.
    void fill(const std::vector<PointD>& polygon, double grey);
    // A polyline of `width` pixels with round caps and joins.
    void stroke(const std::vector<PointD>& points, double width, double grey);

    // The drawing as a grey mask (alpha 1) over the rectangle.
    Image image() const;

private:
    Rect m_rect;
    cv::Mat m_pixels;  // rows bottom-up, as the image's own
    cv::Mat m_scratch;
};

}  // namespace velmora::beauty
