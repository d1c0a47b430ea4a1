/*
 * Tests the face detector from its pure geometry up to a whole photograph. The first tests need no
 * model: they check how 68 landmark points are sorted into regions, the conversion between the
 * detector's box and the wider face frame, and where model files are looked up. The last one runs
 * the full analysis on a real picture and checks that the points found are plausibly arranged,
 * skipping itself if the picture or the model is absent.
 */
#include "analysis/DlibFaceDetector.h"

#include "TestPhotos.h"
#include "analysis/PhotoAnalyzer.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

// Each point's x is its own index, so the x values of a region spell out which points went into it
// and in what order. Its y is twice the index, which makes the flip visible: with a height of 200,
// point 8 moves from 16 to 184.
TEST(DlibFaceDetector, Maps68PointsOntoTheLandmarkRegions) {
    std::array<PointD, 68> points;
    for (std::size_t i = 0; i < 68; ++i) points[i] = {double(i), double(i) * 2};  // y down
    const FaceLandmarks l = landmarksFrom68(points, 200);
    const auto xs = [](const std::vector<PointD>& region) {
        std::vector<int> v;
        for (const PointD& p : region) v.push_back(int(p.x));
        return v;
    };
    EXPECT_EQ(xs(l.faceContour), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(xs(l.leftEyebrow), (std::vector<int>{17, 18, 19, 20, 21}));
    EXPECT_EQ(xs(l.rightEyebrow), (std::vector<int>{22, 23, 24, 25, 26}));
    EXPECT_EQ(xs(l.noseCrest), (std::vector<int>{27, 28, 29, 30}));
    // The nose outline begins with point 27, the top of the crest, so that point belongs to two
    // regions.
    EXPECT_EQ(xs(l.nose), (std::vector<int>{27, 31, 32, 33, 34, 35}));
    EXPECT_EQ(xs(l.leftEye), (std::vector<int>{36, 37, 38, 39, 40, 41}));
    EXPECT_EQ(xs(l.rightEye), (std::vector<int>{42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(xs(l.outerLips).size(), 12u);
    EXPECT_EQ(xs(l.innerLips), (std::vector<int>{60, 61, 62, 63, 64, 65, 66, 67}));
    ASSERT_EQ(l.leftPupil.size(), 1u);
    // The 68 points hold no pupils, so the pupil is the mean of points 36 to 41: x = 38.5 and y =
    // 200 − 77 = 123.
    EXPECT_DOUBLE_EQ(l.leftPupil[0].x, 38.5);            // the eye outline's centre
    EXPECT_DOUBLE_EQ(l.leftPupil[0].y, 200 - 38.5 * 2);  // y flipped to grow upwards
    EXPECT_DOUBLE_EQ(l.faceContour[8].y, 200 - 16);
}

// Both boxes have y growing downwards, unlike the landmarks, so a smaller y is higher up. The two
// conversions must undo each other up to rounding.
TEST(DlibFaceDetector, TheFaceFrameRoundTrips) {
    const RectD detector{100, 50, 80, 80};
    const RectD frame = faceFrameFromDetectorBox(detector);
    EXPECT_LT(frame.y, detector.y);                                   // reaches up to the forehead
    EXPECT_GT(frame.y + frame.height, detector.y + detector.height);  // and below the chin
    EXPECT_NEAR(frame.midX(), detector.midX(), 1e-12);
    const RectD back = detectorBoxFromFaceFrame(frame);
    EXPECT_NEAR(back.x, detector.x, 1e-9);
    EXPECT_NEAR(back.y, detector.y, 1e-9);
    EXPECT_NEAR(back.width, detector.width, 1e-9);
    EXPECT_NEAR(back.height, detector.height, 1e-9);
}

TEST(DlibFaceDetector, ModelsComeFromTheDataFolderOrTheOverride) {
    const char* before = std::getenv("VELMORA_MODEL_DIR");
    // The value is copied at once, because the pointer from getenv may no longer be valid after
    // the variable is changed. Whether that pointer was null still tells an unset variable from an
    // empty one when the environment is restored.
    const std::string saved = before ? before : "";
    ::unsetenv("VELMORA_MODEL_DIR");
    EXPECT_EQ(faceModelFolder(), std::filesystem::path("/usr/share/dlib"));
    ::setenv("VELMORA_MODEL_DIR", "/opt/models", 1);
    EXPECT_EQ(faceModelFolder(), std::filesystem::path("/opt/models"));
    if (before) ::setenv("VELMORA_MODEL_DIR", saved.c_str(), 1);
    else ::unsetenv("VELMORA_MODEL_DIR");
    // A missing model file gives an empty result that the caller can test.
    EXPECT_FALSE(DlibFaceDetector::load("/nonexistent/model.dat"));
}

// Points on the edge count as inside; a point that was not found counts as outside.
bool inside(const RectD& r, const std::optional<PointD>& p) {
    return p && p->x >= r.x && p->x <= r.maxX() && p->y >= r.y && p->y <= r.maxY();
}

TEST(DlibFaceDetector, FindsTheFaceInARealPhotograph) {
    const auto photo = test::testPhoto("astronaut.png");
    if (!std::filesystem::exists(photo)) GTEST_SKIP() << photo << " is missing: run scripts/install-deps to fetch it";
    if (!Detectors::installed().faces) GTEST_SKIP() << "the landmark model is not installed (libdlib-data)";
    const auto image = EditRenderer::load(photo);
    ASSERT_TRUE(image);
    const auto record = PhotoAnalyzer::analyze(*image, false);
    ASSERT_FALSE(record->faces.empty());
    // One face with all four points inside its bounds is enough, since the analysis may report
    // others.
    const bool whole = std::any_of(record->faces.begin(), record->faces.end(), [](const PhotoAnalysis::Face& f) {
        return inside(f.bounds, f.leftEye) && inside(f.bounds, f.rightEye) && inside(f.bounds, f.mouth) &&
               inside(f.bounds, f.chin);
    });
    EXPECT_TRUE(whole);
    const auto& face = record->faces[0];
    // Each point is optional and is dereferenced below, so the test has to stop here if one is
    // absent.
    ASSERT_TRUE(face.leftEye && face.rightEye && face.mouth && face.chin);
    EXPECT_LT(face.leftEye->x, face.rightEye->x);  // left as seen
    EXPECT_GT(face.leftEye->y, face.mouth->y);     // y grows upwards
    EXPECT_GT(face.mouth->y, face.chin->y);
    EXPECT_FALSE(face.closeUp);
}

}  // namespace
}  // namespace velmora
