#include "image/GaussianPasses.h"

#include "image/KernelAdapter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora::gaussian {

namespace {

inline const float* channels(const float4* p) { return reinterpret_cast<const float*>(p); }

// N adjacent outputs of the vertical pass; rows[±k] is row y ± k. These two take the pixels the
// wider forms leave over.
template <int N>
inline void tapAcross(const float4* const* rows, int x, const float* w, int r, float4* out) {
    constexpr int L = 4 * N;
    float acc[L];
    const float* centre = channels(rows[0] + x);
    for (int j = 0; j < L; ++j) acc[j] = w[0] * centre[j];
    for (int k = 1; k <= r; ++k) {
        const float wk = w[k];
        const float *a = channels(rows[-k] + x), *b = channels(rows[k] + x);
        for (int j = 0; j < L; ++j) acc[j] += wk * (a[j] + b[j]);
    }
    std::copy_n(acc, L, reinterpret_cast<float*>(out + x));
}

template <int N>
inline void tapAlong(const float4* row, int x, const float* w, int r, float4* out) {
    constexpr int L = 4 * N;
    float acc[L];
    const float* centre = channels(row + x);
    for (int j = 0; j < L; ++j) acc[j] = w[0] * centre[j];
    for (int k = 1; k <= r; ++k) {
        const float wk = w[k];
        const float *a = channels(row + x - k), *b = channels(row + x + k);
        for (int j = 0; j < L; ++j) acc[j] += wk * (a[j] + b[j]);
    }
    std::copy_n(acc, L, reinterpret_cast<float*>(out + x));
}

// Four pixels' channels as one value: one AVX-512 register. Written with it, the passes below
// keep their sums and the rows they share in registers there; with fewer or narrower registers
// the compiler spills them, which is why AVX2 has forms of its own.
using Pixels4 = float __attribute__((vector_size(4 * sizeof(float4))));

// By reference: a vector this wide passed by value would need AVX-512's calling convention.
inline void load4(Pixels4& v, const float4* p) { std::memcpy(&v, p, sizeof v); }

inline void store4(float4* p, const Pixels4& v) { std::memcpy(p, &v, sizeof v); }

[[gnu::flatten, VELMORA_SPAN_CLONES]] void blurAcross(const float4* const* rows, int s, int e, const float* w, int r,
                                                      float4* out) {
    int x = s;
    for (; x + 4 <= e; x += 4) tapAcross<4>(rows, x, w, r, out);
    for (; x < e; ++x) tapAcross<1>(rows, x, w, r, out);
}

// Going out one distance, the four sums need only two rows they have not read yet: the lower and
// upper neighbours slide through registers, so each input row is loaded once per column run
// instead of once per sum that reads it. Every sum keeps its own order.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void blurAcross4(const float4* const* rows, int s, int e, const float* w, int r,
                                                       float4* const* out) {
    int x = s;
    for (; x + 4 <= e; x += 4) {
        Pixels4 acc[4], lower[4], upper[4];  // lower[j], upper[j]: rows y + j - k and y + j + k
        for (int j = 0; j < 4; ++j) {
            load4(lower[j], rows[j] + x);
            upper[j] = lower[j];
            acc[j] = w[0] * lower[j];
        }
        for (int k = 1; k <= r; ++k) {
            lower[3] = lower[2], lower[2] = lower[1], lower[1] = lower[0];
            upper[0] = upper[1], upper[1] = upper[2], upper[2] = upper[3];
            load4(lower[0], rows[-k] + x);
            load4(upper[3], rows[3 + k] + x);
            // Four cache lines on along both rows: a strip's rows lie a frame's row apart, too far
            // for the hardware to see the run, and a line read on demand stalls every sum.
            __builtin_prefetch(rows[-k] + x + 16);
            __builtin_prefetch(rows[3 + k] + x + 16);
            const float wk = w[k];
            for (int j = 0; j < 4; ++j) acc[j] += wk * (lower[j] + upper[j]);
        }
        for (int j = 0; j < 4; ++j) store4(out[j] + x, acc[j]);
    }
    for (; x < e; ++x)
        for (int j = 0; j < 4; ++j) tapAcross<1>(rows + j, x, w, r, out[j]);
}

// Sixteen outputs at a time, four independent sums, so the additions of one overlap the others'.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void blurAlong(const float4* row, int x0, int x1, const float* w, int r,
                                                     float4* out) {
    int x = x0;
    for (; x + 16 <= x1; x += 16) {
        Pixels4 acc[4], a, b;
        for (int j = 0; j < 4; ++j) {
            load4(a, row + x + 4 * j);
            acc[j] = w[0] * a;
        }
        for (int k = 1; k <= r; ++k) {
            const float wk = w[k];
            for (int j = 0; j < 4; ++j) {
                load4(a, row + x + 4 * j - k);
                load4(b, row + x + 4 * j + k);
                acc[j] += wk * (a + b);
            }
        }
        for (int j = 0; j < 4; ++j) store4(out + x + 4 * j, acc[j]);
    }
    for (; x + 4 <= x1; x += 4) tapAlong<4>(row, x, w, r, out);
    for (; x < x1; ++x) tapAlong<1>(row, x, w, r, out);
}

// One channel: each distance's terms are added to every output of the run before the next
// distance's, so the loops over outputs vectorise and every output keeps the order above.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void greyAcross(const float* const* rows, int s, int e, const float* w, int r,
                                                      float* out) {
    for (int x = s; x < e; ++x) out[x] = w[0] * rows[0][x];
    for (int k = 1; k <= r; ++k) {
        const float wk = w[k];
        const float *a = rows[-k], *b = rows[k];
        for (int x = s; x < e; ++x) out[x] += wk * (a[x] + b[x]);
    }
}

[[gnu::flatten, VELMORA_SPAN_CLONES]] void greyAlong(const float* row, int x0, int x1, const float* w, int r,
                                                     float* out) {
    for (int x = x0; x < x1; ++x) out[x] = w[0] * row[x];
    for (int k = 1; k <= r; ++k) {
        const float wk = w[k];
        for (int x = x0; x < x1; ++x) out[x] += wk * (row[x - k] + row[x + k]);
    }
}

#if defined(__x86_64__)

// The same passes in AVX2 registers, two pixels to a register (one pixel to an SSE register for
// an odd one out): the multiplications and additions of the forms above, lane by lane in the same
// order, without FMA, so the bits are theirs.

// A register of two pixels, and one of one pixel.
struct TwoPixels {
    using V = __m256;
    [[gnu::target("avx2")]] static V load(const float4* p) { return _mm256_loadu_ps(channels(p)); }
    [[gnu::target("avx2")]] static void store(float4* p, V v) { _mm256_storeu_ps(reinterpret_cast<float*>(p), v); }
    [[gnu::target("avx2")]] static V add(V a, V b) { return _mm256_add_ps(a, b); }
    [[gnu::target("avx2")]] static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    [[gnu::target("avx2")]] static V broadcast(float v) { return _mm256_set1_ps(v); }
};

struct OnePixel {
    using V = __m128;
    static V load(const float4* p) { return _mm_loadu_ps(channels(p)); }
    static void store(float4* p, V v) { _mm_storeu_ps(reinterpret_cast<float*>(p), v); }
    static V add(V a, V b) { return _mm_add_ps(a, b); }
    static V mul(V a, V b) { return _mm_mul_ps(a, b); }
    static V broadcast(float v) { return _mm_set1_ps(v); }
};

// N registers of adjacent outputs of one row of the vertical pass, N independent sums.
template <class P, int N>
[[gnu::target("avx2"), gnu::always_inline]] inline void acrossRun(const float4* const* rows, int x, const float* w,
                                                                  int r, float4* out) {
    constexpr int step = sizeof(typename P::V) / sizeof(float4);
    typename P::V acc[N];
    const auto w0 = P::broadcast(w[0]);
    for (int j = 0; j < N; ++j) acc[j] = P::mul(w0, P::load(rows[0] + x + step * j));
    for (int k = 1; k <= r; ++k) {
        const auto wk = P::broadcast(w[k]);
        for (int j = 0; j < N; ++j)
            acc[j] =
                P::add(acc[j], P::mul(wk, P::add(P::load(rows[-k] + x + step * j), P::load(rows[k] + x + step * j))));
    }
    for (int j = 0; j < N; ++j) P::store(out + x + step * j, acc[j]);
}

// The same along a row: row[x ± k] are the neighbours.
template <class P, int N>
[[gnu::target("avx2"), gnu::always_inline]] inline void alongRun(const float4* row, int x, const float* w, int r,
                                                                 float4* out) {
    constexpr int step = sizeof(typename P::V) / sizeof(float4);
    typename P::V acc[N];
    const auto w0 = P::broadcast(w[0]);
    for (int j = 0; j < N; ++j) acc[j] = P::mul(w0, P::load(row + x + step * j));
    for (int k = 1; k <= r; ++k) {
        const auto wk = P::broadcast(w[k]);
        for (int j = 0; j < N; ++j)
            acc[j] =
                P::add(acc[j], P::mul(wk, P::add(P::load(row + x + step * j - k), P::load(row + x + step * j + k))));
    }
    for (int j = 0; j < N; ++j) P::store(out + x + step * j, acc[j]);
}

// Four rows of one register of pixels: twelve registers of sums and sliding neighbours, which
// AVX2's sixteen hold (the portable form's four pixels need twenty-four).
template <class P>
[[gnu::target("avx2"), gnu::always_inline]] inline void fourRows(const float4* const* rows, int x, const float* w,
                                                                 int r, float4* const* out) {
    typename P::V acc[4], lower[4], upper[4];
    const auto w0 = P::broadcast(w[0]);
    for (int j = 0; j < 4; ++j) {
        lower[j] = upper[j] = P::load(rows[j] + x);
        acc[j] = P::mul(w0, lower[j]);
    }
    for (int k = 1; k <= r; ++k) {
        lower[3] = lower[2], lower[2] = lower[1], lower[1] = lower[0];
        upper[0] = upper[1], upper[1] = upper[2], upper[2] = upper[3];
        lower[0] = P::load(rows[-k] + x);
        upper[3] = P::load(rows[3 + k] + x);
        // The next cache line but one of both rows: a strip's rows lie a frame's row apart, too
        // far for the hardware to see the run, and a line read on demand stalls every sum.
        _mm_prefetch(reinterpret_cast<const char*>(rows[-k] + x + 8), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(rows[3 + k] + x + 8), _MM_HINT_T0);
        const auto wk = P::broadcast(w[k]);
        for (int j = 0; j < 4; ++j) acc[j] = P::add(acc[j], P::mul(wk, P::add(lower[j], upper[j])));
    }
    for (int j = 0; j < 4; ++j) P::store(out[j] + x, acc[j]);
}

[[gnu::target("avx2")]] void blurAcrossAvx2(const float4* const* rows, int s, int e, const float* w, int r,
                                            float4* out) {
    int x = s;
    for (; x + 8 <= e; x += 8) acrossRun<TwoPixels, 4>(rows, x, w, r, out);
    for (; x + 2 <= e; x += 2) acrossRun<TwoPixels, 1>(rows, x, w, r, out);
    if (x < e) acrossRun<OnePixel, 1>(rows, x, w, r, out);
}

[[gnu::target("avx2")]] void blurAcross4Avx2(const float4* const* rows, int s, int e, const float* w, int r,
                                             float4* const* out) {
    int x = s;
    for (; x + 2 <= e; x += 2) fourRows<TwoPixels>(rows, x, w, r, out);
    if (x < e) fourRows<OnePixel>(rows, x, w, r, out);
}

// Sixteen outputs at a time in eight sums, then two, then one.
[[gnu::target("avx2")]] void blurAlongAvx2(const float4* row, int x0, int x1, const float* w, int r, float4* out) {
    int x = x0;
    for (; x + 16 <= x1; x += 16) alongRun<TwoPixels, 8>(row, x, w, r, out);
    for (; x + 2 <= x1; x += 2) alongRun<TwoPixels, 1>(row, x, w, r, out);
    if (x < x1) alongRun<OnePixel, 1>(row, x, w, r, out);
}

// One channel, eight outputs to a register, N independent sums; the outputs a whole register
// leaves over are summed one by one, in the same order.
template <int N>
[[gnu::target("avx2"), gnu::always_inline]] inline void greyAcrossRun(const float* const* rows, int x, const float* w,
                                                                      int r, float* out) {
    __m256 acc[N];
    const __m256 w0 = _mm256_set1_ps(w[0]);
    for (int j = 0; j < N; ++j) acc[j] = _mm256_mul_ps(w0, _mm256_loadu_ps(rows[0] + x + 8 * j));
    for (int k = 1; k <= r; ++k) {
        const __m256 wk = _mm256_set1_ps(w[k]);
        for (int j = 0; j < N; ++j)
            acc[j] = _mm256_add_ps(acc[j], _mm256_mul_ps(wk, _mm256_add_ps(_mm256_loadu_ps(rows[-k] + x + 8 * j),
                                                                           _mm256_loadu_ps(rows[k] + x + 8 * j))));
    }
    for (int j = 0; j < N; ++j) _mm256_storeu_ps(out + x + 8 * j, acc[j]);
}

template <int N>
[[gnu::target("avx2"), gnu::always_inline]] inline void greyAlongRun(const float* row, int x, const float* w, int r,
                                                                     float* out) {
    __m256 acc[N];
    const __m256 w0 = _mm256_set1_ps(w[0]);
    for (int j = 0; j < N; ++j) acc[j] = _mm256_mul_ps(w0, _mm256_loadu_ps(row + x + 8 * j));
    for (int k = 1; k <= r; ++k) {
        const __m256 wk = _mm256_set1_ps(w[k]);
        for (int j = 0; j < N; ++j)
            acc[j] = _mm256_add_ps(acc[j], _mm256_mul_ps(wk, _mm256_add_ps(_mm256_loadu_ps(row + x + 8 * j - k),
                                                                           _mm256_loadu_ps(row + x + 8 * j + k))));
    }
    for (int j = 0; j < N; ++j) _mm256_storeu_ps(out + x + 8 * j, acc[j]);
}

// Scalar, for the outputs past the last whole register.
inline float greyTap(const float* const* rows, int x, const float* w, int r) {
    float acc = w[0] * rows[0][x];
    for (int k = 1; k <= r; ++k) acc += w[k] * (rows[-k][x] + rows[k][x]);
    return acc;
}

inline float greyTapAlong(const float* row, int x, const float* w, int r) {
    float acc = w[0] * row[x];
    for (int k = 1; k <= r; ++k) acc += w[k] * (row[x - k] + row[x + k]);
    return acc;
}

[[gnu::target("avx2")]] void greyAcrossAvx2(const float* const* rows, int s, int e, const float* w, int r, float* out) {
    int x = s;
    for (; x + 32 <= e; x += 32) greyAcrossRun<4>(rows, x, w, r, out);
    for (; x + 8 <= e; x += 8) greyAcrossRun<1>(rows, x, w, r, out);
    for (; x < e; ++x) out[x] = greyTap(rows, x, w, r);
}

[[gnu::target("avx2")]] void greyAlongAvx2(const float* row, int x0, int x1, const float* w, int r, float* out) {
    int x = x0;
    for (; x + 64 <= x1; x += 64) greyAlongRun<8>(row, x, w, r, out);
    for (; x + 8 <= x1; x += 8) greyAlongRun<1>(row, x, w, r, out);
    for (; x < x1; ++x) out[x] = greyTapAlong(row, x, w, r);
}

#endif
const Passes kPortable{blurAcross, blurAcross4, blurAlong};
const GreyPasses kPortableGrey{greyAcross, greyAlong};

}  // namespace

const Passes& portablePasses() { return kPortable; }

const Passes& passes() {
    static const Passes best = [] {
#if defined(__x86_64__)
        if (handWrittenAvx2Pays()) return Passes{blurAcrossAvx2, blurAcross4Avx2, blurAlongAvx2};
#endif
        return kPortable;
    }();
    return best;
}

const GreyPasses& portableGreyPasses() { return kPortableGrey; }

// Branch-free, so the loops vectorise: a difference anywhere leaves a bit set.
[[gnu::flatten, VELMORA_SPAN_CLONES]] bool greyReds(const float4* pixels, int n, float alpha, float* reds) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(pixels);
    const std::uint32_t a = std::bit_cast<std::uint32_t>(alpha);
    std::uint32_t differs = 0;
    for (int x = 0; x < n; ++x) {
        const std::uint32_t* p = words + 4 * x;
        differs |= (p[0] ^ p[1]) | (p[0] ^ p[2]) | (p[3] ^ a);
        reds[x] = std::bit_cast<float>(p[0]);
    }
    return differs == 0;
}

[[gnu::flatten, VELMORA_SPAN_CLONES]] void greyPixels(const float* values, int n, float alpha, float4* pixels) {
    for (int x = 0; x < n; ++x) pixels[x] = {values[x], values[x], values[x], alpha};
}

const GreyPasses& greyPasses() {
    static const GreyPasses best = [] {
#if defined(__x86_64__)
        if (handWrittenAvx2Pays()) return GreyPasses{greyAcrossAvx2, greyAlongAvx2};
#endif
        return kPortableGrey;
    }();
    return best;
}

}  // namespace velmora::gaussian
