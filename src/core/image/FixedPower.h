#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

// x^e for one exponent fixed up front, within a few float ulps of std::pow and several times
// faster: a float is 2^k · m, so x^e = 2^(k·e) · m^e, one table entry per binary exponent times an
// interpolated table of m^e over [1, 2). Gamma encode and decode run it for every channel of
// every pixel.
//
// The call has no branch, no select on its result and no library call, so a pixel loop around it
// vectorises: subnormals are scaled into the normal range by an exact power of two (the table's
// upper half scales them back), negatives read NaN from the table, and a NaN passes through a
// final sum.
class FixedPower {
public:
    // exponent > 0.
    explicit FixedPower(float exponent) {
        const double e = exponent;
        for (int k = 1; k < 255; ++k) {
            m_scale[std::size_t(k)] = std::exp2(double(k - 127) * e);
            m_scale[std::size_t(k + kTiny)] = std::exp2(double(k - 127 - kSubnormalShift) * e);
        }
        m_scale[255] = std::numeric_limits<double>::infinity();
        // Negative bases have no real power; −0 and negative subnormals read 0.
        for (int k = 257; k < 512; ++k) m_scale[std::size_t(k)] = std::numeric_limits<double>::quiet_NaN();
        for (int i = 0; i <= kSteps; ++i) m_mantissa[std::size_t(i)] = float(std::pow(1.0 + double(i) / kSteps, e));
    }

    // As std::pow: ±0 gives 0, +∞ gives ∞, NaN and negatives give NaN (negative subnormals 0).
    float operator()(float x) const noexcept {
        const auto bits = std::bit_cast<std::uint32_t>(x);
        const std::uint32_t tiny = bits < 0x00800000u ? kTiny : 0u;  // +0 and positive subnormals
        const auto scaled = std::bit_cast<std::uint32_t>(tiny ? x * kSubnormalFactor : x);
        const std::uint32_t k = (scaled >> 23) + tiny;  // sign and exponent
        const std::uint32_t i = scaled >> kFractionBits & (kSteps - 1);
        const float f = float(scaled & kFractionMask) * kFractionScale;
        const float lower = m_mantissa[i], upper = m_mantissa[i + 1];
        const float power = float(m_scale[k] * double(lower + (upper - lower) * f));
        return power + std::min(x, 0.0f) * 0.0f;  // + 0, or NaN for a NaN
    }

    // The tables and the layout of a float's bits they are read by, for vector forms of the call
    // that must read the same entries in the same order of operations (image/GammaRuns.cpp).
    const double* scales() const noexcept { return m_scale.data(); }
    const float* mantissas() const noexcept { return m_mantissa.data(); }

    static constexpr int kStepBits = 12;  // 4096 steps over [1, 2): interpolation error far below an ulp
    static constexpr int kSteps = 1 << kStepBits;
    static constexpr int kFractionBits = 23 - kStepBits;
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    static constexpr float kFractionScale = 1.0f / float(1u << kFractionBits);
    static constexpr int kSubnormalShift = 32;
    static constexpr std::uint32_t kTiny = 512;               // where the subnormals' scales start
    static constexpr float kSubnormalFactor = 4294967296.0f;  // 2^kSubnormalShift

private:
    // 2^(k·e) by sign and biased exponent k, then the same for subnormals scaled up by
    // 2^kSubnormalShift. Double: one rounding fewer. Zero's entries stay 0.
    std::array<double, 2 * kTiny> m_scale{};
    std::array<float, kSteps + 1> m_mantissa{};
};

// Gamma 2.2 encoding and decoding, shared by the filters and kernels that work on gamma values.
// Namespace-scope tables, not function statics: a static's guard check inside a pixel loop keeps
// the loop from vectorising.
inline const FixedPower gammaEncodingPower{1.0f / 2.2f};
inline const FixedPower gammaDecodingPower{2.2f};

}  // namespace velmora
