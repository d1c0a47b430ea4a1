// Luminance sharpening: an unsharp mask on luminance alone, so colours do not fringe.

#include "image/Filters.h"
#include "image/Kernels.h"

namespace velmora {

namespace {

// The luminance step from the blurred neighbourhood, added to every channel alike.
float4 sharpenLuminance(sample_t s, sample_t blurred, float sharpness) {
    const float3 w{0.2126f, 0.7152f, 0.0722f};
    const float step = sharpness * (dot(s.rgb(), w) - dot(blurred.rgb(), w));
    return {s.r + step, s.g + step, s.b + step, s.a};
}

const Kernels& builtIns() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<sharpenLuminance>("CISharpenLuminance");
        return k;
    }();
    return table;
}

// "inputRadius" is the blur's standard deviation, in pixels.
Image applySharpenLuminance(const Image& in, const FilterParams& p) {
    if (in.isEmpty() || in.extent().isInfinite()) return in;
    const float sharpness = numberParam(p, "inputSharpness", 0.4f);
    const float radius = numberParam(p, "inputRadius", 1.69f);
    const Rect extent = in.extent();
    const Image blurred =
        in.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", radius}}).cropped(extent);
    return builtIns().color("CISharpenLuminance").apply(extent, {in, blurred, sharpness});
}

}  // namespace

void registerSharpenFilters(Filters& f) { f.add("CISharpenLuminance", applySharpenLuminance); }

}  // namespace velmora
