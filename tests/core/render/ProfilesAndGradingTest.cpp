/*
 * Pins EditRenderer's colour steps: the profile looks and their 48-edge cube, the calibration
 * matrix with its shadow tint, grading, and point colour. Functions that return colours or
 * matrices are compared with formulas worked out here. Stages are run on a one-pixel image, then
 * checked by the names and values of the nodes they add, and in places by rendering that pixel. A
 * stage with nothing to do must hand back the very node it was given. The last cube built is kept
 * between calls, so the cache test depends on the order of its calls.
 */
#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Color = EditRenderer::Color;
using test::Float4Near;
using test::nodesNamed;
using test::srgbDecode;

// Callers use 1e-12 where the result is computed in double, and 1e-7 where it has been through a
// float table.
void expectNear(const Color& got, const Color& want, double tolerance) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

// Renders only the unit square at the origin, which is the whole extent of what onePixel gives.
float4 pixelOf(const Image& image) { return render(image, {0, 0, 1, 1}).at(0, 0); }
Image onePixel(float4 colour) { return Image::constant(colour).cropped({0, 0, 1, 1}); }
double curve(double v, double k) { return v + (v * v * (3 - 2 * v) - v) * k; }

// Entry (r, g, b) of the 48-edge cube: pixel (r, g + 48·b) of its table image.
Color cubeAt(const Image& cube, int r, int g, int b) {
    // The table stacks its 48 blue slices downwards: entry (10, 20, 30) is pixel (10, 1460). Only
    // that pixel is rendered, and it is read at its own coordinates.
    const float4 e = render(cube, {double(r), double(g + 48 * b), 1, 1}).at(r, g + 48 * b);
    return {e.r, e.g, e.b};
}

// The amount is in percent: 100 is the full look and 50 goes halfway to it.
BasicExtras withProfile(Profile profile, double amount) {
    BasicExtras extra;
    extra.profile = std::int64_t(profile);
    extra.profileAmount = amount;
    return extra;
}

TEST(Profiles, ProfileColoursLiftBlackAsEachLookDoes) {
    const struct {
        Profile profile;
        Color black;
        const char* why;
    } cases[] = {
        {Profile::Standard, {0, 0, 0}, "identity"},
        {Profile::Portrait, {0.012, 0.01, 0.008}, "portrait: warm lifted black"},
        {Profile::Neutral, {0.03, 0.03, 0.03}, "neutral: flat lift"},
        {Profile::WarmFilm, {0.04, 0.035, 0.03}, "warm film"},
        {Profile::Vivid, {0, 0, 0}, "vivid keeps black"},
    };
    // One entry for each of the eight grey-mix bands; all zero leaves the mix without effect.
    const std::vector<double> mix(8, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectNear(EditRenderer::profileColor(c.profile, {0, 0, 0}, mix), c.black, 1e-12);
        // The cube at full amount holds the same value at its black corner, with alpha 1.
        const Image cube = EditRenderer::profileCube(withProfile(c.profile, 100));
        // 48 wide and 48 slices of 48 rows high, 2304 in all.
        ASSERT_EQ(cube.extent(), (Rect{0, 0, 48, 48 * 48}));
        expectNear(cubeAt(cube, 0, 0, 0), c.black, 1e-7);
        EXPECT_EQ(render(cube, {0, 0, 1, 1}).at(0, 0).a, 1.0f);
    }
    // Half the amount moves halfway.
    expectNear(cubeAt(EditRenderer::profileCube(withProfile(Profile::Neutral, 50)), 0, 0, 0), {0.015, 0.015, 0.015},
               1e-7);
    // The lattice runs red fastest: entry (47, 0, 0) is red, (0, 0, 47) blue, at sRGB values.
    const Image standard = EditRenderer::profileCube(withProfile(Profile::Standard, 100));
    expectNear(cubeAt(standard, 47, 0, 0), {1, 0, 0}, 1e-7);
    expectNear(cubeAt(standard, 0, 47, 0), {0, 1, 0}, 1e-7);
    expectNear(cubeAt(standard, 0, 0, 47), {0, 0, 1}, 1e-7);
    // Index i stands for i / 47. Three different indices would show any two axes swapped, which
    // the pure corners check one at a time.
    expectNear(cubeAt(standard, 10, 20, 30), {10 / 47.0, 20 / 47.0, 30 / 47.0}, 1e-7);
}

TEST(Profiles, MonochromeIsTheCurvedLuminanceOrTheWeightedMix) {
    const Color orange{0.9, 0.5, 0.1};
    // Rec. 709 luminance, here 0.55616.
    const double y = 0.2126 * 0.9 + 0.7152 * 0.5 + 0.0722 * 0.1;
    const std::vector<double> none(8, 0.0);
    expectNear(EditRenderer::profileColor(Profile::Monochrome, orange, none),
               {curve(y, 0.08), curve(y, 0.08), curve(y, 0.08)}, 1e-12);
    // The two curves run one after the other, the second on the first one's result; they don't add
    // up to a single curve of 0.65.
    const double contrast = curve(curve(y, 0.45), 0.2);
    expectNear(EditRenderer::profileColor(Profile::MonoContrast, orange, none), {contrast, contrast, contrast}, 1e-12);

    // The orange band (centre 30°, width 32°) at +100: hue 30°, saturation 8/9, so the grey rises by
    // 0.9 · s · weight, the weight 1 at the band's centre.
    std::vector<double> orangeUp(8, 0.0);
    // Index 1 is the orange band.
    orangeUp[1] = 100;
    // The factor is 1 + 0.9 · 8/9 = 1.8, which takes 0.55616 to 1.001. The limit of 1 is therefore
    // at work here, and the curve leaves 1 unchanged.
    const double lifted = std::min(1.0, y * (1 + 0.9 * (0.8 / 0.9) * 1));
    EXPECT_NEAR(EditRenderer::profileColor(Profile::Monochrome, orange, orangeUp).r, curve(lifted, 0.08), 1e-9);
    // A stored mix of another length renders rather than failing.
    EXPECT_NO_THROW(EditRenderer::profileColor(Profile::Monochrome, orange, {100, 100}));
    BasicExtras shortMix = withProfile(Profile::Monochrome, 100);
    // The same tolerance is needed in the cube, which is built from the stored mix.
    shortMix.grayMix = {50};
    EXPECT_FALSE(EditRenderer::profileCube(shortMix).isEmpty());
}

TEST(Profiles, LandscapeSaturatesOnlyGreensCyansAndBlues) {
    // Scales each channel's distance from the luminance, so the luminance stays and a grey stays
    // grey.
    const auto sat = [](const Color& c, double k) {
        const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        return Color{y + (c.r - y) * k, y + (c.g - y) * k, y + (c.b - y) * k};
    };
    const auto curved = [](const Color& c, double k) { return Color{curve(c.r, k), curve(c.g, k), curve(c.b, k)}; };
    const struct {
        Color in;
        bool extra;
        const char* why;
    } cases[] = {
        {{0.3, 0.6, 0.3}, true, "green (120°)"},
        {{0.3, 0.4, 0.7}, true, "blue (225°)"},
        {{0.6, 0.3, 0.3}, false, "red (0°)"},
        {{0.6, 0.6, 0.3}, false, "yellow (60°) is outside 70°…260°"},
        {{0.50, 0.51, 0.50}, false, "near grey: saturation not above 0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // 1.08 applies to each colour; the further 1.12 only inside the hue range and above the
        // least saturation. The contrast curve of 0.22 runs last. The near-grey case has a green
        // hue, but its saturation is 0.01 / 0.51, about 0.02, so it goes without the 1.12.
        const Color once = sat(c.in, 1.08);
        expectNear(EditRenderer::profileColor(Profile::Landscape, c.in, std::vector<double>(8, 0.0)),
                   curved(c.extra ? sat(once, 1.12) : once, 0.22), 1e-12);
    }
}

TEST(Profiles, StageAppliesTheCubeOnlyWhenAProfileIsOnOrMonochrome) {
    const EditRenderer renderer;
    const Image image = onePixel({0.6f, 0.2f, 0.1f, 1});
    // The amount must be above 0.5 for a cube, save for the two monochrome profiles, which turn a
    // colour grey even at 0, and for standard, which has nothing to apply.
    const struct {
        std::int64_t profile;
        double amount;
        bool cube;
        const char* why;
    } cases[] = {
        {0, 100, false, "standard"},
        {1, 0.5, false, "portrait at 0.5 or less"},
        {1, 0.6, true, "portrait just above"},
        {5, 0, true, "monochrome whatever the amount"},
        {6, 0, true, "high-contrast monochrome whatever the amount"},
        {9, 100, true, "an unknown number builds the identity"},
        {9, 0.5, false, "an unknown number at 0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BasicExtras extra;
        extra.profile = c.profile;
        extra.profileAmount = c.amount;
        const Image out = renderer.applyCalibrationAndProfile(image, extra);
        EXPECT_EQ(nodesNamed(out, "CIColorCubeWithColorSpace").size(), c.cube ? 1u : 0u);
        EXPECT_EQ(out.extent(), image.extent());
        // The same node, not merely equal pixels: a stage that is off adds nothing to the graph.
        if (!c.cube) {
            EXPECT_EQ(out.node(), image.node());
        }
    }
    // Monochrome at amount 0 still turns a colour grey.
    const float4 grey = pixelOf(renderer.applyCalibrationAndProfile(image, withProfile(Profile::Monochrome, 0)));
    EXPECT_NEAR(grey.r, grey.g, 1e-6);
    EXPECT_NEAR(grey.g, grey.b, 1e-6);
    // The unknown profile's identity keeps colours in 0…1 and clamps the rest.
    BasicExtras unknown;
    // The amount stays at its default, which is enough for the cube to be built. The input lies
    // outside 0 to 1 on both sides, where the table has no entries.
    unknown.profile = 9;
    EXPECT_THAT(pixelOf(renderer.applyCalibrationAndProfile(onePixel({1.4f, 0.3f, -0.1f, 1}), unknown)),
                Float4Near({1, 0.3f, 0, 1}, 2e-4f));
    // Black through the portrait profile: the cube's lift, decoded from sRGB.
    EXPECT_THAT(
        pixelOf(renderer.applyCalibrationAndProfile(onePixel({0, 0, 0, 1}), withProfile(Profile::Portrait, 100))),
        Float4Near({float(srgbDecode(0.012)), float(srgbDecode(0.01)), float(srgbDecode(0.008)), 1}, 2e-5f));
}

TEST(Profiles, TheCacheKeepsTheLastCube) {
    const BasicExtras vivid = withProfile(Profile::Vivid, 80), portrait = withProfile(Profile::Portrait, 80);
    // The serial tells one image from another: an equal serial means the kept cube came back, a
    // new one that it was built again.
    const std::uint64_t first = EditRenderer::profileCube(vivid).serial();
    EXPECT_EQ(EditRenderer::profileCube(vivid).serial(), first) << "same profile, amount and mix: built once";
    EXPECT_NE(EditRenderer::profileCube(portrait).serial(), first);
    // The portrait cube took the single kept place on the line before, so vivid has to be built
    // anew.
    const Image again = EditRenderer::profileCube(vivid);
    EXPECT_NE(again.serial(), first) << "alternating profiles rebuild each time";
    BasicExtras mixed = vivid;
    mixed.grayMix[3] = 10;
    EXPECT_NE(EditRenderer::profileCube(mixed).serial(), again.serial()) << "the grey mix is part of the key";
    // Two renders with the same profile share one table.
    const EditRenderer renderer;
    const Image image = onePixel({0.3f, 0.4f, 0.5f, 1});
    // The table is the second input of the cube node. Gives 0 unless exactly one such node is
    // found.
    const auto tableOf = [&] {
        const Image out = renderer.applyCalibrationAndProfile(image, portrait);
        const auto cubes = nodesNamed(out, "CIColorCubeWithColorSpace");
        return cubes.size() == 1 ? cubes[0]->inputs()[1].serial() : 0;
    };
    const std::uint64_t table = tableOf();
    // Without this, two failed lookups would pass as equal, 0 with 0.
    EXPECT_NE(table, 0u);
    EXPECT_EQ(tableOf(), table);
}

TEST(Calibration, MatrixKeepsGreyAndTurnsThePrimaries) {
    // With no calibration set the matrix must be the identity.
    const auto identity = EditRenderer::calibrationMatrix(BasicExtras{});
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(identity[std::size_t(i)][std::size_t(k)], i == k ? 1 : 0, 1e-12);

    BasicExtras extra;
    // Hue and saturation shifts on all three primaries at once, as the rule below must hold for
    // their mixture too.
    extra.redHue = 100;
    extra.greenSat = 50;
    extra.blueSat = -100;
    const auto m = EditRenderer::calibrationMatrix(extra);
    // A row summing to 1 gives v back for an input of (v, v, v).
    for (const auto& row : m) EXPECT_NEAR(row[0] + row[1] + row[2], 1, 1e-12) << "grey stays grey";
    // Turning red by +π/7 about the grey axis moves it toward magenta: blue rises in red's column
    // and green falls.
    BasicExtras turned;
    turned.redHue = 100;
    // Entry [i][k] is how much of input channel k goes into output channel i, so [2][0] is the
    // blue made from red.
    const auto t = EditRenderer::calibrationMatrix(turned);
    EXPECT_GT(t[2][0], 0.15);
    EXPECT_LT(t[1][0], -0.2);
    // Saturation alone keeps the primary's hue: once each row keeps grey, green and blue give up
    // some of their red.
    BasicExtras richer;
    richer.redSat = 100;
    const auto s = EditRenderer::calibrationMatrix(richer);
    EXPECT_NEAR(s[0][0], 1, 1e-12);
    EXPECT_LT(s[1][0], 0);
    EXPECT_LT(s[2][0], 0);
}

TEST(Calibration, StageRunsTheMatrixAndTheShadowTintAboveHalfAPercent) {
    const EditRenderer renderer;
    const Image image = onePixel({0.05f, 0.05f, 0.05f, 1});
    BasicExtras extra;
    // Exactly at the threshold, which doesn't count yet: the input's node must come back.
    extra.shadowTint = 0.5;
    EXPECT_EQ(renderer.applyCalibrationAndProfile(image, extra).node(), image.node());
    extra.shadowTint = 40;
    const Image out = renderer.applyCalibrationAndProfile(image, extra);
    // The tint alone brings in both nodes, the matrix too, though no primary was moved.
    EXPECT_EQ(nodesNamed(out, "shadowTint").size(), 1u);
    const auto matrices = nodesNamed(out, "CIColorMatrix");
    ASSERT_EQ(matrices.size(), 1u);
    const float4 tinted = pixelOf(out);
    EXPECT_GT(tinted.r, tinted.g) << "positive tints dark tones toward magenta";
    // The tint moves red and blue alike, against green.
    EXPECT_NEAR(tinted.r, tinted.b, 1e-6);
}

TEST(Grading, HueColourIsTheSaturatedHue) {
    // Hue is given in turns, so 1/12 is 30° and 1 comes round to red again.
    const struct {
        double hue;
        Color want;
        const char* why;
    } cases[] = {
        {0, {1, 0, 0}, "red"},         {1.0 / 12, {1, 0.5, 0}, "30° is orange"},
        {1.0 / 3, {0, 1, 0}, "green"}, {2.0 / 3, {0, 0, 1}, "blue"},
        {1, {1, 0, 0}, "360° is 0°"},  {0.5, {0, 1, 1}, "cyan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectNear(EditRenderer::hueColor(c.hue), c.want, 1e-12);
    }
}

using test::valuesOf;

TEST(Grading, RunsOnlyForAStrengthOrLuminanceShift) {
    const EditRenderer renderer;
    const Image image = onePixel({0.2f, 0.3f, 0.4f, 1});
    BasicExtras extra;
    extra.shadowsHue = 200, extra.midHue = 40, extra.gradeBlend = 90, extra.gradeBalance = 70;
    // Half a percent on either side of zero is not yet a strength or a shift, so these two must
    // not start the stage.
    extra.shadowsSat = 0.5, extra.globalLum = -0.5;
    EXPECT_EQ(renderer.applyGrading(image, extra).node(), image.node()) << "hues, blend and balance alone";

    // A luminance shift is enough by itself, with the midtones' saturation at 0.
    extra.midSat = 0, extra.midLum = 50;
    const Image graded = renderer.applyGrading(image, extra);
    const auto nodes = nodesNamed(graded, "colorGrade");
    ASSERT_EQ(nodes.size(), 1u);
    const std::vector<double> v = valuesOf(*nodes[0]);
    // The order is a contract with the colorGrade node: midtones sit at 4 to 7, three of tint and
    // one of luminance, highlights start at 8, and blend and balance come last as fractions of 1.
    ASSERT_EQ(v.size(), 18u);
    // Midtones: no tint at sat 0, only the luminance shift 0.5 · 0.35.
    EXPECT_NEAR(v[4], 0, 1e-7);
    EXPECT_NEAR(v[5], 0, 1e-7);
    EXPECT_NEAR(v[6], 0, 1e-7);
    EXPECT_NEAR(v[7], 0.175, 1e-7);
    EXPECT_NEAR(v[16], 0.9, 1e-7);
    EXPECT_NEAR(v[17], 0.7, 1e-7);

    // A tint at full strength is 0.22 of the hue's colour less its luminance.
    BasicExtras tinted;
    tinted.highHue = 0, tinted.highSat = 100;
    const std::vector<double> t = valuesOf(*nodesNamed(renderer.applyGrading(image, tinted), "colorGrade")[0]);
    // Red less its luminance, times 0.22: about 0.173 in red and -0.047 in green.
    EXPECT_NEAR(t[8], (1 - 0.2126) * 0.22, 1e-7);
    EXPECT_NEAR(t[9], -0.2126 * 0.22, 1e-7);
}

TEST(PointColor, FillsSlotsFromTheFirstFourActiveEntries) {
    const EditRenderer renderer;
    const Image image = onePixel({0.2f, 0.3f, 0.4f, 1});
    // Builds an entry whose hue shift and range vary; the remaining shifts keep their defaults.
    const auto point = [](double hue, double hueShift, double range = 50) {
        PointColor p(hue, 0.5, 0.6);
        p.hueShift = hueShift;
        p.range = range;
        return p;
    };
    BasicExtras extra;
    // A shift of 0.5 on the third entry is still too small to count, and the 80 stands on the
    // fifth, outside the four that are read.
    extra.points = {point(0.1, 0), point(0.2, 0), point(0.3, 0.5), point(0.4, 0), point(0.5, 80)};
    EXPECT_EQ(renderer.applyGrading(image, extra).node(), image.node()) << "the fifth entry is never looked at";
    // A range says how far a shift reaches; without a shift it changes nothing.
    extra.points = {point(0.1, 0, 90)};
    EXPECT_EQ(renderer.applyGrading(image, extra).node(), image.node()) << "only the range changed";

    // Only the second and fourth entries are active. They are packed into slots 0 and 1 in their
    // order, not left at their own positions.
    extra.points = {point(0.1, 0), point(0.2, 40, 30), point(0.3, 0), point(0.4, -60), point(0.5, 80)};
    const Image shifted = renderer.applyGrading(image, extra);
    const auto nodes = nodesNamed(shifted, "pointColor");
    ASSERT_EQ(nodes.size(), 1u);
    const std::vector<double> v = valuesOf(*nodes[0]);
    ASSERT_EQ(v.size(), 28u);  // four slots of (c, d) = 4 + 3 values
    // Seven values a slot: three for the picked colour, then the range, then the three shifts.
    const std::vector<double> slot0(v.begin(), v.begin() + 7), slot1(v.begin() + 7, v.begin() + 14);
    const std::vector<double> slot2(v.begin() + 14, v.begin() + 21), slot3(v.begin() + 21, v.end());
    const auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-7) << i;
    };
    // Range and shift are stored as hundredths: 30 becomes 0.3 and 40 becomes 0.4. The slot below
    // has the default range of 50 and a shift of -60.
    near(slot0, {0.2, 0.5, 0.6, 0.3, 0.4, 0, 0});
    near(slot1, {0.4, 0.5, 0.6, 0.5, -0.6, 0, 0});
    // An unused slot holds -1 where a used one holds its range, so it can be told from an entry
    // whose values are all zero.
    near(slot2, {0, 0, 0, -1, 0, 0, 0});
    near(slot3, {0, 0, 0, -1, 0, 0, 0});
}

}  // namespace
}  // namespace velmora
