#pragma once

// Measurements of one live view frame, on a small stretched copy: a colour histogram, and a
// waveform and a vectorscope ready to draw over the monitor. Pure functions of the frame, safe on
// any thread.

#include "io/RgbImage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// 8-bit red, green, blue, alpha with the colour premultiplied, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

// The frame stretched (aspect not kept) to width × height by nearest sampling.
RgbImage stretched(const RgbImage& frame, int width, int height);

struct LiveHistogram {
    static constexpr int bins = 64;
    std::array<float, bins> r{}, g{}, b{}, l{};

    // From a 96 × 64 copy; bins 0 and 63 are left out of the peaks, so clipped ends do not
    // flatten the curve. Absent for an empty frame.
    static std::optional<LiveHistogram> of(const RgbImage& frame);
    friend bool operator==(const LiveHistogram&, const LiveHistogram&) = default;
};

struct LiveScopes {
    enum class Waveform { luma, parade };
    static constexpr int kWidth = 192;  // of the measured copy
    static constexpr int kHeight = 108;
    static constexpr int kLevels = 128;

    std::optional<RgbaImage> waveform;     // columns × 128 levels, bright at the top
    std::optional<RgbaImage> vectorscope;  // 128 × 128, neutral at (63, 63)

    // Absent for an empty frame.
    static std::optional<LiveScopes> of(const RgbImage& frame, Waveform waveform);
    static RgbaImage waveformOf(const RgbImage& copy, Waveform kind);
    static RgbaImage vectorscopeOf(const RgbImage& copy);
};

std::optional<LiveScopes::Waveform> waveformFromText(std::string_view text);
std::string_view text(LiveScopes::Waveform kind);

}  // namespace velmora
