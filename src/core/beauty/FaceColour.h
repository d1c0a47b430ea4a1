#pragma once

// The steps the beauty pass performs itself with colour kernels: the blemish area that confines
// spot removal, redness, dark circles, shine and skin tone on the skin, and the face-feature
// steps (face light, contour, brows, lip colour, blush, eye brightening, teeth whitening).

#include "analysis/PhotoAnalysis.h"
#include "beauty/HeldMasks.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora::beauty {

// The working values one beauty pass shares with its steps.
struct PassValues {
    const PhotoAnalysis& analysis;
    const StrengthMaps& maps;
    Rect extent;
    double faceW = 0;                  // the length unit of every blur and radius
    bool faceFound = false;            // the analysis has a face with a width
    bool skinOnly = false;             // no face, but the skin covers much of the photo
    Image skin;                        // the person skin mask (white without one)
    bool hasSkin = false;              // whether the analysis has a skin mask
    Image skinS;                       // skin weighted by the skin strength map
    Image skinW;                       // skin weighted by the wrinkle strength map
    std::optional<Rect> skinBounds;    // where skin, skinS and skinW can be lit; absent: anywhere
    std::shared_ptr<HeldMasks> masks;  // the pass's scaled masks, built once each
    // The analysis's stored mask over the extent.
    std::optional<Image> mask(const MaskImage& stored) const {
        return masks ? masks->mask(stored) : PhotoAnalysis::mask(stored, extent);
    }
};

struct BlemishArea {
    Image skin;                  // where the strength blend of the spot fixes applies
    Image area;                  // where spots may be removed: no hair, mouth or eye wings
    std::optional<Rect> bounds;  // outside it `area` is black; absent: anywhere
    // Inside `bounds`, rectangles apart whose union holds every pixel where `area` can be lit: one
    // per face's spot region when the faces' regions are known. Empty: no such pieces are known.
    std::vector<Rect> parts;
};

// White except in soft tilted ellipses just beyond the outer corner of each eye.
Image eyeWingsOut(const PhotoAnalysis& analysis, const Rect& extent);

// The whole-pixel bounds, a few pixels wider than sampling reaches, of an ellipse with these half
// axes turned by `angle` (radians) about its centre: past them its shape is its outer colour.
Rect ellipseBounds(PointD centre, double halfX, double halfY, double angle);

// A shape multiplied into a mask, white outside its bounds.
struct Cut {
    Image shape;
    Rect bounds;
};

// `mask` (r = g = b, 0…1) times each cut in turn, to the bit, each cut worked out only inside its
// bounds where no other cut's bounds meet them.
Image timesCuts(const Image& mask, const std::vector<Cut>& cuts, const Rect& extent);

BlemishArea blemishArea(const Image& aiResult, const PassValues& v);
Image reduceRedness(const Image& current, const PassValues& v, double redness);
Image lightenDarkCircles(const Image& current, const PassValues& v, double darkCircles);
Image removeShine(const Image& current, const PassValues& v, double shine);
Image toneSkin(const Image& current, const PassValues& v, double brighten, double warmth);
// The face-feature steps in order; each runs under its own gate.
Image faceFeatures(const Image& current, const PassValues& v, const BeautySettings& settings);

}  // namespace velmora::beauty
