/*
 * Relights a linear photo with a flash, a sun or a cast shadow pattern. fakeFlash and fakeSun use
 * a subject mask to treat person and background differently; shadowPattern works from position
 * alone. Each computes its light from the destination coordinate, scales or adds to the colour,
 * and returns the photo's alpha unchanged.
 */
#include "render/kernels/LightKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

namespace {

// Lit skin rolls off softly instead of clipping.
float rollOff(float v) { return v >= 0.85f ? 0.85f + (v - 0.85f) / (1 + 2.5f * (v - 0.85f)) : v; }

}  // namespace

float4 fakeFlash(sampler o, sampler m, float4 p1, float4 p2, float4 frame, float2 off, float3 hot, destination dest) {
    const float2 p = dest.coord();
    const float4 c = o.sample(p);
    const float mk = clamp(m.sample(p).r, 0, 1);
    // The mask read at p − off is the subject's outline moved by off, which becomes the shadow's
    // shape.
    const float ms = clamp(m.sample(p - off).r, 0, 1);
    const float2 dh = (p - float2{hot.r, hot.g}) / std::max(hot.b, 1.0f);
    const float spot = std::exp(-dot(dh, dh));

    float3 s = c.rgb() * (p1.r * (1 + p2.b * spot));
    // Contrast turns around 0.45 in gamma, which stays put: with p1.b = 0.2, 0.65 becomes 0.69.
    // Values pushed below 0 are floored by lin.
    const float3 gs = (gam(s) - 0.45f) * (1 + p1.b) + 0.45f;
    s = lin(gs) * float3{1 + 0.06f * p1.a, 1 + 0.01f * p1.a, 1 - 0.06f * p1.a};
    // Comes after gain, contrast and warmth so that it catches whatever they push up: 1.35 becomes
    // about 1.07, and results stay below 1.25.
    s = {rollOff(s.r), rollOff(s.g), rollOff(s.b)};

    float3 b = c.rgb() * (p1.g * (1 - p2.r * ms * (1 - mk)));  // the cast shadow falls on the background only
    b = b * float3{1 - 0.05f * p2.a, 1, 1 + 0.08f * p2.a};

    const float vig = smoothstep(0.45f, 1.35f, length((p - float2{frame.r, frame.g}) / float2{frame.b, frame.a}));
    // The vignette is applied after the blend, so it darkens subject and background alike.
    return withAlpha(mix(b, s, mk) * (1 - p2.g * vig), c.a);
}

float4 fakeSun(sample_t o, sample_t m, float2 sun, float diag, float4 col, float back, destination dest) {
    const float k = col.a;
    const float3 colour = col.rgb();
    const float mk = clamp(m.r, 0, 1);
    const float2 dv = dest.coord() - sun;
    const float d = length(dv) / diag;
    const float a = std::atan2(dv.y, dv.x);
    // Whole-number frequencies make the rays meet without a seam where atan2 jumps from π to −π.
    // The sum can leave 0…1, hence the clamp before the power, which thins the rays.
    const float ray =
        0.5f + 0.3f * std::sin(11 * a + 1.0f) + 0.2f * std::sin(23 * a + 2.3f) + 0.15f * std::sin(37 * a + 0.7f);
    const float rays = std::pow(clamp(ray, 0, 1), 6.0f) * std::exp(-2.2f * d) * 0.45f;
    const float glow = 0.55f * std::exp(-5 * d * d) + 0.9f * std::exp(-70 * d * d);

    float3 rgb = o.rgb() * mix(float3{1, 1, 1}, colour, 0.3f * k * (1 - 0.5f * std::min(d, 1.0f)));
    rgb += colour * (0.06f * k * std::max(0.0f, 1 - d));
    if (back > 0) rgb = rgb * (1 - 0.22f * k * mk * back);  // a backlit person darkens
    else rgb = rgb * (1 + 0.3f * k * mk * std::max(0.0f, 1 - d));
    const float block = 1 - 0.8f * mk * back;  // a person in front blocks the glow
    const float3 light = colour * ((glow + rays) * k * block);
    // Bright pixels take less of the light, which holds back clipping: black receives all of it,
    // white 40%.
    rgb = rgb + light * (1 - 0.6f * min(rgb, 1.0f));
    return withAlpha(rgb, o.a);
}

float4 shadowPattern(sample_t o, float style, float k, float2 size, destination dest) {
    const float2 uv = dest.coord() / size.x;  // photo-width units: the same pattern at every size
    float lit = 1;
    float3 shade{0.40f, 0.44f, 0.54f}, warm{1.08f, 1.02f, 0.92f};
    // The style arrives as a float, so it is compared at the halves between whole numbers;
    // anything from 3.5 up gets the clouds.
    if (style < 1.5f) {
        // Offsetting the noise by more noise breaks up its regular cells into irregular patches.
        lit = smoothstep(0.43f, 0.56f, fbm(9 * uv + 1.8f * fbm(3.5f * uv)));
    } else if (style < 2.5f) {
        const float t = (0.9f * uv.x - 0.44f * uv.y) * 16;
        lit = smoothstep(-0.3f, 0.3f, std::sin(6.2832f * t));
    } else if (style < 3.5f) {
        // Height is divided by the width as well, to match uv; this puts the window's centre at
        // half the photo's height.
        const float2 w0 = uv - float2{0.62f, 0.5f * size.y / size.x};
        const float2 w{0.92f * w0.x + 0.38f * w0.y, 0.92f * w0.y - 0.2f * w0.x};
        const float inside =
            (1 - smoothstep(0.26f, 0.29f, std::fabs(w.x))) * (1 - smoothstep(0.34f, 0.37f, std::fabs(w.y)));
        const float bars =
            std::max(1 - smoothstep(0.008f, 0.016f, std::fabs(w.x)), 1 - smoothstep(0.008f, 0.016f, std::fabs(w.y)));
        lit = inside * (1 - bars);
    } else {
        lit = smoothstep(0.38f, 0.62f, fbm(1.4f * uv + float2{3.1f, 7.7f}));
        shade = {0.60f, 0.63f, 0.70f};
        warm = {1.03f, 1.01f, 0.97f};
    }
    // Shade and warmth share lit, so they trade places: at k = 1, full shadow multiplies red by
    // 0.40 in the first three styles, and full light by 1.048. At k = 0 the colour is unchanged.
    float3 rgb = o.rgb() * mix(float3{1, 1, 1}, shade, (1 - lit) * k);
    rgb = rgb * mix(float3{1, 1, 1}, warm, 0.6f * lit * k);
    return withAlpha(rgb, o.a);
}

}  // namespace kernels

void registerLightKernels(Kernels& k) {
    using namespace kernels;
    // Registered as general because it samples the mask away from its own pixel; the other two
    // take samples already read.
    k.addGeneral<fakeFlash>("fakeFlash");
    k.addColor<fakeSun>("fakeSun");
    k.addColor<shadowPattern>("shadowPattern");
}

}  // namespace velmora
