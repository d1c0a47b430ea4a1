#pragma once

#include "edit/Creative.h"
#include "edit/LiquifyStroke.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

struct ManualRetouch;

// The displacement grid of a photo's geometric retouching: liquify strokes in painting order,
// then slimming bands, zoom circles and the height stretch, each composed onto the grid built so
// far. It is a backward map: node (i, j) sits at (i / (gw − 1), j / (gh − 1)) of the photo (y
// down) and holds the offset from that output position to the photo position shown there, dx
// in photo widths and dy in photo heights. A grid of zeros is the identity.
class LiquifyField {
public:
    // The finished grid of a retouch layer for a photo of width / height `aspect`; headTop is
    // the top of the main person's head (fraction of the height), when known.
    static LiquifyField with(const ManualRetouch& layer, double aspect, std::optional<double> headTop = {});
    // The same for a layer holding only these strokes and slimming bands.
    static LiquifyField with(const std::vector<LiquifyStroke>& strokes, const std::vector<SlimArea>& slims,
                             double aspect);
    // The same as LiquifyField(strokes, aspect), through a process-wide cache of the grid of all
    // strokes but the last, so a rebuild while painting applies one stroke.
    static LiquifyField cached(const std::vector<LiquifyStroke>& strokes, double aspect);

    // The long side for a list of strokes: fine enough for the smallest brush, 320…2048.
    static int gridSide(const std::vector<LiquifyStroke>& strokes);

    // A zero grid with `longSide` nodes along the photo's long side (at least 8 on the other).
    LiquifyField(int longSide, double aspect);
    // A zero grid sized for the strokes, with every stroke applied in order.
    LiquifyField(const std::vector<LiquifyStroke>& strokes, double aspect);

    int gw() const { return m_gw; }
    int gh() const { return m_gh; }
    // gw · gh · 2 offsets: node (i, j) holds dx at 2 · (j · gw + i) and dy after it.
    const std::vector<float>& d() const { return m_d; }
    void setD(std::vector<float> offsets);

    bool isIdentity() const;
    double maxDisplacement() const;

    // The offsets of `offsets` (a list of this grid's size) interpolated at a photo position;
    // positions outside the photo read the border nodes.
    std::pair<float, float> sample(const std::vector<float>& offsets, double x, double y) const;

    void apply(const LiquifyStroke& stroke, double aspect);
    void apply(const SlimArea& area, double aspect);
    void apply(const ZoomArea& area, double aspect);
    void apply(const HeightStretch& stretch, std::optional<double> headTop);

private:
    // The node at (u, v) composed with the local warp that sends it to (tx, ty): the step to
    // (tx, ty) plus the offset `before` holds there.
    void compose(const std::vector<float>& before, double u, double v, double tx, double ty, double* out) const;
    void dab(const LiquifyStroke& stroke, double cx, double cy, double mx, double my, double radius, double exponent,
             double aspect, std::vector<float>& scratch);

    int m_gw = 8;
    int m_gh = 8;
    std::vector<float> m_d;
};

}  // namespace velmora
