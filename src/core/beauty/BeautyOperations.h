#pragma once

// Small operations every beauty stage shares: the working face width, masks weighted by a
// strength map, products of masks, channels of the skin-parse map, the rectangle the skin work
// needs, soft elliptic discs and settings colours as kernel vectors.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"
#include "util/Geometry.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora::beauty {

// A disc centre and radius, in pixels of the working image.
using Disc = std::pair<PointD, double>;

// The widest face's width in pixels of `extent`; 0 without faces.
double faceWidth(const PhotoAnalysis& analysis, const Rect& extent);
// The mask weighted by a strength map (which holds half the strength; unclamped); the very mask
// when there is no map.
Image scaled(const Image& mask, const std::optional<Image>& map);
// The product of two masks over the first one's extent.
Image times(const Image& a, const Image& b);
// One channel (0 red, 1 green, 2 blue) of a stored parse map as a grey mask over the extent;
// absent without the map or that channel.
std::optional<Image> mapChannel(const MaskImage& map, int channel, const Rect& extent);
// Channel 0 (face skin), 1 (body skin) or 2 (hair) of the skin-parse map as a grey mask; absent
// without a skin-parse map.
std::optional<Image> skinChannel(const PhotoAnalysis& analysis, int channel, const Rect& extent);
// Where channel `channel` of a stored mask, placed over the extent as PhotoAnalysis::mask places
// it, can be non-zero: a whole-pixel rectangle inside the extent, empty for an all-black mask;
// absent without the mask or that channel.
std::optional<Rect> maskBounds(const MaskImage& stored, int channel, const Rect& extent);
// The same for each piece of the mask apart (lit pixels that touch, diagonally too, are one
// piece), in the order their first pixel comes row by row: every pixel where the placed mask can
// be non-zero lies in one of them. Empty for an all-black mask or without the mask or that channel.
std::vector<Rect> maskPartBounds(const MaskImage& stored, int channel, const Rect& extent);
// Whole-pixel rectangle round the skin and the faces grown by half a face; absent when the skin
// rectangle is empty or the result covers 80 % of the extent or more.
std::optional<Rect> skinWorkRect(const PhotoAnalysis& analysis, const Rect& extent, double faceW);
// The union of soft discs, each `aspect` times as wide as high; `soft` 0 is hard-edged. Absent
// when no disc is wider than half a pixel.
std::optional<Image> discs(const std::vector<Disc>& points, const Rect& extent, double soft, double aspect);
// The whole-pixel rectangle outside which such a disc is black.
Rect discReach(const Disc& disc, double aspect, const Rect& extent);
// The first three values (missing ones 0) of a settings colour.
float3 tint(const std::vector<double>& values);

// `changed` inside `bounds` and `unchanged` around it: a step whose result equals its input
// wherever its mask is black is computed only over the mask's bounds. `changed` itself without
// bounds or when they cover the extent; `unchanged` when they are empty.
Image within(const Image& unchanged, const Image& changed, const std::optional<Rect>& bounds);

// `r` at `scale` of its size, its origin scaled too: a rectangle of a reduced copy.
Rect scaledRect(const Rect& r, double scale);

// The image premultiplied by the mask ("premultiplyByMask") over the image's extent; clear outside
// `lit`, when given, where the mask can be lit: a blur of it renders no pixels there.
Image premultiplied(const Image& image, const Image& mask, const std::optional<Rect>& lit = std::nullopt);
// lowResBlur(weighted, sigma, extent) of an image clear outside `lit`, as premultiplied gives it:
// the same pixels. Its reduction averages clear pixels to clear ones, to the bit, so it is worked
// out only where it reads the lit part: the clear frame round it is never filled at full size.
Image lowResBlurOfLit(const Image& weighted, const std::optional<Rect>& lit, double sigma, const Rect& extent);
// The same blur before it is scaled back up, as reducedBlur gives it.
ReducedBlur reducedBlurOfLit(const Image& weighted, const std::optional<Rect>& lit, double sigma);
// lowResBlur(image, sigma, extent) with its reduced copy rendered once over the extent: a tile of a
// large photo asks a wide blur for a reduced area that reaches across most of the frame, and read
// through the graph that rendered the frame's full-size input again for every tile.
Image heldLowResBlur(const Image& image, double sigma, const Rect& extent);
// The graph's very pixels over `frame`, rendered in square tiles of `side` and held in full float:
// readers that would each render the graph again read them from memory. Each tile's working
// copies are a tile's, where a render in one piece held frames of every step.
constexpr double kHeldTileSide = 1536;
Image heldInTiles(const Image& image, const Rect& frame, double side = kHeldTileSide);
// Above this many pixels a render without a stage cache (an export's) holds what several of its
// renders read: the skin stages' checkpoints, the spot masks, and the input of each finishing step
// that reads it through a blur (heldInput).
constexpr double kLargePhotoPixels = 6'000'000;
// The image held in tiles when `hold`, unless its pixels are in memory already. The finishing steps
// each read the one before through blurs: read through the graph, every tile of the next render
// rendered all of them over the sum of their reaches, for a group portrait's make-up most of the
// frame per tile, with a frame of every shared step: gigabytes. Read held, each step's tiles read
// the pixels over their own reach alone, the same bits.
Image heldInput(Image image, bool hold);

// A white or black mask over the extent.
Image white(const Rect& extent);
Image black(const Rect& extent);
// A soft ellipse mask: white inside `inner` × the radii, fading to black at the radii.
Image ellipse(PointD centre, double radiusX, double radiusY, double inner, const Rect& extent);
// The whole-pixel rectangle outside which that ellipse is black: its radii and the taps round them.
Rect ellipseReach(PointD centre, double radiusX, double radiusY, const Rect& extent);
// `top` over `bottom` by maximum, cropped to the extent.
Image maximum(const Image& top, const Image& bottom, const Rect& extent);
// The same where `top` is black outside `bounds` (or clear, as an image smaller than the extent
// is): computed inside them only, `bottom` around them, and a union made by it one node
// (BoundedMaximumNode). Taken everywhere, each of a group's faces added a shape that every tile
// reading the union rendered over all of its area.
Image maximumWithin(const Image& top, const Image& bottom, const Rect& bounds, const Rect& extent);
// Adds `shape`, black outside `bounds`, to the union in `into` by maximumWithin; the first shape
// is the union.
void uniteWithin(std::optional<Image>& into, const Image& shape, const Rect& bounds, const Rect& extent);
Image inverted(const Image& mask);

}  // namespace velmora::beauty
