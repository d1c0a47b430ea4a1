#include "render/CameraToWorking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace velmora {
namespace {

// The row loop runs vectorised, in clones for wider vectors: every pixel must be the one-pixel
// form's, bit for bit, for three- and four-colour cameras, with rows of odd lengths (a loop's
// remainder) and values from black through the clipping band to the top of the range.
TEST(CameraToWorking, TheRowLoopGivesTheOnePixelFormsBits) {
    const std::array<float, 12> matrix{1.9f,   -0.7f, -0.2f, 0.05f,  -0.25f, 1.4f,
                                       -0.15f, 0.02f, 0.03f, -0.45f, 1.42f,  -0.01f};
    ChannelCeilings ceilings;
    ceilings.white = {65535.0f / 2.1f, 65535.0f, 65535.0f / 1.4f};  // white balance lifts red and blue
    ceilings.lowest = ceilings.white[0];
    const std::uint16_t samples[] = {0, 1, 7, 900, 20000, 28000, 31000, 31207, 40000, 46000, 60000, 65534, 65535};
    constexpr int kSamples = int(std::size(samples));
    for (const int colors : {3, 4})
        for (const int width : {1, 3, 8, 17, 255, 513}) {
            SCOPED_TRACE(testing::Message() << colors << " colours, " << width << " pixels");
            std::vector<std::uint16_t> row(std::size_t(width * colors));
            // Each channel steps through the samples at its own pace, so the row mixes clipped and
            // unclipped channels in every combination.
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < colors; ++c)
                    row[std::size_t(x * colors + c)] = samples[(x * (c + 1) + 3 * c) % kSamples];
            std::vector<float4> got(static_cast<std::size_t>(width));
            cameraRowToWorking(row.data(), colors, width, matrix, ceilings, got.data());
            for (int x = 0; x < width; ++x) {
                const float4 want = cameraPixelToWorking(row.data() + x * colors, colors, matrix, ceilings);
                ASSERT_EQ(std::memcmp(&got[std::size_t(x)], &want, sizeof(float4)), 0) << "pixel " << x;
            }
        }
}

// Blocks whose pixels all lie below the clip band are converted without neutralising: the same
// bits, wherever a near-clip pixel sits (first, last or alone in a block, at the band's very start,
// a value away from it) and for ceilings the shortcut cannot trust (zero, negative, NaN, infinite).
TEST(CameraToWorking, RowsMostlyBelowTheClipBandGiveTheOnePixelFormsBits) {
    const std::array<float, 12> matrix{1.9f,   -0.7f, -0.2f, 0.05f,  -0.25f, 1.4f,
                                       -0.15f, 0.02f, 0.03f, -0.45f, 1.42f,  -0.01f};
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::array<float, 3> whites[] = {{31207.1f, 65535.0f, 46811.0f}, {1000.0f, 1000.0f, 1000.0f},
                                           {0.0f, 65535.0f, 46811.0f},     {-5.0f, 65535.0f, 46811.0f},
                                           {nan, 65535.0f, 46811.0f},      {inf, 65535.0f, 46811.0f}};
    constexpr int kWidth = 300;
    for (const auto& white : whites) {
        ChannelCeilings ceilings;
        ceilings.white = white;
        ceilings.lowest = 900;
        SCOPED_TRACE(testing::Message() << "white " << white[0] << " " << white[1] << " " << white[2]);
        for (const int at : {-1, 0, 63, 64, 100, 299}) {
            for (int c = 0; c < 3; ++c) {
                std::vector<std::uint16_t> row(std::size_t(kWidth * 3));
                for (int x = 0; x < kWidth; ++x)
                    for (int k = 0; k < 3; ++k) row[std::size_t(x * 3 + k)] = std::uint16_t((x * 37 + k * 11) % 800);
                if (at >= 0) {
                    // A run of values about the band's start, ending at its pixel.
                    const float band = 0.9f * white[std::size_t(c)];
                    for (int d = 0; d < 4 && at - d >= 0; ++d)
                        row[std::size_t((at - d) * 3 + c)] =
                            std::uint16_t(std::clamp(std::isfinite(band) ? band + float(d) - 2 : 0.0f, 0.0f, 65535.0f));
                }
                std::vector<float4> got(static_cast<std::size_t>(kWidth));
                cameraRowToWorking(row.data(), 3, kWidth, matrix, ceilings, got.data());
                for (int x = 0; x < kWidth; ++x) {
                    const float4 want = cameraPixelToWorking(row.data() + x * 3, 3, matrix, ceilings);
                    ASSERT_EQ(std::memcmp(&got[std::size_t(x)], &want, sizeof(float4)), 0)
                        << "pixel " << x << ", near-clip pixel " << at << " in channel " << c;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
