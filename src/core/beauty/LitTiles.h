#pragma once

// Work confined to the tiles a mask can light: a step whose result equals its input wherever its
// mask is dark is rendered now, tile run by tile run, and the input is kept everywhere else. For
// an input whose pixels are in memory (a checkpoint): a lazy one would be rendered again round
// every run.

#include "image/GreySourceNode.h"
#include "image/Image.h"
#include "image/PixelBuffer.h"
#include "render/stages/StageTools.h"

#include <optional>
#include <vector>

namespace velmora::beauty {

// The side of a tile: a band of a blur's rows high, so that a run's blurs read no more rows around
// it than the blur's own bands do.
inline constexpr int kLitTile = 64;

// Whether work over `bounds` gains by being cut into tiles: over a small rectangle (a preview's
// face) the blurs' margins round every run and the many small renders cost more than the dark
// tiles save.
bool worthTiling(const Rect& bounds);

// The tiles of `rect` (whole pixels) where a mask held at `scale` of the photo's size can be lit
// once scaled up, joined into runs along each row of tiles. A bilinear read between unlit pixels
// is unlit; a tile's footprint is widened by two held pixels each way to be sure of it, and read
// past the held pixels as their edge. NaN counts as lit.
std::vector<Rect> litRuns(const PixelView& mask, double scale, const Rect& rect);

// The same for a mask at the photo's size whose pixels over `rect` are in memory, in the working
// format or not: read a band of tile rows at a time where it has no view.
std::vector<Rect> litRuns(const Image& mask, const Rect& rect);

// The tiles of `runs` (as litRuns gives them) where `mask`, at the photo's size, is lit itself,
// joined as litRuns joins them: each run's mask rendered now over the run. For a step that keeps
// every pixel where its own mask is dark, and whose runs were found from a coarser mask.
std::vector<Rect> litRunsWithin(const Image& mask, const std::vector<Rect>& runs);

// A mask's pixels held at `scale` of the photo's size, read past them as their edge: in the
// working format, or as grey values (a quarter of its memory) when `grey` is set.
struct HeldMask {
    PixelView pixels;
    double scale = 1;
    const GreySourceNode* grey = nullptr;  // its extent is the held rectangle; `pixels` is unused
    Rect read;                             // the held pixels read, whole pixels; empty: all of them

    // The held pixels read, past which a read gives their edge.
    Rect rect() const;
};
// The whole-pixel bounds of the held pixels whose first channel is not at most zero (NaN lit), as
// litBounds gives them; absent when there are none.
std::optional<Rect> litBounds(const HeldMask& mask);
// The tiles of `rect` that any of the masks can light once scaled up, as litRuns joins them.
std::vector<Rect> litRuns(const std::vector<HeldMask>& masks, const Rect& rect);

// What scaling the reduced blur up reads of it over `rect`.
Rect scaledUpReads(const ReducedBlur& blur, const Rect& rect);
// The reduced blur rendered now over what scaling it up reads of it over `rect`, for runs inside
// it that would each work it out again over their own reads and the blur's reach around them.
ReducedBlur heldOver(const ReducedBlur& blur, const Rect& rect);
// Whether the runs' reads of a reduced blur of `sigma` (at full size), each grown by the blur's
// reach, cover more than the bounds' reads: then it is cheaper held over the bounds once.
bool cheaperHeld(const ReducedBlur& blur, double sigma, const std::vector<Rect>& runs, const Rect& bounds);

// `image` with `changed` rendered now over each run, over `bounds` (whole pixels, holding the
// runs); `image` itself around them.
Image withRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs, const Rect& bounds);
// The same pixels over `bounds` alone, for a caller that works on them further.
PixelBuffer pixelsWithRuns(const Image& image, const Image& changed, const std::vector<Rect>& runs, const Rect& bounds);
// `image` with `pixels` over their rectangle, as withRuns gives it.
Image withPixels(const Image& image, PixelBuffer pixels);
// `changed` rendered over each run straight into `pixels`, which it reads through `source` (a
// node showing them): a second full copy of the bounds is never made. Each row of tiles is written
// back once every row that reads it is rendered, so it holds only where no run reads `source`
// further than a row of tiles above or below itself; false, with `pixels` untouched, elsewhere.
bool renderRunsInPlace(PixelBuffer& pixels, const Node& source, const Image& changed, const std::vector<Rect>& runs);
// What rendering `node` over `area` reads of `target`, as the renderer asks each input for its
// region of interest (the whole input where a node reads it whole); none when it does not read it.
std::optional<Rect> readsOf(const Node& node, const Rect& area, const Node& target);

}  // namespace velmora::beauty
