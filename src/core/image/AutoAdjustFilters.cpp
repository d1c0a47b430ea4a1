// The enhancement filters an automatic adjustment may propose besides the tone curve and vibrance
// (ToneFilters.cpp) and luminance sharpening (SharpenFilters.cpp). Each is our own model of what
// its name promises, documented here and pinned by golden images in the tests; all work on gamma
// values (linear ^ 1/2.2) like the tone filters.

#include "image/Filters.h"
#include "image/Kernels.h"

#include <cmath>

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
    const float n = std::max(L + shadowAmount * 0.4f * lift * lift + (highlightAmount - 1) * 0.5f * recover * recover, 0.0f);
    const float3 out = L > 0.001f ? g * (n / L) : g + (n - L);
    return withAlpha(toLinear(out), s.a);
}

// NTSC YIQ of gamma values: I runs orange to blue, Q purple to green; skin lies along +I.
float3 toYIQ(float3 c) {
    return {dot(c, float3{0.299f, 0.587f, 0.114f}), dot(c, float3{0.596f, -0.274f, -0.322f}), dot(c, float3{0.211f, -0.523f, 0.312f})};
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

const Kernels& autoKernels() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<highlightShadow>("CIHighlightShadowAdjust");
        k.addColor<faceBalance>("CIFaceBalance");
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
    const float shadows = numberParam(p, "inputShadowAmount", 0), highlights = numberParam(p, "inputHighlightAmount", 1);
    if (in.isEmpty() || (shadows == 0 && highlights == 1)) return in;
    const Image local = radius > 0 ? localBlur(in, radius) : in;
    return autoKernels().color("CIHighlightShadowAdjust").apply(in.extent(), {in, local, shadows, highlights});
}

Image applyFaceBalance(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return autoKernels().color("CIFaceBalance").apply(in.extent(), {in, numberParam(p, "inputOrigI", 0.103905f),
                                                                     numberParam(p, "inputOrigQ", 0.0176465f),
                                                                     numberParam(p, "inputStrength", 0.5f),
                                                                     numberParam(p, "inputWarmth", 0.5f)});
}

}  // namespace

void registerAutoAdjustFilters(Filters& f) {
    f.add("CIHighlightShadowAdjust", applyHighlightShadow);
    f.add("CIFaceBalance", applyFaceBalance);
}

}  // namespace velmora
