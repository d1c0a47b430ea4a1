/*
 * Checks the automatic tone computation on pictures of one or two flat colours, whose averages are
 * known in advance, so the expected numbers can be worked out by hand. Most tests pass a photo and
 * a list of faces to computeAutoTone: with faces, exposure is measured on a face and red-eye
 * parameters come from the eye points; with none, the whole scene decides exposure and white
 * balance. Other tests feed the results, or hand-picked parameters, into the image filters and
 * average the output, which ties the sign of each number to its visible effect.
 */
#include "analysis/AutoTone.h"

#include "analysis/MaskStatistics.h"
#include "image/Filters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::PhotoAnalyzer {
namespace {

// The crop gives the colour a finite extent. The tests rely on its size: the default 300 × 200 is
// why referenceSide, the longer side, comes out as 300 below.
Image flat(float4 colour, double w = 300, double h = 200) { return Image::constant(colour).cropped({0, 0, w, h}); }

// Bounds are fractions of the picture, not pixels. The eye points stay unset, so such a face
// steers exposure but contributes nothing to the red-eye filter.
PhotoAnalysis::Face faceBox(RectD bounds) {
    PhotoAnalysis::Face f;
    f.bounds = bounds;
    return f;
}

// The 100 × 100 patch on the 400 × 200 photo fills x 0 to 0.25 and y 0 to 0.5, exactly the first
// box, while the second box lies wholly on the 0.6 grey. The sign of ev therefore tells which face
// was measured: 0.6 × log2(0.3 / 0.15) = 0.6 for the first, 0.6 × log2(0.3 / 0.6) = −0.6 for the
// second.
TEST(AutoTone, ExposesTheWidestFaceToSkinBrightness) {
    // A grey photo with a patch whose luminance is 0.15 under the first face's centre.
    const Image photo = flat({0.15f, 0.15f, 0.15f, 1}, 100, 100).compositedOver(flat({0.6f, 0.6f, 0.6f, 1}, 400, 200));
    const struct {
        std::vector<PhotoAnalysis::Face> faces;
        double ev;
        const char* why;
    } cases[] = {
        {{faceBox({0, 0, 0.25, 0.5})}, 0.6, "0.6 × log2(0.3 / 0.15)"},
        {{faceBox({0, 0, 0.25, 0.5}), faceBox({0.5, 0.5, 0.25, 0.5})}, 0.6, "equal widths: the first face"},
        {{faceBox({0, 0, 0.25, 0.5}), faceBox({0.5, 0.5, 0.3, 0.5})}, 0.6 * std::log2(0.3 / 0.6), "the wider face"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto tone = computeAutoTone(photo, c.faces);
        EXPECT_NEAR(tone.ev, c.ev, 1e-4);
        // When a face sets the exposure, no white balance is reported and the channel gains stay
        // neutral.
        EXPECT_FALSE(tone.whiteBalance);
        EXPECT_EQ(tone.gains, (PhotoAnalysis::AutoTone::Gains{1, 1, 1}));
        EXPECT_EQ(tone.referenceSide, 400);
    }
    // Exposure is limited to one stop either way. A black face would ask for far more than +1, and
    // one at 0.97 gives 0.6 × log2(0.3 / 0.97), about −1.02, which is cut to −1.
    EXPECT_EQ(computeAutoTone(flat({0, 0, 0, 1}), {faceBox({0, 0, 1, 1})}).ev, 1);
    EXPECT_EQ(computeAutoTone(flat({0.97f, 0.97f, 0.97f, 1}), {faceBox({0, 0, 1, 1})}).ev, -1);
}

TEST(AutoTone, RedEyeComesFirstForEveryEyeTheMeshFound) {
    PhotoAnalysis::Face face = faceBox({0.2, 0.2, 0.4, 0.6});
    face.leftEye = PointD{0.3, 0.6};
    face.rightEye = PointD{0.5, 0.6};
    // The outline runs from x 0.27 to 0.33. It deliberately differs from eyeWidth, so the test can
    // tell which of the two set the radius.
    face.leftEyePts = {{0.27, 0.6}, {0.3, 0.62}, {0.33, 0.6}};  // 0.06 of the width
    face.eyeWidth = 0.05;
    const auto tone = computeAutoTone(flat({0.2f, 0.2f, 0.2f, 1}, 400, 200), {face, faceBox({0.7, 0.1, 0.2, 0.3})});
    ASSERT_FALSE(tone.filters.empty());
    ASSERT_EQ(tone.filters[0].name, "CIRedEyeCorrection");
    const FilterParams& eyes = tone.filters[0].params;
    ASSERT_EQ(eyes.size(), 2u) << "the face without eye points adds none";
    // Each eye is packed as centre x, centre y and radius, where the radius is 0.28 of the eye's
    // width: 0.0168 for the left eye and 0.014 for the right.
    const float4 left = eyes.at("inputEye0").vector4(), right = eyes.at("inputEye1").vector4();
    EXPECT_FLOAT_EQ(left.r, 0.3f);
    EXPECT_FLOAT_EQ(left.g, 0.6f);
    EXPECT_NEAR(left.b, 0.28 * 0.06, 1e-6) << "its own outline's width";
    EXPECT_NEAR(right.b, 0.28 * 0.05, 1e-6) << "no outline: the face's eye width";
    // With no eye points at all there is no filter, rather than one with empty parameters.
    EXPECT_FALSE(redEyeFilter({faceBox({0, 0, 1, 1})}, 400, 200));
}

// The unclamped value would be about 3.1 stops, since log2(36) is about 5.17; the exact comparison
// with 1 holds because of the clamp.
TEST(AutoTone, ABlackSceneGetsNoWhiteBalanceAndOneStop) {
    const auto tone = computeAutoTone(flat({0, 0, 0, 1}), {});
    EXPECT_FALSE(tone.whiteBalance);
    EXPECT_EQ(tone.ev, 1);  // clamped from 0.6 × log2(0.18 / 0.005)
    EXPECT_EQ(tone.referenceSide, 300);
}

TEST(AutoTone, AGreySceneMovesFullyConfidentTowardsDaylight) {
    const auto tone = computeAutoTone(flat({0.18f, 0.18f, 0.18f, 1}), {});
    ASSERT_TRUE(tone.whiteBalance);
    const auto& wb = *tone.whiteBalance;
    EXPECT_NEAR(wb.neutral, 6505, 10);  // McCamy's estimate of the sRGB white
    // Full confidence moves the target 65% of the way to 6500 K: from 6505 it lands near 6501.75.
    EXPECT_NEAR(wb.target, wb.neutral + (6500 - wb.neutral) * 0.65, 1e-9);
    EXPECT_NEAR(wb.tint, 0, 8 + 1e-9);
    EXPECT_NEAR(tone.ev, 0, 0.02);
}

TEST(AutoTone, AStronglyColouredWarmSceneKeepsItsColour) {
    const auto tone = computeAutoTone(flat({0.6f, 0.12f, 0.01f, 1}), {});
    ASSERT_TRUE(tone.whiteBalance);
    EXPECT_LT(tone.whiteBalance->neutral, 4800);
    // With confidence 0 the target is the neutral itself and not merely close to it, hence the
    // exact comparisons.
    EXPECT_EQ(tone.whiteBalance->target, tone.whiteBalance->neutral);  // confidence 0
    EXPECT_EQ(tone.whiteBalance->tint, 0);
}

TEST(AutoTone, ACoolCastIsPartlyCorrected) {
    const Image photo = flat({0.12f, 0.16f, 0.24f, 1});
    const auto tone = computeAutoTone(photo, {});
    ASSERT_TRUE(tone.whiteBalance);
    EXPECT_GT(tone.whiteBalance->neutral, 6500);
    EXPECT_LT(tone.whiteBalance->target, tone.whiteBalance->neutral);
    // The correction warms the photo: blue falls against red.
    const Image corrected = photo.applyingFilter(
        "CITemperatureAndTint",
        {{"inputNeutral", float2{float(tone.whiteBalance->neutral), float(tone.whiteBalance->tint)}},
         {"inputTargetNeutral", float2{float(tone.whiteBalance->target), 0}}});
    // Before the correction blue is 0.24 / 0.12 = 2 times red, so any ratio below 2 shows that the
    // neutral and target, used in these roles, warm the picture.
    const RGBA after = averageColor(corrected, {0, 0, 300, 200});
    EXPECT_LT(after.b / after.r, 0.24 / 0.12);
}

// McCamy's formula divides by the distance of y from 0.1858. Offsets of 5e-7 and 2e-6 bracket the
// distance below which no temperature is returned.
TEST(AutoTone, McCamyGuardsItsPole) {
    EXPECT_FALSE(mccamyTemperature(0.3, 0.1858));
    EXPECT_FALSE(mccamyTemperature(0.3, 0.1858 + 5e-7));
    EXPECT_TRUE(mccamyTemperature(0.3, 0.1858 + 2e-6));
    EXPECT_NEAR(*mccamyTemperature(0.3127, 0.3290), 6505, 5);
    // The bare formula gives about 1620 K here, below the lower limit of 2000.
    EXPECT_EQ(*mccamyTemperature(0.6, 0.4), 2000);  // clamped
}

TEST(TemperatureAndTint, SameWhitesLeaveColoursAlone) {
    const Image photo = flat({0.2f, 0.4f, 0.6f, 1});
    const RGBA same = averageColor(
        photo.applyingFilter("CITemperatureAndTint",
                             {{"inputNeutral", float2{4000, 10}}, {"inputTargetNeutral", float2{4000, 10}}}),
        {0, 0, 10, 10});
    EXPECT_NEAR(same.r, 0.2, 1e-5);
    EXPECT_NEAR(same.g, 0.4, 1e-5);
    EXPECT_NEAR(same.b, 0.6, 1e-5);
    // Only the neutral is given here and below, so the target white is the filter's default.
    const RGBA warmLight = averageColor(
        flat({0.5f, 0.5f, 0.5f, 1}).applyingFilter("CITemperatureAndTint", {{"inputNeutral", float2{3000, 0}}}),
        {0, 0, 10, 10});
    EXPECT_GT(warmLight.b, warmLight.r);  // a warm light's white is corrected towards blue
    const RGBA greenLight = averageColor(
        flat({0.5f, 0.5f, 0.5f, 1}).applyingFilter("CITemperatureAndTint", {{"inputNeutral", float2{6500, 40}}}),
        {0, 0, 10, 10});
    EXPECT_LT(greenLight.g, greenLight.r);  // a green light's white is corrected towards magenta
    // One stop doubles the value: 0.25 becomes 0.5.
    const RGBA brighter = averageColor(
        flat({0.25f, 0.25f, 0.25f, 1}).applyingFilter("CIExposureAdjust", {{"inputEV", 1.0f}}), {0, 0, 10, 10});
    EXPECT_NEAR(brighter.r, 0.5, 1e-6);
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer

namespace velmora::PhotoAnalyzer {
namespace {

// Left half dark grey, right half light grey, dull colours: a flat, low-contrast picture.
Image dullPicture() {
    // Each half is uniform, so averaging it alone returns its own colour; 0.06 and 0.3 are the red
    // values the stretched picture is later compared with.
    PixelBuffer pixels(Rect{0, 0, 200, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            pixels(x, y) = x < 100 ? float4{0.06f, 0.05f, 0.05f, 1} : float4{0.3f, 0.3f, 0.28f, 1};
    return Image::fromPixels(std::move(pixels));
}

TEST(AutoAdjustmentFilters, StretchesFlatPicturesAndLiftsDullColours) {
    const auto filters = autoAdjustmentFilters(dullPicture());
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].name, "CIToneCurve");
    EXPECT_EQ(filters[1].name, "CIVibrance");
    // The picture is handed over separately when a filter is applied, so the parameters must not
    // carry one of their own.
    for (const auto& f : filters) EXPECT_FALSE(f.params.count("inputImage"));
    // The curve darkens the shadows and brightens the highlights it stretches, keeping its order.
    const float2 p1 = filters[0].params.at("inputPoint1").vector2(), p3 = filters[0].params.at("inputPoint3").vector2();
    // In a curve point x is the input level and y the output level, so y below x darkens and y
    // above x brightens.
    EXPECT_LT(p1.y, p1.x);
    EXPECT_GT(p3.y, p3.x);
    const Image applied = Filters::shared().apply("CIToneCurve", dullPicture(), filters[0].params);
    const RGBA dark = averageColor(applied, {0, 0, 100, 100}), light = averageColor(applied, {100, 0, 100, 100});
    EXPECT_LT(dark.r, 0.06);
    EXPECT_GT(light.r, 0.3);

    const auto tone = computeAutoTone(dullPicture(), {});
    for (const auto& f : tone.filters) EXPECT_FALSE(f.params.count("inputImage"));
    // An empty image yields an empty list instead of filters built on no data.
    EXPECT_TRUE(autoAdjustmentFilters(Image()).empty());
}

// The empty parameter map makes both filters fall back on their defaults, which must act as the
// identity.
TEST(AutoAdjustmentFilters, DefaultCurveAndZeroVibranceChangeNothing) {
    const Image photo = dullPicture();
    for (const char* name : {"CIToneCurve", "CIVibrance"}) {
        const RGBA c = averageColor(Filters::shared().apply(name, photo, {}), {0, 0, 100, 100});
        EXPECT_NEAR(c.r, 0.06, 1e-5) << name;
        EXPECT_NEAR(c.b, 0.05, 1e-5) << name;
    }
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer
