/*
 * Checks iris finding, catchlights, smoothing along hair flow, parse-map masks and the hair steps
 * on small synthetic inputs whose right answers can be worked out by hand. Where a step must act,
 * single pixels of its rendered result are read; where its gate must stop it, the returned image
 * must hold the very node it was given, so nothing was added to the graph. Pictures and maps are
 * filled by rows counted from the top, while pixels are read back with y counted from the bottom.
 */
#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/HairExtras.h"
#include "beauty/Irises.h"
#include "image/Kernels.h"
#include "render/kernels/BeautyKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::grey;

const Rect kFrame{0, 0, 200, 200};

Image eyeWithIris(double radius) {
    // 199 - top turns the row into a y from the bottom and + 0.5 takes the pixel's centre, so the
    // disc is centred on (100, 100) exactly.
    return test::picture(200, 200, [=](int x, int top) {
        const double d = std::hypot(x + 0.5 - 100, (199 - top) + 0.5 - 100);
        return d <= radius ? float4{0.02f, 0.02f, 0.03f, 1} : float4{0.6f, 0.58f, 0.55f, 1};
    });
}

TEST(Irises, TheFinderMeasuresADarkDisc) {
    const Image white = Image::constant({1, 1, 1, 1}).cropped(kFrame);
    const auto found = beauty::irises(eyeWithIris(5), {{{100, 100}, 20}}, white);
    // ASSERT stops the test here, since the lines below index found[0].
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].second, 5, 1);
    EXPECT_NEAR(found[0].first.x, 100, 0.5);
    EXPECT_NEAR(found[0].first.y, 100, 0.5);
    // Too little of the eye opening in the patch: the region's centre and a quarter of its radius.
    const Image black = Image::constant({0, 0, 0, 1}).cropped(kFrame);
    const auto fallback = beauty::irises(eyeWithIris(5), {{{100, 100}, 20}}, black);
    // 4.8 is 0.24 × the region's radius of 20.
    EXPECT_EQ(fallback[0], (beauty::Disc{{100, 100}, 4.8}));
    EXPECT_TRUE(beauty::irises(eyeWithIris(5), {}, white).empty());
}

TEST(Irises, DarkDiscSamplesFollowTheThresholds) {
    std::vector<beauty::IrisSample> samples;
    // The samples differ only in position along one row, so the count alone decides between the
    // two checks.
    for (int i = 0; i < 40; ++i) samples.push_back({0.5f, double(i), 0});
    EXPECT_FALSE(beauty::darkDisc(samples));  // 40 samples are too few
    samples.push_back({0.5f, 40, 0});
    EXPECT_TRUE(beauty::darkDisc(samples));  // 41 are enough
}

TEST(Catchlights, ShapeOnePutsItsSpotUpperLeftOfTheIris) {
    const Image dark = Image::constant({0.05f, 0.05f, 0.05f, 1}).cropped(kFrame);
    const Image white = Image::constant({1, 1, 1, 1}).cropped(kFrame);
    const Image out = beauty::addCatchlights(dark, {{{100, 100}, 10}}, white, 1, 1);
    // The spot: (97.2, 101.834), radius 2.1.
    EXPECT_GT(test::pixelAt(out, 97, 101).g, 0.3f);
    // This pixel's centre, (102.5, 101.5), is 5.3 from the spot's centre, well outside its radius;
    // (97.5, 101.5) above is only 0.45 away.
    EXPECT_LT(test::pixelAt(out, 102, 101).g, 0.1f);
    EXPECT_EQ(test::pixelAt(out, 150, 150), test::pixelAt(dark, 150, 150));
    EXPECT_EQ(beauty::addCatchlights(dark, {{{100, 100}, 10}}, white, 7, 1).node(), dark.node());  // no shape 7
    // Never opaque: at most 85 % of the light.
    const float4 capped = kernels::catchlight(grey(0), grey(1), grey(1), {1, 1, 1}, 1);
    // The cap holds in gamma: 0.85 there is about 0.70 in linear light.
    EXPECT_NEAR(std::pow(capped.g, 1 / 2.2f), 0.85f, 1e-4);
}

TEST(HairExtras, FlowSmoothingLeavesDirectionlessPixelsAlone) {
    const Image photo = test::photo(kFrame);
    const Image noDirection = Image::constant({1, 1, 0, 1});  // a = c, b = 0: coherence 0
    const Image white = Image::constant({1, 1, 1, 1});
    const Image out =
        Kernels::shared().sampled("flowSmooth", kFrame, 5, {photo.clampedToExtent(), noDirection, white, 4.0f, 1.0f});
    EXPECT_EQ(test::firstDifference(render(out, kFrame), render(photo, kFrame)), "");
    // Along a clear direction it does smooth.
    const Image horizontal = Image::constant({1, 0, 0, 1});
    const Image along =
        Kernels::shared().sampled("flowSmooth", kFrame, 5, {photo.clampedToExtent(), horizontal, white, 4.0f, 1.0f});
    EXPECT_NE(test::firstDifference(render(along, kFrame), render(photo, kFrame)), "");
}

TEST(SkinChannel, EachChannelOfTheParseMapIsItsOwnMask) {
    PhotoAnalysis a;
    auto parse = std::make_shared<Bitmap8>(4, 4, 4);
    for (std::size_t i = 0; i < parse->data.size(); i += 4) parse->data[i + 1] = 255;  // body skin everywhere
    a.skinParse = parse;
    // Twice the map's size, so the mask is also scaled up to the extent.
    const Rect e{0, 0, 8, 8};
    EXPECT_EQ(test::pixelAt(*beauty::skinChannel(a, 0, e), 3, 3).r, 0);
    EXPECT_EQ(test::pixelAt(*beauty::skinChannel(a, 1, e), 3, 3).r, 1);
    EXPECT_EQ(test::pixelAt(*beauty::skinChannel(a, 2, e), 3, 3).r, 0);
    // Without a parse map there is no mask at all, so callers must test the result before
    // dereferencing it.
    EXPECT_FALSE(beauty::skinChannel(PhotoAnalysis::empty(), 1, e));
}

TEST(HairExtras, StepsNeedTheParserMapAndTheirGates) {
    test::Portrait p;
    BeautyExtras x;
    x.hairColorAmount = 0.6;  // no colour given
    EXPECT_EQ(beauty::applyHairExtras(p.image, p.analysis, x, 140).node(), p.image.node());
    // The colour amount stays set but still has no colour, so shine is the only step that can act
    // from here on.
    x.hairShine = 0.5;
    EXPECT_EQ(beauty::applyHairExtras(p.image, p.analysis, x, 140).node(), p.image.node());  // no parser map
    // Hair everywhere above the face: shine lightens it there.
    auto parse = std::make_shared<Bitmap8>(test::Portrait::kSide, test::Portrait::kSide, 4);
    for (int top = 0; top < 30; ++top)
        for (int xx = 0; xx < test::Portrait::kSide; ++xx)
            parse->data[(std::size_t(top) * test::Portrait::kSide + xx) * 4 + 2] = 255;
    for (std::size_t i = 3; i < parse->data.size(); i += 4) parse->data[i] = 255;
    p.analysis.skinParse = parse;
    const Image out = beauty::applyHairExtras(p.image, p.analysis, x, 140);
    EXPECT_GT(test::pixelAt(out, 100, 230).g, test::pixelAt(p.image, 100, 230).g);
    // y = 100 lies below the hair rows, so this pixel must stay exactly as it was.
    EXPECT_EQ(test::pixelAt(out, 100, 100), test::pixelAt(p.image, 100, 100));
}

}  // namespace
}  // namespace velmora
