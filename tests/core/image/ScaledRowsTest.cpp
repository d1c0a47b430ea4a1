#include "PixelTesting.h"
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

}  // namespace
}  // namespace velmora
