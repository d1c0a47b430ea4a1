#include "render/MosaicRows.h"

#include "util/TargetClones.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

// The loops as written, for any processor: the vectoriser takes them whole.
[[VELMORA_CLONES("avx2", "default")]] void readMosaicRowPortable(const std::uint16_t (*pixels)[4], int width,
                                                                 std::array<int, 2> colours, float* out) {
    for (int x = 0; x < width; ++x) {
        const int own = x & 1 ? colours[1] : colours[0];
        const std::uint16_t red = pixels[x][0], green = pixels[x][1], blue = pixels[x][2];
        out[x] = float(own == 0 ? red : own == 1 ? green : blue) * (1.0f / 65535.0f);
    }
}

[[VELMORA_CLONES("avx2", "default")]] void writeDemosaicedRowPortable(std::uint16_t (*pixels)[4], int width,
                                                                      std::array<int, 2> colours, const float* red,
                                                                      const float* green, const float* blue) {
    for (int x = 0; x < width; ++x) {
        const int own = x & 1 ? colours[1] : colours[0];
        const float values[3] = {red[x], green[x], blue[x]};
        for (int c = 0; c < 3; ++c) {
            const auto developed = std::uint16_t(std::clamp(values[c] * 65535.0f + 0.5f, 0.0f, 65535.0f));
            pixels[x][c] = c == own ? pixels[x][c] : developed;
        }
    }
}

#if defined(__x86_64__)
// readMosaicRow eight pixels at a time: each pixel is one 64-bit lane, shifted by its own
// channel's place, where the vectoriser's build picks the value through selects of all three.
[[gnu::target("avx2")]] void readMosaicRowAvx2(const std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours,
                                               float* out) {
    // A colour past blue reads blue, as the portable loop does.
    const std::int64_t even = 16 * std::min(colours[0], 2), odd = 16 * std::min(colours[1], 2);
    const __m256i shifts = _mm256_setr_epi64x(even, odd, even, odd);
    const __m256i lowValue = _mm256_set1_epi64x(0xFFFF);
    const __m256 scale = _mm256_set1_ps(1.0f / 65535.0f);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels[x]));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels[x + 4]));
        const __m256 own0 = _mm256_castsi256_ps(_mm256_and_si256(_mm256_srlv_epi64(first, shifts), lowValue));
        const __m256 own1 = _mm256_castsi256_ps(_mm256_and_si256(_mm256_srlv_epi64(second, shifts), lowValue));
        // The even 32-bit lanes hold the values: pixels 0, 1, 4, 5, 2, 3, 6, 7 after the shuffle.
        const __m256i own = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(own0, own1, 0x88)), 0xD8);
        _mm256_storeu_ps(out + x, _mm256_mul_ps(_mm256_cvtepi32_ps(own), scale));
    }
    readMosaicRowPortable(pixels + x, width - x, colours, out + x);  // x is even: the colours stay
}

// The 16-bit values of eight developed floats: writeDemosaicedRow's clamp and truncation.
[[gnu::target("avx2")]] inline __m256i developedValues(const float* values) {
    const __m256 top = _mm256_set1_ps(65535.0f), half = _mm256_set1_ps(0.5f);
    const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(values), top), half);
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), top));
}

// writeDemosaicedRow eight pixels at a time: the three values of each pixel put together as one
// 64-bit lane, the own channel's and the fourth kept through a mask, two whole loads and stores
// where the vectoriser's build stores value by value.
[[gnu::target("avx2")]] void writeDemosaicedRowAvx2(std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours,
                                                    const float* red, const float* green, const float* blue) {
    const auto keptOf = [](int own) {
        return std::int64_t(std::uint64_t(0xFFFF) << (16 * own) | std::uint64_t(0xFFFF) << 48);
    };
    const __m256i kept =
        _mm256_setr_epi64x(keptOf(colours[0]), keptOf(colours[1]), keptOf(colours[0]), keptOf(colours[1]));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i redGreen =
            _mm256_or_si256(developedValues(red + x), _mm256_slli_epi32(developedValues(green + x), 16));
        const __m256i b = developedValues(blue + x);
        // Pixels 0, 1, 4, 5, then 2, 3, 6, 7, as red | green << 16, blue; in order after the permutes.
        const __m256i low = _mm256_unpacklo_epi32(redGreen, b), high = _mm256_unpackhi_epi32(redGreen, b);
        auto* at = reinterpret_cast<__m256i*>(pixels[x]);
        const __m256i developed[2] = {_mm256_permute2x128_si256(low, high, 0x20),
                                      _mm256_permute2x128_si256(low, high, 0x31)};
        for (int half = 0; half < 2; ++half) {
            const __m256i old = _mm256_loadu_si256(at + half);
            _mm256_storeu_si256(
                at + half, _mm256_or_si256(_mm256_and_si256(old, kept), _mm256_andnot_si256(kept, developed[half])));
        }
    }
    writeDemosaicedRowPortable(pixels + x, width - x, colours, red + x, green + x, blue + x);
}
#endif

}  // namespace

void readMosaicRow(const std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours, float* out) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return readMosaicRowAvx2(pixels, width, colours, out);
#endif
    readMosaicRowPortable(pixels, width, colours, out);
}

void writeDemosaicedRow(std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours, const float* red,
                        const float* green, const float* blue) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return writeDemosaicedRowAvx2(pixels, width, colours, red, green, blue);
#endif
    writeDemosaicedRowPortable(pixels, width, colours, red, green, blue);
}

}  // namespace velmora
