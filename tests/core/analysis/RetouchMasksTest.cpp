#include "analysis/RetouchMasks.h"

#include "SyntheticFace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using PhotoAnalyzer::drawRetouchMasks;
using test::brightBox;
using test::kFaceCanvas;
using test::valueAt;
using test::within;

constexpr int N = kFaceCanvas;

std::vector<std::pair<const char*, MaskImage PhotoAnalysis::*>> zoneFields() {
    return {{"lips", &PhotoAnalysis::lipsMask},
            {"brows", &PhotoAnalysis::browMask},
            {"under eyes", &PhotoAnalysis::underEyeMask},
            {"crow's feet", &PhotoAnalysis::crowsFeetMask},
            {"forehead", &PhotoAnalysis::foreheadMask},
            {"smile lines", &PhotoAnalysis::smileLineMask},
            {"neck", &PhotoAnalysis::neckMask},
            {"cheeks", &PhotoAnalysis::cheekMask},
            {"contour shadow", &PhotoAnalysis::contourShadowMask},
            {"contour highlight", &PhotoAnalysis::contourHighlightMask},
            {"face", &PhotoAnalysis::faceMask},
            {"blemish", &PhotoAnalysis::blemishMask},
            {"nose", &PhotoAnalysis::noseMask}};
}

TEST(RetouchMasks, EachZoneOfTheSyntheticFaceLiesInItsRegion) {
    PhotoAnalysis record;
    drawRetouchMasks({test::syntheticFace()}, record, N, N);
    // Where each zone must stay (its shapes grown by three blur sigmas of 160-pixel faces), a point
    // it covers, and a point of the face it leaves out.
    const struct {
        MaskImage PhotoAnalysis::*field;
        RectD region;
        PointD inside, outside;
    } zones[] = {
        {&PhotoAnalysis::lipsMask, {160, 128, 80, 34}, {200, 153}, {200, 145}},  // the opening stays black
        {&PhotoAnalysis::browMask, {128, 238, 144, 32}, {162, 257}, {165, 225}},
        {&PhotoAnalysis::underEyeMask, {120, 170, 160, 62}, {165, 197}, {165, 225}},  // not on the eye
        {&PhotoAnalysis::crowsFeetMask, {112, 198, 176, 50}, {136, 223}, {165, 225}},
        {&PhotoAnalysis::foreheadMask, {115, 240, 170, 110}, {200, 295}, {200, 225}},
        {&PhotoAnalysis::smileLineMask, {140, 110, 120, 100}, {175, 160}, {200, 145}},
        {&PhotoAnalysis::neckMask, {105, 0, 190, 145}, {200, 60}, {200, 225}},
        {&PhotoAnalysis::cheekMask, {110, 145, 180, 85}, {159, 186}, {200, 225}},
        {&PhotoAnalysis::contourShadowMask, {90, 60, 220, 225}, {263, 143}, {200, 300}},
        {&PhotoAnalysis::contourHighlightMask, {125, 65, 150, 270}, {200, 102}, {150, 140}},
        {&PhotoAnalysis::faceMask, {60, 10, 280, 390}, {200, 200}, {30, 200}},
        {&PhotoAnalysis::blemishMask, {105, 60, 190, 300}, {150, 160}, {165, 225}},  // eyes are cut out
        {&PhotoAnalysis::noseMask, {160, 142, 80, 104}, {200, 190}, {200, 145}},
    };
    for (const auto& zone : zones) {
        const MaskImage& mask = record.*zone.field;
        ASSERT_TRUE(mask);
        const auto bright = brightBox(mask);
        ASSERT_TRUE(bright);
        EXPECT_TRUE(within(*bright, zone.region))
            << bright->x << " " << bright->y << " " << bright->width << " " << bright->height;
        EXPECT_GT(valueAt(mask, zone.inside.x, zone.inside.y), 128) << zone.inside.x << ", " << zone.inside.y;
        EXPECT_LT(valueAt(mask, zone.outside.x, zone.outside.y), 40) << zone.outside.x << ", " << zone.outside.y;
    }
    // The blemish area also leaves out the lips and the lower nose.
    EXPECT_LT(valueAt(record.blemishMask, 200, 145), 10);
    EXPECT_LT(valueAt(record.blemishMask, 200, 185), 10);
}

TEST(RetouchMasks, FacesWithoutLandmarksStoreBlackZones) {
    PhotoAnalysis record;
    drawRetouchMasks({{test::syntheticFaceBox(), std::nullopt}}, record, N, N);
    for (const auto& [name, field] : zoneFields()) {
        ASSERT_TRUE(record.*field) << name;
        EXPECT_EQ(test::maxValue(record.*field), 0) << name;
    }
    PhotoAnalysis untouched;
    drawRetouchMasks({}, untouched, N, N);
    EXPECT_FALSE(untouched.faceMask);
}

TEST(RetouchMasks, TheWidestFaceSetsTheSofteningOfEveryZone) {
    // At W = 1000 a face 0.1 wide alone softens its face ellipse by 0.08 × 100 = 8 pixels; beside
    // a face 0.3 wide (even one without landmarks) by 0.08 × 300 = 24. The ellipse's right edge is
    // at x 400; 24 pixels beyond it a Gaussian of 24 leaves about 16 % of white, one of 8 nothing.
    FaceLandmarks l;
    l.nose = {{340, 470}, {350, 460}, {360, 470}};
    const FaceObservation small{{0.3, 0.4, 0.1, 0.1}, l};
    PhotoAnalysis alone, beside;
    drawRetouchMasks({small}, alone, 1000, 1000);
    drawRetouchMasks({small, {{0.6, 0.3, 0.3, 0.3}, std::nullopt}}, beside, 1000, 1000);
    EXPECT_LT(valueAt(alone.faceMask, 424, 458), 3);
    EXPECT_GT(valueAt(beside.faceMask, 424, 458), 20);
    EXPECT_LT(valueAt(beside.faceMask, 424, 458), 50);
    EXPECT_GT(test::maxValue(beside.faceMask), 200);
}

TEST(RetouchMasks, ShapesNeedTheirRegions) {
    // A nose of three points with two-point lips: no smile or nose-side lines, but the nose and
    // the blemish area's nostril cut.
    FaceLandmarks l;
    l.nose = {{188, 182}, {200, 174}, {212, 182}};
    l.outerLips = {{170, 145}, {230, 145}};
    l.leftEyebrow = test::syntheticLandmarks().leftEyebrow;
    PhotoAnalysis record;
    drawRetouchMasks({{test::syntheticFaceBox(), l}}, record, N, N);
    EXPECT_EQ(test::maxValue(record.smileLineMask), 0);
    EXPECT_EQ(test::maxValue(record.contourShadowMask), 0);
    EXPECT_GT(valueAt(record.noseMask, 200, 176), 150);
    EXPECT_LT(valueAt(record.blemishMask, 200, 176), 60);
    EXPECT_GT(valueAt(record.blemishMask, 200, 215), 200);

    // Nose and lips without brows: the nose-side lines have no top to start from.
    l.outerLips = test::syntheticLandmarks().outerLips;
    l.leftEyebrow.clear();
    PhotoAnalysis withoutBrows;
    drawRetouchMasks({{test::syntheticFaceBox(), l}}, withoutBrows, N, N);
    EXPECT_GT(test::maxValue(withoutBrows.smileLineMask), 150);
    EXPECT_EQ(test::maxValue(withoutBrows.contourShadowMask), 0);
}

TEST(RetouchMasks, TheNeckEndsAtTheShouldersOrBelowTheChin) {
    // The chin is at y 92 and the face 220 pixels high; points on the face's centre line.
    const struct {
        PhotoAnalysis::Joints joints;
        std::vector<double> bright, dark;
    } cases[] = {
        // No shoulders: from 0.02 face heights above the chin to 0.75 below, stretched 1.15 times.
        {{}, {1, 80}, {}},
        // Shoulders at y 80, less than 0.2 face heights below the chin: the neck ends at chin − 44.
        {{{joint::kLeftShoulder, {0.2, 0.2}}, {joint::kRightShoulder, {0.8, 0.2}}}, {70}, {15}},
        // Shoulders at y 20: the neck reaches them.
        {{{joint::kLeftShoulder, {0.2, 0.05}}, {joint::kRightShoulder, {0.8, 0.05}}}, {10, 70}, {}},
    };
    for (const auto& c : cases) {
        PhotoAnalysis record;
        record.joints = c.joints;
        drawRetouchMasks({test::syntheticFace()}, record, N, N);
        for (double y : c.bright) EXPECT_GT(valueAt(record.neckMask, 200, y), 150) << y;
        for (double y : c.dark) EXPECT_LT(valueAt(record.neckMask, 200, y), 30) << y;
    }
}

// The sum of a column's values, in pixels of full white: a soft shape's height there.
double columnMass(const MaskImage& mask, int x) {
    double sum = 0;
    for (int top = 0; top < mask->height; ++top) sum += mask->data[std::size_t(top) * mask->width + x] / 255.0;
    return sum;
}

TEST(RetouchMasks, FlatEyesAndThinForeheadsUseTheirFloors) {
    FaceLandmarks l = test::syntheticLandmarks();
    l.leftEye = test::ring(165, 225, 20, 1);  // 2 pixels high, below 0.035 s = 5.6
    PhotoAnalysis record;
    drawRetouchMasks({{test::syntheticFaceBox(), l}}, record, N, N);
    // The under-eye ellipse centred 1.2 × 5.6 below the eye, 2.2 × 5.6 high.
    EXPECT_GT(valueAt(record.underEyeMask, 165, 224 - 6.72), 100);
    EXPECT_LT(valueAt(record.underEyeMask, 165, 224 - 6.72 - 25), 30);

    // Brows reaching the top of the box: the forehead band is 8 pixels high.
    l = test::syntheticLandmarks();
    for (auto* brow : {&l.leftEyebrow, &l.rightEyebrow})
        for (PointD& p : *brow) p.y += 70;
    PhotoAnalysis highBrows;
    drawRetouchMasks({{test::syntheticFaceBox(), l}}, highBrows, N, N);
    EXPECT_NEAR(columnMass(highBrows.foreheadMask, 200), 8, 0.5);
}

}  // namespace
}  // namespace velmora
