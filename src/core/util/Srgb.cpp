#include "util/Srgb.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

const std::array<float, 256>& srgbToLinearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[std::size_t(i)] = srgbDecode(float(i) / 255);
        }
        return t;
    }();
    return table;
}

namespace {

// 4096 steps of linear light: within one code of the exact curve above the toe, without a pow per
// channel.
constexpr int kSteps = 4096;

const std::array<std::uint8_t, kSteps + 1>& encodeTable() {
    static const std::array<std::uint8_t, kSteps + 1> table = [] {
        std::array<std::uint8_t, kSteps + 1> t{};
        for (int i = 0; i <= kSteps; ++i) {
            const float e = srgbEncode(float(i) / kSteps);
            t[std::size_t(i)] = std::uint8_t(std::lround(std::clamp(e, 0.0f, 1.0f) * 255));
        }
        return t;
    }();
    return table;
}

inline std::uint8_t encodedWith(const std::array<std::uint8_t, kSteps + 1>& table, float linear) {
    if (!(linear > 0)) return 0;
    if (linear >= 1) return 255;
    if (linear < 0.0031308f)
        return std::uint8_t(std::lround(srgbEncode(linear) * 255));  // the steep toe needs the formula
    // Above the toe the index is at least 12.8, where adding a half and truncating rounds exactly
    // as lround does, without a call.
    return table[std::size_t(linear * kSteps + 0.5f)];
}

// Below the toe's end the curve is a straight line and reaches code 10 at most. There a code is
// read from a fine table of cells, each far narrower than a code, that holds a code at most one
// short of any value in the cell, and is raised by the first values of the next two codes, where
// the formula's own rounding puts them: the very code of the formula, without a call.
constexpr float kToeEnd = 0.0031308f;
constexpr int kToeCodes = 10;
constexpr int kToeCells = 4096;
constexpr float kToeScale = kToeCells / kToeEnd;

struct Toe {
    std::array<std::uint8_t, kToeCells + 1> cells{};
    std::array<float, kToeCodes + 2> starts{};  // of codes 1…10, then never reached
};

int toeCode(float linear) { return int(std::lround(srgbEncode(linear) * 255)); }

const Toe& toe() {
    static const Toe table = [] {
        Toe t;
        // Positive floats order as their bit patterns do, and the formula never falls.
        for (int code = 1; code <= kToeCodes; ++code) {
            std::uint32_t lo = 0, hi = std::bit_cast<std::uint32_t>(kToeEnd);
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (toeCode(std::bit_cast<float>(mid)) >= code) hi = mid;
                else lo = mid + 1;
            }
            t.starts[std::size_t(code - 1)] = std::bit_cast<float>(lo);
        }
        t.starts[kToeCodes] = t.starts[kToeCodes + 1] = std::numeric_limits<float>::infinity();
        for (int i = 0; i <= kToeCells; ++i)
            t.cells[std::size_t(i)] = std::uint8_t(std::max(0, toeCode(float(i) / kToeScale) - 1));
        return t;
    }();
    return table;
}

// encodedWith without a branch or a call: both readings are made, one is kept.
inline std::uint8_t encodedBranchFree(const std::array<std::uint8_t, kSteps + 1>& table, const Toe& toe, float linear) {
    const float x = linear > 0 ? (linear < 1 ? linear : 1.0f) : 0.0f;  // NaN reads as 0
    const std::uint8_t above = table[std::size_t(x * kSteps + 0.5f)];
    std::size_t code = toe.cells[std::size_t(std::min(x, kToeEnd) * kToeScale)];
    code += x >= toe.starts[code] ? 1 : 0;
    code += x >= toe.starts[code] ? 1 : 0;
    return x < kToeEnd ? std::uint8_t(code) : above;
}

void encodeRGBA(const float* rgba, int count, std::uint8_t* out) {
    const auto& table = encodeTable();
    const Toe& toeTable = toe();
    for (int i = 0; i < count; ++i, rgba += 4, out += 4) {
        out[0] = encodedBranchFree(table, toeTable, rgba[0]);
        out[1] = encodedBranchFree(table, toeTable, rgba[1]);
        out[2] = encodedBranchFree(table, toeTable, rgba[2]);
        out[3] = std::uint8_t(std::clamp(rgba[3], 0.0f, 1.0f) * 255 + 0.5f);
    }
}

#if defined(__x86_64__)
// The tables at 32 bits a code, for gathers.
struct WideTables {
    std::array<std::int32_t, kSteps + 1> codes{};
    std::array<std::int32_t, kToeCells + 1> toeCells{};
    std::array<float, kToeCodes + 2> toeStarts{};
};

const WideTables& wideTables() {
    static const WideTables tables = [] {
        WideTables t;
        std::copy(encodeTable().begin(), encodeTable().end(), t.codes.begin());
        std::copy(toe().cells.begin(), toe().cells.end(), t.toeCells.begin());
        t.toeStarts = toe().starts;
        return t;
    }();
    return tables;
}

// encodedBranchFree four pixels at a time, the same operations in the same order (the file is
// built without contraction into fused multiply-adds), so the same bytes. Clamping by max and min
// reads NaN and −0 as 0, which both encodings give 0 for, alpha included.
// GCC 12 takes the intrinsics' own unset operands (_mm512_undefined_ps) for uninitialised values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
[[gnu::target("avx512f")]] void encodeRGBAAvx512(const float* rgba, int count, std::uint8_t* out) {
    const WideTables& t = wideTables();
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1), half = _mm512_set1_ps(0.5f);
    const __m512 steps = _mm512_set1_ps(float(kSteps)), toeEnd = _mm512_set1_ps(kToeEnd);
    const __m512 toeScale = _mm512_set1_ps(kToeScale), alphaScale = _mm512_set1_ps(255);
    const __m512i step = _mm512_set1_epi32(1);
    constexpr __mmask16 kAlpha = 0x8888;
    int i = 0;
    for (; i + 4 <= count; i += 4, rgba += 16, out += 16) {
        const __m512 x = _mm512_min_ps(_mm512_max_ps(_mm512_loadu_ps(rgba), zero), one);
        const __m512i above = _mm512_i32gather_epi32(_mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(x, steps), half)),
                                                     t.codes.data(), 4);
        // The toe's three dependent reads are made only where a pixel is in it; 0 reads 0 above too.
        const __mmask16 inToe =
            _mm512_cmp_ps_mask(x, toeEnd, _CMP_LT_OQ) & _mm512_cmp_ps_mask(x, zero, _CMP_GT_OQ) & __mmask16(~kAlpha);
        __m512i colour = above;
        if (inToe) {
            const __m512i cell = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_min_ps(x, toeEnd), toeScale));
            __m512i code = _mm512_i32gather_epi32(cell, t.toeCells.data(), 4);
            for (int k = 0; k < 2; ++k) {
                const __m512 start = _mm512_i32gather_ps(code, t.toeStarts.data(), 4);
                code = _mm512_mask_add_epi32(code, _mm512_cmp_ps_mask(x, start, _CMP_GE_OQ), code, step);
            }
            colour = _mm512_mask_blend_epi32(inToe, above, code);
        }
        const __m512i alpha = _mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(x, alphaScale), half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm512_cvtepi32_epi8(_mm512_mask_blend_epi32(kAlpha, colour, alpha)));
    }
    encodeRGBA(rgba, count - i, out);
}
#pragma GCC diagnostic pop

// encodedBranchFree of two pixels in eight 32-bit lanes, as encodeRGBAAvx512 does four: the same
// operations in the same order, alpha in lanes 3 and 7. The tables are read lane by lane: on
// processors without AVX-512 a gather is slower, and the toe's three dependent ones the slowest.
[[gnu::target("avx2")]] inline __m256i twoPixelsAvx2(const float* rgba, const WideTables& t) {
    const __m256 zero = _mm256_setzero_ps(), half = _mm256_set1_ps(0.5f), toeEnd = _mm256_set1_ps(kToeEnd);
    const __m256 x = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(rgba), zero), _mm256_set1_ps(1));
    const __m256i at = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(x, _mm256_set1_ps(float(kSteps))), half));
    const __m128i low = _mm256_castsi256_si128(at), high = _mm256_extracti128_si256(at, 1);
    const auto q0 = std::uint64_t(_mm_cvtsi128_si64(low)), q1 = std::uint64_t(_mm_extract_epi64(low, 1));
    const auto q2 = std::uint64_t(_mm_cvtsi128_si64(high)), q3 = std::uint64_t(_mm_extract_epi64(high, 1));
    const std::int32_t* codes = t.codes.data();
    const __m256i above =
        _mm256_setr_epi32(codes[std::uint32_t(q0)], codes[q0 >> 32], codes[std::uint32_t(q1)], codes[q1 >> 32],
                          codes[std::uint32_t(q2)], codes[q2 >> 32], codes[std::uint32_t(q3)], codes[q3 >> 32]);
    const __m256 colourLanes = _mm256_castsi256_ps(_mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0));
    const __m256 inToe = _mm256_and_ps(
        _mm256_and_ps(_mm256_cmp_ps(x, toeEnd, _CMP_LT_OQ), _mm256_cmp_ps(x, zero, _CMP_GT_OQ)), colourLanes);
    __m256i colour = above;
    if (_mm256_movemask_ps(inToe)) {
        // Lane by lane, as the gathers would read: a cell's first code, then up to two steps on.
        const __m256i cell = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_min_ps(x, toeEnd), _mm256_set1_ps(kToeScale)));
        alignas(32) std::int32_t cells[8], codes[8];
        alignas(32) float values[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(cells), cell);
        _mm256_store_ps(values, x);
        for (int l = 0; l < 8; ++l) {
            std::int32_t code = t.toeCells[std::size_t(cells[l])];
            for (int k = 0; k < 2; ++k) code += values[l] >= t.toeStarts[std::size_t(code)] ? 1 : 0;
            codes[l] = code;
        }
        const __m256i code = _mm256_load_si256(reinterpret_cast<const __m256i*>(codes));
        colour = _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(above), _mm256_castsi256_ps(code), inToe));
    }
    const __m256i alpha = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(x, _mm256_set1_ps(255)), half));
    return _mm256_blend_epi32(colour, alpha, 0x88);
}

[[gnu::target("avx2")]] void encodeRGBAAvx2(const float* rgba, int count, std::uint8_t* out) {
    const WideTables& t = wideTables();
    int i = 0;
    for (; i + 4 <= count; i += 4, rgba += 16, out += 16) {
        // Codes are 0…255: packing saturates nothing. The 16-bit pack interleaves the halves of
        // its two inputs by 128-bit lane, which the permute puts back in pixel order.
        const __m256i words =
            _mm256_permute4x64_epi64(_mm256_packus_epi32(twoPixelsAvx2(rgba, t), twoPixelsAvx2(rgba + 8, t)), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1)));
    }
    encodeRGBA(rgba, count - i, out);
}
#endif

using RowEncoder = void (*)(const float*, int, std::uint8_t*);

RowEncoder rowEncoder() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512f")) return encodeRGBAAvx512;
    if (__builtin_cpu_supports("avx2")) return encodeRGBAAvx2;
#endif
    return encodeRGBA;
}

}  // namespace

std::uint8_t linearToSrgb8(float linear) { return encodedWith(encodeTable(), linear); }

void linearRGBAToSrgb8(const float* rgba, int count, std::uint8_t* out) {
    static const RowEncoder encoder = rowEncoder();
    encoder(rgba, count, out);
}

}  // namespace velmora
