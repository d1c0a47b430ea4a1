#pragma once

// Multi-band skin retouch: per face-size level, the skin split into pores, bumps, blotches and
// the face's shape with a masked guided filter, each band treated on its own, grain given back
// where texture went; and a simpler two-scale smoothing with an edge guard.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <optional>

namespace velmora::beauty {

struct SkinRetouch {
    Image skinBase;              // which pixels count as skin for the statistics
    Image skin;                  // smoothing strength: skin × the skin strength map
    Image skinW;                 // wrinkle strength: skin × the wrinkle strength map
    std::optional<Image> zones;  // wrinkle zones
    double amount = 0;           // smoothing
    double texture = 0;          // share of the pore band kept, 0…1
    double fallbackFaceW = 0;    // pixels, when the analysis has no skin scales
};

Image retouchSkin(const Image& image, const PhotoAnalysis& analysis, const SkinRetouch& retouch);

// The band parameters of a texture setting: (pore band kept, grain, band-2 scale, band-3 scale).
float4 bandParameters(double texture);
// The factor that gives noise blurred by a Gaussian of sigma gamma unit deviation again.
double grainNormalisation(double gamma);

// The retouched skin of one face-size level over `rect` (pixels; faceWidth in pixels).
Image multiBand(const Image& image, const Image& mask, const Image& ctrl, double faceWidth, const Rect& rect,
                float4 params);

Image smoothSkin(const Image& image, const Image& skin, double faceWidth, double amount, double texture,
                 double edgeGuard);

}  // namespace velmora::beauty
