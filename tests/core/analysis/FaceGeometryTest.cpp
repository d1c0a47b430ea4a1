/*
 * Checks how landmark outlines given in pixels become measures in fractions of the picture, and
 * how a photo's analysis finds a body, a person and a leg span from such fractions. The first
 * tests send outlines through buildFace and compare with pixel values divided by W and H. The
 * later ones fill a PhotoAnalysis by hand and query it, with no detector involved. Heights grow
 * upwards throughout: the chin has the smallest y, and a neck under a face has a smaller y than
 * the face.
 */
#include "analysis/FaceGeometry.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Width and height differ so that a measure divided by the wrong side fails.
constexpr double W = 200, H = 100;

TEST(BuildFace, WithoutLandmarksOnlyBoundsAndCloseUp) {
    const auto face = buildFace({{0.1, 0.2, 0.3, 0.4}, std::nullopt}, true, W, H);
    PhotoAnalysis::Face expected;
    expected.bounds = {0.1, 0.2, 0.3, 0.4};
    expected.closeUp = true;
    EXPECT_EQ(face, expected);
}

TEST(BuildFace, MeasuresTheLandmarkRegions) {
    FaceLandmarks l;
    l.leftEye = {{40, 60}, {60, 60}, {50, 64}};
    l.rightEye = {{120, 60}, {140, 60}};
    l.rightPupil = {{131, 61}};
    l.outerLips = {{80, 20}, {120, 20}, {100, 30}};
    l.nose = {{90, 30}, {110, 30}, {100, 50}};
    l.noseCrest = {{100, 40}, {100, 50}, {100, 45}};  // listed from the bottom
    l.faceContour = {{20, 50}, {30, 15}, {100, 5}, {170, 15}, {180, 20}, {100, 5}};
    const auto f = buildFace({{0.1, 0.1, 0.8, 0.8}, l}, false, W, H);

    EXPECT_EQ(f.leftEye, (PointD{50 / W, (184 / 3.0) / H}));  // no pupil: the outline's centre
    // The pupil takes precedence over the outline, whose centre would lie at x = 130.
    EXPECT_EQ(f.rightEye, (PointD{131 / W, 61 / H}));
    EXPECT_DOUBLE_EQ(f.eyeWidth, 20 / W);
    // The middle of the lips' box, not the mean of the points: y runs from 20 to 30, giving 25,
    // where the mean would be 23.3.
    EXPECT_EQ(f.mouth, (PointD{100 / W, 25 / H}));
    EXPECT_EQ(f.mouthSize, (SizeD{40 / W, 10 / H}));
    // The nose point lies 35 % of the way up the nose's box: 30 + 0.35 × 20 = 37 pixels.
    EXPECT_EQ(f.nose, (PointD{100 / W, (30 + 0.35 * 20) / H}));
    EXPECT_EQ(f.noseSize, (SizeD{20 / W, 20 / H}));
    // The crest comes out from the top down whatever its input order: heights 40, 50, 45 become
    // 0.5, 0.45, 0.4.
    EXPECT_EQ(f.noseCrestPts, (std::vector<PointD>{{0.5, 0.5}, {0.5, 0.45}, {0.5, 0.4}}));
    EXPECT_EQ(f.chin, (PointD{100 / W, 5 / H}));  // the first of the two lowest
    // The mouth line is y = 25: (180, 20) is the rightmost point at or below it, (20, 50) is above.
    EXPECT_EQ(f.jawLeft, (PointD{30 / W, 15 / H}));
    EXPECT_EQ(f.jawRight, (PointD{180 / W, 20 / H}));
    EXPECT_EQ(f.contourPts.size(), 6u);
    EXPECT_TRUE(f.leftBrowPts.empty());
}

// One eye point still gives a centre, but neither a width nor an outline. Four contour points are
// kept as an outline yet are too few for chin and jaw; the five of the next test suffice for the
// jaw.
TEST(BuildFace, SmallRegionsLeaveTheirMeasuresOut) {
    FaceLandmarks l;
    l.leftEye = {{40, 60}};
    l.faceContour = {{20, 50}, {30, 15}, {100, 5}, {170, 15}};
    const auto f = buildFace({{0, 0, 1, 1}, l}, false, W, H);
    EXPECT_EQ(f.eyeWidth, 0);
    EXPECT_EQ(f.leftEye, (PointD{40 / W, 60 / H}));
    EXPECT_TRUE(f.leftEyePts.empty());
    EXPECT_FALSE(f.chin || f.jawLeft || f.jawRight);
    EXPECT_EQ(f.contourPts.size(), 4u);
}

TEST(BuildFace, WithoutLipsTheJawLineIsTheMiddleOfTheBox) {
    FaceLandmarks l;
    // The outer points at y = 60 lie above the line at 50, so the jaw ends are the next ones
    // inwards, at y = 45.
    l.faceContour = {{20, 60}, {30, 45}, {100, 5}, {170, 45}, {180, 60}};
    const auto f = buildFace({{0, 0, 1, 1}, l}, false, W, H);  // mid y 0.5: line at 50 pixels
    EXPECT_EQ(f.jawLeft, (PointD{30 / W, 45 / H}));
    EXPECT_EQ(f.jawRight, (PointD{170 / W, 45 / H}));
}

TEST(FaceGeometry, BoxOfPoints) {
    EXPECT_EQ(box({}), (RectD{0, 0, 0, 0}));
    EXPECT_EQ(box({{0.5, 0.2}, {0.1, 0.9}}), (RectD{0.1, 0.2, 0.4, 0.7}));
    EXPECT_EQ(p({{joint::kNeck, {0.5, 0.25}}}, joint::kNeck, 200, 100), (PointD{100, 25}));
    EXPECT_FALSE(p({}, joint::kNeck, 200, 100));
}

// Places a face by its centre, so the distances to joints in the tests below can be read off
// directly.
PhotoAnalysis::Face faceAt(double cx, double cy, double w = 0.1, double h = 0.1) {
    PhotoAnalysis::Face f;
    f.bounds = {cx - w / 2, cy - h / 2, w, h};
    return f;
}

TEST(PhotoAnalysisPose, FindsTheBodyUnderAFace) {
    PhotoAnalysis a;
    const PhotoAnalysis::Joints above{{joint::kNeck, {0.5, 0.75}}};
    const PhotoAnalysis::Joints farSide{{joint::kNeck, {0.75, 0.5}}};  // 2.5 face widths aside
    const PhotoAnalysis::Joints tooLow{{joint::kNeck, {0.5, 0.35}}};   // 3 face heights below
    const PhotoAnalysis::Joints oneShoulder{{joint::kLeftShoulder, {0.58, 0.6}}};
    const PhotoAnalysis::Joints nearer{{joint::kNeck, {0.52, 0.6}}};
    a.bodies = {above, farSide, tooLow};
    EXPECT_FALSE(a.pose(faceAt(0.5, 0.65)));
    // The wanted body stands last, so list order does not decide. Its neck is 0.02 aside of the
    // face, the lone shoulder 0.08.
    a.bodies = {above, oneShoulder, nearer};
    EXPECT_EQ(a.pose(faceAt(0.5, 0.65)), nearer);
    // A body without a neck is still found through a single shoulder.
    a.bodies = {oneShoulder};
    EXPECT_EQ(a.pose(faceAt(0.5, 0.65)), oneShoulder);
}

TEST(PhotoAnalysisPerson, MainFallsBackToTheRecordsJoints) {
    PhotoAnalysis a;
    a.joints = {{joint::kNeck, {0.9, 0.9}}};
    a.bodies = {a.joints};
    a.personTop = 0.9;
    a.personBottom = 0.1;
    a.armpits = {{0.4, 0.5}, {0.6, 0.5}};
    a.armpitRadius = 0.05;
    a.personMask = std::make_shared<const Bitmap8>(2, 2);
    // The face is far from the neck at (0.9, 0.9), so the joints of the main person cannot come
    // from a body found under it.
    const auto face = faceAt(0.2, 0.5);

    const auto main = a.person(face, true);
    EXPECT_EQ(main->faces, std::vector{face});
    EXPECT_EQ(main->joints, a.joints);
    EXPECT_EQ(main->bodies, a.bodies);
    EXPECT_EQ(main->personTop, 0.9);
    EXPECT_EQ(main->armpitRadius, 0.05);
    EXPECT_EQ(main->personMask, a.personMask);

    // Anybody but the main person gets none of the record's joints, extents or armpits, which
    // would describe somebody else; the mask is shared by both.
    const auto other = a.person(face, false);
    EXPECT_TRUE(other->joints.empty());
    EXPECT_TRUE(other->bodies.empty());
    EXPECT_FALSE(other->personTop || other->personBottom);
    EXPECT_TRUE(other->armpits.empty());
    EXPECT_EQ(other->personMask, a.personMask);
}

TEST(PhotoAnalysisLegSpan, Examples) {
    using J = PhotoAnalysis::Joints;
    // Worked values: without hips, 0.4 + 0.47 × (0.8 − 0.4) = 0.588. With hip 0.5 and knee 0.3 the
    // thigh d is 0.2 and the estimated ankle e is 0.11. A bottom b of 0.2 allows estimates down to
    // 0.2 − 0.12 = 0.08, so b is used; a bottom of 0.25 allows them down to 0.13, so there is no
    // span.
    const struct {
        J joints;
        std::optional<double> bottom;
        std::optional<PhotoAnalysis::LegSpan> want;
        const char* why;
    } cases[] = {
        {{{joint::kLeftShoulder, {0.4, 0.8}},
          {joint::kRightShoulder, {0.6, 0.8}},
          {joint::kLeftKnee, {0.4, 0.4}},
          {joint::kLeftAnkle, {0.4, 0.1}}},
         {},
         PhotoAnalysis::LegSpan{0.1, 0.588},
         "no hips: 47 % of the way from knee to shoulder"},
        {{{joint::kLeftHip, {0.4, 0.5}}, {joint::kLeftKnee, {0.4, 0.3}}},
         0.2,
         PhotoAnalysis::LegSpan{0.2, 0.5},
         "no ankles: e = 0.11 against b − 0.6d = 0.08, so the person's bottom"},
        {{{joint::kLeftHip, {0.4, 0.5}}, {joint::kNeck, {0.5, 0.8}}}, {}, {}, "no knees and no person mask"},
        {{{joint::kLeftHip, {0.4, 0.3}}, {joint::kLeftAnkle, {0.4, 0.2}}}, {}, {}, "hips only 0.1 above the ankles"},
        {{{joint::kRoot, {0.5, 0.6}}, {joint::kNeck, {0.5, 0.8}}},
         0.2,
         PhotoAnalysis::LegSpan{0.2 + 0.04 * 0.4, 0.6},
         "no knees: the bottom of the person mask, a little raised"},
        {{{joint::kLeftHip, {0.4, 0.5}}, {joint::kLeftKnee, {0.4, 0.3}}},
         0.25,
         {},
         "the estimated ankles fall further below the person's bottom than 0.6 of the thigh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PhotoAnalysis a;
        a.joints = c.joints;
        a.personBottom = c.bottom;
        const auto span = a.legSpan();
        // Stops the case on a mismatch, so a span that exists guarantees that want can be
        // dereferenced below.
        ASSERT_EQ(span.has_value(), c.want.has_value());
        if (span) {
            EXPECT_NEAR(span->ankle, c.want->ankle, 1e-12);
            EXPECT_NEAR(span->hip, c.want->hip, 1e-12);
        }
        // A full body is reported exactly in the cases that have a leg span.
        EXPECT_EQ(a.hasFullBody(), c.want.has_value());
    }
}

}  // namespace
}  // namespace velmora
