#pragma once

// Light drawn along landmark lines, the way a make-up artist contours: a narrow highlight down
// the nose bridge with soft shadows along its sides, and a light band under each lower lid with a
// thin darker line below it. Strokes are blurred into soft masks on the skin.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "util/Geometry.h"

#include <optional>
#include <vector>

namespace velmora::beauty {

// One face's nose contour lines, in pixels, and the rectangle they are drawn in.
struct NoseLines {
    Rect work;     // whole pixels inside the extent; may be empty
    double scale;  // the nose scale, pixels
    std::vector<PointD> highlight;
    std::vector<std::vector<PointD>> shadows;  // none, one or two
};

// Absent for a face without both eye centres or a nose point.
std::optional<NoseLines> noseLines(const PhotoAnalysis::Face& face, const Rect& extent);

// The lower-lid line of one eye in pixels: its contour points below its centre (normalised
// inputs), by x, narrowed to 85 %; a shallow arc when fewer than two lie below.
std::vector<PointD> lowerLid(const std::vector<PointD>& contour, PointD centre, double eyeScale, const Rect& extent);

// Faces with both eye centres only; skin over the extent; makeup: the strength map, if any.
Image applyNoseContour(const Image& image, const std::vector<PhotoAnalysis::Face>& faces, const Image& skin,
                       const std::optional<Image>& makeup, double amount);
Image applyUnderEyeLight(const Image& image, const std::vector<PhotoAnalysis::Face>& faces, const Image& skin,
                         const std::optional<Image>& makeup, double amount);

}  // namespace velmora::beauty
