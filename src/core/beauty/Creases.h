#pragma once

// Local brightening of skin instead of blurring: faint creases dodged to the lightness of the
// skin around them, regions (under-eyes, smile lines, neck, armpits) lifted towards the wider
// skin average, the disc regions beside each mouth and the mask below the shoulder line.

#include "analysis/PhotoAnalysis.h"
#include "beauty/BeautyOperations.h"
#include "image/Image.h"
#include "image/PixelBuffer.h"

#include <optional>
#include <vector>

namespace velmora::beauty {

// faceWidth in pixels; width: the crease width factor.
Image dodgeCreases(const Image& image, const Image& zones, const Image& skin, const Image& nose, double faceWidth,
                   double width);
// The same dodge inside `bounds`, the image as it is around them, worked out now at full size
// only on the tiles its crease mask can light: the same pixels. For an image whose pixels are in
// memory (a checkpoint): a lazy one would be rendered again round every tile.
Image dodgeCreasesInTiles(const Image& image, const Image& zones, const Image& skin, const Image& nose,
                          double faceWidth, double width, const Rect& bounds);
// dodgeCreasesInTiles of `first`, then of `second` over its result: the same pixels.
Image dodgeCreasesTwiceInTiles(const Image& image, const Image& zones, const Image& skin, const Image& nose,
                               double faceWidth, double first, double second, const Rect& bounds);
// The same with the two dodges' own pixels apart, when they are worked out in tiles, so that a step
// after them can write into them: withPixels(under, pixels) is the result; without pixels, `under` is.
struct DodgedInTiles {
    Image under;
    std::optional<PixelBuffer> pixels;  // over a rectangle that holds the bounds
};
DodgedInTiles dodgeCreasesTwiceInTilesApart(const Image& image, const Image& zones, const Image& skin,
                                            const Image& nose, double faceWidth, double first, double second,
                                            const Rect& bounds);
// The result such a dodge stands for.
Image placed(DodgedInTiles dodged);
// The crease mask a dodge of `width` finds in the image, rendered now at its detection size over
// what a dodge inside `bounds` reads of it. A photo's creases: a later dodge of a retouched copy
// of the image can take them instead of finding them again.
Image foundCreases(const Image& image, double faceWidth, double width, const Rect& bounds);
// The dodge inside `bounds` by the creases `found` (as foundCreases gives them), the image as it
// is around them.
Image dodgeFoundCreases(const Image& image, const Image& found, const Image& zones, const Image& skin,
                        const Image& nose, double faceWidth, double width, const Rect& bounds);

// The region's local average brought towards the skin average around it; `skin` weighs the
// averages, `strength` the region; faceW in pixels; `skinLit`, where the skin can be lit.
Image lift(const Image& image, const Image& region, const Image& skin, const Image& strength, double amount,
           double faceW, const std::optional<Rect>& skinLit = std::nullopt);
// The same for a stored mask of the analysis; the image itself when the mask is absent.
Image lift(const Image& image, const MaskImage& region, const Image& skin, const Image& strength, double amount,
           double faceW, const std::optional<Rect>& skinLit = std::nullopt);

struct MouthSides {
    std::vector<Disc> left;
    std::vector<Disc> right;
};
MouthSides mouthSides(const PhotoAnalysis& analysis, const Rect& extent);

// White below the shoulder line (from the pose, else from the largest face), black above it.
std::optional<Image> belowShoulders(const PhotoAnalysis& analysis, const Rect& extent);

}  // namespace velmora::beauty
