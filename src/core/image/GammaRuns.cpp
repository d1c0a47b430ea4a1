#include "image/GammaRuns.h"

#include "image/FixedPower.h"
#include "image/KernelAdapter.h"
#include "image/PairReads.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

using RunFn = void (*)(const FixedPower&, const float*, float*, int);

[[VELMORA_SPAN_CLONES]] void powerRun(const FixedPower& power, const float* in, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = power(std::max(in[i], 0.0f));
}

#if defined(__x86_64__)
// FixedPower's call on eight values, the same operations in the same order (the library builds
// without fused multiply-adds). The vectoriser reads the tables one value at a time through vector
// inserts, or with AVX-512 leaves the loop scalar; this reads each value's two neighbouring
// mantissa entries with one eight-byte load and its scale with one more.
[[gnu::target("avx2")]] inline __m256 powerOfEight(const double* scales, const float* mantissas, __m256 x) {
    using P = FixedPower;
    const __m256i bits = _mm256_castps_si256(x);
    // bits < 0x00800000 (unsigned): +0 and positive subnormals.
    const __m256i tiny = _mm256_cmpeq_epi32(_mm256_min_epu32(bits, _mm256_set1_epi32(0x007FFFFF)), bits);
    const __m256 scaledValue =
        _mm256_blendv_ps(x, _mm256_mul_ps(x, _mm256_set1_ps(P::kSubnormalFactor)), _mm256_castsi256_ps(tiny));
    const __m256i scaled = _mm256_castps_si256(scaledValue);
    const __m256i k =
        _mm256_add_epi32(_mm256_srli_epi32(scaled, 23), _mm256_and_si256(tiny, _mm256_set1_epi32(P::kTiny)));
    const __m256i i = _mm256_and_si256(_mm256_srli_epi32(scaled, P::kFractionBits), _mm256_set1_epi32(P::kSteps - 1));
    const __m256 f = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(scaled, _mm256_set1_epi32(P::kFractionMask))),
                                   _mm256_set1_ps(P::kFractionScale));
    std::uint32_t at[8], scaleAt[8];
    pairs::lanesOf(i, at);
    pairs::lanesOf(k, scaleAt);
    const pairs::Neighbours n = pairs::neighbours(mantissas, at);
    const __m256 m = _mm256_add_ps(n.lower, _mm256_mul_ps(_mm256_sub_ps(n.upper, n.lower), f));
    const __m256d s0 = _mm256_setr_pd(scales[scaleAt[0]], scales[scaleAt[1]], scales[scaleAt[2]], scales[scaleAt[3]]);
    const __m256d s1 = _mm256_setr_pd(scales[scaleAt[4]], scales[scaleAt[5]], scales[scaleAt[6]], scales[scaleAt[7]]);
    const __m128 p0 = _mm256_cvtpd_ps(_mm256_mul_pd(s0, _mm256_cvtps_pd(_mm256_castps256_ps128(m))));
    const __m128 p1 = _mm256_cvtpd_ps(_mm256_mul_pd(s1, _mm256_cvtps_pd(_mm256_extractf128_ps(m, 1))));
    const __m256 power = _mm256_insertf128_ps(_mm256_castps128_ps256(p0), p1, 1);
    // + 0, or NaN for a NaN: min(0, x) takes x when it is NaN, as std::min(x, 0) does.
    const __m256 zero = _mm256_setzero_ps();
    return _mm256_add_ps(power, _mm256_mul_ps(_mm256_min_ps(zero, x), zero));
}

[[gnu::target("avx2")]] void powerRunAvx2(const FixedPower& power, const float* in, float* out, int count) {
    const double* scales = power.scales();
    const float* mantissas = power.mantissas();
    const __m256 zero = _mm256_setzero_ps();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // max(0, v) keeps a NaN, as std::max(v, 0) does.
        const __m256 v = _mm256_max_ps(zero, _mm256_loadu_ps(in + i));
        _mm256_storeu_ps(out + i, powerOfEight(scales, mantissas, v));
    }
    for (; i < count; ++i) out[i] = power(std::max(in[i], 0.0f));
}

// The scales of the binary exponents from kWindowFirst on, sixteen of them: [2^-14, 4), where
// nearly every value a gamma conversion reads lies. Eight values all within it read their scales
// from two registers by one permute instead of eight loads; any other eight, as powerOfEight.
constexpr int kWindowFirst = 127 - 14;

[[gnu::target("avx2,avx512f,avx512vl")]] inline __m256 powerOfEightInWindow(const double* scales,
                                                                            const float* mantissas, __m512d low,
                                                                            __m512d high, __m256 x) {
    using P = FixedPower;
    const __m256i bits = _mm256_castps_si256(x);
    // Every value in the window is normal and positive: its scale's index is its bits' top nine.
    const __m256i window = _mm256_sub_epi32(_mm256_srli_epi32(bits, 23), _mm256_set1_epi32(kWindowFirst));
    if (_mm256_cmplt_epu32_mask(window, _mm256_set1_epi32(16)) != 0xFF) return powerOfEight(scales, mantissas, x);
    const __m256i i = _mm256_and_si256(_mm256_srli_epi32(bits, P::kFractionBits), _mm256_set1_epi32(P::kSteps - 1));
    const __m256 f = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(bits, _mm256_set1_epi32(P::kFractionMask))),
                                   _mm256_set1_ps(P::kFractionScale));
    std::uint32_t at[8];
    pairs::lanesOf(i, at);
    const pairs::Neighbours n = pairs::neighbours(mantissas, at);
    const __m256 m = _mm256_add_ps(n.lower, _mm256_mul_ps(_mm256_sub_ps(n.upper, n.lower), f));
    const __m512d s = _mm512_permutex2var_pd(low, _mm512_cvtepu32_epi64(window), high);
    const __m256 power = _mm512_cvtpd_ps(_mm512_mul_pd(s, _mm512_cvtps_pd(m)));
    // No NaN here: + 0 as powerOfEight adds it.
    const __m256 zero = _mm256_setzero_ps();
    return _mm256_add_ps(power, _mm256_mul_ps(_mm256_min_ps(zero, x), zero));
}

[[gnu::target("avx2,avx512f,avx512vl")]] void powerRunAvx512(const FixedPower& power, const float* in, float* out,
                                                             int count) {
    const double* scales = power.scales();
    const float* mantissas = power.mantissas();
    const __m512d low = _mm512_loadu_pd(scales + kWindowFirst), high = _mm512_loadu_pd(scales + kWindowFirst + 8);
    const __m256 zero = _mm256_setzero_ps();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 v = _mm256_max_ps(zero, _mm256_loadu_ps(in + i));
        _mm256_storeu_ps(out + i, powerOfEightInWindow(scales, mantissas, low, high, v));
    }
    for (; i < count; ++i) out[i] = power(std::max(in[i], 0.0f));
}
#endif

RunFn run() {
    static const RunFn best = [] {
#if defined(__x86_64__)
        // The plain loop's clone stays scalar with AVX-512 too (its float and double tables leave
        // the vectoriser without one vector type), and AVX-512's gathers of the tables take longer
        // than the eight-byte reads of powerOfEight: AVX-512 serves the scales' permute alone.
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return powerRunAvx512;
        if (__builtin_cpu_supports("avx2")) return powerRunAvx2;
#endif
        return powerRun;
    }();
    return best;
}

}  // namespace

void encodeGammaRun(const float* in, float* out, int count) { run()(gammaEncodingPower, in, out, count); }

void decodeGammaRun(const float* in, float* out, int count) { run()(gammaDecodingPower, in, out, count); }

// std::max(v, 0) spelt out: its reference to either operand keeps the loop scalar. A NaN is not
// below 0 and stays; + 0 turns −0 into +0, as the power of −0 is.
[[VELMORA_SPAN_CLONES]] void floorGammaRun(const float* in, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        const float v = in[i];
        out[i] = (v < 0.0f ? 0.0f : v) + 0.0f;
    }
}

}  // namespace velmora
