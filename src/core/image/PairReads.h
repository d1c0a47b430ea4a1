#pragma once

// Table reads for hand-vectorised AVX2 loops that interpolate between two neighbouring entries:
// without AVX-512 a gather is no faster than reading the entries one by one, and an eight-byte
// load reads a neighbouring pair at once. Only for functions built for AVX2.

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstdint>

namespace velmora::pairs {

// The eight lanes of v, taken out two at a time through 64-bit moves: cheaper than storing v and
// reading each lane back, which waits on the store.
[[gnu::target("avx2")]] inline void lanesOf(__m256i v, std::uint32_t (&lane)[8]) {
    const __m128i low = _mm256_castsi256_si128(v), high = _mm256_extracti128_si256(v, 1);
    const std::uint64_t both[4] = {std::uint64_t(_mm_cvtsi128_si64(low)), std::uint64_t(_mm_extract_epi64(low, 1)),
                                   std::uint64_t(_mm_cvtsi128_si64(high)), std::uint64_t(_mm_extract_epi64(high, 1))};
    for (int p = 0; p < 4; ++p) lane[2 * p] = std::uint32_t(both[p]), lane[2 * p + 1] = std::uint32_t(both[p] >> 32);
}

[[gnu::target("avx2")]] inline __m128 twoPairs(const float* table, std::uint32_t first, std::uint32_t second) {
    // A 64-bit integer load: a pair of floats is only four-byte aligned, which a double's load may not be.
    const __m128 one = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(table + first)));
    return _mm_loadh_pi(one, reinterpret_cast<const __m64*>(table + second));
}

struct Neighbours {
    __m256 lower, upper;  // table[at[i]] and table[at[i] + 1] in lane i
};

// The entries at each lane's index and the one after it, each pair read with one load. Lanes
// 0, 1, 4, 5 go into one register and 2, 3, 6, 7 into another, so that one shuffle each of their
// even and odd entries gives lanes 0 … 7 in order.
[[gnu::target("avx2")]] inline Neighbours neighbours(const float* table, const std::uint32_t (&at)[8]) {
    const __m256 a =
        _mm256_insertf128_ps(_mm256_castps128_ps256(twoPairs(table, at[0], at[1])), twoPairs(table, at[4], at[5]), 1);
    const __m256 b =
        _mm256_insertf128_ps(_mm256_castps128_ps256(twoPairs(table, at[2], at[3])), twoPairs(table, at[6], at[7]), 1);
    return {_mm256_shuffle_ps(a, b, 0x88), _mm256_shuffle_ps(a, b, 0xDD)};
}

}  // namespace velmora::pairs
#endif
