#include "analysis/LiveScopes.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

struct Colour {
    float r, g, b;
};

std::uint8_t byteOf(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

int level(int v) { return v * 127 / 255; }

}  // namespace

RgbImage stretched(const RgbImage& frame, int width, int height) {
    RgbImage copy(width, height);
    if (frame.empty()) return copy;
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = std::min(frame.width - 1, int((x + 0.5) * frame.width / width));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = frame.row(std::min(frame.height - 1, int((y + 0.5) * frame.height / height)));
        std::uint8_t* to = copy.row(y);
        for (int x = 0; x < width; ++x) std::copy_n(from + 3 * columns[std::size_t(x)], 3, to + 3 * x);
    }
    return copy;
}

std::optional<LiveHistogram> LiveHistogram::of(const RgbImage& frame) {
    if (frame.empty()) return std::nullopt;
    const RgbImage copy = stretched(frame, 96, 64);
    LiveHistogram h;
    for (std::size_t i = 0; i < copy.pixels.size(); i += 3) {
        const int r = copy.pixels[i], g = copy.pixels[i + 1], b = copy.pixels[i + 2];
        h.r[std::size_t(r / 4)] += 1;
        h.g[std::size_t(g / 4)] += 1;
        h.b[std::size_t(b / 4)] += 1;
        h.l[std::size_t((54 * r + 183 * g + 19 * b) / 1024)] += 1;
    }
    float peakRGB = 1, peakL = 1;
    for (std::size_t i = 1; i < bins - 1; ++i) {
        peakRGB = std::max({peakRGB, h.r[i], h.g[i], h.b[i]});
        peakL = std::max(peakL, h.l[i]);
    }
    for (std::size_t i = 0; i < bins; ++i) {
        h.r[i] = std::min(h.r[i] / peakRGB, 1.0f);
        h.g[i] = std::min(h.g[i] / peakRGB, 1.0f);
        h.b[i] = std::min(h.b[i] / peakRGB, 1.0f);
        h.l[i] = std::min(h.l[i] / peakL, 1.0f);
    }
    return h;
}

std::optional<LiveScopes> LiveScopes::of(const RgbImage& frame, Waveform kind) {
    if (frame.empty()) return std::nullopt;
    const RgbImage copy = stretched(frame, kWidth, kHeight);
    return LiveScopes{waveformOf(copy, kind), vectorscopeOf(copy)};
}

RgbaImage LiveScopes::waveformOf(const RgbImage& copy, Waveform kind) {
    const int w = copy.width;
    const bool parade = kind == Waveform::parade;
    const int columns = parade ? 3 * w : w;
    // One counter per column, level and channel; a cell gets at most one hit per row of the copy.
    std::vector<std::uint16_t> counts(std::size_t(columns) * kLevels * 3, 0);
    auto cell = [&](int column, int lvl) { return (std::size_t(lvl) * columns + column) * 3; };
    for (int y = 0; y < copy.height; ++y) {
        const std::uint8_t* row = copy.row(y);
        for (int x = 0; x < w; ++x) {
            const int r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
            if (parade) {
                ++counts[cell(x, level(r))];
                ++counts[cell(w + x, level(g)) + 1];
                ++counts[cell(2 * w + x, level(b)) + 2];
            } else {
                const std::size_t at = cell(x, level((54 * r + 183 * g + 19 * b) / 256));
                ++counts[at];
                ++counts[at + 1];
                ++counts[at + 2];
            }
        }
    }
    static constexpr Colour kLuma{0.75f, 1.0f, 0.8f};
    static constexpr Colour kSections[3] = {{1.0f, 0.25f, 0.25f}, {0.3f, 1.0f, 0.3f}, {0.35f, 0.55f, 1.0f}};
    RgbaImage out{columns, kLevels, std::vector<std::uint8_t>(std::size_t(columns) * kLevels * 4, 0)};
    for (int r = 0; r < kLevels; ++r) {
        const int lvl = kLevels - 1 - r;
        for (int c = 0; c < columns; ++c) {
            const Colour colour = parade ? kSections[c / w] : kLuma;
            float red = 0, green = 0, blue = 0;
            const std::size_t at = cell(c, lvl);
            for (int channel = 0; channel < 3; ++channel) {
                const int n = counts[at + std::size_t(channel)];
                if (n == 0) continue;
                const float intensity = std::min(std::sqrt(float(n)) / 3.2f, 1.0f);
                red = std::max(red, colour.r * intensity);
                green = std::max(green, colour.g * intensity);
                blue = std::max(blue, colour.b * intensity);
                if (!parade) break;  // the three counters are equal
            }
            std::uint8_t* px = out.pixels.data() + (std::size_t(r) * columns + c) * 4;
            px[0] = byteOf(red);
            px[1] = byteOf(green);
            px[2] = byteOf(blue);
            px[3] = byteOf(std::max({red, green, blue}));
        }
    }
    return out;
}

RgbaImage LiveScopes::vectorscopeOf(const RgbImage& copy) {
    constexpr int kSide = 128;
    std::vector<std::uint16_t> counts(kSide * kSide, 0);
    std::vector<Colour> colours(kSide * kSide, Colour{0, 0, 0});
    for (std::size_t i = 0; i < copy.pixels.size(); i += 3) {
        const float r = copy.pixels[i] / 255.0f, g = copy.pixels[i + 1] / 255.0f, b = copy.pixels[i + 2] / 255.0f;
        const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        const int u = int(((b - y) / 1.8556f * 1.33f + 0.5f) * 127);
        const int v = int(((r - y) / 1.5748f * -1.33f + 0.5f) * 127);
        if (u < 0 || u >= kSide || v < 0 || v >= kSide) continue;
        const std::size_t at = std::size_t(v) * kSide + std::size_t(u);
        ++counts[at];
        colours[at] = {r, g, b};
    }
    RgbaImage out{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 0)};
    for (std::size_t at = 0; at < counts.size(); ++at) {
        if (counts[at] == 0) continue;
        const float e = std::min(std::sqrt(float(counts[at])) * 0.25f + 0.35f, 1.0f);
        const Colour c = colours[at];
        const float m = std::max({c.r, c.g, c.b, 0.001f});
        std::uint8_t* px = out.pixels.data() + at * 4;
        px[0] = byteOf(std::min(c.r / m * e, 1.0f));
        px[1] = byteOf(std::min(c.g / m * e, 1.0f));
        px[2] = byteOf(std::min(c.b / m * e, 1.0f));
        px[3] = byteOf(e);
    }
    return out;
}

std::optional<LiveScopes::Waveform> waveformFromText(std::string_view value) {
    if (value == "luma") return LiveScopes::Waveform::luma;
    if (value == "parade") return LiveScopes::Waveform::parade;
    return std::nullopt;
}

std::string_view text(LiveScopes::Waveform kind) { return kind == LiveScopes::Waveform::luma ? "luma" : "parade"; }

}  // namespace velmora
