#include "PixelTesting.h"
#include "image/KernelAdapter.h"
#include "image/ScaledRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A run of a scaled row is the bilinear sample of the source at each output pixel's centre moved
// by the inverse transform, bit for bit, whichever form blends the columns inside the source (two
// or four at a time) and wherever a run starts, ends or leaves the source.
TEST(ScaledRows, ARunIsTheSourceSampledAtEveryPixelBitForBit) {
    const Rect sourceRect{-3, 2, 37, 23};
    const PixelBuffer source = test::photoPixels(sourceRect);
    struct Case {
        double scale, shift;
        int x0, width;     // the output columns made
        int first, count;  // the run asked for among them
    };
    for (const Case c : {Case{2, 0, -6, 74, -6, 74}, Case{2, 0, -6, 74, 5, 1}, Case{2, 0, -6, 74, 4, 3},
                         Case{4, 0.5, -20, 170, -13, 151}, Case{1 / 0.37, -1.25, -12, 110, -11, 97},
                         Case{0.5, 0, -4, 24, -4, 24}, Case{1, 0, -5, 45, -5, 45}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + " run " + std::to_string(c.first) + "+" +
                     std::to_string(c.count));
        const Affine inverse = Affine::scale(c.scale, c.scale).then(Affine::translation(c.shift, c.shift)).inverted();
        const ScaledRows rows(source.view(), inverse, c.x0, c.width);
        std::vector<float4> got(std::size_t(c.count));
        for (int y = int(sourceRect.y * c.scale) - 3; y < int(sourceRect.maxY() * c.scale) + 3; ++y) {
            rows.row(y, c.first, c.count, got.data());
            for (int i = 0; i < c.count; ++i) {
                const int x = c.first + i;
                const float2 p{float(inverse.a * (float(x) + 0.5f) + inverse.tx),
                               float(inverse.d * (float(y) + 0.5f) + inverse.ty)};
                const float4 want = source.view().sample(p);
                ASSERT_EQ(std::memcmp(&want, &got[std::size_t(i)], sizeof want), 0)
                    << "at " << x << "," << y << ": " << ::testing::PrintToString(got[std::size_t(i)]) << " for "
                    << ::testing::PrintToString(want);
            }
        }
    }
}

// Stored images stacked as insets show them read as the one frame they make, bit for bit: each
// tap from the topmost layer holding its pixel, clear where none does, whether a run's taps all
// read one layer (blended several columns at a time) or cross an edge between layers.
TEST(ScaledRows, LayersReadAsTheFrameTheyMakeBitForBit) {
    const Rect region{0, 0, 48, 30};
    // Each layer its own values, so a tap read from the wrong one shows.
    const auto layer = [](const Rect& rect, float gain) {
        PixelBuffer pixels = test::photoPixels(rect);
        for (int y = int(rect.y); y < int(rect.maxY()); ++y)
            for (int x = int(rect.x); x < int(rect.maxX()); ++x) pixels(x, y) = pixels(x, y) * gain;
        return pixels;
    };
    struct Case {
        std::vector<Rect> layers;  // topmost first
        const char* why;
    };
    const Case cases[] = {
        {{{10, 4, 21, 13}, region}, "an inset inside the frame: runs start and end at its edges"},
        {{{0, 0, 23, 30}, {23, 0, 25, 30}}, "two side by side covering the frame: one edge down the middle"},
        {{{5, 8, 9, 5}, {3, 2, 30, 20}, {0, 0, 40, 30}}, "three nested, the lowest short of the frame: clear past it"},
        {{{17, 0, 3, 30}, region}, "a strip narrower than the taps' reach"},
    };
    struct Scale {
        double scale, shift;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<PixelBuffer> stored;
        std::vector<PixelView> views;
        for (std::size_t k = 0; k < c.layers.size(); ++k) stored.push_back(layer(c.layers[k], 1 + 0.25f * float(k)));
        for (const PixelBuffer& pixels : stored) views.push_back(pixels.view());
        PixelBuffer frame(region);
        for (int y = 0; y < int(region.height); ++y)
            for (int x = 0; x < int(region.width); ++x) {
                frame(x, y) = {0, 0, 0, 0};
                for (const PixelView& v : views)
                    if (v.rect.contains(Rect{double(x), double(y), 1, 1})) {
                        frame(x, y) = v.at(x, y);
                        break;
                    }
            }
        for (const Scale s : {Scale{2, 0}, Scale{1 / 0.37, -1.25}, Scale{1, 0}, Scale{0.68, 0.5}}) {
            SCOPED_TRACE("scale " + std::to_string(s.scale));
            const Affine inverse =
                Affine::scale(s.scale, s.scale).then(Affine::translation(s.shift, s.shift)).inverted();
            const int x0 = -3, width = int(region.width * s.scale) + 6;
            const ScaledRows rows(region, views, inverse, x0, width);
            std::vector<float4> got(static_cast<std::size_t>(width));
            for (int y = -3; y < int(region.height * s.scale) + 3; ++y) {
                rows.row(y, x0, width, got.data());
                for (int i = 0; i < width; ++i) {
                    const int x = x0 + i;
                    const float2 p{float(inverse.a * (float(x) + 0.5f) + inverse.tx),
                                   float(inverse.d * (float(y) + 0.5f) + inverse.ty)};
                    const float4 want = frame.view().sample(p);
                    ASSERT_EQ(std::memcmp(&want, &got[std::size_t(i)], sizeof want), 0)
                        << "at " << x << "," << y << ": " << ::testing::PrintToString(got[std::size_t(i)]) << " for "
                        << ::testing::PrintToString(want);
                }
            }
        }
    }
}

// A reader that keeps each span's blends along source rows gives row()'s bits in planes, row after
// row, when a span is skipped for some rows (as a chain that gives its input back skips reading the
// others), when a band starts further down, and for spans that leave the source.
TEST(ScaledRows, PlaneReadsKeepingBlendsAlongRowsAreTheRowsBitForBit) {
    const Rect sourceRect{-2, 1, 140, 30};
    const PixelBuffer source = test::photoPixels(sourceRect);
    struct Case {
        double scale, shift;
    };
    for (const Case c : {Case{4, 0}, Case{16, 0.5}, Case{1 / 0.37, -1.25}, Case{1, 0}, Case{1, 0.25}, Case{0.5, 0}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        const Affine inverse = Affine::scale(c.scale, c.scale).then(Affine::translation(c.shift, c.shift)).inverted();
        const int x0 = int(sourceRect.x * c.scale) - 5, width = int(sourceRect.width * c.scale) + 10;
        const ScaledRows rows(source.view(), inverse, x0, width);
        ScaledRows::PlaneReader reader(rows);
        std::vector<float4> want(kSpanPixels);
        std::vector<float> got(4 * kSpanPixels);
        const int y0 = int(sourceRect.y * c.scale) - 3, y1 = int(sourceRect.maxY() * c.scale) + 3;
        // Down the rows, then again from a band further up, which the kept blends must not serve.
        std::vector<int> ys;
        for (int y = y0; y < y1; ++y) ys.push_back(y);
        for (int y = y0 + (y1 - y0) / 3; y < y1; y += 2) ys.push_back(y);
        int step = 0;
        for (const int y : ys) {
            for (int x = x0, span = 0; x < x0 + width; x += kSpanPixels, ++span) {
                if ((span + step) % 3 == 2) continue;
                const int n = std::min(kSpanPixels, x0 + width - x);
                rows.row(y, x, n, want.data());
                reader.row(y, x, n, got.data());
                for (int i = 0; i < n; ++i) {
                    const float4 g{got[std::size_t(i)], got[std::size_t(kSpanPixels + i)],
                                   got[std::size_t(2 * kSpanPixels + i)], got[std::size_t(3 * kSpanPixels + i)]};
                    ASSERT_EQ(std::memcmp(&want[std::size_t(i)], &g, sizeof g), 0)
                        << "at " << x + i << "," << y << ": " << ::testing::PrintToString(g) << " for "
                        << ::testing::PrintToString(want[std::size_t(i)]);
                }
            }
            ++step;
        }
    }
}

// Bands of whole rows, each keeping its blends along source rows, give row()'s bits, at the
// frame's edges too.
TEST(ScaledRows, BandsOfRowsAreTheRowsBitForBit) {
    const Rect sourceRect{-2, 1, 60, 30};
    const PixelBuffer source = test::photoPixels(sourceRect);
    for (const double scale : {4.0, 16.0, 1 / 0.37, 1.0, 0.5}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Affine inverse = Affine::scale(scale, scale).then(Affine::translation(0.5, -0.25)).inverted();
        const Rect out = Rect{sourceRect.x * scale - 5, sourceRect.y * scale - 3, sourceRect.width * scale + 10,
                              sourceRect.height * scale + 6}
                             .integral();
        const ScaledRows rows(source.view(), inverse, int(out.x), int(out.width));
        PixelBuffer got(out);
        // Bands of uneven heights, as the threads take them.
        for (int y = int(out.y), h = 1; y < int(out.maxY()); y += h, h = h % 7 + 3)
            rows.rows(y, std::min(y + h, int(out.maxY())), got.span());
        std::vector<float4> want(std::size_t(out.width));
        for (int y = int(out.y); y < int(out.maxY()); ++y) {
            rows.row(y, int(out.x), int(out.width), want.data());
            for (int i = 0; i < int(out.width); ++i)
                ASSERT_EQ(std::memcmp(&want[std::size_t(i)], &got(int(out.x) + i, y), sizeof(float4)), 0)
                    << "at " << int(out.x) + i << "," << y;
        }
    }
}

}  // namespace
}  // namespace velmora
