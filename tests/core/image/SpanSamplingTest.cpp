#include "image/SpanSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace velmora {
namespace {

// A frame of random colours over `rect`, NaN-free but with negative and large values.
PixelBuffer randomFrame(const Rect& rect, unsigned seed) {
    PixelBuffer pixels(rect);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-0.5f, 4.0f);
    for (int y = pixels.view().y0(); y < pixels.view().y0() + pixels.height(); ++y)
        for (int x = pixels.view().x0(); x < pixels.view().x0() + pixels.width(); ++x)
            pixels(x, y) = float4{value(random), value(random), value(random), value(random)};
    return pixels;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every way through: spans inside one binade (one shift for all), across one binade's edge or
// several (cut into runs), at the frame's edges and past them (reads clear), and at negative
// coordinates.
TEST(SpanSampling, ASpanReadsWhatEachPointReadsAlone) {
    const PixelBuffer frame = randomFrame(Rect{-40, 1500, 2400, 60}, 3);
    const PixelView view = frame.view();
    struct Case {
        int x0, y, count;
        float2 offset;
    };
    const Case cases[] = {
        {100, 1520, 256, {1.37f, 0}},
        {1900, 1530, 256, {-2.61f, 0.4f}},
        {2040, 1510, 17, {0.001f, -0.25f}},
        {-40, 1501, 200, {-3.5f, 1.0f}},
        {2300, 1520, 100, {4.2f, 0.5f}},
        {500, 1558, 64, {0.3f, 0.7f}},
        {700, 1499, 64, {0.3f, 0}},
        {1000, 1540, 256, {7 * 1.37f, -7 * 1.1f}},
        {10, 1520, 1, {0, 0}},
        {1200, 1525, 256, {-0.0f, -0.0f}},
        {-30, 1520, 60, {0.999f, 0}},
        {1100, 1520, 256, {1.37f, 0.3f}},
        {1300, 1530, 200, {-2.61f, 0.4f}},
        {600, 1540, 256, {-7 * 1.37f, 0}},
        // Across several powers of two in one span, from below 1 into them, and landing on one.
        {0, 1520, 256, {0.37f, 0}},
        {-3, 1521, 256, {1.37f, 0.2f}},
        {120, 1530, 256, {-18.7f, 0.3f}},
        {1000, 1520, 48, {-0.5f, 0}},
        {250, 1535, 256, {0, 2.7f}},
    };
    std::vector<float> planes(4 * kSpanPixels);
    for (const Case& c : cases) {
        sampleSpan<4>(view, c.x0, c.y, c.count, c.offset, planes.data());
        const float py = (float(c.y) + 0.5f) + c.offset.y;
        for (int i = 0; i < c.count; ++i) {
            const float4 want = view.sample(float2{(float(c.x0 + i) + 0.5f) + c.offset.x, py});
            const float w[4] = {want.r, want.g, want.b, want.a};
            for (int k = 0; k < 4; ++k)
                ASSERT_TRUE(sameBits(planes[std::size_t(k * kSpanPixels + i)], w[k]))
                    << "span at " << c.x0 << "," << c.y << " offset " << c.offset.x << "," << c.offset.y << " pixel "
                    << i << " channel " << k;
        }
    }
}

}  // namespace
}  // namespace velmora
