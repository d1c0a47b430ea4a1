#include "render/EditRenderer.h"

#include "image/Node.h"

#include "MaskTesting.h"
#include "PixelTesting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {
namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kBlue{90, 150, 230};
constexpr Rgb kDark{40, 35, 30};
constexpr Rgb kCloud{235, 235, 240};

TEST(FindSky, GrowsFromTheTopRowsOverSkyColours) {
    // Blue over the top 40 %, dark ground below.
    const auto small = test::smallOf(120, 80, [](int, int top) { return top < 32 ? kBlue : kDark; });
    const MaskImage sky = EditRenderer::findSky(small);
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->width, 60);
    EXPECT_EQ(sky->height, 40);
    EXPECT_EQ(test::valueAt(sky, 30, 0), 255);
    EXPECT_EQ(test::valueAt(sky, 59, 15), 255);
    EXPECT_EQ(test::valueAt(sky, 30, 16), 0);

    // The same blue lower down, under a dark top, has no seed.
    const auto darkTop = test::smallOf(120, 80, [](int, int top) { return top < 10 ? kDark : kBlue; });
    EXPECT_FALSE(EditRenderer::findSky(darkTop));
}

TEST(FindSky, ACloudJoinsOnlyThroughSmallColourSteps) {
    // A bright grey cloud inside the blue: the step from blue to white is far above 0.09.
    const auto hard = test::smallOf(
        80, 80, [](int x, int top) { return (x >= 30 && x < 50 && top >= 10 && top < 20) ? kCloud : kBlue; });
    const MaskImage sky = EditRenderer::findSky(hard);
    ASSERT_TRUE(sky);
    EXPECT_EQ(test::valueAt(sky, 20, 7), 0) << "the cloud is a candidate but not reached";
    // Seeded from the top, a cloud in the top row grows on its own.
    const auto seeded =
        test::smallOf(80, 80, [](int x, int top) { return (x >= 30 && x < 50 && top < 20) ? kCloud : kBlue; });
    EXPECT_EQ(test::valueAt(EditRenderer::findSky(seeded), 20, 7), 255);
}

TEST(FindSky, NeedsEighteenPixelsAndMoreThanHalfAPercentOfTheGrid) {
    EXPECT_FALSE(EditRenderer::findSky(test::smallOf(17, 40, [](int, int) { return kBlue; })));
    const MaskImage tiny = EditRenderer::findSky(test::smallOf(18, 18, [](int, int) { return kBlue; }));
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->width, 9);
    EXPECT_EQ(tiny->height, 9);
    // A one-row seed band: blue only in the second grid row does not start a region.
    EXPECT_FALSE(
        EditRenderer::findSky(test::smallOf(18, 18, [](int, int top) { return top / 2 == 1 ? kBlue : kDark; })));

    // An 80 × 80 copy has a 40 × 40 grid: 1600 / 200 = 8 cells are too few, 9 are enough.
    const auto band = [](int cells) {
        return test::smallOf(80, 80, [=](int x, int top) { return top < 2 && x / 2 < cells ? kBlue : kDark; });
    };
    EXPECT_FALSE(EditRenderer::findSky(band(8)));
    EXPECT_TRUE(EditRenderer::findSky(band(9)));
}

class SkyMask : public ::testing::Test {
protected:
    // Linear values whose sRGB bytes are those of the small copies above.
    static float4 linear(Rgb c) {
        const auto lin = [](std::uint8_t v) { return float(std::pow((v / 255.0 + 0.055) / 1.055, 2.4)); };
        return {lin(c[0]), lin(c[1]), lin(c[2]), 1};
    }
    static Image landscape(bool blueTop) {
        return test::picture(160, 100, [=](int, int top) { return linear((top < 40) == blueTop ? kBlue : kDark); });
    }
    static float at(const Image& mask, int x, int top) {
        return render(mask, Rect{double(x), 99.0 - top, 1, 1}).at(x, 99 - top).r;
    }

    EditRenderer renderer;
};

TEST_F(SkyMask, CoversTheSkyOfTheSourceWithASoftEdge) {
    const PhotoAnalysis analysis;
    const Image photo = landscape(true);
    const auto mask = renderer.skyMask(analysis, photo);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->extent(), photo.extent());
    EXPECT_NEAR(at(*mask, 80, 0), 1, 1e-3) << "full weight up to the top edge";
    EXPECT_NEAR(at(*mask, 80, 20), 1, 1e-3);
    EXPECT_NEAR(at(*mask, 80, 80), 0, 1e-3);
    EXPECT_EQ(render(*mask, Rect{5, 95, 1, 1}).at(5, 95).a, 1.0f);

    // The search ran once for this photo and size, and remembers its answer.
    const auto key = MaskCache::keyOf(analysis, 160, 100);
    const MaskImage found = MaskCache::shared().sky(key);
    ASSERT_TRUE(found);
    EXPECT_NE(found, MaskCache::none());
}

TEST_F(SkyMask, APhotoWithADarkTopHasNoSkyAndThatIsRemembered) {
    const PhotoAnalysis analysis;
    EXPECT_FALSE(renderer.skyMask(analysis, landscape(false)));
    EXPECT_EQ(MaskCache::shared().sky(MaskCache::keyOf(analysis, 160, 100)), MaskCache::none());
    EXPECT_FALSE(renderer.skyMask(analysis, landscape(false)));

    // The shared empty record stands for every photo: its answers are not kept.
    EXPECT_FALSE(renderer.skyMask(PhotoAnalysis::empty(), landscape(false)));
    EXPECT_EQ(MaskCache::shared().sky(MaskCache::keyOf(PhotoAnalysis::empty(), 160, 100)), nullptr);
    EXPECT_TRUE(renderer.skyMask(PhotoAnalysis::empty(), landscape(true)));
}

TEST_F(SkyMask, ThePersonIsCutOut) {
    PhotoAnalysis analysis;
    // A person in the middle third of the width, over the whole height (mask at half resolution).
    analysis.personMask = test::maskOf(80, 50, [](int x, int) { return x >= 27 && x < 53; });
    const auto mask = renderer.skyMask(analysis, landscape(true));
    ASSERT_TRUE(mask);
    EXPECT_NEAR(at(*mask, 20, 10), 1, 1e-3);
    EXPECT_NEAR(at(*mask, 80, 10), 0, 1e-3);
}

// A source whose pixels cannot be made, as when a filter's library fails.
class FailingSource final : public Node {
public:
    std::string name() const override { return "failing"; }
    Rect extent() const override { return {0, 0, 160, 100}; }
    void render(const Rect&, const NodeInputs&, PixelSpan) const override { throw std::runtime_error("no pixels"); }
};

TEST_F(SkyMask, ASmallCopyThatCannotBeRenderedIsNeitherKeptNorUsed) {
    const PhotoAnalysis analysis;
    const Image broken(std::make_shared<FailingSource>());
    EXPECT_EQ(renderer.smallSource(broken, analysis), nullptr);
    const auto key = MaskCache::keyOf(analysis, 160, 100);
    EXPECT_EQ(MaskCache::shared().small(key), nullptr);

    // Black pixels would have been remembered as "no sky" for this photo for good.
    EXPECT_FALSE(renderer.skyMask(analysis, broken));
    EXPECT_EQ(MaskCache::shared().sky(key), nullptr);
    MaskComponent colour(MaskComponent::Kind::Color);
    colour.samples = {{0.5, 0.5}};
    EXPECT_FALSE(renderer.componentMask(colour, analysis, broken));
}

}  // namespace
}  // namespace velmora
