#pragma once

// Blemish and mole removal: small round marks darker or redder than the clear skin around them
// (or raised above it) are found on a copy where the face is at most 380 pixels wide, lines are
// kept out, and each spot is filled with the surrounding skin's colour carrying nearby texture.

#include "beauty/LitTiles.h"
#include "image/Image.h"
#include "image/PixelBuffer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class StageHost;

namespace beauty {

struct BlemishPass {
    double faceWidth = 0;        // image pixels; sets the detection sizes
    double amount = 0;           // 0…1
    double scale = 1;            // detection size multiplier
    bool moles = false;          // moles instead of blemishes
    std::optional<Rect> within;  // where the skin mask can be non-zero; absent: anywhere
    // Uncached, a large rectangle where the spot mask can be lit is blended only on the tiles it
    // lights; false blends all of it, the very same pixels.
    bool inTiles = true;
    // Uncached on a large photo, a mole pass whose spots can only be faint ends before its
    // envelope and masks are worked out; false works them out, the very same pixels.
    bool endEarly = true;
    // Uncached on a large photo: names everything the pass's input depends on. Its working masks
    // and fill, which only its threshold changes, are kept in the stage cache as products under
    // it, and a later pass of the same name and settings reads them instead of searching again,
    // the very same pixels.
    std::optional<std::string> keptUnder;
};

// The image with the spots inside `skin` removed; outside the spot mask its pixels are the
// input's. With `within` the work stays near that rectangle, with the very same result. With a key the working and
// full-size spot masks are kept in the stage cache under it. Reports "blemishes" through the memory hook once per call.
// With a key, `inputKey` names the input alone: the healthy-skin envelope, which no threshold
// changes, is shared under it by the searches of every threshold over that input.
Image removeBlemishes(const StageHost& renderer, const Image& image, const Image& skin, const BlemishPass& pass,
                      const std::optional<std::string>& key, const std::optional<std::string>& inputKey = std::nullopt);
// The same with the skin made by `skinOf` (called once, on any thread) when the pass first needs
// it: the working copy and the healthy-skin envelope, which read the input alone, are worked out
// while the caller still renders the skin beside them.
Image removeBlemishes(const StageHost& renderer, const Image& image, const std::function<Image()>& skinOf,
                      const BlemishPass& pass, const std::optional<std::string>& key,
                      const std::optional<std::string>& inputKey = std::nullopt);

// Whether a large unkeyed pass over a frame of `extent` finds its search kept under its
// `keptUnder`: its masks, or that it found nothing. Such a pass does not ask for its skin, unless
// the rest of what it kept has gone since.
bool blemishSearchKept(const StageHost& renderer, const Rect& extent, const BlemishPass& pass);

// The blur a spot's fill takes its texture above, cropped to `extent`: run on a copy reduced
// until its radius there is at most 6 pixels. What it gives is smooth at the blur's own width, so
// worked out at that resolution and read back bilinearly it stays well below an 8-bit level of the
// full-size blur, from a quarter of the pixels or fewer at the widths of a large photo's faces.
Image textureBlur(const Image& image, double sigma, const Rect& extent);

// How far past `within` the pass's result can differ from its input (`changes`), and how far
// apart parts of the skin must lie (`apart`) to be searched one at a time, each with its own
// `within` and the skin black past it, with the very same result within `changes` of each.
struct PartReach {
    double changes = 0;
    double apart = 0;
};
PartReach blemishPartReach(const BlemishPass& pass);

// Everything of the pass's settings its result depends on besides its input and the face width:
// the threshold step and the blend its amount gives, the detection size and the kind of spot.
// Passes whose prints are equal give the same result from the same input.
std::vector<double> blemishPassPrint(const BlemishPass& pass);

// Of that print, what the pass's spot search (the envelope, the masks and the fill) depends on
// besides its input: the threshold step, the detection size and the kind, not the blend.
std::vector<double> blemishSearchPrint(const BlemishPass& pass);

// Where a working mask held over `held.rect` at `scale` can be lit once scaled up to the extent
// (bilinearly, read past the held rectangle as its edge): every full-size pixel off the rectangle
// reads black. Absent when the held mask is black.
std::optional<Rect> litWhenScaledUp(const PixelView& held, double scale, const Rect& extent);
// The same for a mask held in either form.
std::optional<Rect> litWhenScaledUp(const HeldMask& held, const Rect& extent);

// `image` over `rect` rendered a band of rows at a time into one buffer: the graph's working
// copies are then as large as a band, not as the whole rectangle. A pixel is the graph's own
// whatever rectangle it is rendered in.
PixelBuffer renderedInBands(const Image& image, const Rect& rect);
// The packed luma detail of the image above `lo` (bumpDetail) over the extent; endless.
Image lumaDetail(const Image& image, const Image& lo, const Rect& extent);
// The structure tensor of a packed detail, blurred with sigma r; endless.
Image detailTensor(const Image& detail, double r, const Rect& extent);

// The blurred structure tensor of the image's detail above `lo` (dx², dy², dx·dy, × 400), blurred
// with sigma r; endless, callers crop it. Lines give high coherence, round spots low.
Image lineTensor(const Image& image, const Image& lo, double r, const Rect& extent);

// The raised-spot mask of the image inside `region`, cropped to the extent.
Image bumps(const Image& image, const Image& lo, const Image& region, double r, const Rect& extent);

}  // namespace beauty
}  // namespace velmora
