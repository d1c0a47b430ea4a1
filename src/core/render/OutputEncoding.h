#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// How linear working values become the codes of an output space: one set of primaries and
// transfer curves that every writer of encoded pixels uses (displayed bitmaps and exported
// files), so the same photo gets the same codes whichever way it leaves.
enum class OutputPrimaries { SRGB, DisplayP3, AdobeRGB };
enum class OutputTransfer { Linear, SRGB, Gamma563 };

// Linear sRGB to the space's linear RGB, row-major (D65 white throughout).
const std::array<float, 9>& primariesMatrix(OutputPrimaries primaries);
OutputTransfer transferOf(OutputPrimaries primaries);

// The transfer curve, extended: negative values mirror it, values above 1 continue it.
float encodeTransfer(float linear, OutputTransfer transfer);

// 8-bit codes of the linear values i / 65535, from the exact curve: fine enough that the deepest
// shadows round like the formula. Fetch once per row; look up with byteCode.
const std::uint8_t* byteCodes(OutputTransfer transfer);
// The 8-bit code of a linear value, clipped to 0…1 (NaN gives 0).
inline std::uint8_t byteCode(const std::uint8_t* codes, float linear) {
    const float v = linear > 0 ? (linear < 1 ? linear : 1.0f) : 0.0f;
    return codes[int(v * 65535 + 0.5f)];
}
// The 16-bit code of a linear value, clipped to 0…1, from the formula.
std::uint16_t wordCode(float linear, OutputTransfer transfer);

}  // namespace velmora
