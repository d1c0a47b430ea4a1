/*
 * Checks how EditRenderer turns the components of a local adjustment into a mask image. The
 * fixture supplies half-resolution person and skin masks whose borders cut the 40 × 20 source into
 * quarters, so one sample per quarter tells which region a combination kept. Joining, inversion
 * and amount go through localMask, which may return a mask smaller than the source, while the
 * shape of a single term is read from componentMask. Where the pixels would not reveal a setting,
 * the tests find the kernel's node in the image graph and read its parameters.
 */
#include "render/EditRenderer.h"

#include "MaskTesting.h"
#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace velmora {
namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

MaskComponent term(Kind kind, Op op = Op::Add, bool invert = false) {
    MaskComponent c(kind, op);
    c.invert = invert;
    return c;
}

LocalAdjustment adjustmentOf(std::vector<MaskComponent> components, double amount = 1, bool invert = false) {
    LocalAdjustment a;
    a.components = std::move(components);
    a.amount = amount;
    a.invert = invert;
    return a;
}

// The red channel of a mask at (x, row from the top) of a 40 × 20 source.
float at(const Image& mask, int x, int top) {
    // Images count y upwards from the bottom, so row 0 from the top is y = 19. The constant ties
    // this helper to sources 20 pixels high. Only one pixel is rendered, and one outside a cut
    // mask reads 0.
    return render(mask, Rect{double(x), 19.0 - top, 1, 1}).at(x, 19 - top).r;
}

class LocalMasks : public ::testing::Test {
protected:
    LocalMasks() {
        // At half resolution: the person is the left half, the skin the top half.
        analysis.personMask = test::maskOf(20, 10, [](int x, int) { return x < 10; });
        // With the person on the left and the skin on top, the quarters read {1, 0, 1, 0} for the
        // person and {1, 1, 0, 0} for the skin. The four pairs of values all differ, so add,
        // subtract and intersect each give a different pattern.
        analysis.skinMask = test::maskOf(20, 10, [](int, int top) { return top < 5; });
    }

    // The mask at the four quarters: top-left, top-right, bottom-left, bottom-right.
    std::array<float, 4> quarters(const LocalAdjustment& adjustment) const {
        const auto mask = renderer.localMask(adjustment, analysis, source);
        // A missing mask must not be confused with a black one. Mask values are not negative, so
        // -1 stands for "no mask at all".
        if (!mask) return {-1, -1, -1, -1};
        EXPECT_TRUE(source.extent().contains(mask->extent())) << "cut to its area, never beyond the source";
        // The samples lie well inside their quarters, at least three pixels from a border, so the
        // stretching of the half-size maps to the source does not blur the values that are
        // compared.
        return {at(*mask, 5, 3), at(*mask, 35, 3), at(*mask, 5, 16), at(*mask, 35, 16)};
    }

    EditRenderer renderer;
    PhotoAnalysis analysis;
    Image source = test::flat({0, 0, 40, 20});
};

// The analysis has no parse map, so Hair is a term without a mask and serves as the empty operand.
// The cases separate two outcomes: an empty term met before any mask exists leaves nothing (-1),
// whereas intersecting an existing mask with it gives a real mask that is black (0).
TEST_F(LocalMasks, JoinTermsInListOrder) {
    using Q = std::array<float, 4>;
    const Q none{-1, -1, -1, -1};
    const struct {
        LocalAdjustment adjustment;
        Q want;
        const char* why;
    } cases[] = {
        {adjustmentOf({}), none, "no components: nothing"},
        {adjustmentOf({term(Kind::Subject)}), {1, 0, 1, 0}, "the person"},
        {adjustmentOf({term(Kind::Subject, Op::Subtract)}), {1, 0, 1, 0}, "a single subtract is the term itself"},
        {adjustmentOf({term(Kind::Subject), term(Kind::Skin)}), {1, 1, 1, 0}, "add is the maximum"},
        {adjustmentOf({term(Kind::Subject), term(Kind::Skin, Op::Subtract)}), {0, 0, 1, 0}, "subtract"},
        {adjustmentOf({term(Kind::Subject), term(Kind::Skin, Op::Intersect)}), {1, 0, 0, 0}, "intersect"},
        {adjustmentOf({term(Kind::Hair, Op::Intersect), term(Kind::Skin)}),
         {1, 1, 0, 0},
         "add after an empty term starts the mask"},
        {adjustmentOf({term(Kind::Hair), term(Kind::Skin, Op::Subtract)}), none, "subtracting from nothing is nothing"},
        {adjustmentOf({term(Kind::Hair), term(Kind::Skin, Op::Intersect)}), none, "intersect after nothing is nothing"},
        {adjustmentOf({term(Kind::Subject), term(Kind::Hair, Op::Intersect)}),
         {0, 0, 0, 0},
         "intersecting with nothing is black"},
        {adjustmentOf({term(Kind::Subject), term(Kind::Hair, Op::Add)}), {1, 0, 1, 0}, "adding nothing keeps the mask"},
        {adjustmentOf({term(Kind::Hair, Op::Add, true)}), {1, 1, 1, 1}, "inverted missing hair is all white"},
        {adjustmentOf({term(Kind::Subject, Op::Add, true)}), {0, 1, 0, 1}, "an inverted term"},
        {adjustmentOf({term(Kind::Subject)}, 1, true), {0, 1, 0, 1}, "the inverted whole"},
        {adjustmentOf({term(Kind::Subject)}, 0.5), {0.5f, 0, 0.5f, 0}, "amount 0.5 halves"},
        {adjustmentOf({term(Kind::Subject)}, -1), {0, 0, 0, 0}, "a negative amount is black"},
        {adjustmentOf({term(Kind::Subject)}, 0.9995), {1, 0, 1, 0}, "0.9995 is full strength"},
        {adjustmentOf({term(Kind::Subject)}, 0.5, true), {0, 0.5f, 0, 0.5f}, "inverted, then scaled"},
    };
    // The tolerance of 1e-6 is what gives the 0.9995 case its meaning: plain scaling would miss 1
    // by 0.0005 and fail. The last case fixes the order of steps: inverting first gives (1 - 0) ×
    // 0.5 = 0.5 on the right, whereas scaling first would give 1 - 0 = 1 there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Q got = quarters(c.adjustment);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.want[i], 1e-6) << "quarter " << i;
    }
}

// The order of the steps matters, because the test changes the fixture's analysis as it goes:
// first both masks and no parse map, then no skin mask, then the parse map. The fallbacks can only
// be seen before skinParse is set.
TEST_F(LocalMasks, AnalysisKindsFallBackWhereTheParseMapsAreMissing) {
    const auto quartersOf = [&](Kind kind) { return quarters(adjustmentOf({term(kind)})); };
    using Q = std::array<float, 4>;
    EXPECT_EQ(quartersOf(Kind::Background), (Q{0, 1, 0, 1}));
    EXPECT_EQ(quartersOf(Kind::BodySkin), (Q{1, 1, 0, 0})) << "the skin mask";
    EXPECT_EQ(quartersOf(Kind::FaceSkin), (Q{-1, -1, -1, -1})) << "neither parse map nor face mask";
    // Person × (1 - skin): the top-left quarter is both person and skin and drops out, which
    // leaves the bottom-left one.
    EXPECT_EQ(quartersOf(Kind::Clothes), (Q{0, 0, 1, 0})) << "the person minus the skin";
    analysis.skinMask.reset();
    EXPECT_EQ(quartersOf(Kind::Clothes), (Q{1, 0, 1, 0})) << "the person without a skin mask";

    // The parse map: face skin in red, body skin in green, hair in blue; clothes in the other's red.
    auto parse = std::make_shared<Bitmap8>(20, 10, 4);
    for (int top = 0; top < 10; ++top)
        for (int x = 0; x < 20; ++x) {
            // A Bitmap8 row is counted from the top and holds four bytes per pixel here, so no
            // vertical flip is needed, unlike in at().
            std::uint8_t* p = parse->row(top) + x * 4;
            p[0] = x < 10 && top < 5 ? 255 : 0;
            p[1] = x >= 10 && top < 5 ? 255 : 0;
            p[2] = top >= 5 && x < 10 ? 255 : 0;
            p[3] = 255;
        }
    analysis.skinParse = parse;
    // One bitmap serves as both maps. Clothes then come out as its red, the top-left quarter,
    // which differs from the fallback {1, 0, 1, 0} seen just before, so the result proves that the
    // map was used.
    analysis.skinParseOther = parse;
    EXPECT_EQ(quartersOf(Kind::FaceSkin), (Q{1, 0, 0, 0}));
    EXPECT_EQ(quartersOf(Kind::BodySkin), (Q{0, 1, 0, 0}));
    EXPECT_EQ(quartersOf(Kind::Hair), (Q{0, 0, 1, 0}));
    EXPECT_EQ(quartersOf(Kind::Clothes), (Q{1, 0, 0, 0}));
}

TEST_F(LocalMasks, GradientsUseNormalisedPositionsFromTheTop) {
    MaskComponent linear(Kind::Linear);
    linear.x0 = 0.5, linear.y0 = 0, linear.x1 = 0.5, linear.y1 = 1;  // white at the top, black at the bottom
    const auto down = renderer.componentMask(linear, analysis, source);
    ASSERT_TRUE(down);
    // Values are taken at pixel centres. The centre of the top row is half a pixel down a ramp 20
    // pixels long, hence 1 - 0.025 = 0.975, and the bottom row mirrors it with 0.025.
    EXPECT_NEAR(at(*down, 10, 0), 1 - 0.5f / 20, 1e-5);
    EXPECT_NEAR(at(*down, 10, 19), 0.5f / 20, 1e-5);
    linear.y1 = 0;  // equal points: the end moves a pixel down
    // With a ramp one pixel long the centre of the first row lies half-way, so it reads 0.5. By
    // row 5 the ramp is long over. A zero-length ramp would have no direction to measure along.
    EXPECT_NEAR(at(*renderer.componentMask(linear, analysis, source), 10, 0), 0.5f, 1e-5);
    EXPECT_NEAR(at(*renderer.componentMask(linear, analysis, source), 10, 5), 0, 1e-5);

    MaskComponent radial(Kind::Radial);
    radial.centerX = 0.25, radial.centerY = 0.5, radial.radiusX = 0.25, radial.radiusY = 0.5, radial.feather = 1;
    const auto ellipse = renderer.componentMask(radial, analysis, source);  // rx = 10, ry = 10
    ASSERT_TRUE(ellipse);
    // The ellipse's centre is at (10, 10) and the pixel's centre at (9.5, 9.5), a distance of
    // 0.7071. The hard core is 1 % of 10, or 0.1, and the remaining 9.9 fade linearly, which gives
    // about 0.939.
    EXPECT_NEAR(at(*ellipse, 9, 9), 1 - (0.7071f - 0.1f) / 9.9f, 1e-4) << "only 1 % of the radius stays hard";
    EXPECT_NEAR(at(*ellipse, 30, 9), 0, 1e-6);
    radial.radiusX = 0.5, radial.feather = 0;  // rx = 20: twice as wide
    const auto wide = renderer.componentMask(radial, analysis, source);
    // The pixel's centre is 17.5 to the right of the ellipse's centre, inside a horizontal radius
    // of 20 but outside the former 10. The next one lies 8.5 above, within the vertical radius of
    // 10, and the last is 21.5 away and so outside.
    EXPECT_NEAR(at(*wide, 27, 9), 1, 1e-6);
    EXPECT_NEAR(at(*wide, 10, 1), 1, 1e-6);
    EXPECT_NEAR(at(*wide, 31, 9), 0, 1e-6) << "beyond the ellipse";
}

TEST_F(LocalMasks, AnAdjustmentsMaskIsCutOnlyWhereItsTermIsBlack) {
    MaskComponent radial(Kind::Radial);
    // On the 40 × 20 source both radii come to 6 pixels around (12, 8 from the top), so the box is
    // a small part of the 800 pixels.
    radial.centerX = 0.3, radial.centerY = 0.4, radial.radiusX = 0.15, radial.radiusY = 0.3, radial.feather = 0.5;
    const struct {
        MaskComponent component;
        const char* why;
    } cases[] = {
        {radial, "an ellipse's box"},
        {term(Kind::Subject), "the person's half of the analysis mask"},
        {term(Kind::Skin), "the skin's half"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto whole = renderer.componentMask(c.component, analysis, source);
        const auto cut = renderer.localMask(adjustmentOf({c.component}), analysis, source);
        ASSERT_TRUE(whole && cut);
        EXPECT_LT(cut->extent().pixelCount(), source.extent().pixelCount())
            << "the processing need not cover the photo";
        // Both masks are rendered over the full source, so the comparison includes the pixels the
        // cut dropped. They read 0 there, and exact equality therefore shows that nothing but
        // black was cut away.
        const PixelBuffer want = render(*whole, source.extent()), got = render(*cut, source.extent());
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(got.at(x, y).r, want.at(x, y).r) << x << ", " << y;
    }
}

TEST_F(LocalMasks, ColourRangesUseTheFirstFiveSamplesAndAToleranceFromTheRange) {
    // Seven vertical bands of clearly different colours.
    const float4 colours[7] = {{0.8f, 0.1f, 0.1f, 1},   {0.1f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.8f, 1},
                               {0.8f, 0.8f, 0.1f, 1},   {0.1f, 0.8f, 0.8f, 1}, {0.8f, 0.1f, 0.8f, 1},
                               {0.02f, 0.02f, 0.02f, 1}};
    const Image bands = test::picture(70, 10, [&](int x, int) { return colours[x / 10]; });
    MaskComponent colour(Kind::Color);
    // Sample positions are fractions of the picture: band 2 is picked at 25 / 70, the middle of
    // columns 20 to 29. There is one sample per band, two more than the mask takes.
    for (int i = 0; i < 7; ++i) colour.samples.push_back({(i * 10 + 5) / 70.0, 0.5});
    colour.range = 0.2;
    const auto mask = renderer.componentMask(colour, analysis, bands);
    ASSERT_TRUE(mask);
    const auto value = [&](int band) { return render(*mask, Rect{band * 10.0 + 5, 5, 1, 1}).at(band * 10 + 5, 5).r; };
    for (int band = 0; band < 5; ++band) EXPECT_NEAR(value(band), 1, 1e-3) << "band " << band;
    EXPECT_NEAR(value(5), 0, 1e-3) << "the sixth sample is ignored";
    EXPECT_NEAR(value(6), 0, 1e-3) << "the seventh sample is ignored";

    const struct {
        double range;
        double tolerance;
    } tolerances[] = {{0.2, 0.1}, {0, 0.04}, {1, 0.34}, {3, 0.34}, {-0.5, 0.04}};
    for (const auto& t : tolerances) {
        colour.range = t.range;
        const Image mask = *renderer.componentMask(colour, analysis, bands);
        const auto nodes = test::nodesNamed(mask, "colorRangeMask");
        ASSERT_EQ(nodes.size(), 1u);
        const auto values = std::get<std::vector<double>>(*nodes[0]->param("values"));
        // Five slots of four numbers come first and the tolerance last, at index 20. A slot's
        // alpha is its fourth number, so index 19 belongs to the fifth slot and index 11 to the
        // third.
        ASSERT_EQ(values.size(), 21u);
        EXPECT_NEAR(values[20], t.tolerance, 1e-6) << "range " << t.range;
        EXPECT_EQ(values[19], 1) << "the fifth slot is used";
    }
    colour.samples.resize(2);
    const Image twoSamples = *renderer.componentMask(colour, analysis, bands);
    const auto two = test::nodesNamed(twoSamples, "colorRangeMask");
    EXPECT_EQ(std::get<std::vector<double>>(*two[0]->param("values"))[11], 0) << "a free slot has alpha 0";
    colour.samples.clear();
    // Without samples there is no mask, rather than a black one.
    EXPECT_FALSE(renderer.componentMask(colour, analysis, bands));
}

TEST_F(LocalMasks, LuminanceRangesTakeEitherOrderAndAFloorOnTheFeather) {
    MaskComponent luminance(Kind::Luminance);
    // The bounds are given the wrong way round and the feather is zero. The kernel must receive
    // them sorted, and with a feather of at least 0.005, so that the fade keeps some width.
    luminance.lumLow = 0.8, luminance.lumHigh = 0.2, luminance.lumFeather = 0;
    const Image mask = *renderer.componentMask(luminance, analysis, source);
    const auto nodes = test::nodesNamed(mask, "lumRangeMask");
    ASSERT_EQ(nodes.size(), 1u);
    const auto values = std::get<std::vector<double>>(*nodes[0]->param("values"));
    EXPECT_NEAR(values[0], 0.2, 1e-7);
    EXPECT_NEAR(values[1], 0.8, 1e-7);
    EXPECT_NEAR(values[2], 0.005, 1e-7);
}

TEST_F(LocalMasks, BrushTermsAreTheStrokesStretchedOverTheSource) {
    MaskComponent brush(Kind::Brush);
    EXPECT_FALSE(renderer.componentMask(brush, analysis, source)) << "no strokes";
    brush.strokes.push_back({false, 0.1, 0, 1, false, {{0.1, 0.5}, {0.4, 0.5}}});
    // The local variable hides the fixture's method from its own initialiser onwards, so the call
    // needs this->. The stroke runs along half height from column 4 to column 16, away from the
    // four sample points: the zeros mean a mask that exists and is black there, not the -1 of a
    // missing one.
    const auto quarters = this->quarters(adjustmentOf({brush}));
    EXPECT_EQ(quarters, (std::array<float, 4>{0, 0, 0, 0}));
    const auto mask = renderer.componentMask(brush, analysis, source);
    EXPECT_NEAR(at(*mask, 10, 9), 1, 1e-6);
    EXPECT_NEAR(at(*mask, 30, 9), 0, 1e-6);
}

}  // namespace
}  // namespace velmora
