// Built-in filters that are colour kernels (matrix, inversion, compositing, blends, gradients),
// so that the renderer fuses them with the kernel library's colour kernels.

#include "image/Filters.h"
#include "image/Kernels.h"

namespace velmora {

namespace {

// Each output channel is the dot product of its row with the colour, plus its bias. Summed by
// columns (the same additions in the same order), so a pixel is four vector multiply-adds.
float4 colorMatrix(sample_t s, float4 r, float4 g, float4 b, float4 a, float4 bias) {
    // The arguments are the matrix's rows, so each column gathers one component from all four.
    // With r = {0, 1, 0, 0}, c1.r is 1 and the other columns' r is 0: output red is the input's
    // green plus bias.r.
    const float4 c0{r.r, g.r, b.r, a.r}, c1{r.g, g.g, b.g, a.g}, c2{r.b, g.b, b.b, a.b}, c3{r.a, g.a, b.a, a.a};
    return c0 * s.r + c1 * s.g + c2 * s.b + c3 * s.a + bias;
}

// Saturation around the pixel's luminance, then brightness added and contrast about mid grey,
// all on the working (linear) values.
float4 colorControls(sample_t s, float saturation, float brightness, float contrast) {
    // The weights sum to 1, so a grey pixel is its own luma and saturation leaves it alone. For a
    // channel of 0.6 with luma 0.5, saturation 2, brightness 0.1 and contrast 1.5: (0.5 + 0.2 +
    // 0.1 - 0.5) * 1.5 + 0.5 = 0.95. Nothing is clamped, so results may leave 0 … 1.
    const float luma = 0.2126f * s.r + 0.7152f * s.g + 0.0722f * s.b;
    const float3 c = (luma + (s.rgb() - luma) * saturation + brightness - 0.5f) * contrast + 0.5f;
    return withAlpha(c, s.a);
}

float4 colorInvert(sample_t s) { return {1 - s.r, 1 - s.g, 1 - s.b, s.a}; }

// The foreground is not multiplied by its alpha here, so its colour must already be premultiplied:
// {0.5, 0, 0, 0.5} over {0, 0, 1, 1} gives {0.5, 0, 0.5, 1}.
float4 sourceOver(sample_t fg, sample_t bg) { return fg + bg * (1 - fg.a); }

float4 maximum(sample_t fg, sample_t bg) {
    return {std::max(fg.r, bg.r), std::max(fg.g, bg.g), std::max(fg.b, bg.b), std::max(fg.a, bg.a)};
}

// Only the mask's red counts, not its alpha: 0 gives the background, 1 the foreground, 0.25 a
// quarter of the foreground.
float4 blendWithMask(sample_t fg, sample_t bg, sample_t mask) { return mix(bg, fg, mask.r); }

// At time 0 the source, at time 1 the target.
float4 dissolve(sample_t source, sample_t target, float time) { return mix(source, target, time); }

// t is the pixel's projection on the axis from p0 to p1, as a share of its length. From (0, 0) to
// (200, 200), the point (50, 50) gives 20000 / 80000 = 0.25. If the two points coincide there is
// no axis to divide by, and c0 fills everything.
float4 linearGradient(float2 p0, float2 p1, float4 c0, float4 c1, destination d) {
    const float2 axis = p1 - p0;
    const float len2 = dot(axis, axis);
    const float t = len2 > 0 ? clamp(dot(d.coord() - p0, axis) / len2, 0, 1) : 0.0f;
    return mix(c0, c1, t);
}

// With radii 5 and 100, a distance of 52.5 gives t = 47.5 / 95 = 0.5. r0 may exceed r1, as both
// differences then change sign. Equal radii would divide by zero, so they make a hard edge
// instead: c0 inside, c1 from r0 outwards.
float4 radialGradient(float2 centre, float r0, float r1, float4 c0, float4 c1, destination d) {
    const float r = length(d.coord() - centre);
    const float t = r1 != r0 ? clamp((r - r0) / (r1 - r0), 0, 1) : step(r0, r);
    return mix(c0, c1, t);
}

// Built once, on first use, and shared by the functions below, which look kernels up by these
// names: a name changed here must change there too.
const Kernels& builtIns() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<colorMatrix>("CIColorMatrix");
        k.addColor<colorControls>("CIColorControls");
        k.addColor<colorInvert>("CIColorInvert");
        k.addColor<sourceOver>("CISourceOverCompositing");
        k.addColor<maximum>("CIMaximumCompositing");
        k.addColor<blendWithMask>("CIBlendWithMask");
        k.addColor<dissolve>("CIDissolveTransition");
        k.addColor<linearGradient>("CILinearGradient");
        k.addColor<radialGradient>("CIRadialGradient");
        return k;
    }();
    return table;
}

// The fallback rows form the identity and the bias is zero, so a vector left out leaves its
// channel unchanged. The list follows the kernel's parameter order.
Image applyMatrix(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return builtIns()
        .color("CIColorMatrix")
        .apply(in.extent(),
               {in, vectorParam(p, "inputRVector", {1, 0, 0, 0}), vectorParam(p, "inputGVector", {0, 1, 0, 0}),
                vectorParam(p, "inputBVector", {0, 0, 1, 0}), vectorParam(p, "inputAVector", {0, 0, 0, 1}),
                vectorParam(p, "inputBiasVector", {0, 0, 0, 0})});
}

Image applyControls(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return builtIns()
        .color("CIColorControls")
        .apply(in.extent(), {in, numberParam(p, "inputSaturation", 1), numberParam(p, "inputBrightness", 0),
                             numberParam(p, "inputContrast", 1)});
}

Image applyInvert(const Image& in, const FilterParams&) {
    if (in.isEmpty()) return in;
    return builtIns().color("CIColorInvert").apply(in.extent(), {in});
}

// Two-image blends cover the union of both extents; an empty side leaves the other as it is.
template <const char* Name>
Image applyPair(const Image& in, const FilterParams& p) {
    // If both are empty, the first test returns the input, which is empty as well.
    const Image bg = imageParam(p, "inputBackgroundImage");
    if (bg.isEmpty()) return in;
    if (in.isEmpty()) return bg;
    return builtIns().color(Name).apply(in.extent().united(bg.extent()), {in, bg});
}
// Named arrays, because a string literal cannot be a template argument.
constexpr char kSourceOver[] = "CISourceOverCompositing";
constexpr char kMaximum[] = "CIMaximumCompositing";

// Unlike applyPair, one empty side does not end it early, since the mask still decides how much of
// the other side shows. The mask's own extent is left out of the union, so it cannot enlarge the
// result.
Image applyBlendWithMask(const Image& in, const FilterParams& p) {
    const Image bg = imageParam(p, "inputBackgroundImage"), mask = imageParam(p, "inputMaskImage");
    const Rect extent = in.extent().united(bg.extent());
    if (extent.isEmpty()) return {};
    return builtIns().color("CIBlendWithMask").apply(extent, {in, bg, mask});
}

Image applyDissolve(const Image& in, const FilterParams& p) {
    const Image target = imageParam(p, "inputTargetImage");
    const Rect extent = in.extent().united(target.extent());
    if (extent.isEmpty()) return {};
    // Time is clamped because mix would extrapolate past either image outside 0 … 1.
    return builtIns()
        .color("CIDissolveTransition")
        .apply(extent, {in, target, std::clamp(numberParam(p, "inputTime", 0), 0.0f, 1.0f)});
}

// The input image is ignored and the result has no bounds. The kernel's last parameter, the
// destination, is not in the list: only the four values before it are passed.
Image linear(const Image&, const FilterParams& p) {
    return builtIns()
        .color("CILinearGradient")
        .apply(Rect::infinite(),
               {pointParam(p, "inputPoint0", {0, 0}), pointParam(p, "inputPoint1", {200, 200}),
                vectorParam(p, "inputColor0", {1, 1, 1, 1}), vectorParam(p, "inputColor1", {0, 0, 0, 1})});
}

Image radial(const Image&, const FilterParams& p) {
    return builtIns()
        .color("CIRadialGradient")
        .apply(Rect::infinite(), {pointParam(p, "inputCenter", {150, 150}), numberParam(p, "inputRadius0", 5),
                                  numberParam(p, "inputRadius1", 100), vectorParam(p, "inputColor0", {1, 1, 1, 1}),
                                  vectorParam(p, "inputColor1", {0, 0, 0, 1})});
}

Image constantColor(const Image&, const FilterParams& p) {
    return Image::constant(vectorParam(p, "inputColor", {0, 0, 0, 1}));
}

}  // namespace

// These names are what filter callers use, separate from the kernel table even where both match;
// the constant colour has no kernel at all.
void registerColorFilters(Filters& f) {
    f.add("CIColorMatrix", applyMatrix);
    f.add("CIColorControls", applyControls);
    f.add("CIColorInvert", applyInvert);
    f.add("CISourceOverCompositing", applyPair<kSourceOver>);
    f.add("CIMaximumCompositing", applyPair<kMaximum>);
    f.add("CIBlendWithMask", applyBlendWithMask);
    f.add("CIDissolveTransition", applyDissolve);
    f.add("CILinearGradient", linear);
    f.add("CIRadialGradient", radial);
    f.add("CIConstantColorGenerator", constantColor);
}

}  // namespace velmora
