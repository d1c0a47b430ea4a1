#include "render/CameraToWorking.h"

#include "image/KernelAdapter.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

constexpr float kClipBandStart = 0.9f;

// Worked out for every pixel and picked at the end, so the row loop around it vectorises.
inline void neutraliseClipped(float (&v)[3], const ChannelCeilings& ceilings) {
    float nearest = 0;
    for (int c = 0; c < 3; ++c) nearest = std::max(nearest, v[c] / ceilings.white[std::size_t(c)]);
    const bool asItIs = !(nearest > kClipBandStart);
    const float t = std::min(1.0f, (nearest - kClipBandStart) / (1 - kClipBandStart));
    const float fade = t * t * (3 - 2 * t);
    float cut[3];
    for (int c = 0; c < 3; ++c) cut[c] = std::min(v[c], ceilings.lowest);
    const float mean = (v[0] + v[1] + v[2]) / 3, cutMean = (cut[0] + cut[1] + cut[2]) / 3;
    float spread = 0, cutSpread = 0;
    for (int c = 0; c < 3; ++c) {
        spread += (v[c] - mean) * (v[c] - mean);
        cutSpread += (cut[c] - cutMean) * (cut[c] - cutMean);
    }
    const float kept = spread > cutSpread ? std::sqrt(cutSpread / spread) : 1.0f;
    const float colourfulness = 1 - fade * (1 - kept);
    for (float& channel : v) channel = asItIs ? channel : mean + colourfulness * (channel - mean);
}

template <int Colors, bool Neutralise = true>
float4 toWorking(const std::uint16_t* src, const std::array<float, 12>& m, const ChannelCeilings& ceilings) {
    float camera[Colors];
    for (int c = 0; c < Colors; ++c) camera[c] = float(src[c]);
    if constexpr (Colors == 3 && Neutralise) neutraliseClipped(camera, ceilings);
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        float sum = 0;
        for (int c = 0; c < Colors; ++c) sum += m[std::size_t(i * 4 + c)] * camera[c];
        rgb[i] = sum;
    }
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

// Pixels per block that is checked for values near a ceiling before it is converted.
constexpr int kBlockPixels = 64;

// Per channel, the largest camera value surely below the clip band, whose pixels
// neutraliseClipped leaves as they are: v ≤ 0.89 · white gives v / white < 0.9 whatever the
// roundings. −1 (none) for a ceiling that is not a positive number.
std::array<int, 3> valuesBelowBand(const ChannelCeilings& ceilings) {
    std::array<int, 3> below{};
    for (std::size_t c = 0; c < 3; ++c) {
        const float white = ceilings.white[c];
        const float limit = white * 0.89f;
        below[c] = !(white > 0) ? -1 : limit >= 65535.0f ? 65535 : int(limit);
    }
    return below;
}

// Whether every pixel of a block, `Stride` values apart, lies below the band in all its channels.
template <int Stride>
bool belowBand(const std::uint16_t* src, int count, const std::array<int, 3>& below) {
    int near = 0;
    for (int x = 0; x < count; ++x)
        near |= (src[Stride * x] > below[0]) | (src[Stride * x + 1] > below[1]) | (src[Stride * x + 2] > below[2]);
    return near == 0;
}

// Where a row's working pixels go: side by side, or into a span's four planes.
struct PixelsOut {
    float4* __restrict pixels;
    void put(int x, float4 p) const { pixels[x] = p; }
};

struct PlanesOut {
    float* __restrict planes;
    void put(int x, float4 p) const {
        planes[x] = p.r, planes[kSpanPixels + x] = p.g, planes[2 * kSpanPixels + x] = p.b;
        planes[3 * kSpanPixels + x] = p.a;
    }
};

// Pixels of `Colors` values, `Stride` values apart.
template <int Colors, int Stride = Colors, typename Out = PixelsOut>
[[gnu::flatten, VELMORA_SPAN_CLONES]] void rowToWorking(const std::uint16_t* src, int width,
                                                        const std::array<float, 12>& matrix,
                                                        const ChannelCeilings& ceilings, Out dst) {
    // Held in locals, the matrix and ceilings are no reads the stores to `dst` might change.
    const std::array<float, 12> m = matrix;
    const ChannelCeilings limits = ceilings;
    if constexpr (Colors == 3) {
        // Most blocks hold no pixel near a ceiling: they skip the neutralising, which would leave
        // every one of their pixels as it is.
        const std::array<int, 3> below = valuesBelowBand(limits);
        for (int x0 = 0; x0 < width; x0 += kBlockPixels) {
            const int end = std::min(width, x0 + kBlockPixels);
            if (belowBand<Stride>(src + Stride * x0, end - x0, below))
                for (int x = x0; x < end; ++x) dst.put(x, toWorking<3, false>(src + Stride * x, m, limits));
            else
                for (int x = x0; x < end; ++x) dst.put(x, toWorking<3>(src + Stride * x, m, limits));
        }
    } else {
        for (int x = 0; x < width; ++x) dst.put(x, toWorking<Colors>(src + x * Stride, m, limits));
    }
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] inline __m256i ordered(__m256 v) {
    return _mm256_permute4x64_epi64(_mm256_castps_si256(v), 0xD8);
}

// Eight pixels' red, green and blue values taken apart by shuffles of two loads, where the
// vectoriser's build reads them through many more. Each pixel is two 32-bit lanes: red | green << 16,
// then blue | the fourth << 16.
struct EightPixels {
    __m256i red, green, blue;
};

[[gnu::target("avx2")]] inline EightPixels eightPixelsAt(const std::uint16_t* src) {
    const __m256i lowHalf = _mm256_set1_epi32(0xFFFF);
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 16));
    const __m256 evenLow = _mm256_castsi256_ps(_mm256_and_si256(low, lowHalf));
    const __m256 evenHigh = _mm256_castsi256_ps(_mm256_and_si256(high, lowHalf));
    const __m256 upperLow = _mm256_castsi256_ps(_mm256_srli_epi32(low, 16));
    const __m256 upperHigh = _mm256_castsi256_ps(_mm256_srli_epi32(high, 16));
    // The shuffles leave pixels 0, 1, 4, 5, 2, 3, 6, 7; one permute each puts them in order.
    return {ordered(_mm256_shuffle_ps(evenLow, evenHigh, 0x88)), ordered(_mm256_shuffle_ps(upperLow, upperHigh, 0x88)),
            ordered(_mm256_shuffle_ps(evenLow, evenHigh, 0xDD))};
}

// rowToWorking<3, 4> into planes, a block of kBlockPixels at a time: a block with no value near a
// ceiling eight pixels at a time, the others through rowToWorking, whose loops neutralise a block's
// pixels in vectors (one pixel at a time here took four times as long as rowToWorking where
// highlights are scattered). A pixel's arithmetic is toWorking's, in its order (the file builds
// without fused multiply-adds): the sum from 0, each product added in turn.
[[gnu::target("avx2")]] void quadSpanToPlanesAvx2(const std::uint16_t* src, int count,
                                                  const std::array<float, 12>& matrix, const ChannelCeilings& ceilings,
                                                  float* planes) {
    const std::array<int, 3> below = valuesBelowBand(ceilings);
    const __m256i belowRed = _mm256_set1_epi32(below[0]), belowGreen = _mm256_set1_epi32(below[1]),
                  belowBlue = _mm256_set1_epi32(below[2]);
    __m256 m[9];
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t c = 0; c < 3; ++c) m[3 * i + c] = _mm256_set1_ps(matrix[i * 4 + c]);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1);
    const PlanesOut out{planes};
    for (int x0 = 0; x0 < count; x0 += kBlockPixels) {
        const int n = std::min(kBlockPixels, count - x0), eights = x0 + n / 8 * 8;
        __m256i near = _mm256_setzero_si256();
        for (int x = x0; x < eights; x += 8) {
            const EightPixels p = eightPixelsAt(src + 4 * x);
            near = _mm256_or_si256(near, _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(p.red, belowRed),
                                                                         _mm256_cmpgt_epi32(p.green, belowGreen)),
                                                         _mm256_cmpgt_epi32(p.blue, belowBlue)));
        }
        if (!_mm256_testz_si256(near, near)) {
            rowToWorking<3, 4>(src + 4 * x0, n, matrix, ceilings, PlanesOut{planes + x0});
            continue;
        }
        int x = x0;
        for (; x < eights; x += 8) {
            const EightPixels p = eightPixelsAt(src + 4 * x);
            const __m256 r = _mm256_cvtepi32_ps(p.red), g = _mm256_cvtepi32_ps(p.green), b = _mm256_cvtepi32_ps(p.blue);
            for (std::size_t i = 0; i < 3; ++i) {
                const __m256 sum = _mm256_add_ps(
                    _mm256_add_ps(_mm256_add_ps(zero, _mm256_mul_ps(m[3 * i], r)), _mm256_mul_ps(m[3 * i + 1], g)),
                    _mm256_mul_ps(m[3 * i + 2], b));
                _mm256_storeu_ps(planes + int(i) * kSpanPixels + x, sum);
            }
            _mm256_storeu_ps(planes + 3 * kSpanPixels + x, one);
        }
        for (; x < x0 + n; ++x) out.put(x, toWorking<3>(src + 4 * x, matrix, ceilings));
    }
}
#endif

}  // namespace

void cameraRowToWorking(const std::uint16_t* src, int colors, int width, const std::array<float, 12>& matrix,
                        const ChannelCeilings& ceilings, float4* dst) {
    if (colors == 3) rowToWorking<3>(src, width, matrix, ceilings, PixelsOut{dst});
    else rowToWorking<4>(src, width, matrix, ceilings, PixelsOut{dst});
}

void cameraQuadRowToWorking(const std::uint16_t* src, int width, const std::array<float, 12>& matrix,
                            const ChannelCeilings& ceilings, float4* dst) {
    rowToWorking<3, 4>(src, width, matrix, ceilings, PixelsOut{dst});
}

void cameraSpanToPlanes(const std::uint16_t* src, int colors, int stride, int count,
                        const std::array<float, 12>& matrix, const ChannelCeilings& ceilings, float* planes) {
#if defined(__x86_64__)
    // With AVX-512 too: its vectoriser's build reads the interleaved values through many more
    // shuffles and took two and a half times as long.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && colors == 3 && stride == 4) return quadSpanToPlanesAvx2(src, count, matrix, ceilings, planes);
#endif
    if (colors == 4) rowToWorking<4>(src, count, matrix, ceilings, PlanesOut{planes});
    else if (stride == 4) rowToWorking<3, 4>(src, count, matrix, ceilings, PlanesOut{planes});
    else rowToWorking<3>(src, count, matrix, ceilings, PlanesOut{planes});
}

float4 cameraPixelToWorking(const std::uint16_t* src, int colors, const std::array<float, 12>& matrix,
                            const ChannelCeilings& ceilings) {
    return colors == 3 ? toWorking<3>(src, matrix, ceilings) : toWorking<4>(src, matrix, ceilings);
}

}  // namespace velmora
