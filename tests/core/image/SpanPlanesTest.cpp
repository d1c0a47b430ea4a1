// Pixels to planes and back, as the span kernels read and write them: every length a span has,
// sixteen pixels at a time and the rest one by one, at any alignment.

#include "image/KernelAdapter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velmora {
namespace {

TEST(SpanPlanes, EveryChannelLandsInItsPlaneAndComesBackWithItsBits) {
    std::vector<float4> pixels(kSpanPixels + 8);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float v = float(i);
        pixels[i] = {v, -v - 0.5f, v * 1e-30f, v + 1e6f};  // tiny and large values keep their bits
    }
    for (const int count : {0, 1, 15, 16, 17, 31, 33, 100, kSpanPixels - 1, kSpanPixels}) {
        for (const int start : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << count << " pixels from " << start);
            std::vector<float> planes(4 * kSpanPixels, -7.0f);
            toPlanes(pixels.data() + start, planes.data(), count);
            for (int i = 0; i < count; ++i) {
                const float4& p = pixels[std::size_t(start + i)];
                ASSERT_EQ(planes[std::size_t(i)], p.r);
                ASSERT_EQ(planes[std::size_t(kSpanPixels + i)], p.g);
                ASSERT_EQ(planes[std::size_t(2 * kSpanPixels + i)], p.b);
                ASSERT_EQ(planes[std::size_t(3 * kSpanPixels + i)], p.a);
            }
            if (count < kSpanPixels) ASSERT_EQ(planes[std::size_t(count)], -7.0f) << "written past the span";
            std::vector<float4> back(pixels.size(), float4{9, 9, 9, 9});
            fromPlanes(planes.data(), back.data() + start, count);
            ASSERT_EQ(std::memcmp(back.data() + start, pixels.data() + start, std::size_t(count) * sizeof(float4)), 0);
            ASSERT_EQ(back[std::size_t(start + count)].r, 9.0f) << "written past the span";
        }
    }
}

}  // namespace
}  // namespace velmora
