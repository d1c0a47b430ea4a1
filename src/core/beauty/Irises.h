#pragma once

// The iris of each eye, found as the dark disc in a small rendered patch of the masked eye, and
// the catchlight shapes drawn on the irises: the one table of shapes the beauty panel previews.

#include "analysis/PhotoAnalysis.h"
#include "beauty/BeautyOperations.h"
#include "image/Image.h"

#include <map>
#include <vector>

namespace velmora::beauty {

// A light spot in iris radii: offset (dy up), radius, edge softness and width-to-height ratio.
struct CatchlightSpot {
    double dx, dy, size, soft, aspect;
};

// Shape number to spots; numbers without an entry draw nothing.
const std::map<int, std::vector<CatchlightSpot>>& catchlightShapes();

// One iris (centre, radius in pixels) per eye region, in order; eyeMask: the eye openings.
std::vector<Disc> irises(const Image& image, const std::vector<Disc>& eyes, const Image& eyeMask);

// The iris radius and centre from patch samples (luma, x, y in patch pixels, y up) of a 40-pixel
// patch: the dark disc's centre and radius in patch pixels; absent when there is too little to judge.
struct IrisSample {
    float luma;
    double x, y;
};
std::optional<std::pair<PointD, double>> darkDisc(const std::vector<IrisSample>& samples);

// The catchlight of every iris: the shape's spots inside the iris and the eye opening, tinted by
// the scene's light colour.
Image addCatchlights(const Image& image, const std::vector<Disc>& irises, const Image& eyeMask, int shape,
                     double amount);

}  // namespace velmora::beauty
