#include "util/Srgb.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::uint8_t linearToSrgb8(float linear) { return encodedWith(encodeTable(), linear); }

void linearRGBAToSrgb8(const float* rgba, int count, std::uint8_t* out) {
    const auto& table = encodeTable();
    for (int i = 0; i < count; ++i, rgba += 4, out += 4) {
        out[0] = encodedWith(table, rgba[0]);
        out[1] = encodedWith(table, rgba[1]);
        out[2] = encodedWith(table, rgba[2]);
        out[3] = std::uint8_t(std::clamp(rgba[3], 0.0f, 1.0f) * 255 + 0.5f);
    }
}

}  // namespace velmora
