#include "BeautyTesting.h"
#include "beauty/SkinTone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace velmora {
namespace {

using test::Portrait;

TEST(SkinTone, MeanColorIsTheMaskWeightedAverage) {
    const Image half = Image::constant({0.5f, 0.25f, 0.125f, 0.5f}).cropped({0, 0, 300, 300});
    const float4 mean = beauty::meanColor(half);
    EXPECT_NEAR(mean.r / mean.a, 1, 1e-5);
    EXPECT_NEAR(mean.a, 0.5, 1e-6);
    EXPECT_EQ(beauty::meanColor(Image()), (float4{0, 0, 0, 0}));
}

// Over several bands of rows (the next one rendering while one is summed), the mean is the sum
// of every pixel in row order divided by the whole extent's area, to the bit; with a lit
// rectangle, of the pixels inside it.
TEST(SkinTone, MeanColorSumsEveryBandInRowOrder) {
    constexpr int kWidth = 301, kHeight = 700;
    const Image image = test::picture(kWidth, kHeight, [](int x, int top) {
        const float v = 0.3f + 0.2f * std::sin(0.37f * float(x) + 0.11f * float(top));
        return float4{v, 0.5f * v + 0.001f * float(top % 7), 0.7f - v, 0.25f + 0.5f * float((x + top) % 3)};
    });
    const Rect extent = image.extent();
    const PixelBuffer pixels = render(image, extent);
    for (const std::optional<Rect>& lit : {std::optional<Rect>(), std::optional(Rect{20, 10, 250, 600})}) {
        const Rect summed = lit.value_or(extent);
        double sum[4] = {0, 0, 0, 0};
        for (int y = int(summed.y); y < int(summed.maxY()); ++y)
            for (int x = int(summed.x); x < int(summed.maxX()); ++x) {
                const float4 p = pixels.at(x, y);
                sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
            }
        const double n = double(kWidth) * kHeight;
        const float4 want{float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), float(sum[3] / n)};
        const float4 got = beauty::meanColor(image, lit);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << lit.has_value();
    }
}

TEST(SkinTone, EveningMovesARedBlotchTowardsTheSkinsAverage) {
    const Portrait p;
    const Rect extent = p.image.extent();
    const Image skin = *PhotoAnalysis::mask(p.analysis.skinMask, extent);
    const Image evened = beauty::evenSkinTone(p.image, p.image, skin, std::nullopt, 1);
    const PixelBuffer a = render(p.image, extent), b = render(evened, extent);
    const auto redness = [](float4 c) { return c.r / std::max(c.g, 1e-6f); };
    const float4 before = Portrait::at(a, Portrait::kBlotchX, Portrait::kBlotchTop);
    const float4 after = Portrait::at(b, Portrait::kBlotchX, Portrait::kBlotchTop);
    EXPECT_LT(redness(after), redness(before));
    EXPECT_EQ(Portrait::at(b, 3, 3), Portrait::at(a, 3, 3));  // far from any skin
    // Amount 0 is an identity.
    const Image none = beauty::evenSkinTone(p.image, p.image, skin, std::nullopt, 0);
    EXPECT_EQ(test::firstDifference(a, render(none, extent)), "");
}

}  // namespace
}  // namespace velmora
