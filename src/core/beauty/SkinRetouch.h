#pragma once

// Multi-band skin retouch: per face-size level, the skin split into pores, bumps, blotches and
// the face's shape with a masked guided filter, each band treated on its own, grain given back
// where texture went; and a simpler two-scale smoothing with an edge guard.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "image/ImageStore.h"
#include "image/PixelBuffer.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora::beauty {

struct SkinRetouch {
    Image skinBase;              // which pixels count as skin for the statistics
    Image skin;                  // smoothing strength: skin × the skin strength map
    Image skinW;                 // wrinkle strength: skin × the wrinkle strength map
    std::optional<Image> zones;  // wrinkle zones
    double amount = 0;           // smoothing
    double texture = 0;          // share of the pore band kept, 0…1
    double fallbackFaceW = 0;    // pixels, when the analysis has no skin scales
    // Where each level's band split (which no slider changes) is kept, under a key that names the
    // image and skinBase; absent: made for this render alone.
    ImageStore* store = nullptr;
    std::optional<std::string> key;
    std::optional<Rect> lit;  // where skinBase, skin and skinW can be lit; absent: anywhere
    // The running result held in pixels after each level but the last, which then no later render
    // reads through that level's split; absent: one graph over every level.
    std::function<Image(const Image&)> heldBetweenLevels;
};

Image retouchSkin(const Image& image, const PhotoAnalysis& analysis, const SkinRetouch& retouch);

// The band parameters of a texture setting: (pore band kept, grain, band-2 scale, band-3 scale).
float4 bandParameters(double texture);
// The factor that gives noise blurred by a Gaussian of sigma gamma unit deviation again.
double grainNormalisation(double gamma);

// One face-size level's split of the skin into bands over `rect`: the guided-filter bases and
// statistics, the fine blur, the grain and the strand map. They depend on the image and the mask
// alone, so every smoothing or texture amount reads the same split. `lit`: where the mask can be
// lit (absent: anywhere); the statistics are computed only there.
struct SkinBandSplit {
    Image fine;              // the gamma image lightly blurred, over rect
    Image final1, stats1;    // middle base and local statistics, at level L1
    Image final2, regional;  // low base and regional texture level, at level L2
    Image noise, strand;     // unit grain and the strand map, over rect
    int L1 = 0, L2 = 0;
    double sigmaM = 0;     // the middle band's scale, pixels
    float grainScale = 1;  // gives the blurred grain unit deviation
};
SkinBandSplit skinBandSplit(const Image& image, const Image& mask, double faceWidth, const Rect& rect,
                            const std::optional<Rect>& lit = std::nullopt);
// The split recombined with the smoothing controls (skin, wrinkle and zone strengths in `ctrl`);
// `lit`: where the controls can be other than clear (absent: anywhere).
Image recombinedBands(const Image& image, const SkinBandSplit& split, const Image& ctrl, const Rect& rect,
                      float4 params, const std::optional<Rect>& lit = std::nullopt);

// The retouched skin of one face-size level over `rect` (pixels; faceWidth in pixels).
Image multiBand(const Image& image, const Image& mask, const Image& ctrl, double faceWidth, const Rect& rect,
                float4 params);

Image smoothSkin(const Image& image, const Image& skin, double faceWidth, double amount, double texture,
                 double edgeGuard);
// The same inside `bounds`, the image as it is around them, worked out now only on the tiles the
// skin mask lights: the same pixels. For an image whose pixels are in memory (a checkpoint). A skin
// mask already held over the bounds (skinHeldForTiles) is read in place.
Image smoothSkinInTiles(const Image& image, const Image& skin, const Rect& bounds, double faceWidth, double amount,
                        double texture, double edgeGuard);
// smoothSkinInTiles of `under` with `pixels` on it (as withPixels places them), written into the
// pixels themselves: the same pixels, without a second copy of the bounds. False, with the pixels
// untouched, where they do not hold the bounds, the smoothing is not worked out in tiles, or a
// tile's smoothing reads them too far round it.
bool smoothSkinInTilesInPlace(PixelBuffer& pixels, const Image& under, const Image& skin, const Rect& bounds,
                              double faceWidth, double amount, double texture, double edgeGuard);
// The skin mask rendered over the part of `bounds` inside `extent` and what a smoothing of
// `faceWidth` reads of it round them, the graph around that: what smoothSkinInTiles reads, made
// ahead (it depends on the masks alone).
Image skinHeldForTiles(const Image& skin, const Rect& bounds, const Rect& extent, double faceWidth);

}  // namespace velmora::beauty
