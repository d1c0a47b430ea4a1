/*
 * Builds small synthetic scenes, runs the finishing beauty steps on them and checks single pixels,
 * whole renders or the geometry helpers behind the steps. Two kinds of equality are used: an equal
 * node means that a step added nothing to the image graph, while an empty difference string means
 * that two graphs render the same pixels. Scenes are drawn with rows counted from the top, but
 * pixels are read with y counted up, so a row becomes side − 1 − row on the way. Expected
 * positions are mostly fractions of a face width, eye scale or nose scale, and they move if those
 * change.
 */
#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/ExtrasPass.h"
#include "beauty/FaceLight.h"
#include "beauty/HairRepair.h"
#include "beauty/MakeupPass.h"
#include "beauty/StrayHair.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Portrait;

const Rect kPortraitFrame{0, 0, Portrait::kSide, Portrait::kSide};

// Luma of the gamma-encoded colour, with alpha left out. The thresholds below, such as 0.005 and
// 0.01, are therefore steps in gamma space and not in linear light.
float gammaLuma(float4 p) { return kernels::L709(kernels::gam(p.rgb())); }

// Empty when both images render alike over the portrait frame, so EXPECT_EQ with "" asserts equal
// pixels and EXPECT_NE asserts a visible change. Unlike a node comparison, it also holds for two
// graphs built separately.
std::string differenceOf(const Image& a, const Image& b) {
    return test::firstDifference(render(a, kPortraitFrame), render(b, kPortraitFrame));
}

// An eye outline of eight points round a centre given in pixels from the top.
std::vector<PointD> eyeOutline(double cx, double top) {
    std::vector<PointD> points;
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * 3.14159265358979 * i / 8;
        // Normalises to 0…1 and turns y upwards. For the centre (95, 88), i = 2 has sine 1, so the
        // point lies on row 83, above the centre, and gets y = 1 − 83 / kSide.
        points.push_back({(cx + 12 * std::cos(a)) / Portrait::kSide, 1 - (top - 5 * std::sin(a)) / Portrait::kSide});
    }
    return points;
}

// A portrait with its settings, starting from everything off. run() reads the image, analysis and
// settings afresh on each call, so a test changes them between runs and compares the results; the
// face width stays 140 pixels throughout.
struct Finishing {
    Portrait p;
    EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    Image run() const {
        return beauty::applyBeautyMore(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, p.image.extent()),
                                       140);
    }
};

TEST(MakeupPass, GatesAreStrictAndTheEyeStepsNeedBothEyes) {
    Finishing f;
    BeautyExtras& x = f.s.extra;
    // Sets every listed amount to exactly the gate value. A step has to ask for more than 0.01, so
    // the result must be the input's own node and not merely an image with equal pixels.
    for (double* amount : {&x.dodgeBurn, &x.noseLift, &x.underEyeLight, &x.eyeDetail, &x.glassesGlare, &x.eyeliner,
                           &x.lashes, &x.grayHair, &x.hairRootFill, &x.hairPartFill})
        *amount = 0.01;
    EXPECT_EQ(f.run().node(), f.p.image.node());

    // One eye is left complete, outline included, and the other loses its centre. Full amounts for
    // the five steps must still add nothing, which shows that a single usable eye is not enough.
    f.p.analysis.faces[0].leftEyePts = eyeOutline(95, 88);
    f.p.analysis.faces[0].rightEye.reset();
    x.noseLift = x.underEyeLight = x.glassesGlare = x.eyeliner = x.lashes = 1;
    EXPECT_EQ(f.run().node(), f.p.image.node()) << "no face with both eye centres";
    // The five eye steps stay at 1 but cannot act on this face, so the difference found here comes
    // from dodge and burn alone.
    x.dodgeBurn = 1;
    EXPECT_NE(differenceOf(f.run(), f.p.image), "") << "dodge and burn needs no eyes";
}

TEST(MakeupPass, EyelinerAndLashesCapTheirStrength) {
    Finishing f;
    f.p.analysis.faces[0].leftEyePts = eyeOutline(95, 88);
    f.p.analysis.faces[0].rightEyePts = eyeOutline(145, 88);
    BeautyExtras& x = f.s.extra;
    // About 1.053, the amount from which the eyeliner must grow no stronger: 3 has to render the
    // same pixels. The lashes reach their cap at 1 instead.
    x.eyeliner = 1 / 0.95;
    const Image liner = f.run();
    EXPECT_NE(differenceOf(liner, f.p.image), "");
    x.eyeliner = 3;
    EXPECT_EQ(differenceOf(f.run(), liner), "");
    // Eyeliner goes back to zero so that the next comparison with the bare portrait measures only
    // the lashes.
    x.eyeliner = 0;
    x.lashes = 1;
    const Image lashes = f.run();
    EXPECT_NE(differenceOf(lashes, f.p.image), "");
    x.lashes = 2;
    EXPECT_EQ(differenceOf(f.run(), lashes), "");
}

TEST(MakeupPass, GlassesGlareComesOffTheLenses) {
    Finishing f;
    // A veil of white light over each lens: inside 0.75 of the lens ellipse round each eye.
    const double e = 0.16 * 140, rx = 0.75 * 1.35 * e, ry = 0.75 * e;
    const auto inLens = [&](int x, int top) {
        for (const double cx : {95.0, 145.0}) {
            const double u = (x + 0.5 - cx) / rx, v = (top + 0.5 - (88 - 0.05 * e)) / ry;
            if (u * u + v * v <= 1) return true;
        }
        return false;
    };
    // Keeps the portrait without glare as the reference, since f.p.image is replaced below. Its
    // pixels are rendered once and then read for each pixel of the veiled picture.
    const Image clear = f.p.image;
    const PixelBuffer base = render(clear, kPortraitFrame);
    f.p.image = test::picture(Portrait::kSide, Portrait::kSide, [&](int x, int top) {
        const float4 c = base.at(x, Portrait::kSide - 1 - top);
        if (!inLens(x, top)) return c;
        // The veil is mixed in gamma space and turned back to linear: a channel at 0.5 becomes
        // 0.65 × 0.5 + 0.35 = 0.675.
        const float3 g = kernels::gam(c.rgb()) * 0.65f + 0.35f;
        return withAlpha(kernels::lin(g), 1);
    });
    f.s.extra.glassesGlare = 1;
    const Image out = f.run();
    // Distance in gamma colour from the clear portrait at x 108, y 151, which is row 88. There u
    // is 0.595 and v 0.096, so u² + v² is about 0.36 and the pixel lies well within the left lens.
    const auto distance = [&](const Image& image) {
        const float3 d =
            kernels::gam(test::pixelAt(image, 108, 151).rgb()) - kernels::gam(test::pixelAt(clear, 108, 151).rgb());
        return length(d);
    };
    EXPECT_LT(distance(out), 0.3 * distance(f.p.image)) << "the skin's colour comes back under the veil";
    EXPECT_EQ(test::pixelAt(out, 120, 40), test::pixelAt(f.p.image, 120, 40)) << "outside the lenses";
    f.s.extra.glassesGlare = 2;
    EXPECT_EQ(differenceOf(f.run(), out), "") << "capped at 1";
}

// A face of a 1024-pixel square, eyes level, the nose straight below their middle; the chin's x
// sets how far the face is turned: (chin x − 0.5) × 4.
PhotoAnalysis::Face turnedFace(double chinX, bool crest) {
    PhotoAnalysis::Face face;
    face.bounds = {0.25, 0.25, 0.5, 0.5};
    face.leftEye = PointD{0.375, 0.625};
    face.rightEye = PointD{0.625, 0.625};
    face.nose = PointD{0.5, 0.5};
    face.mouth = PointD{0.5, 0.4375};
    face.chin = PointD{chinX, 0.3125};
    face.contourPts = {{0.25, 0.375}, {0.75, 0.375}};
    if (crest) face.noseCrestPts = {{0.5, 0.6}, {0.5, 0.55}, {0.5, 0.5}};
    return face;
}

TEST(NoseContour, ShadowsFollowTheTurnOfTheFace) {
    const Rect frame{0, 0, 1024, 1024};
    const double s = 0.24 * 512;  // the nose scale
    // Each shadowX lists the expected x of every shadow line in order, so its length is also the
    // expected number of lines. The chin at 0.5625 gives a turn of exactly 0.25 without rounding,
    // which pins the limit itself to the one-sided case.
    const struct {
        double chinX;
        bool crest;
        std::vector<double> shadowX;
        const char* why;
    } cases[] = {
        {0.5, true, {512 - 0.42 * s, 512 + 0.42 * s}, "facing the camera: both sides, 0.42 nose scales out"},
        {0.5625, true, {512 + 0.3 * s}, "a turn of exactly 0.25 shades one side, 0.3 out"},
        {0.6, true, {512 + 0.3 * s}, "turned one way: the shadow on +n"},
        {0.4, true, {512 - 0.3 * s}, "turned the other way: on −n"},
        {0.5, false, {}, "no crest: a two-point bridge leaves no shadow line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto lines = beauty::noseLines(turnedFace(c.chinX, c.crest), frame);
        ASSERT_TRUE(lines);
        // The rectangle matches one nose scale (122.88) either side of x 512, and 0.3 of it below
        // y 512 and above y 640, rounded outwards: x 389…635, y 475…677. It is the same for every
        // turn, with or without a crest.
        EXPECT_EQ(lines->work, (Rect{389, 475, 246, 202}));
        ASSERT_EQ(lines->shadows.size(), c.shadowX.size());
        for (std::size_t i = 0; i < c.shadowX.size(); ++i) {
            // Three crest points leave two once the last is dropped. The first of them moves from
            // y 614.4 up to 640 − 0.1 × 128 = 627.2.
            ASSERT_EQ(lines->shadows[i].size(), 2u) << "the bridge without its last point";
            EXPECT_NEAR(lines->shadows[i][0].x, c.shadowX[i], 1e-9);
            EXPECT_NEAR(lines->shadows[i][0].y, 627.2, 1e-9) << "the first point raised to 0.1 of the way";
        }
    }
    // The highlight starts a quarter of the way along the bridge and ends at the nose.
    const auto bare = beauty::noseLines(turnedFace(0.5, false), frame);
    ASSERT_EQ(bare->highlight.size(), 2u);
    EXPECT_NEAR(bare->highlight[0].y, 640 - 0.25 * 128, 1e-9);
    EXPECT_NEAR(bare->highlight[1].y, 512, 1e-9);
    PhotoAnalysis::Face noNose = turnedFace(0.5, true);
    // The nose point is required: without it no lines come back at all, even though the crest is
    // still there. A missing crest only costs the shadows.
    noNose.nose.reset();
    EXPECT_FALSE(beauty::noseLines(noNose, frame));
}

TEST(NoseContour, LightsTheBridgeAndShadesItsSides) {
    Finishing f;
    auto& face = f.p.analysis.faces[0];
    // The crest runs down the middle at x 120, from row 95 to row 130. The shaded samples lie 14
    // pixels to each side, close to 0.42 × 0.24 × 140 = 14.1 for a face 140 pixels wide.
    face.noseCrestPts = {{120.0 / 240, 1 - 95.0 / 240}, {120.0 / 240, 1 - 112.0 / 240}, {120.0 / 240, 1 - 130.0 / 240}};
    f.s.extra.noseLift = 1;
    const Image out = f.run();
    const auto change = [&](int x, int top) {
        return gammaLuma(test::pixelAt(out, x, 239 - top)) - gammaLuma(test::pixelAt(f.p.image, x, 239 - top));
    };
    EXPECT_GT(change(120, 120), 0.005f) << "the bridge";
    EXPECT_LT(change(106, 96), -0.005f) << "left of the bridge, 0.42 nose scales out";
    EXPECT_LT(change(134, 96), -0.005f) << "right of it";
    EXPECT_EQ(change(30, 30), 0) << "off the skin";
}

TEST(UnderEyeLight, LidLineFallsBackToAnArcAndLightsABandBelowIt) {
    const Rect frame{0, 0, 100, 100};
    // All three points lie above the eye centre at 0.5, so none can serve as the lower lid and the
    // arc is built from the centre and the eye scale of 10 alone. Its lowest point is 50 − 0.2 ×
    // 10 = 48.
    const std::vector<PointD> above{{0.45, 0.52}, {0.5, 0.53}, {0.55, 0.52}};
    const auto arc = beauty::lowerLid(above, {0.5, 0.5}, 10, frame);
    const std::vector<PointD> want{{50 - 0.85 * 4.5, 49.2}, {50, 48}, {50 + 0.85 * 4.5, 49.2}};
    ASSERT_EQ(arc.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(arc[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(arc[i].y, want[i].y, 1e-9);
    }
    // Points below the centre, sorted by x and drawn in to 85 % about their mean.
    const auto lid = beauty::lowerLid({{0.56, 0.47}, {0.44, 0.47}, {0.5, 0.6}}, {0.5, 0.5}, 10, frame);
    ASSERT_EQ(lid.size(), 2u);
    EXPECT_NEAR(lid[0].x, 50 - 0.85 * 6, 1e-9);
    EXPECT_NEAR(lid[1].x, 50 + 0.85 * 6, 1e-9);

    Finishing f;
    f.s.extra.underEyeLight = 1;
    const Image out = f.run();
    // The fallback arc's lowest point lies 0.2 eye scales (22.4 px) below the eye centre; the band
    // 0.13 and the line 0.3 eye scales below that.
    const auto change = [&](int top) {
        return gammaLuma(test::pixelAt(out, 95, 239 - top)) - gammaLuma(test::pixelAt(f.p.image, 95, 239 - top));
    };
    EXPECT_GT(change(95), 0.01f) << "the band";
    EXPECT_LT(change(99), 0) << "the line below it";
    EXPECT_EQ(change(200), 0);
}

// Hair above a face on a 200-pixel square: ash-brown strands with a pale grey streak, a bare
// skin-coloured scalp patch above the face, another far to the side, and a light parting.
struct HairScene {
    static constexpr int kSide = 200;
    static constexpr float kHair[3] = {0.15f, 0.13f, 0.12f};  // gamma
    Image image;
    PhotoAnalysis analysis;

    static bool inHair(int x, int top) { return top >= 10 && top < 80 && x >= 10 && x < 190; }
    static bool inScalp(int x, int top) {
        return top >= 62 && top < 68 && ((x >= 95 && x < 105) || (x >= 15 && x < 21));
    }
    static float4 gammaColour(float r, float g, float b) { return Portrait::linear(r, g, b); }

    HairScene() {
        image = test::picture(kSide, kSide, [](int x, int top) {
            // The order of these tests matters: skin and background are settled first, then the
            // streak, the scalp patches and the parting, and whatever is left becomes plain
            // strands.
            if (!inHair(x, top))
                return top >= 80 && x >= 60 && x < 140 ? gammaColour(0.8f, 0.62f, 0.52f)
                                                       : gammaColour(0.4f, 0.45f, 0.5f);
            if (x == 60 || x == 61) return gammaColour(0.7f, 0.7f, 0.7f);
            if (inScalp(x, top)) return gammaColour(0.8f, 0.62f, 0.52f);
            if ((x == 130 || x == 131) && top >= 15 && top < 55) return gammaColour(0.8f, 0.62f, 0.52f);
            return gammaColour(kHair[0], kHair[1], kHair[2]);
        });
        auto parse = std::make_shared<Bitmap8>(kSide, kSide, 3);
        for (int top = 0; top < kSide; ++top)
            for (int x = 0; x < kSide; ++x) {
                // Three bytes per pixel with row 0 at the top, unlike the images read through
                // at(). The hair channel also covers the streak, the scalp patches and the
                // parting, so the mask alone does not set them apart from the strands.
                std::uint8_t* p = parse->data.data() + (std::size_t(top) * kSide + x) * 3;
                p[0] = top >= 80 && top < 160 && x >= 60 && x < 140 ? 255 : 0;  // face skin
                p[2] = inHair(x, top) ? 255 : 0;
            }
        analysis.skinParse = parse;
        PhotoAnalysis::Face face;
        face.bounds = {0.3, 0.2, 0.4, 0.4};  // top edge at row 80
        analysis.faces.push_back(face);
    }
    float4 at(const Image& out, int x, int top) const { return test::pixelAt(out, x, kSide - 1 - top); }
    Image run(const BeautyExtras& x) const { return beauty::applyHairRepair(image, analysis, x, 80); }
};

TEST(HairRepair, GreyHairsTakeTheColourOfTheHairAround) {
    const HairScene scene;
    BeautyExtras x;
    x.grayHair = 2.0 / 3;
    const Image out = scene.run(x);
    const float before = gammaLuma(scene.at(scene.image, 60, 40)), after = gammaLuma(scene.at(out, 60, 40));
    EXPECT_LT(after, 0.4f * before) << "the streak darkens towards the ash brown";
    const float4 streak = scene.at(out, 60, 40);
    // The streak starts as a neutral grey with equal channels, so red above blue can only come
    // from the hair colour it took on.
    EXPECT_GT(streak.r, streak.b) << "and takes its warmth";
    x.grayHair = 1;
    const Rect frame{0, 0, HairScene::kSide, HairScene::kSide};
    EXPECT_EQ(test::firstDifference(render(scene.run(x), frame), render(out, frame)), "")
        << "2/3 is already full strength";
}

TEST(HairRepair, ScalpIsFilledOnlyInTheSearchRegionAboveAFace) {
    HairScene scene;
    BeautyExtras x;
    // The fill is measured by what remains of the gap in luma between scalp and hair: less than 30
    // % may be left. The patch at x 15…20 has the same colour and mask but lies outside the
    // region's x 40…160.
    x.hairRootFill = 3;
    const Image out = scene.run(x);
    const float hair = gammaLuma(scene.at(scene.image, 150, 40));
    const float before = gammaLuma(scene.at(scene.image, 100, 65)), after = gammaLuma(scene.at(out, 100, 65));
    EXPECT_LT(after - hair, 0.3f * (before - hair)) << "bare scalp above the face";
    EXPECT_EQ(scene.at(out, 18, 65), scene.at(scene.image, 18, 65)) << "beside the search region";
    EXPECT_EQ(scene.at(out, 100, 120), scene.at(scene.image, 100, 120)) << "the face itself";

    // With the face gone the hair channel is still there, so this checks the search region's part
    // separately from the check below, where the analysis has no hair channel.
    scene.analysis.faces.clear();
    EXPECT_EQ(scene.at(scene.run(x), 100, 65), scene.at(scene.image, 100, 65)) << "no faces, no search region";
    EXPECT_EQ(beauty::applyHairRepair(scene.image, PhotoAnalysis::empty(), x, 80).node(), scene.image.node())
        << "no hair channel";
}

TEST(HairRepair, APartingIsFilledFromTheStrandsBesideIt) {
    const HairScene scene;
    BeautyExtras x;
    x.hairPartFill = 1 / 1.8;
    const Image out = scene.run(x);
    const float hair = gammaLuma(scene.at(scene.image, 150, 40));
    const float before = gammaLuma(scene.at(scene.image, 130, 35)), after = gammaLuma(scene.at(out, 130, 35));
    EXPECT_LT(after - hair, 0.3f * (before - hair));
    EXPECT_EQ(scene.at(out, 150, 40), scene.at(scene.image, 150, 40)) << "the strands themselves";
}

TEST(HairRepair, SearchRegionsSitOnTopOfEachFace) {
    const HairScene scene;
    const Rect frame{0, 0, 200, 200};
    // The last argument picks the region: false for the scalp, true for the parting, which is
    // slightly narrower and starts higher.
    const Image scalp = beauty::hairSearchRegions(scene.analysis, frame, false);
    const Image parting = beauty::hairSearchRegions(scene.analysis, frame, true);
    // Face box x 60…140, y 40…120 (up). Scalp: x 40…160, y 104…224, feathered 12 at the sides and
    // 9.6 at the bottom. Parting: x 44…156, y 110.4…222.4, feathered 12 and 8.
    const struct {
        int x, y;
        float scalp, parting;
    } cases[] = {
        {100, 150, 1, 1}, {100, 100, 0, 0}, {30, 150, 0, 0}, {170, 150, 0, 0}, {100, 107, 0.30f, 0}, {100, 199, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The 0.30 at y 107 is the scalp's lower feather: the pixel centre is 3.5 above the edge
        // at 104, t = 3.5 / 9.6 = 0.365, and t²(3 − 2t) = 0.30. At y 199 both are 1 because the
        // regions reach beyond the frame's top.
        EXPECT_NEAR(test::pixelAt(scalp, c.x, c.y).r, c.scalp, 0.01f);
        EXPECT_NEAR(test::pixelAt(parting, c.x, c.y).r, c.parting, 0.01f);
    }
    EXPECT_EQ(test::pixelAt(beauty::hairSearchRegions(PhotoAnalysis::empty(), frame, false), 100, 150).r, 0);
}

TEST(StrayHair, GuardDiscsWalkOutFromTheEyesAndAlongTheOutline) {
    PhotoAnalysis a;
    PhotoAnalysis::Face face;
    face.bounds = {0.4, 0.3, 0.2, 0.4};  // Fw = 400
    face.leftEye = PointD{0.5, 0.5};
    face.rightEye = PointD{0.55, 0.5};  // 100 pixels apart
    face.eyeWidth = 0.05;
    face.contourPts = {{0.4, 0.5}, {0.42, 0.4}, {0.5, 0.35}, {0.58, 0.4}, {0.6, 0.5}};
    a.faces.push_back(face);
    const auto guards = beauty::strayHairGuards(a, {0, 0, 2000, 1000});
    // half 50: t = 40, 48, …, 104 on each side (110 is no step from 40), radius 20; then 4 × 4
    // contour discs of radius 24.
    ASSERT_EQ(guards.size(), 9u + 9u + 16u);
    // Discs come in a fixed order: outwards from the left eye at x 1000 (960 down to 896),
    // outwards from the right eye at 1100 (from 1140), then along the outline from its first
    // point.
    EXPECT_EQ(guards[0], (beauty::Disc{{960, 500}, 20}));
    EXPECT_EQ(guards[8], (beauty::Disc{{896, 500}, 20}));
    EXPECT_EQ(guards[9], (beauty::Disc{{1140, 500}, 20}));
    EXPECT_EQ(guards[18], (beauty::Disc{{800, 500}, 24}));
    face.bounds.width = 0;
    // The analysis holds its own copy of the face, so the changed width has to be assigned again
    // before it counts.
    a.faces = {face};
    EXPECT_EQ(beauty::strayHairGuards(a, {0, 0, 2000, 1000}).size(), 16u) << "no width, no steps: only the outline";
}

// The synthetic portrait with a face mask, a dark hair across the lower cheeks and a shadow
// whose edge is dark on one side only.
struct StrayScene {
    static constexpr int kStrandTop = 138, kShadowTop = 165;
    Portrait p;
    Image image;
    StrayScene() {
        // The portrait's analysis comes without a face mask, and the removal needs one, so the
        // skin mask stands in. A plain Portrait is used further down to check the case without it.
        p.analysis.faceMask = p.analysis.skinMask;
        const PixelBuffer base = render(p.image, kPortraitFrame);
        image = test::picture(Portrait::kSide, Portrait::kSide, [&](int x, int top) {
            const float4 c = base.at(x, Portrait::kSide - 1 - top);
            if (!Portrait::inSkin(x, top)) return c;
            if ((top == kStrandTop || top == kStrandTop + 1) && x > 70 && x < 170)
                return Portrait::linear(0.55f, 0.42f, 0.35f);
            if (top >= kShadowTop && x > 112 && x < 135) return withAlpha(c.rgb() * 0.7f, 1);
            return c;
        });
    }
};

TEST(StrayHair, RemovesAThinDarkHairButNotAShadowEdge) {
    const StrayScene scene;
    const Image out = beauty::removeStrayHair(scene.image, scene.p.analysis, 1, 140);
    const auto luma = [&](const Image& image, int x, int top) {
        return test::lumaOf(test::pixelAt(image, x, 239 - top));
    };
    // Compares the strand's first row with skin on rows 130 and 147. The strand is two rows thick,
    // so both samples are eight rows from its nearer edge, and both stay clear of the shadow that
    // starts on row 165.
    const auto contrast = [&](const Image& image) {
        return (luma(image, 115, StrayScene::kStrandTop - 8) + luma(image, 115, StrayScene::kStrandTop + 9)) / 2 -
               luma(image, 115, StrayScene::kStrandTop);
    };
    EXPECT_LT(contrast(out), 0.3 * contrast(scene.image)) << "the hair is filled with the skin around it";
    // The shadow's first row has light skin above it and dark skin below, so it is an edge and not
    // a strand. It may shift by no more than 0.01.
    EXPECT_NEAR(luma(out, 124, StrayScene::kShadowTop), luma(scene.image, 124, StrayScene::kShadowTop), 0.01)
        << "dark on one side only";
    EXPECT_EQ(test::pixelAt(out, 5, 5), test::pixelAt(scene.image, 5, 5));
    EXPECT_EQ(differenceOf(beauty::removeStrayHair(scene.image, scene.p.analysis, 1.5, 140), out), "") << "capped at 1";

    EXPECT_EQ(beauty::removeStrayHair(scene.image, Portrait().analysis, 1, 140).node(), scene.image.node())
        << "no face mask";
    BeautySettings s = test::beautyOff();
    s.extra.strayHair = 0.5;
    const EditRenderer renderer;
    // The amount of 0.5 is well above zero, so only the face width of 0 can be what keeps the
    // image's node unchanged.
    EXPECT_EQ(beauty::applyBeautyExtras(scene.image, scene.p.analysis, s,
                                        renderer.strengthMaps(scene.p.analysis, s, kPortraitFrame), 0)
                  .node(),
              scene.image.node())
        << "without a face width";
}

}  // namespace
}  // namespace velmora
