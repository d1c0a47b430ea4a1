// Tone-curve and vibrance filters, both on gamma values (linear ^ 1/2.2) as the auto adjustments
// propose them.

#include "image/Filters.h"
#include "image/FixedPower.h"
#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "image/Kernels.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

// Within 2 ulps of std::pow, without its cost on every channel.
float toGamma(float c) { return gammaEncodingPower(std::max(c, 0.0f)); }
float toLinear(float g) { return gammaDecodingPower(std::max(g, 0.0f)); }

// A monotone cubic (Fritsch–Carlson) through five points of ascending x, straight beyond the ends.
// Built and evaluated with selects rather than branches: a span loop over the kernel, which builds
// the curve for every pixel from the same points, then vectorises.
struct Curve5 {
    std::array<float, 5> x, y, m;

    Curve5(float2 p0, float2 p1, float2 p2, float2 p3, float2 p4) {
        const float2 p[5] = {p0, p1, p2, p3, p4};
        std::array<float, 4> d{};
        for (int k = 0; k < 5; ++k) x[k] = p[k].x, y[k] = p[k].y;
        for (int k = 0; k < 4; ++k) {
            const float slope = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
            d[k] = x[k + 1] > x[k] ? slope : 0;
        }
        m[0] = d[0], m[4] = d[3];
        for (int k = 1; k < 4; ++k) m[k] = d[k - 1] * d[k] > 0 ? (d[k - 1] + d[k]) / 2 : 0;
        for (int k = 0; k < 4; ++k) {
            const bool flat = d[k] == 0;
            const float a = m[k] / d[k], b = m[k + 1] / d[k], s = a * a + b * b;
            const bool steep = !flat && s > 9;
            const float t = 3 / std::sqrt(s);
            m[k] = flat ? 0 : steep ? t * a * d[k] : m[k];
            m[k + 1] = flat ? 0 : steep ? t * b * d[k] : m[k + 1];
        }
    }

    float operator()(float v) const {
        // The first segment whose upper end is not below v, as a search from the left finds it.
        const bool past1 = v > x[1], past2 = past1 && v > x[2], past3 = past2 && v > x[3];
        const auto pick = [&](const std::array<float, 5>& a, bool one, bool two, bool three) {
            return three ? a[3] : two ? a[2] : one ? a[1] : a[0];
        };
        const float x0 = pick(x, past1, past2, past3), y0 = pick(y, past1, past2, past3),
                    m0 = pick(m, past1, past2, past3);
        const float x1 = past3 ? x[4] : past2 ? x[3] : past1 ? x[2] : x[1];
        const float y1 = past3 ? y[4] : past2 ? y[3] : past1 ? y[2] : y[1];
        const float m1 = past3 ? m[4] : past2 ? m[3] : past1 ? m[2] : m[1];
        const float h = x1 - x0;
        const float t = (v - x0) / h, t2 = t * t, t3 = t2 * t;
        const float inside =
            (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * h * m1;
        const float within = h > 0 ? inside : y0;
        return v <= x[0] ? y[0] + m[0] * (v - x[0]) : v >= x[4] ? y[4] + m[4] * (v - x[4]) : within;
    }
};

float4 toneCurve(sample_t s, float2 p0, float2 p1, float2 p2, float2 p3, float2 p4) {
    const Curve5 curve(p0, p1, p2, p3, p4);
    return {toLinear(curve(toGamma(s.r))), toLinear(curve(toGamma(s.g))), toLinear(curve(toGamma(s.b))), s.a};
}

// Raises the saturation of dull colours more than that of vivid ones (negative amounts lower it).
float4 vibrance(sample_t s, float amount) {
    const float r = toGamma(s.r), g = toGamma(s.g), b = toGamma(s.b);
    const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
    const float saturation = std::max({r, g, b}) - std::min({r, g, b});
    const float k = 1 + amount * (1 - std::clamp(saturation, 0.0f, 1.0f));
    return {toLinear(luma + (r - luma) * k), toLinear(luma + (g - luma) * k), toLinear(luma + (b - luma) * k), s.a};
}

// The span forms convert to gamma and back a plane at a time (image/GammaRuns.h), with the rest of
// the formula in loops of its own: the same operations on the same values as the pixel forms.
// In a chain they take gamma planes from the stage before and give them to the next, when it can.

// The first image's colour plane p into `plane` as gamma values.
void gammaPlaneOf(const ColorSpanCall& c, int p, float* plane) {
    const float* in = c.in[0] + p * kSpanPixels;
    c.gammaIn ? floorGammaRun(in, plane, c.count) : encodeGammaRun(in, plane, c.count);
}

[[gnu::flatten, VELMORA_SPAN_CLONES]] void curvePlane(const Curve5& shared, float* plane, int count) {
    const Curve5 curve = shared;  // a local copy: no store to the plane can change it
    for (int i = 0; i < count; ++i) plane[i] = curve(plane[i]);
}

#if defined(__x86_64__)
// Curve5 on eight values, the same operations in the same order (the library builds without fused
// multiply-adds). The vectoriser picks each segment's ends with three selects apiece; this reads
// them with one permute from registers that hold the five points.
[[gnu::target("avx2")]] inline __m256 points(const std::array<float, 5>& a) {
    return _mm256_setr_ps(a[0], a[1], a[2], a[3], a[4], a[4], a[4], a[4]);  // lanes past the last point unread
}

[[gnu::target("avx2")]] void curvePlaneAvx2(const Curve5& curve, float* plane, int count) {
    const __m256 xs = points(curve.x), ys = points(curve.y), ms = points(curve.m);
    const __m256 x1 = _mm256_set1_ps(curve.x[1]), x2 = _mm256_set1_ps(curve.x[2]), x3 = _mm256_set1_ps(curve.x[3]);
    const __m256 firstX = _mm256_set1_ps(curve.x[0]), firstY = _mm256_set1_ps(curve.y[0]);
    const __m256 firstM = _mm256_set1_ps(curve.m[0]), lastX = _mm256_set1_ps(curve.x[4]);
    const __m256 lastY = _mm256_set1_ps(curve.y[4]), lastM = _mm256_set1_ps(curve.m[4]);
    const __m256 one = _mm256_set1_ps(1), two = _mm256_set1_ps(2), three = _mm256_set1_ps(3);
    const __m256 minusTwo = _mm256_set1_ps(-2), zero = _mm256_setzero_ps();
    const __m256i next = _mm256_set1_epi32(1);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 v = _mm256_loadu_ps(plane + i);
        // All-ones masks: their sum is minus the segment's index.
        const __m256 past1 = _mm256_cmp_ps(v, x1, _CMP_GT_OQ);
        const __m256 past2 = _mm256_and_ps(past1, _mm256_cmp_ps(v, x2, _CMP_GT_OQ));
        const __m256 past3 = _mm256_and_ps(past2, _mm256_cmp_ps(v, x3, _CMP_GT_OQ));
        const __m256i segment =
            _mm256_sub_epi32(_mm256_setzero_si256(),
                             _mm256_add_epi32(_mm256_add_epi32(_mm256_castps_si256(past1), _mm256_castps_si256(past2)),
                                              _mm256_castps_si256(past3)));
        const __m256i upper = _mm256_add_epi32(segment, next);
        const __m256 lowX = _mm256_permutevar8x32_ps(xs, segment), highX = _mm256_permutevar8x32_ps(xs, upper);
        const __m256 lowY = _mm256_permutevar8x32_ps(ys, segment), highY = _mm256_permutevar8x32_ps(ys, upper);
        const __m256 lowM = _mm256_permutevar8x32_ps(ms, segment), highM = _mm256_permutevar8x32_ps(ms, upper);
        const __m256 h = _mm256_sub_ps(highX, lowX);
        const __m256 t = _mm256_div_ps(_mm256_sub_ps(v, lowX), h);
        const __m256 t2 = _mm256_mul_ps(t, t), t3 = _mm256_mul_ps(t2, t);
        const __m256 a =
            _mm256_mul_ps(_mm256_add_ps(_mm256_sub_ps(_mm256_mul_ps(two, t3), _mm256_mul_ps(three, t2)), one), lowY);
        const __m256 b =
            _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_sub_ps(t3, _mm256_mul_ps(two, t2)), t), h), lowM);
        const __m256 c = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(minusTwo, t3), _mm256_mul_ps(three, t2)), highY);
        const __m256 d = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(t3, t2), h), highM);
        const __m256 inside = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(a, b), c), d);
        // blendv(a, b, m) is m ? b : a; every comparison is false for NaN, as the scalar form's.
        const __m256 within = _mm256_blendv_ps(lowY, inside, _mm256_cmp_ps(h, zero, _CMP_GT_OQ));
        const __m256 below = _mm256_add_ps(firstY, _mm256_mul_ps(firstM, _mm256_sub_ps(v, firstX)));
        const __m256 beyond = _mm256_add_ps(lastY, _mm256_mul_ps(lastM, _mm256_sub_ps(v, lastX)));
        const __m256 ends = _mm256_blendv_ps(within, beyond, _mm256_cmp_ps(v, lastX, _CMP_GE_OQ));
        _mm256_storeu_ps(plane + i, _mm256_blendv_ps(ends, below, _mm256_cmp_ps(v, firstX, _CMP_LE_OQ)));
    }
    for (; i < count; ++i) plane[i] = curve(plane[i]);
}

// The same sixteen values at a time: the plain loop's AVX-512 clone picks the ends with selects
// too, which here cost more than the arithmetic.
[[gnu::target("avx512f")]] inline __m512 points16(const std::array<float, 5>& a) {
    return _mm512_setr_ps(a[0], a[1], a[2], a[3], a[4], a[4], a[4], a[4], a[4], a[4], a[4], a[4], a[4], a[4], a[4],
                          a[4]);  // lanes past the last point unread
}

[[gnu::target("avx512f")]] void curvePlaneAvx512(const Curve5& curve, float* plane, int count) {
    const __m512 xs = points16(curve.x), ys = points16(curve.y), ms = points16(curve.m);
    const __m512 x1 = _mm512_set1_ps(curve.x[1]), x2 = _mm512_set1_ps(curve.x[2]), x3 = _mm512_set1_ps(curve.x[3]);
    const __m512 firstX = _mm512_set1_ps(curve.x[0]), firstY = _mm512_set1_ps(curve.y[0]);
    const __m512 firstM = _mm512_set1_ps(curve.m[0]), lastX = _mm512_set1_ps(curve.x[4]);
    const __m512 lastY = _mm512_set1_ps(curve.y[4]), lastM = _mm512_set1_ps(curve.m[4]);
    const __m512 one = _mm512_set1_ps(1), two = _mm512_set1_ps(2), three = _mm512_set1_ps(3);
    const __m512 minusTwo = _mm512_set1_ps(-2), zero = _mm512_setzero_ps();
    const __m512i next = _mm512_set1_epi32(1);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512 v = _mm512_loadu_ps(plane + i);
        const __mmask16 past1 = _mm512_cmp_ps_mask(v, x1, _CMP_GT_OQ);
        const __mmask16 past2 = _mm512_mask_cmp_ps_mask(past1, v, x2, _CMP_GT_OQ);
        const __mmask16 past3 = _mm512_mask_cmp_ps_mask(past2, v, x3, _CMP_GT_OQ);
        __m512i segment = _mm512_maskz_mov_epi32(past1, next);
        segment = _mm512_mask_add_epi32(segment, past2, segment, next);
        segment = _mm512_mask_add_epi32(segment, past3, segment, next);
        const __m512i upper = _mm512_add_epi32(segment, next);
        const __m512 lowX = _mm512_permutexvar_ps(segment, xs), highX = _mm512_permutexvar_ps(upper, xs);
        const __m512 lowY = _mm512_permutexvar_ps(segment, ys), highY = _mm512_permutexvar_ps(upper, ys);
        const __m512 lowM = _mm512_permutexvar_ps(segment, ms), highM = _mm512_permutexvar_ps(upper, ms);
        const __m512 h = _mm512_sub_ps(highX, lowX);
        const __m512 t = _mm512_div_ps(_mm512_sub_ps(v, lowX), h);
        const __m512 t2 = _mm512_mul_ps(t, t), t3 = _mm512_mul_ps(t2, t);
        const __m512 a =
            _mm512_mul_ps(_mm512_add_ps(_mm512_sub_ps(_mm512_mul_ps(two, t3), _mm512_mul_ps(three, t2)), one), lowY);
        const __m512 b =
            _mm512_mul_ps(_mm512_mul_ps(_mm512_add_ps(_mm512_sub_ps(t3, _mm512_mul_ps(two, t2)), t), h), lowM);
        const __m512 c = _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(minusTwo, t3), _mm512_mul_ps(three, t2)), highY);
        const __m512 d = _mm512_mul_ps(_mm512_mul_ps(_mm512_sub_ps(t3, t2), h), highM);
        const __m512 inside = _mm512_add_ps(_mm512_add_ps(_mm512_add_ps(a, b), c), d);
        // mask_blend(m, a, b) is m ? b : a; every comparison is false for NaN, as the scalar form's.
        const __m512 within = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(h, zero, _CMP_GT_OQ), lowY, inside);
        const __m512 below = _mm512_add_ps(firstY, _mm512_mul_ps(firstM, _mm512_sub_ps(v, firstX)));
        const __m512 beyond = _mm512_add_ps(lastY, _mm512_mul_ps(lastM, _mm512_sub_ps(v, lastX)));
        const __m512 ends = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(v, lastX, _CMP_GE_OQ), within, beyond);
        _mm512_storeu_ps(plane + i, _mm512_mask_blend_ps(_mm512_cmp_ps_mask(v, firstX, _CMP_LE_OQ), ends, below));
    }
    for (; i < count; ++i) plane[i] = curve(plane[i]);
}
#endif

using CurvePlaneFn = void (*)(const Curve5&, float*, int);

CurvePlaneFn bestCurvePlane() {
    static const CurvePlaneFn best = [] {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx512f")) return curvePlaneAvx512;
        if (handWrittenAvx2Pays()) return curvePlaneAvx2;
#endif
        return curvePlane;
    }();
    return best;
}

// Image s; values p0 … p4 (x, y each).
void toneCurveSpan(const ColorSpanCall& c) {
    const float* v = c.values;
    const Curve5 curve({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}, {v[8], v[9]});
    for (int p = 0; p < 3; ++p) {
        float* plane = c.out + p * kSpanPixels;
        gammaPlaneOf(c, p, plane);
        bestCurvePlane()(curve, plane, c.count);
        if (!c.gammaOut) decodeGammaRun(plane, plane, c.count);
    }
    std::copy_n(c.in[0] + 3 * kSpanPixels, c.count, c.out + 3 * kSpanPixels);
}

// The gamma planes of a span to the gamma values vibrance gives them, in place.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void vibrancePlanes(float* __restrict planes, float amount, int count) {
    float* __restrict red = planes;
    float* __restrict green = planes + kSpanPixels;
    float* __restrict blue = planes + 2 * kSpanPixels;
    for (int i = 0; i < count; ++i) {
        const float r = red[i], g = green[i], b = blue[i];
        const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
        const float saturation = std::max({r, g, b}) - std::min({r, g, b});
        const float k = 1 + amount * (1 - std::clamp(saturation, 0.0f, 1.0f));
        red[i] = luma + (r - luma) * k, green[i] = luma + (g - luma) * k, blue[i] = luma + (b - luma) * k;
    }
}

// Image s; value amount.
void vibranceSpan(const ColorSpanCall& c) {
    for (int p = 0; p < 3; ++p) gammaPlaneOf(c, p, c.out + p * kSpanPixels);
    vibrancePlanes(c.out, c.values[0], c.count);
    if (!c.gammaOut)
        for (int p = 0; p < 3; ++p) decodeGammaRun(c.out + p * kSpanPixels, c.out + p * kSpanPixels, c.count);
    std::copy_n(c.in[0] + 3 * kSpanPixels, c.count, c.out + 3 * kSpanPixels);
}

const Kernels& toneKernels() {
    static const Kernels table = [] {
        Kernels k;
        k.addColorSpan<toneCurve>("CIToneCurve", toneCurveSpan, {.takes = true, .gives = true});
        k.addColorSpan<vibrance>("CIVibrance", vibranceSpan, {.takes = true, .gives = true});
        return k;
    }();
    return table;
}

Image applyToneCurve(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return toneKernels()
        .color("CIToneCurve")
        .apply(in.extent(), {in, pointParam(p, "inputPoint0", {0, 0}), pointParam(p, "inputPoint1", {0.25f, 0.25f}),
                             pointParam(p, "inputPoint2", {0.5f, 0.5f}), pointParam(p, "inputPoint3", {0.75f, 0.75f}),
                             pointParam(p, "inputPoint4", {1, 1})});
}

Image applyVibrance(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return toneKernels().color("CIVibrance").apply(in.extent(), {in, numberParam(p, "inputAmount", 0)});
}

}  // namespace

void registerToneFilters(Filters& f) {
    f.add("CIToneCurve", applyToneCurve);
    f.add("CIVibrance", applyVibrance);
}

}  // namespace velmora
