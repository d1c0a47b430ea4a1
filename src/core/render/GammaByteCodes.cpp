#include "render/GammaByteCodes.h"

#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "render/OutputEncoding.h"
#include "util/Error.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

constexpr std::uint32_t kPlaceBits = 0xFFFFFF;

// The code a linear export gives the gamma value with these bits.
std::uint8_t codeOfBits(const std::uint8_t* linearCodes, std::int32_t bits) {
    const float gamma = std::bit_cast<float>(bits);
    float linear = 0;
    decodeGammaRun(&gamma, &linear, 1);
    return byteCode(linearCodes, linear);
}

// The first bits in (from, to] whose code is above `below`, the code at `to` being above it.
std::int32_t firstAbove(const std::uint8_t* linearCodes, std::int32_t from, std::int32_t to, std::uint8_t below) {
    while (to - from > 1) {
        const std::int32_t middle = from + (to - from) / 2;
        (codeOfBits(linearCodes, middle) > below ? to : from) = middle;
    }
    return to;
}

#if defined(__x86_64__)
// Sixteen pixels a step: the codes of the three planes in the low three bytes of each pixel's
// 32-bit lane, then those three bytes of every lane packed together by one byte permute. With
// `checked`, false at the first sixteen pixels not all opaque with values up to kMostGamma (the
// alpha plane follows the three).
[[gnu::target("avx512f,avx512bw,avx512vl,avx512vbmi")]] bool encodeRgbAvx512(const std::uint32_t* steps, int shift,
                                                                             std::int32_t lowest, std::int32_t highest,
                                                                             const float* planes, int count,
                                                                             bool checked, std::uint8_t* out) {
    const __m512i low = _mm512_set1_epi32(lowest), high = _mm512_set1_epi32(highest);
    const __m512i within = _mm512_set1_epi32((1 << shift) - 1), place = _mm512_set1_epi32(kPlaceBits);
    const __m512i one = _mm512_set1_epi32(1);
    const __m512 most = _mm512_set1_ps(GammaByteCodes::kMostGamma), opaque = _mm512_set1_ps(1);
    const __m128i by = _mm_cvtsi32_si128(shift);
    alignas(64) std::array<std::uint8_t, 64> order{};
    for (std::size_t j = 0; j < 48; ++j) order[j] = std::uint8_t(4 * (j / 3) + j % 3);
    const __m512i pick = _mm512_load_si512(order.data());
    int i = 0;
    for (; i + 16 <= count; i += 16, out += 48) {
        if (checked) {
            // Ordered comparisons: a NaN is never at most kMostGamma.
            __mmask16 fine = _mm512_cmp_ps_mask(_mm512_loadu_ps(planes + 3 * kSpanPixels + i), opaque, _CMP_EQ_OQ);
            for (int c = 0; c < 3; ++c)
                fine &= _mm512_cmp_ps_mask(_mm512_loadu_ps(planes + c * kSpanPixels + i), most, _CMP_LE_OQ);
            if (fine != 0xFFFF) return false;
        }
        __m512i pixels = _mm512_setzero_si512();
        for (int c = 0; c < 3; ++c) {
            const __m512i bits = _mm512_loadu_si512(planes + c * kSpanPixels + i);
            const __m512i b = _mm512_min_epi32(_mm512_max_epi32(bits, low), high);
            const __m512i step = _mm512_i32gather_epi32(_mm512_srl_epi32(_mm512_sub_epi32(b, low), by), steps, 4);
            const __mmask16 up = _mm512_cmpge_epu32_mask(_mm512_and_si512(b, within), _mm512_and_si512(step, place));
            const __m512i base = _mm512_srli_epi32(step, 24);
            const __m512i code = _mm512_mask_add_epi32(base, up, base, one);
            pixels = _mm512_or_si512(pixels, _mm512_slli_epi32(code, 8 * c));
        }
        _mm512_mask_storeu_epi8(out, 0xFFFFFFFFFFFFull, _mm512_permutexvar_epi8(pick, pixels));
    }
    return true;
}

bool vectorsPay() {
    static const bool vectors = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    return vectors;
}
#endif

}  // namespace

GammaByteCodes::GammaByteCodes(const std::uint8_t* linearCodes) {
    // 1 decodes to 1 and every value above it to at least 1: code 255 from there on.
    m_highest = std::bit_cast<std::int32_t>(1.0f);
    if (codeOfBits(linearCodes, m_highest) != 255 || codeOfBits(linearCodes, 0) != 0)
        fatal("The gamma codes need codes from 0 to 255");
    const std::int32_t firstLit = firstAbove(linearCodes, 0, m_highest, 0);
    // The finest steps first: a step over which the code rises by more than one is too coarse.
    for (m_shift = 16; m_shift >= 4; --m_shift) {
        const std::int32_t size = std::int32_t(1) << m_shift;
        m_lowest = (firstLit - 1) >> m_shift << m_shift;  // below the first value with a code above 0
        m_steps.clear();
        bool fine = true;
        for (std::int32_t start = m_lowest; start <= m_highest && fine; start += size) {
            const std::int32_t end = std::min(start + size - 1, m_highest);
            const std::uint8_t first = codeOfBits(linearCodes, start), last = codeOfBits(linearCodes, end);
            fine = last == first || last == first + 1;
            const std::int32_t up = last == first ? size : firstAbove(linearCodes, start, end, first) - start;
            m_steps.push_back(std::uint32_t(first) << 24 | std::uint32_t(up));
        }
        if (fine) return;
    }
    fatal("The gamma codes rise too fast for a table of them");
}

const GammaByteCodes& GammaByteCodes::srgb() {
    static const GammaByteCodes codes(byteCodes(OutputTransfer::SRGB));
    return codes;
}

std::uint8_t GammaByteCodes::code(float gamma) const {
    // Negatives (their bits as a signed number are) and the values below the first code above 0
    // read the first step, values above 1 the last.
    const std::int32_t bits = std::clamp(std::bit_cast<std::int32_t>(gamma), m_lowest, m_highest);
    const std::uint32_t step = m_steps[std::size_t((bits - m_lowest) >> m_shift)];
    const std::uint32_t place = std::uint32_t(bits) & ((std::uint32_t(1) << m_shift) - 1);
    return std::uint8_t((step >> 24) + (place >= (step & kPlaceBits) ? 1 : 0));
}

void GammaByteCodes::encodeRgb(const float* planes, int count, std::uint8_t* out) const {
    int i = 0;
#if defined(__x86_64__)
    if (vectorsPay()) {
        i = count / 16 * 16;
        encodeRgbAvx512(m_steps.data(), m_shift, m_lowest, m_highest, planes, i, false, out);
    }
#endif
    for (; i < count; ++i)
        for (int c = 0; c < 3; ++c) out[3 * i + c] = code(planes[c * kSpanPixels + i]);
}

bool GammaByteCodes::encodeOpaqueRgb(const float* planes, int count, std::uint8_t* out) const {
    int i = 0;
#if defined(__x86_64__)
    if (vectorsPay()) {
        i = count / 16 * 16;
        if (!encodeRgbAvx512(m_steps.data(), m_shift, m_lowest, m_highest, planes, i, true, out)) return false;
    }
#endif
    // Ordered comparisons here too.
    for (int k = i; k < count; ++k)
        if (!(planes[3 * kSpanPixels + k] == 1.0f) || !(planes[k] <= kMostGamma) ||
            !(planes[kSpanPixels + k] <= kMostGamma) || !(planes[2 * kSpanPixels + k] <= kMostGamma))
            return false;
    for (; i < count; ++i)
        for (int c = 0; c < 3; ++c) out[3 * i + c] = code(planes[c * kSpanPixels + i]);
    return true;
}

}  // namespace velmora
