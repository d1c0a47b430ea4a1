/*
 * Checks the flash, sun and shadow effects that applyLightEffects adds to an image. Most tests
 * build the graph without rendering it, pick out one node by name and compare the constants it
 * carries by index, so the order of those constants is part of what is tested. The last two tests
 * render pixels, to check the subject mask and to compare a whole render with a tiled one.
 * Positions are in pixels with y pointing up, while face bounds are fractions of the frame.
 */
#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::flat;
using test::nodesNamed;
using test::valuesOf;

// A person mask: an upright ellipse in the middle of a 40 × 30 mask.
MaskImage personMask() {
    auto mask = std::make_shared<Bitmap8>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The half axes are 8 and 12 mask pixels around (20, 15). The edge is hard: a pixel is
            // either 255 or 0.
            const double u = (x - 20) / 8.0, v = (y - 15) / 12.0;
            mask->row(y)[x] = u * u + v * v < 1 ? 255 : 0;
        }
    return mask;
}

BasicExtras flash(std::int64_t style, double amount) {
    BasicExtras extra;
    extra.flashStyle = style;
    extra.flash = amount;
    return extra;
}

// The one node of that name in a graph, kept alive with the graph; null when there is not exactly one.
struct Found {
    Image graph;
    const Node* node = nullptr;
    explicit operator bool() const { return node; }
    const Node& operator*() const { return *node; }
};

// Callers pass the temporary that applyLightEffects returns, so the image copied into the result
// is what keeps the node pointer valid. Two nodes of the same name give null as well, which makes
// the ASSERT_TRUE after the call also a check that the effect was added once.
Found only(const Image& image, const std::string& name) {
    const auto nodes = nodesNamed(image, name);
    return {image, nodes.size() == 1 ? nodes[0] : nullptr};
}

TEST(LightEffects, NothingToDoReturnsTheInputItself) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 60, 40});
    BasicExtras extra;
    extra.flash = extra.sun = extra.shadow = 80;
    // Comparing node pointers is stricter than comparing pixels: no stage at all may be added, not
    // even one that changes nothing. An amount of 80 has no effect while its style is 0.
    EXPECT_EQ(renderer.applyLightEffects(image, PhotoAnalysis{}, extra).node(), image.node()) << "every style 0";
    extra = {};
    extra.flashStyle = extra.sunStyle = extra.shadowStyle = 2;
    // Together with the 0.51 case of the next test this fixes the gate: 0.5 is still off, and
    // anything tested above it is on.
    extra.flash = extra.sun = extra.shadow = 0.5;
    EXPECT_EQ(renderer.applyLightEffects(image, PhotoAnalysis{}, extra).node(), image.node()) << "every amount 0.5";
}

TEST(LightEffects, FlashStrengthScalesTheStyleRow) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 60, 40});
    // k is the amount divided by 100 and capped at 1, and row holds the style's values at full
    // strength.
    const struct {
        BasicExtras extra;
        double k;
        std::array<double, 8> row;
        const char* why;
    } cases[] = {
        {flash(1, 0.51), 0.0051, {0.7, -0.7, 0.15, -0.5, 0.5, 0.3, 0.12, 0.3}, "just above the gate"},
        {flash(1, 150), 1, {0.7, -0.7, 0.15, -0.5, 0.5, 0.3, 0.12, 0.3}, "capped at 1"},
        {flash(3, 100), 1, {0.7, -0.8, 0.25, 0.8, 0.6, 0.35, 0.15, -0.3}, "film flash"},
        {flash(4, 50), 0.5, {0.6, -1.6, 0.2, -0.3, 0.3, 0.45, 0.15, 0.6}, "night flash"},
        {flash(7, 100), 1, {0.7, -0.7, 0.15, -0.5, 0.5, 0.3, 0.12, 0.3}, "an unknown style takes the first row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Found node = only(renderer.applyLightEffects(image, PhotoAnalysis{}, c.extra), "fakeFlash");
        ASSERT_TRUE(node);
        const std::vector<double> v = valuesOf(*node);
        // The first two values are exposures in stops and become gains: night flash at 50 gives
        // 2^(0.6 × 0.5) ≈ 1.23 and 2^(−1.6 × 0.5) ≈ 0.57. The other six scale linearly with k.
        EXPECT_NEAR(v[0], std::exp2(c.row[0] * c.k), 1e-6);
        EXPECT_NEAR(v[1], std::exp2(c.row[1] * c.k), 1e-6);
        for (std::size_t i = 2; i < 8; ++i) EXPECT_NEAR(v[i], c.row[i] * c.k, 1e-6) << i;
    }
}

TEST(LightEffects, FlashShadowOffsetAndMarginAt6000Pixels) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 6000, 4000});
    // The shift grows with the photo: 120 is 2 % of 6000 pixels, for style 2, and 72 is 1.2 %, for
    // the other two.
    for (const auto& [style, shift] : {std::pair{2, 120.0}, std::pair{1, 72.0}, std::pair{3, 72.0}}) {
        SCOPED_TRACE(style);
        const Found node = only(renderer.applyLightEffects(image, PhotoAnalysis{}, flash(style, 100)), "fakeFlash");
        ASSERT_TRUE(node);
        const std::vector<double> v = valuesOf(*node);
        EXPECT_NEAR(v[12], shift, 1e-3) << "right";
        EXPECT_NEAR(v[13], -shift, 1e-3) << "and down: the mask is read at p − (s, −s)";
        // The mask is read up to the shift away from the output pixel, so the margin has to cover
        // that distance; 2 pixels come on top.
        EXPECT_NEAR(test::numberOf(*node, "margin"), shift + 2, 1e-3);
        // The centre of the frame, then half its width and height.
        EXPECT_EQ((std::vector<double>{v[8], v[9], v[10], v[11]}), (std::vector<double>{3000, 2000, 3000, 2000}))
            << "frame";
        EXPECT_EQ((std::vector<double>{v[14], v[15], v[16]}), (std::vector<double>{3000, 2000, 0.35 * 4000}))
            << "hot spot";
    }
}

TEST(LightEffects, TheFirstFacePlacesTheHotSpotAndTheBacklight) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 1000, 800});
    PhotoAnalysis analysis;
    analysis.faces.resize(2);
    analysis.faces[0].bounds = {0.4, 0.5, 0.2, 0.25};  // 200 × 200 pixels from (400, 400)
    // This face is larger but second in the list, and it must not move anything.
    analysis.faces[1].bounds = {0.0, 0.0, 0.5, 0.5};
    const Found node = only(renderer.applyLightEffects(image, analysis, flash(1, 100)), "fakeFlash");
    ASSERT_TRUE(node);
    const std::vector<double> v = valuesOf(*node);
    // The face is centred on (500, 500) and 200 high, so the hot spot sits 0.3 of its height below
    // the centre, with a radius of 2.2 heights.
    EXPECT_EQ((std::vector<double>{v[14], v[15], v[16]}), (std::vector<double>{500, 500 - 60, 440}));

    BasicExtras extra;
    extra.sunStyle = 4;
    extra.sun = 40;
    const Found sun = only(renderer.applyLightEffects(image, analysis, extra), "fakeSun");
    ASSERT_TRUE(sun);
    // In order: position, frame diagonal, colour, strength 40 / 100 and a last value that is 1 for
    // this style and 0 for styles 1 to 3. The comparison is exact, so the expected numbers must be
    // floats too: 0.61f widened to double is not 0.61.
    EXPECT_EQ(valuesOf(*sun), (std::vector<double>{500, 720, float(std::hypot(1000, 800)), 1, 0.61f, 0.28f, 0.4f, 1}));
    const Found faceless = only(renderer.applyLightEffects(image, PhotoAnalysis{}, extra), "fakeSun");
    ASSERT_TRUE(faceless);
    EXPECT_EQ(valuesOf(*faceless)[0], 500) << "centred";
    EXPECT_NEAR(valuesOf(*faceless)[1], 680, 1e-4) << "at 85 % of the height";
}

TEST(LightEffects, SunPlacementPerStyle) {
    const EditRenderer renderer;
    // An origin away from zero shows that the sun is placed from the frame's edges: left 10, right
    // 1010, top 820. The side styles lie 10 % of the width outside and 5 % of the height above,
    // noon 25 % of the height above.
    const Image image = flat({10, 20, 1000, 800});
    const struct {
        std::int64_t style;
        double x, y;
        float3 colour;
        const char* why;
    } cases[] = {
        {1, 10 - 100, 820 + 40, {1, 0.646f, 0.3f}, "left"},
        {2, 1010 + 100, 820 + 40, {1, 0.646f, 0.3f}, "right"},
        {3, 510, 820 + 200, {1, 0.89f, 0.7f}, "noon"},
        {9, 10 - 100, 820 + 40, {1, 0.646f, 0.3f}, "an unknown style: left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BasicExtras extra;
        extra.sunStyle = c.style;
        extra.sun = 100;
        const Found sun = only(renderer.applyLightEffects(image, PhotoAnalysis{}, extra), "fakeSun");
        ASSERT_TRUE(sun);
        const std::vector<double> v = valuesOf(*sun);
        EXPECT_NEAR(v[0], c.x, 1e-3);
        EXPECT_NEAR(v[1], c.y, 1e-3);
        EXPECT_EQ((std::vector<double>{v[3], v[4], v[5], v[6], v[7]}),
                  (std::vector<double>{c.colour.r, c.colour.g, c.colour.b, 1, 0}));
    }
}

TEST(LightEffects, TheSubjectMaskOrASoftCentredDisc) {
    const EditRenderer renderer;
    const Image image = test::photo({0, 0, 80, 60});
    const BasicExtras extra = flash(2, 100);
    EXPECT_TRUE(only(renderer.applyLightEffects(image, PhotoAnalysis{}, extra), "CIRadialGradient"))
        << "no person mask";
    PhotoAnalysis analysis;
    analysis.personMask = personMask();
    const Image lit = renderer.applyLightEffects(image, analysis, extra);
    EXPECT_TRUE(nodesNamed(lit, "CIRadialGradient").empty());
    EXPECT_TRUE(only(lit, "CIEdgePreserveUpsampleFilter"));
    const auto mask = renderer.subjectMask(image, analysis, 0.4);
    ASSERT_TRUE(mask);
    const PixelBuffer m = render(*mask, image.extent());
    // The photo is twice the size of the mask, so (40, 30) falls on the centre of the ellipse and
    // x = 3 on mask column 1, well outside it.
    EXPECT_GT(m.at(40, 30).r, 0.95f) << "on the person";
    EXPECT_LT(m.at(3, 30).r, 0.05f) << "beside them";
    EXPECT_FALSE(renderer.subjectMask(image, PhotoAnalysis{}, 0.4));
}

TEST(LightEffects, AllThreeEffectsRenderTheSamePixelsInTiles) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    analysis.faces.resize(1);
    analysis.faces[0].bounds = {0.45, 0.55, 0.1, 0.15};
    PhotoAnalysis masked;
    // There is no face here, only the mask, so this case takes the other path to a subject.
    masked.personMask = personMask();
    // Every style on the centred disc; the person mask once (its edge-aware upsampling reads the
    // whole photo for every tile, so on a smaller frame), with the widest cast shadow.
    const Rect frame{-37, 13, 700, 530}, small{-37, 13, 380, 300};
    // The table refers to the analyses above instead of copying them, so they must outlive it.
    const struct {
        std::int64_t style;
        const PhotoAnalysis& analysis;
        Rect frame;
    } cases[] = {
        {1, analysis, frame}, {2, analysis, frame}, {3, analysis, frame}, {4, analysis, frame}, {2, masked, small}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const Image image = test::photo(c.frame);
        BasicExtras extra;
        extra.flashStyle = extra.sunStyle = extra.shadowStyle = c.style;
        extra.flash = extra.sun = extra.shadow = 90;
        const Image out = renderer.applyLightEffects(image, c.analysis, extra);
        // The effects read beyond the frame and may place lights outside it, yet the result must
        // keep the photo's extent.
        ASSERT_EQ(out.extent(), c.frame);
        const PixelBuffer whole = render(out, c.frame);
        // Neither frame is a multiple of 256 wide or high, so the tiles at the far edges are
        // partial ones. An empty string means that no pixel differs.
        EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, c.frame, 256)), "");
        // Without this check the tile comparison would also pass if the effects did nothing.
        EXPECT_NE(test::firstDifference(whole, render(image, c.frame)), "");
    }
}

}  // namespace
}  // namespace velmora
