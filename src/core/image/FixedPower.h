#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velmora {

// x^e for one exponent fixed up front, within a few float ulps of std::pow and several times
// faster: a float is 2^k · m, so x^e = 2^(k·e) · m^e, one table entry per binary exponent times an
// interpolated table of m^e over [1, 2). Gamma encode and decode run it for every channel of
// every pixel.
class FixedPower {
public:
    explicit FixedPower(float exponent) : m_exponent(exponent) {
        const double e = exponent;
        for (int k = 1; k < 255; ++k) m_scale[std::size_t(k)] = std::exp2(double(k - 127) * e);
        for (int i = 0; i <= kSteps; ++i) m_mantissa[std::size_t(i)] = float(std::pow(1.0 + double(i) / kSteps, e));
    }

    // Zero, subnormals, negatives, infinities and NaN take std::pow's own answer.
    float operator()(float x) const noexcept {
        const auto bits = std::bit_cast<std::uint32_t>(x);
        const std::uint32_t biased = bits >> 23;
        if (biased - 1 >= 254) return std::pow(x, m_exponent);
        const std::uint32_t mantissa = bits & 0x7FFFFF;
        const std::uint32_t i = mantissa >> kFractionBits;
        const float f = float(mantissa & kFractionMask) * kFractionScale;
        const float lower = m_mantissa[i], upper = m_mantissa[i + 1];
        return float(m_scale[biased] * double(lower + (upper - lower) * f));
    }

private:
    static constexpr int kStepBits = 12;  // 4096 steps over [1, 2): interpolation error far below an ulp
    static constexpr int kSteps = 1 << kStepBits;
    static constexpr int kFractionBits = 23 - kStepBits;
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    static constexpr float kFractionScale = 1.0f / float(1u << kFractionBits);

    float m_exponent;
    std::array<double, 256> m_scale{};  // double: one rounding fewer
    std::array<float, kSteps + 1> m_mantissa{};
};

}  // namespace velmora
