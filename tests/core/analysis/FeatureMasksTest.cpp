#include "analysis/FeatureMasks.h"

#include "SyntheticFace.h"
#include "TestPhotos.h"
#include "analysis/DlibFaceDetector.h"
#include "analysis/ModelDetectors.h"
#include "analysis/PhotoAnalyzer.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using PhotoAnalyzer::drawArmpitMask;
using PhotoAnalyzer::drawFeatureMasks;
using test::brightBox;
using test::kFaceCanvas;
using test::valueAt;
using test::within;

constexpr int N = kFaceCanvas;

TEST(FeatureMasks, SyntheticFaceMasksLieOnTheirFeatures) {
    const auto masks = drawFeatureMasks({test::syntheticFace()}, N, N);
    ASSERT_TRUE(masks.protect && masks.eyes && masks.mouth);

    // Protection: black on the eyes, brows, lips and under the nose; white on skin and beyond.
    for (const PointD p : {PointD{165, 225}, {235, 225}, {162, 257}, {238, 257}, {200, 150}, {200, 175}})
        EXPECT_LT(valueAt(masks.protect, p.x, p.y), 20) << p.x << ", " << p.y;
    for (const PointD p : {PointD{150, 180}, {250, 180}, {200, 280}, {20, 20}})
        EXPECT_GT(valueAt(masks.protect, p.x, p.y), 235) << p.x << ", " << p.y;

    // The eye outlines and the mouth opening, softened by 0.7 and 0.5 of 0.002 W.
    EXPECT_GT(valueAt(masks.eyes, 165, 225), 240);
    EXPECT_GT(valueAt(masks.eyes, 235, 225), 240);
    EXPECT_LT(valueAt(masks.eyes, 200, 225), 10);  // between the eyes
    EXPECT_TRUE(within(*brightBox(masks.eyes), {141, 214, 118, 22}));
    EXPECT_GT(valueAt(masks.mouth, 200, 145), 200);
    EXPECT_TRUE(within(*brightBox(masks.mouth), {172, 138, 56, 14}));
}

TEST(FeatureMasks, RegionsDrawOnlyWithEnoughPoints) {
    FaceLandmarks twoPointEye;
    twoPointEye.leftEye = {{150, 225}, {180, 225}};
    auto masks = drawFeatureMasks({{test::syntheticFaceBox(), twoPointEye}}, N, N);
    EXPECT_LT(valueAt(masks.protect, 165, 225), 60);  // stroked 0.045 s wide
    EXPECT_EQ(test::maxValue(masks.eyes), 0) << "filled only: a two-point outline encloses nothing";

    FaceLandmarks nose;
    nose.nose = {{188, 182}, {200, 174}};
    masks = drawFeatureMasks({{test::syntheticFaceBox(), nose}}, N, N);
    EXPECT_EQ(valueAt(masks.protect, 200, 170), 255) << "two nose points draw no ellipse";
    nose.nose.push_back({212, 182});
    masks = drawFeatureMasks({{test::syntheticFaceBox(), nose}}, N, N);
    EXPECT_LT(valueAt(masks.protect, 200, 175.5), 20);

    // Faces without landmarks add nothing; no faces give no masks.
    masks = drawFeatureMasks({{test::syntheticFaceBox(), std::nullopt}}, N, N);
    EXPECT_FALSE(brightBox(masks.eyes) || brightBox(masks.mouth));
    EXPECT_EQ(*std::min_element(masks.protect->data.begin(), masks.protect->data.end()), 255);
    masks = drawFeatureMasks({}, N, N);
    EXPECT_FALSE(masks.protect || masks.eyes || masks.mouth);
}

TEST(FeatureMasks, SofteningFollowsTheAnalysisWidth) {
    // At W = 1536 the sigmas are 3.072 (protect), 2.1504 (eyes) and 1.536 (mouth) pixels. Square
    // regions with edges on pixel borders, on a face box of no width (no outline strokes).
    FaceLandmarks l;
    l.leftEye = {{300, 300}, {500, 300}, {500, 500}, {300, 500}};
    l.innerLips = {{800, 300}, {1000, 300}, {1000, 500}, {800, 500}};
    const auto masks = drawFeatureMasks({{{0.2, 0.2, 0, 0.3}, l}}, 1536, 1024);
    // The share of a Gaussian of `sigma` beyond `d` pixels.
    const auto tail = [](double d, double sigma) { return 0.5 * std::erfc(d / (sigma * std::sqrt(2.0))); };
    for (const double d : {0.5, 1.5, 2.5, 3.5}) {
        EXPECT_NEAR(valueAt(masks.eyes, 500 + d, 400), 255 * tail(d, 2.1504), 3) << d;
        EXPECT_NEAR(valueAt(masks.mouth, 1000 + d, 400), 255 * tail(d, 1.536), 3) << d;
        EXPECT_NEAR(valueAt(masks.protect, 500 + d, 400), 255 * (1 - tail(d, 3.072)), 3) << d;
    }
}

// The masks of a real portrait sit on its features, with the face mesh and with dlib's 68 points.
TEST(FeatureMasks, APortraitsMasksSitOnItsFeatures) {
    const auto photo = test::testPhoto("grace_hopper.jpg");
    if (!std::filesystem::exists(photo)) GTEST_SKIP() << photo << " is missing: run scripts/install-deps to fetch it";
    const auto image = EditRenderer::load(photo);
    ASSERT_TRUE(image);
    const std::pair<const char*, std::shared_ptr<const FaceDetector>> detectors[]{
        {"face mesh", MeshFaceDetector::load()},
        {"dlib", DlibFaceDetector::load(faceModelFolder() / kLandmarkModelName)}};
    int tried = 0;
    for (const auto& [name, detector] : detectors) {
        if (!detector) continue;
        ++tried;
        const auto record = PhotoAnalyzer::analyze(*image, false, Detectors{.faces = detector});
        ASSERT_EQ(record->faces.size(), 1u) << name;
        const auto& face = record->faces[0];
        ASSERT_TRUE(face.leftEye && face.rightEye && face.mouth) << name;
        const int W = record->eyeMask->width, H = record->eyeMask->height;
        const auto at = [&](const MaskImage& mask, PointD p, double dx = 0, double dy = 0) {
            return valueAt(mask, p.x * W + dx, p.y * H + dy);
        };
        EXPECT_GT(at(record->eyeMask, *face.leftEye), 128) << name;
        EXPECT_GT(at(record->eyeMask, *face.rightEye), 128) << name;
        EXPECT_LT(at(record->eyeMask, *face.mouth), 10) << name;
        EXPECT_LT(at(record->blemishMask, *face.leftEye), 10) << name;
        EXPECT_GT(at(record->faceMask, face.bounds.centre()), 200) << name;
        // The lips band runs through the mouth's box, above or below its middle.
        const double half = face.mouthSize.height * H / 2;
        int lips = 0;
        for (double dy = -half; dy <= half; dy += 1) lips = std::max(lips, at(record->lipsMask, *face.mouth, 0, dy));
        EXPECT_GT(lips, 200) << name;
        EXPECT_LT(at(record->lipsMask, *face.leftEye), 10) << name;
        // The brows lie above the eyes.
        int brows = 0;
        for (double dy = 0; dy <= 0.25 * face.bounds.height * H; dy += 1)
            brows = std::max(brows, at(record->browMask, *face.leftEye, 0, dy));
        EXPECT_GT(brows, 128) << name;
        // Skin by colour on a wrinkled face is patchy: the cheeks beside the mouth are mostly skin.
        double cheeks = 0;
        for (const double fx : {-0.3, -0.25, -0.2, 0.2, 0.25, 0.3})
            for (const double fy : {-0.05, 0.0, 0.05, 0.1})
                cheeks +=
                    at(record->skinMask, *face.mouth, fx * face.bounds.width * W, fy * face.bounds.height * H) / 24.0;
        EXPECT_GT(cheeks, 150) << name;
        EXPECT_LT(at(record->skinMask, *face.leftEye), 30) << name;
    }
    if (tried == 0) GTEST_SKIP() << "no face model is installed";
}

TEST(FeatureMasks, ArmpitsSitBelowTheShouldersTowardsTheBody) {
    const struct {
        PhotoAnalysis::Joints joints;
        bool drawn;
        PointD left, right;  // in pixels
    } cases[] = {
        // Without hips: 0.26 shoulder widths below, 15 % of the way to the centre line.
        {{{joint::kLeftShoulder, {0.25, 0.75}}, {joint::kRightShoulder, {0.5, 0.75}}},
         true,
         {107.5, 274},
         {192.5, 274}},
        {{{joint::kLeftShoulder, {0.25, 0.75}}, {joint::kRightShoulder, {0.5, 0.75}}, {joint::kLeftHip, {0.3, 0.25}}},
         true,
         {110.9, 260},
         {192.5, 274}},
        {{{joint::kLeftShoulder, {0.25, 0.75}}, {joint::kRightShoulder, {0.27, 0.75}}},
         false,
         {},
         {}},  // 8 pixels apart
        {{{joint::kLeftShoulder, {0.25, 0.75}}}, false, {}, {}},
    };
    for (const auto& c : cases) {
        PhotoAnalysis record;
        record.joints = c.joints;
        drawArmpitMask(record, N, N);
        ASSERT_EQ(bool(record.armpitMask), c.drawn);
        if (!c.drawn) {
            EXPECT_TRUE(record.armpits.empty());
            EXPECT_EQ(record.armpitRadius, 0);
            continue;
        }
        ASSERT_EQ(record.armpits.size(), 2u);
        EXPECT_NEAR(record.armpits[0].x * N, c.left.x, 1e-9);
        EXPECT_NEAR(record.armpits[0].y * N, c.left.y, 1e-9);
        EXPECT_NEAR(record.armpits[1].x * N, c.right.x, 1e-9);
        EXPECT_NEAR(record.armpits[1].y * N, c.right.y, 1e-9);
        EXPECT_NEAR(record.armpitRadius, 17.0 / N, 1e-12);  // 0.17 of the 100-pixel shoulder span
        EXPECT_GT(valueAt(record.armpitMask, c.left.x, c.left.y), 200);
        EXPECT_GT(valueAt(record.armpitMask, c.right.x, c.right.y), 200);
        EXPECT_EQ(valueAt(record.armpitMask, 150, 360), 0);
    }
}

}  // namespace
}  // namespace velmora
