#pragma once

// A chain of shape warps seen as one displacement field: each output point is carried back
// through every warp of the chain to the one input point it shows, so a whole stage of warps
// resamples the image once.

#include "image/Rect.h"
#include "image/VectorTypes.h"
#include "util/Geometry.h"

#include <vector>

namespace velmora::reshape {

// One warp of the chain. It maps an output point to the input point it samples, and leaves
// every point outside `reach` where it is.
struct WarpStep {
    enum class Kind { Bulge, Slim, SidePinch, VStretch, SlimAxis, SegPinch, ShiftRegion, TwistRegion, Bands };

    Kind kind = Kind::Bulge;
    std::vector<float> values;  // the kernel's arguments in order; for bands, (out0, out1, in0, in1) per band
    Rect reach;                 // where the warp moves anything
    double largestShift = 0;    // no point moves farther than this, pixels

    float2 source(float2 p) const;

    // s > 0 magnifies (bulge), narrows (slim, sidePinch, slimAxis, segPinch) or lengthens
    // downwards (vstretch); v is the displacement of the ellipse's middle.
    static WarpStep bulge(PointD c, double r, double s);
    static WarpStep slim(PointD c, PointD radii, double s);
    static WarpStep sidePinch(PointD c, PointD radii, double s);
    static WarpStep vstretch(PointD c, PointD radii, double s);
    static WarpStep slimAxis(PointD c, PointD radii, double s, PointD axis);
    static WarpStep segPinch(PointD a, PointD b, double r, double s);
    static WarpStep shiftRegion(PointD c, PointD radii, PointD v);
    static WarpStep twistRegion(PointD c, double r, double angle);
};

// A horizontal band of the output that shows a band of the input stretched to its height.
struct Band {
    double in0 = 0, in1 = 0;    // input rows, bottom and top
    double out0 = 0, out1 = 0;  // output rows
    friend bool operator==(const Band&, const Band&) = default;
};

// Output rows outside every band show the input's own rows.
WarpStep bandStep(const std::vector<Band>& bands, const Rect& extent);

// The warps of one stage in the order they apply; the field reads them in reverse.
class WarpField {
public:
    void add(WarpStep step) { m_steps.push_back(std::move(step)); }
    void append(const WarpField& other);
    bool isEmpty() const { return m_steps.empty(); }
    const std::vector<WarpStep>& steps() const { return m_steps; }

    // The input point the output point p shows after the whole chain.
    float2 source(float2 p) const;
    // No point moves farther than this.
    double largestShift() const;
    // A rectangle holding the source of every point of `out`: each warp, last first, can only
    // move the part of the region inside its reach, by at most its largest shift.
    Rect sourceBounds(const Rect& out) const;
    // The warps that can move any point of `out`, in the order `source` applies them (last warp
    // first); the rest leave every point of `out` where it is.
    void stepsReaching(const Rect& out, std::vector<const WarpStep*>& steps) const;

private:
    std::vector<WarpStep> m_steps;
};

}  // namespace velmora::reshape
