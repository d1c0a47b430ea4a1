#include "BeautyTesting.h"
#include "beauty/SkinTone.h"

#include <gtest/gtest.h>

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
