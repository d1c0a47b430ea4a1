/*
 * Recolours one pixel at a time from its own value and a few settings, with no neighbours read and
 * no state kept. Each kernel takes the pixel to gamma values, builds weights from its hue,
 * saturation or luma, adds the weighted shifts and converts back with lin, passing alpha through.
 * The two hue-based kernels detour through HSV, which is given only the 0…1 part of the colour.
 */
#include "render/kernels/ColorKernels.h"

#include "image/Kernels.h"
#include "render/kernels/KernelMath.h"

namespace velmora {

namespace kernels {

namespace {

float component(const float4& v, int i) { return i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a; }

}  // namespace

// The band weights are not normalised: hue 30 gets 1 from its own band and 0.0625 from each
// neighbour.
float4 hslAdjust(sample_t s, float4 h0, float4 h1, float4 s0, float4 s1, float4 l0, float4 l1) {
    static constexpr float kCentre[8] = {0, 30, 60, 120, 180, 240, 280, 320};
    static constexpr float kWidth[8] = {32, 32, 32, 50, 50, 50, 32, 32};
    const float3 g = gam(s.rgb());
    float3 hsv = rgb2hsv(clamp(g, 0, 1));
    const float deg = 360 * hsv.r;
    float dh = 0, ds = 0, dl = 0;
    for (int i = 0; i < 8; ++i) {
        float d = std::fabs(deg - kCentre[i]);
        // Hue is a circle: 350 degrees lies 10 from the band at 0, not 350, for a weight of 1 −
        // 10/32 = 0.69.
        d = std::min(d, 360 - d);
        const float w = std::max(0.0f, 1 - d / kWidth[i]);
        const int band = i & 3;
        dh += component(i < 4 ? h0 : h1, band) * w;
        ds += component(i < 4 ? s0 : s1, band) * w;
        dl += component(i < 4 ? l0 : l1, band) * w;
    }
    const float satW = smoothstep(0.02f, 0.2f, hsv.g);  // near-grey pixels are left alone
    hsv.r = fract(hsv.r + dh * (30.0f / 360.0f) * satW + 1);
    hsv.g = clamp(hsv.g * (1 + ds * satW), 0, 1);
    float3 rgb = hsv2rgb(hsv) * (1 + dl * 0.5f * satW);
    rgb += max(g - 1, 0.0f);  // values above 1 come back
    return withAlpha(lin(rgb), s.a);
}

float4 colorGrade(sample_t s, float4 sh, float4 md, float4 hi, float4 gl, float2 p) {
    const float3 g = gam(s.rgb());
    const float t = clamp(L709(g), 0, 1);
    // With p = (0, 0), shadows fade out by luma 0.3, highlights start at 0.7 and midtones peak at
    // 0.5.
    const float split = 0.5f + 0.3f * p.y, spread = 0.6f + p.x;
    const float ws = 1 - smoothstep(0, split * spread, t);
    const float wh = smoothstep(1 - (1 - split) * spread, 1, t);
    const float sd = 0.12f + 0.2f * p.x;
    const float wm = std::exp(-(t - split) * (t - split) / (2 * sd * sd));
    const float3 off = sh.rgb() * ws + md.rgb() * wm + hi.rgb() * wh + gl.rgb();
    const float lum = sh.a * ws + md.a * wm + hi.a * wh + gl.a;
    float3 r = g + off;
    // A lift fades towards white and a cut towards black, so neither end is pushed out of range:
    // at t = 0.25, lum 0.2 adds 0.15 while −0.2 takes off 0.05.
    r += lum * (lum > 0 ? 1 - t : t);
    return withAlpha(lin(r), s.a);
}

float4 pointColor(sample_t s, float4 c0, float3 d0, float4 c1, float3 d1, float4 c2, float3 d2, float4 c3, float3 d3) {
    const float3 g = gam(s.rgb());
    float3 hsv = rgb2hsv(clamp(g, 0, 1));
    const float4 picks[4] = {c0, c1, c2, c3};
    const float3 shifts[4] = {d0, d1, d2, d3};
    float dh = 0, dsat = 0, dl = 0;
    // Every slot is matched against the unshifted colour and the shifts are summed, so slot order
    // has no effect on which pixels match.
    for (int i = 0; i < 4; ++i) {
        const float4 c = picks[i];
        if (c.a < 0) continue;  // unused slot
        float hd = std::fabs(hsv.r - c.r);
        hd = std::min(hd, 1 - hd);
        // Hue distance is in turns. At range 0 the weight is full within 0.015 (5.4 degrees) and
        // gone by 0.04 (14.4 degrees).
        const float hw = 1 - smoothstep(0.015f + 0.08f * c.a, 0.04f + 0.2f * c.a, hd);
        const float sw = 1 - smoothstep(0.15f + 0.45f * c.a, 0.3f + 0.7f * c.a, std::fabs(hsv.g - c.g));
        const float lw = 1 - smoothstep(0.2f + 0.45f * c.a, 0.4f + 0.7f * c.a, std::fabs(hsv.b - c.b));
        const float w = hw * sw * lw * smoothstep(0.02f, 0.1f, hsv.g);
        dh += shifts[i].r * w, dsat += shifts[i].g * w, dl += shifts[i].b * w;
    }
    hsv.r = fract(hsv.r + dh * (30.0f / 360.0f) + 1);
    hsv.g = clamp(hsv.g * (1 + dsat), 0, 1);
    float3 rgb = hsv2rgb(hsv) * (1 + 0.5f * dl);
    rgb += max(g - 1, 0.0f);
    return withAlpha(lin(rgb), s.a);
}

float4 shadowTint(sample_t s, float amount) {
    float3 g = gam(s.rgb());
    // Full at black and zero from luma 0.5 up.
    const float w = 1 - smoothstep(0, 0.5f, L709(g));
    g += float3{0.5f, -1, 0.5f} * (amount * 0.05f * w);  // positive: magenta; negative: green
    return withAlpha(lin(g), s.a);
}

}  // namespace kernels

void registerColorKernels(Kernels& k) {
    using namespace kernels;
    k.addColor<hslAdjust>("hslAdjust");
    k.addColor<colorGrade>("colorGrade");
    k.addColor<pointColor>("pointColor");
    k.addColor<shadowTint>("shadowTint");
}

}  // namespace velmora
