#include "render/ExportColor.h"

#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "image/TableIndex.h"
#include "render/GammaByteCodes.h"
#include "render/OutputEncoding.h"
#include "util/Error.h"
#include "util/Srgb.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

struct ProfileDeleter {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using OwnedProfile = std::unique_ptr<void, ProfileDeleter>;

struct CurveDeleter {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveDeleter>;

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr double kAdobeGamma = 563.0 / 256.0;  // Adobe RGB (1998): 2 51/256

// IEC 61966-2-1: the sRGB curve as ICC parametric type 4.
Curve srgbCurve() { return Curve(cmsBuildParametricToneCurve(nullptr, 4, kSrgbParametricCurve.data())); }

OwnedProfile rgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve, const char* description) {
    cmsToneCurve* curves[3] = {curve, curve, curve};
    OwnedProfile profile(cmsCreateRGBProfile(&kD65, &primaries, curves));
    if (!profile) fatal("Cannot build the colour profile " + std::string(description));
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    return profile;
}

constexpr cmsCIExyYTRIPLE kSrgbPrimaries{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
constexpr cmsCIExyYTRIPLE kDisplayP3Primaries{{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}};
constexpr cmsCIExyYTRIPLE kAdobeRgbPrimaries{{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};

const cmsCIExyYTRIPLE& primaries(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return kSrgbPrimaries;
    case ExportSettings::ColorSpace::DisplayP3: return kDisplayP3Primaries;
    case ExportSettings::ColorSpace::AdobeRGB: return kAdobeRgbPrimaries;
    }
    fatal("Unknown export colour space");
}

// The space's transfer curve, from encoded values to linear light.
Curve transferCurve(ExportSettings::ColorSpace space) {
    return space == ExportSettings::ColorSpace::AdobeRGB ? Curve(cmsBuildGamma(nullptr, kAdobeGamma)) : srgbCurve();
}

const char* description(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return "sRGB";
    case ExportSettings::ColorSpace::DisplayP3: return "Display P3";
    case ExportSettings::ColorSpace::AdobeRGB: return "Adobe RGB (1998)";
    }
    fatal("Unknown export colour space");
}

OwnedProfile exportProfile(ExportSettings::ColorSpace space) {
    return rgbProfile(primaries(space), transferCurve(space).get(), description(space));
}

OutputPrimaries outputPrimaries(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return OutputPrimaries::SRGB;
    case ExportSettings::ColorSpace::DisplayP3: return OutputPrimaries::DisplayP3;
    case ExportSettings::ColorSpace::AdobeRGB: return OutputPrimaries::AdobeRGB;
    }
    fatal("Unknown export colour space");
}

}  // namespace

namespace {

// The profile's creation date (the ICC header's dateTimeNumber, bytes 24–35): lcms stamps the
// time it made the profile, so without a fixed date the same photo exported a second later would
// not give the same file.
constexpr std::array<std::uint8_t, 12> kProfileDate{0x07, 0xe8, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};  // 2024-01-01

std::vector<std::uint8_t> serialised(ExportSettings::ColorSpace space) {
    const OwnedProfile profile = exportProfile(space);
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size)) fatal("Cannot serialise a colour profile");
    std::vector<std::uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) fatal("Cannot serialise a colour profile");
    if (bytes.size() < 128) fatal("Cannot serialise a colour profile");
    std::copy(kProfileDate.begin(), kProfileDate.end(), bytes.begin() + 24);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> exportIccProfile(ExportSettings::ColorSpace space) {
    // Made once per space: every export of a batch embeds the same bytes.
    static const std::array<std::vector<std::uint8_t>, 3> profiles{serialised(ExportSettings::ColorSpace::SRGB),
                                                                   serialised(ExportSettings::ColorSpace::DisplayP3),
                                                                   serialised(ExportSettings::ColorSpace::AdobeRGB)};
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return profiles[0];
    case ExportSettings::ColorSpace::DisplayP3: return profiles[1];
    case ExportSettings::ColorSpace::AdobeRGB: return profiles[2];
    }
    fatal("Unknown export colour space");
}

ExportColorConverter::ExportColorConverter(ExportSettings::ColorSpace space, Depth depth, bool withAlpha)
    : m_depth(depth),
      m_withAlpha(withAlpha),
      m_icc(exportIccProfile(space)),
      m_gamma(space == ExportSettings::ColorSpace::AdobeRGB ? kAdobeGamma : 2.2),
      m_matrix(primariesMatrix(outputPrimaries(space))),
      m_transfer(transferOf(outputPrimaries(space))),
      m_gammaCodes(space == ExportSettings::ColorSpace::SRGB && depth == Depth::Bits8 && !withAlpha
                       ? &GammaByteCodes::srgb()
                       : nullptr) {}

ExportColorConverter::~ExportColorConverter() = default;

namespace {

// The same codes as every other output of the space (OutputEncoding), so an export matches the
// screen's bitmap to the code value.
template <class Sample, class Code>
void encodeRow(const float4* row, int width, bool withAlpha, const std::array<float, 9>& m, const Code& code,
               Sample* out) {
    constexpr float kMax = float(std::numeric_limits<Sample>::max());
    for (int x = 0; x < width; ++x) {
        const float4 p = row[x];
        const float a = unitClamped(p.a);
        const float k = a > 0 ? 1.0f / a : 0.0f;
        const float r = p.r * k, g = p.g * k, b = p.b * k;
        *out++ = code(m[0] * r + m[1] * g + m[2] * b);
        *out++ = code(m[3] * r + m[4] * g + m[5] * b);
        *out++ = code(m[6] * r + m[7] * g + m[8] * b);
        if (withAlpha) *out++ = Sample(a * kMax + 0.5f);
    }
}

#if defined(__x86_64__)
// The 8-bit codes with three more bytes after the last, so a four-byte read at any code's place
// stays inside.
const std::uint8_t* paddedByteCodes(OutputTransfer transfer) {
    static const auto tables = [] {
        std::array<std::vector<std::uint8_t>, 3> t;
        for (int k = 0; k < 3; ++k) {
            const std::uint8_t* codes = byteCodes(OutputTransfer(k));
            t[std::size_t(k)].assign(codes, codes + 65536);
            t[std::size_t(k)].resize(65536 + 3, 0);
        }
        return t;
    }();
    return tables[std::size_t(transfer)].data();
}

// encodeRow of 8-bit RGB four pixels at a time, the same operations in the same order (the file
// is built without fused multiply-adds), so the same bytes. Each 128-bit lane holds one pixel;
// clamping by max and min reads NaN as 0, as unitClamped and byteCode do.
// GCC 12 takes the intrinsics' own unset operands (_mm512_undefined_ps) for uninitialised values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
[[gnu::target("avx512f,avx512bw,avx512vl")]] void encodeRgbRowAvx512(const float4* row, int width,
                                                                     const std::array<float, 9>& m,
                                                                     const std::uint8_t* codes, std::uint8_t* out) {
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1), half = _mm512_set1_ps(0.5f);
    const __m512 steps = _mm512_set1_ps(65535);
    const __m512 m0 = _mm512_setr4_ps(m[0], m[3], m[6], 0);
    const __m512 m1 = _mm512_setr4_ps(m[1], m[4], m[7], 0);
    const __m512 m2 = _mm512_setr4_ps(m[2], m[5], m[8], 0);
    const __m512i lowByte = _mm512_set1_epi32(0xFF);
    const auto* in = reinterpret_cast<const float*>(row);
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 16, out += 12) {
        const __m512 p = _mm512_loadu_ps(in);
        const __m512 a = _mm512_min_ps(_mm512_max_ps(_mm512_permute_ps(p, 0xFF), zero), one);
        const __m512 k = _mm512_maskz_div_ps(_mm512_cmp_ps_mask(a, zero, _CMP_GT_OQ), one, a);
        const __m512 q = _mm512_mul_ps(p, k);
        const __m512 r = _mm512_permute_ps(q, 0x00), g = _mm512_permute_ps(q, 0x55), b = _mm512_permute_ps(q, 0xAA);
        const __m512 mixed =
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(m0, r), _mm512_mul_ps(m1, g)), _mm512_mul_ps(m2, b));
        const __m512 v = _mm512_min_ps(_mm512_max_ps(mixed, zero), one);
        const __m512i at = _mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(v, steps), half));
        const __m512i code = _mm512_and_si512(_mm512_i32gather_epi32(at, codes, 1), lowByte);
        const __m512i rgb = _mm512_maskz_compress_epi32(0x7777, code);
        _mm_mask_storeu_epi8(out, 0x0FFF, _mm512_cvtepi32_epi8(rgb));
    }
    encodeRow(
        row + x, width - x, false, m, [codes](float v) { return byteCode(codes, v); }, out);
}
#pragma GCC diagnostic pop

// The same on processors without AVX-512, eight pixels at a time with their channels turned into
// vectors of eight: one division and one conversion of each channel for eight pixels. The codes
// are read one by one: on such processors that is no slower than a gather.
// Two shortcuts give the same values with less work, eight pixels at a time where they hold: all
// opaque (1 / 1 is 1, and a product by 1 changes no value the clamp and the code tell apart), and
// the identity matrix (sRGB) with every channel finite (x · 1 + y · 0 + z · 0 is x, or a zero of
// either sign, which clamps to +0 as x does).
[[gnu::target("avx2")]] void encodeRgbRowAvx2(const float4* row, int width, const std::array<float, 9>& matrix,
                                              const std::uint8_t* codes, std::uint8_t* out) {
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1);
    const __m256 steps = _mm256_set1_ps(65535), half = _mm256_set1_ps(0.5f);
    __m256 m[9];
    for (std::size_t i = 0; i < 9; ++i) m[i] = _mm256_set1_ps(matrix[i]);
    const bool identity = matrix == primariesMatrix(OutputPrimaries::SRGB);
    constexpr int kLaneOf[8] = {0, 4, 1, 5, 2, 6, 3, 7};  // pixel p's lane in the turned vectors
    const auto* in = reinterpret_cast<const float*>(row);
    int x = 0;
    for (; x + 8 <= width; x += 8, in += 32, out += 24) {
        const __m256 p01 = _mm256_loadu_ps(in), p23 = _mm256_loadu_ps(in + 8);
        const __m256 p45 = _mm256_loadu_ps(in + 16), p67 = _mm256_loadu_ps(in + 24);
        const __m256 t0 = _mm256_unpacklo_ps(p01, p23), t1 = _mm256_unpackhi_ps(p01, p23);
        const __m256 t2 = _mm256_unpacklo_ps(p45, p67), t3 = _mm256_unpackhi_ps(p45, p67);
        // Lanes 0 … 7 hold pixels 0, 2, 4, 6, 1, 3, 5, 7.
        const __m256 r0 = _mm256_shuffle_ps(t0, t2, 0x44), g0 = _mm256_shuffle_ps(t0, t2, 0xEE);
        const __m256 b0 = _mm256_shuffle_ps(t1, t3, 0x44), a0 = _mm256_shuffle_ps(t1, t3, 0xEE);
        // Clamping by max and min reads NaN as 0, as unitClamped and byteCode do; 1 / a where
        // a > 0, else 0 (the division by 0 is masked off).
        __m256 r = r0, g = g0, b = b0;
        if (_mm256_movemask_ps(_mm256_cmp_ps(a0, one, _CMP_EQ_OQ)) != 0xFF) {
            const __m256 a = _mm256_min_ps(_mm256_max_ps(a0, zero), one);
            const __m256 k = _mm256_and_ps(_mm256_div_ps(one, a), _mm256_cmp_ps(a, zero, _CMP_GT_OQ));
            r = _mm256_mul_ps(r0, k), g = _mm256_mul_ps(g0, k), b = _mm256_mul_ps(b0, k);
        }
        // x · 0 is 0 for every finite x, NaN for ±∞ and NaN.
        const bool finite =
            identity &&
            _mm256_movemask_ps(_mm256_cmp_ps(
                _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, zero), _mm256_mul_ps(g, zero)), _mm256_mul_ps(b, zero)),
                zero, _CMP_EQ_OQ)) == 0xFF;
        const __m256 channels[3] = {r, g, b};
        alignas(32) std::int32_t at[3][8];
        for (std::size_t c = 0; c < 3; ++c) {
            const __m256 mixed =
                finite ? channels[c]
                       : _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(m[3 * c], r), _mm256_mul_ps(m[3 * c + 1], g)),
                                       _mm256_mul_ps(m[3 * c + 2], b));
            const __m256 v = _mm256_min_ps(_mm256_max_ps(mixed, zero), one);
            _mm256_store_si256(reinterpret_cast<__m256i*>(at[c]),
                               _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(v, steps), half)));
        }
        for (int p = 0; p < 8; ++p)
            for (std::size_t c = 0; c < 3; ++c) out[3 * p + int(c)] = codes[at[c][kLaneOf[p]]];
    }
    encodeRow(
        row + x, width - x, false, matrix, [codes](float v) { return byteCode(codes, v); }, out);
}
#endif

}  // namespace

void ExportColorConverter::convertRow(const float4* row, int width, void* out) const {
    const OutputTransfer transfer = m_transfer;
#if defined(__x86_64__)
    static const bool vectors =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    if (vectors && m_depth == Depth::Bits8 && !m_withAlpha) {
        encodeRgbRowAvx512(row, width, m_matrix, paddedByteCodes(transfer), static_cast<std::uint8_t*>(out));
        return;
    }
    static const bool halfVectors = __builtin_cpu_supports("avx2");
    if (halfVectors && m_depth == Depth::Bits8 && !m_withAlpha) {
        encodeRgbRowAvx2(row, width, m_matrix, byteCodes(transfer), static_cast<std::uint8_t*>(out));
        return;
    }
#endif
    if (m_depth == Depth::Bits16) {
        encodeRow(
            row, width, m_withAlpha, m_matrix, [transfer](float v) { return wordCode(v, transfer); },
            static_cast<std::uint16_t*>(out));
    } else {
        const std::uint8_t* codes = byteCodes(transfer);
        encodeRow(
            row, width, m_withAlpha, m_matrix, [codes](float v) { return byteCode(codes, v); },
            static_cast<std::uint8_t*>(out));
    }
}

void ExportColorConverter::convertPlanes(const float* planes, int count, SpanSink::Values values, void* out) const {
    // Opaque pixels whose values all decode to finite ones: each channel's code is its own (the
    // identity matrix adds 0 times the others) and un-premultiplying divides by 1.
    const bool gamma = values == SpanSink::Values::Gamma;
    if (gamma && m_gammaCodes && m_gammaCodes->encodeOpaqueRgb(planes, count, static_cast<std::uint8_t*>(out))) return;
    if (count > kSpanPixels) fatal("A span holds at most " + std::to_string(kSpanPixels) + " pixels");
    alignas(64) float linear[4 * kSpanPixels];
    const float* source = planes;
    if (gamma) {
        for (int p = 0; p < 3; ++p) decodeGammaRun(planes + p * kSpanPixels, linear + p * kSpanPixels, count);
        std::copy_n(planes + 3 * kSpanPixels, count, linear + 3 * kSpanPixels);
        source = linear;
    }
    alignas(64) float4 pixels[kSpanPixels];
    fromPlanes(source, pixels, count);
    convertRow(pixels, count, out);
}

}  // namespace velmora
