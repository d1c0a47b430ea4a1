#include "render/kernels/RawLook.h"

#include "image/KernelAdapter.h"
#include "image/PairReads.h"
#include "image/TableIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora::RawLook {

const std::array<float, kKnotCount> ev{
    -0.46f, -0.455f, -0.45f,  -0.435f, -0.43f, -0.415f, -0.395f, -0.37f, -0.32f, -0.275f,
    -0.21f, -0.12f,  -0.005f, 0.14f,   0.315f, 0.505f,  0.72f,   0.905f, 1.045f, 1.1f,
    1.065f, 1.005f,  0.895f,  0.735f,  0.615f, 0.54f,   0.45f,   0.37f,  0.3f,
};

float rawEV(int k) { return ev[std::size_t(std::clamp(k, 0, kKnotCount - 1))]; }

namespace {

// The curve's offset in stops at log2 of the input, by the spline's formula.
double splineStops(double log2Value) {
    const double x = (log2Value - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(int(std::floor(x)), 0, kLastSegment);
    const double t = std::clamp(x - double(i), 0.0, 1.0);
    const double p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    return 0.5 *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

}  // namespace

GainTable::GainTable() {
    const float below = float(std::exp2(double(ev.front()))), above = float(std::exp2(double(ev.back())));
    gain[0] = gain[1] = below;
    gain[kAbove] = gain[kAbove + 1] = above;
    for (std::uint32_t k = 0; k < kAbove - kFirst; ++k) {
        const double stop = double(kFirstKnot) + double(k / kStepsPerStop);
        const double value = std::exp2(stop) * (1 + double(k % kStepsPerStop) / kStepsPerStop);
        gain[kFirst + k] = float(std::exp2(splineStops(std::log2(value))));
    }
}

const GainTable gainTable;

float rawCurveExact(float v) {
    const float x = (std::log2(std::max(v, 1e-7f)) - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(pixelFloor(x), 0, kLastSegment);
    const float t = std::clamp(x - float(i), 0.0f, 1.0f);
    const float p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    const float g = 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                            (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    return v * std::exp2(g);
}

namespace {

using RunFn = void (*)(const float*, float*, int);

[[VELMORA_SPAN_CLONES]] void curveRun(const float* in, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = rawCurve(in[i]);
}

#if defined(__x86_64__)
// rawCurve on eight values, the same operations in the same order (the library builds without
// fused multiply-adds), each value's two neighbouring gains read with one load.
[[gnu::target("avx2")]] void curveRunAvx2(const float* in, float* out, int count) {
    constexpr int kFractionBits = 23 - kStepBits;
    const __m256 lowest = _mm256_set1_ps(kLowest), highest = _mm256_set1_ps(kHighest);
    const __m256i lowestBits = _mm256_set1_epi32(int(std::bit_cast<std::uint32_t>(kLowest)));
    const __m256i first = _mm256_set1_epi32(int(GainTable::kFirst)), above = _mm256_set1_epi32(int(GainTable::kAbove));
    const __m256i fractionMask = _mm256_set1_epi32((1 << kFractionBits) - 1);
    const __m256 fractionScale = _mm256_set1_ps(1.0f / float(1u << kFractionBits));
    const float* gains = gainTable.gain.data();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 v = _mm256_loadu_ps(in + i);
        // v > kLowest and v < kHighest, both false for NaN; blendv(a, b, m) is m ? b : a.
        const __m256 overLowest = _mm256_cmp_ps(v, lowest, _CMP_GT_OQ),
                     underHighest = _mm256_cmp_ps(v, highest, _CMP_LT_OQ);
        const __m256 inside = _mm256_blendv_ps(lowest, _mm256_blendv_ps(lowest, v, underHighest), overLowest);
        const __m256i offset = _mm256_sub_epi32(_mm256_castps_si256(inside), lowestBits);
        const __m256i within = _mm256_add_epi32(first, _mm256_srli_epi32(offset, kFractionBits));
        const __m256i k = _mm256_and_si256(_mm256_castps_si256(_mm256_blendv_ps(
                                               _mm256_castsi256_ps(above), _mm256_castsi256_ps(within), underHighest)),
                                           _mm256_castps_si256(overLowest));
        const __m256 f = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(offset, fractionMask)), fractionScale);
        std::uint32_t at[8];
        pairs::lanesOf(k, at);
        const pairs::Neighbours n = pairs::neighbours(gains, at);
        _mm256_storeu_ps(out + i,
                         _mm256_mul_ps(v, _mm256_add_ps(n.lower, _mm256_mul_ps(_mm256_sub_ps(n.upper, n.lower), f))));
    }
    for (; i < count; ++i) out[i] = rawCurve(in[i]);
}
#endif

RunFn run() {
    static const RunFn best = [] {
#if defined(__x86_64__)
        // With AVX-512 too: the plain loop's clone there stays scalar (the table read leaves the
        // vectoriser without a vector type) and takes nearly three times as long.
        if (__builtin_cpu_supports("avx2")) return curveRunAvx2;
#endif
        return curveRun;
    }();
    return best;
}

}  // namespace

void rawCurveRun(const float* in, float* out, int count) { run()(in, out, count); }

}  // namespace velmora::RawLook
