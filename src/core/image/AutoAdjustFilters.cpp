// The enhancement filters an automatic adjustment may propose besides the tone curve and vibrance
// (ToneFilters.cpp) and luminance sharpening (SharpenFilters.cpp). Each is our own model of what
// its name promises, documented here and pinned by golden images in the tests; all work on gamma
// values (linear ^ 1/2.2) like the tone filters.

#include "image/Filters.h"
#include "image/Kernels.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {

constexpr float3 kLuma{0.2126f, 0.7152f, 0.0722f};

float3 toGamma(float3 c) {
    const auto g = [](float v) { return std::pow(std::max(v, 0.0f), 1 / 2.2f); };
    return {g(c.r), g(c.g), g(c.b)};
}
float3 toLinear(float3 c) {
    const auto l = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
    return {l(c.r), l(c.g), l(c.b)};
}

// Shadows lifted (amount > 0) or deepened, and highlights recovered (amount < 1 darkens them), by
// the local brightness `local` (the pixel itself, or its blur for a radius): a gain on lightness
// that keeps the colour's ratios. The lift fades out by mid grey, the recovery starts above it.
float4 highlightShadow(sample_t s, sample_t local, float shadowAmount, float highlightAmount) {
    const float3 g = toGamma(s.rgb());
    const float L = dot(g, kLuma);
    const float lb = clamp(dot(toGamma(local.rgb()), kLuma), 0, 1);
    const float lift = 1 - smoothstep(0, 0.6f, lb), recover = smoothstep(0.4f, 1, lb);
    const float n =
        std::max(L + shadowAmount * 0.4f * lift * lift + (highlightAmount - 1) * 0.5f * recover * recover, 0.0f);
    const float3 out = L > 0.001f ? g * (n / L) : g + (n - L);
    return withAlpha(toLinear(out), s.a);
}

// NTSC YIQ of gamma values: I runs orange to blue, Q purple to green; skin lies along +I.
float3 toYIQ(float3 c) {
    return {dot(c, float3{0.299f, 0.587f, 0.114f}), dot(c, float3{0.596f, -0.274f, -0.322f}),
            dot(c, float3{0.211f, -0.523f, 0.312f})};
}
float3 fromYIQ(float3 c) {
    // The exact inverse of toYIQ, so a zero shift changes nothing.
    return {c.r + 0.9561707f * c.g + 0.6214326f * c.b, c.r - 0.2726886f * c.g - 0.6468132f * c.b,
            c.r - 1.1037441f * c.g + 1.7006231f * c.b};
}

constexpr float kSkinLuma = 0.55f;  // gamma luma of typical skin: the shift is exact there

// Moves the measured skin colour (origI, origQ) toward a natural skin tone whose I grows with
// `warmth`, by `strength`. The move is a chroma shift proportional to luma, as a white-balance
// gain is, so black stays black and the skin itself lands on the target.
float4 faceBalance(sample_t s, float origI, float origQ, float strength, float warmth) {
    const float targetI = 0.06f + 0.09f * warmth, targetQ = 0.0176465f;
    const float3 yiq = toYIQ(toGamma(s.rgb()));
    const float k = strength * yiq.r / kSkinLuma;
    return withAlpha(toLinear(fromYIQ({yiq.r, yiq.g + (targetI - origI) * k, yiq.b + (targetQ - origQ) * k})), s.a);
}

// Red-eye inside one pupil region, a disc around the eye point feathered over its outer 40 %:
// where red clearly dominates green and blue (and the pixel is not black already), the colour
// moves to a grey a little darker than its green and blue, the pupil's true darkness.
float4 redEyeCorrection(sample_t s, float2 centre, float radius, destination dest) {
    const float d = length(dest.coord() - centre) / radius;
    if (!(d < 1)) return s;
    const float3 g = toGamma(s.rgb());
    const float dominance = (g.r - std::max(g.g, g.b)) / std::max(g.r, 0.001f);
    const float w = smoothstep(0.3f, 0.5f, dominance) * smoothstep(0.06f, 0.12f, g.r) * (1 - smoothstep(0.6f, 1, d));
    if (!(w > 0)) return s;
    const float dark = 0.8f * 0.5f * (g.g + g.b);
    return withAlpha(toLinear(g + (float3{dark, dark, dark} - g) * w), s.a);
}

const Kernels& autoKernels() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<highlightShadow>("CIHighlightShadowAdjust");
        k.addColor<faceBalance>("CIFaceBalance");
        k.addColor<redEyeCorrection>("CIRedEyeCorrection");
        return k;
    }();
    return table;
}

// The image blurred with sigma `radius` pixels, edges repeated, over the image's extent.
Image localBlur(const Image& in, float radius) {
    return in.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", radius}}).cropped(in.extent());
}

Image applyHighlightShadow(const Image& in, const FilterParams& p) {
    const float radius = numberParam(p, "inputRadius", 0);
    const float shadows = numberParam(p, "inputShadowAmount", 0),
                highlights = numberParam(p, "inputHighlightAmount", 1);
    if (in.isEmpty() || (shadows == 0 && highlights == 1)) return in;
    const Image local = radius > 0 ? localBlur(in, radius) : in;
    return autoKernels().color("CIHighlightShadowAdjust").apply(in.extent(), {in, local, shadows, highlights});
}

Image applyFaceBalance(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return autoKernels()
        .color("CIFaceBalance")
        .apply(in.extent(), {in, numberParam(p, "inputOrigI", 0.103905f), numberParam(p, "inputOrigQ", 0.0176465f),
                             numberParam(p, "inputStrength", 0.5f), numberParam(p, "inputWarmth", 0.5f)});
}

// "inputEye0", "inputEye1", … in turn, each (x, y, radius, unused): the eye point as a fraction of
// the image's width and height from its origin, the pupil region's radius as a fraction of its
// long side, so one entry fits the image at any size. No entries: the image unchanged.
Image applyRedEye(const Image& in, const FilterParams& p) {
    constexpr int kMaxEyes = 64;
    const Rect e = in.extent();
    if (in.isEmpty() || e.isInfinite()) return in;
    const float side = float(std::max(e.width, e.height));
    Image current = in;
    for (int i = 0; i < kMaxEyes; ++i) {
        const auto eye = p.find("inputEye" + std::to_string(i));
        if (eye == p.end()) break;
        const float4 v = vectorParam(p, eye->first, {});
        const float radius = v.b * side;
        if (!(radius >= 1) || !std::isfinite(v.r) || !std::isfinite(v.g)) continue;
        const float2 centre{float(e.x) + v.r * float(e.width), float(e.y) + v.g * float(e.height)};
        current = autoKernels().color("CIRedEyeCorrection").apply(e, {current, centre, radius});
    }
    return current;
}

}  // namespace

void registerAutoAdjustFilters(Filters& f) {
    f.add("CIRedEyeCorrection", applyRedEye);
    f.add("CIHighlightShadowAdjust", applyHighlightShadow);
    f.add("CIFaceBalance", applyFaceBalance);
}

}  // namespace velmora
