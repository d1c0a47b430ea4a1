// Built-in filters that compare or bound colours per channel: the absolute difference of two
// images and the clamp into a range. Colour kernels, so the renderer fuses them with their
// neighbours.

#include "image/Filters.h"
#include "image/Kernels.h"

namespace velmora {

namespace {

float4 absoluteDifference(sample_t a, sample_t b) {
    return {std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), a.a * b.a};
}

float4 colorClamp(sample_t s, float4 lo, float4 hi) {
    return {clamp(s.r, lo.r, hi.r), clamp(s.g, lo.g, hi.g), clamp(s.b, lo.b, hi.b), clamp(s.a, lo.a, hi.a)};
}

const Kernels& builtIns() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<absoluteDifference>("CIColorAbsoluteDifference");
        k.addColor<colorClamp>("CIColorClamp");
        return k;
    }();
    return table;
}

// Over the common part of both extents: outside either there is nothing to compare.
Image applyDifference(const Image& in, const FilterParams& p) {
    const Image other = imageParam(p, "inputImage2");
    const Rect extent = in.extent().intersected(other.extent());
    if (extent.isEmpty()) return {};
    return builtIns().color("CIColorAbsoluteDifference").apply(extent, {in, other});
}

Image applyClamp(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return builtIns()
        .color("CIColorClamp")
        .apply(in.extent(), {in, vectorParam(p, "inputMinComponents", {0, 0, 0, 0}),
                             vectorParam(p, "inputMaxComponents", {1, 1, 1, 1})});
}

}  // namespace

void registerRangeFilters(Filters& f) {
    f.add("CIColorAbsoluteDifference", applyDifference);
    f.add("CIColorClamp", applyClamp);
}

}  // namespace velmora
