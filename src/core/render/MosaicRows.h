#pragma once

// The rows our demosaic reads from LibRaw's working image and writes back into it (internal to
// the render library). Pixels are LibRaw's: four 16-bit values each, the first three red, green
// and blue; `colours` are those of a row's even and odd photosites (0, 1 or 2).

#include <array>
#include <cstdint>

namespace velmora {

// The value of each photosite's own channel, on 0…1: value · (1 / 65535).
void readMosaicRow(const std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours, float* out);

// The two channels each photosite lacks, from the demosaiced values: v · 65535 + 0.5 clamped to
// 0…65535, truncated. Its own channel and the fourth value are left as they are.
void writeDemosaicedRow(std::uint16_t (*pixels)[4], int width, std::array<int, 2> colours, const float* red,
                        const float* green, const float* blue);

}  // namespace velmora
