#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// The 8-bit codes of gamma 2.2 values (a colour stage's red, green and blue before their
// conversion back to linear) read from the values themselves: for each, the code byteCode gives
// the linear value decodeGammaRun makes of it, without making it. The codes rise with the values,
// and so with their float bits: a table over the bits, in steps fine enough that each holds at
// most one value where the code goes up, gives the code of its first value and that place.
class GammaByteCodes {
public:
    // Gamma values up to this decode to finite linear values: a pixel whose channels are all at
    // most this (negatives and −∞ too, never NaN) gets the codes of the linear pixel here.
    static constexpr float kMostGamma = 65536.0f;

    // From the codes of linear values i / 65535 (OutputEncoding's byteCodes).
    explicit GammaByteCodes(const std::uint8_t* linearCodes);
    // Of the sRGB codes.
    static const GammaByteCodes& srgb();

    std::uint8_t code(float gamma) const;
    // Three codes a pixel for `count` pixels, from red, green and blue planes kSpanPixels apart.
    void encodeRgb(const float* planes, int count, std::uint8_t* out) const;
    // The same for a span whose alpha plane follows them, when every pixel is opaque (alpha 1)
    // and every value at most kMostGamma: false otherwise, with `out` partly written.
    bool encodeOpaqueRgb(const float* planes, int count, std::uint8_t* out) const;

private:
    int m_shift = 0;  // a step of the table covers 2^m_shift float bit patterns
    std::int32_t m_lowest = 0, m_highest = 0;
    // Per step: the code of its first value in the top byte; below it, how far into the step the
    // code goes up by one, or 2^m_shift when it does not.
    std::vector<std::uint32_t> m_steps;
};

}  // namespace velmora
