#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/Blemishes.h"
#include "beauty/Creases.h"
#include "beauty/Flakes.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "render/EditRenderer.h"
#include "render/kernels/BeautyKernels.h"
#include "render/kernels/BlemishKernels.h"
#include "render/stages/StageTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

using test::fromGamma;
using test::grey;
using test::Portrait;
using test::px;

TEST(DodgeCreases, KernelLiftsOnlyDarkerLinesAndCapsTheChange) {
    const sample_t o = grey(fromGamma(0.5f));
    const struct {
        float narrow, wide, mask;
        float want;  // gamma
        const char* why;
    } cases[] = {
        {0.45f, 0.5f, 1, 0.55f, "a crease 0.05 darker is lifted by its depth (k capped at 1)"},
        {0.2f, 0.6f, 1, 0.72f, "the lift never exceeds 0.22"},
        {0.55f, 0.5f, 1, 0.5f, "a line lighter than the skin around is left alone"},
        {0.45f, 0.5f, 0, 0.5f, "outside the mask nothing changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const float4 out =
            kernels::dodgeCreases(o, grey(fromGamma(c.narrow)), grey(fromGamma(c.wide)), grey(c.mask), 2.4f);
        EXPECT_NEAR(std::pow(out.g, 1 / 2.2f), c.want, 1e-4);
    }
}

// The dodge as it was made with the detail's base blurred at the detection size, for comparison.
Image dodgeWithFullSizeBase(const Image& image, const Image& zones, const Image& skin, const Image& nose,
                            double faceWidth, double width) {
    const auto blur = [](const Image& i, double sigma) {
        return i.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
    };
    const Rect E = image.extent();
    const double s = std::min(380 / faceWidth, 1.0);
    const double t = std::max(faceWidth * s / 90, 1.2) * width;
    const Image small = image.transformed(Affine::scale(s, s)).clampedToExtent();
    const Rect Er = Rect{E.x * s, E.y * s, E.width * s, E.height * s}.integral();
    const Image detail = beauty::lumaDetail(small, blur(small, 2.5 * t), Er);
    const Image det = blur(detail, 0.5 * t).cropped(Er);
    const Image tensor = beauty::detailTensor(detail, t, Er);
    const Image crease = blur(colorKernel("creaseMask")
                                  .apply(Er, {det, tensor})
                                  .clampedToExtent()
                                  .applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.6 * t, 1.0)}}),
                              0.6 * t)
                             .transformed(Affine::scale(1 / s, 1 / s))
                             .cropped(E);
    const Image m =
        beauty::times(colorKernel("multiplyMasks").apply(E, {crease, zones, skin}), beauty::inverted(nose).cropped(E));
    const Image narrow = lowResBlur(image, 0.6 * t / s, E);
    const Image wide = lowResBlur(image, 4 * t / s, E);
    return colorKernel("dodgeCreases").apply(E, {image, narrow, wide, m, 2.4f});
}

// The detail's base is blurred on a reduced copy once its blur is wide: on a preview-sized face,
// with faint creases across the cheeks, the dodge stays within one 8-bit level of the one made
// with the base at the detection size, and where the blur is narrow it is the same bits.
TEST(DodgeCreases, AReducedBaseKeepsTheDodgeWithinOneLevel) {
    constexpr int kWidth = 900, kHeight = 700;
    const auto skinAt = [](int x, int top) {
        const double u = (x + 0.5 - 450) / 230, v = (top + 0.5 - 350) / 300;
        return u * u + v * v <= 1;
    };
    const Image image = test::picture(kWidth, kHeight, [&](int x, int top) {
        if (!skinAt(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
        const float grain = 0.01f * std::sin(float(x) * 1.7f) * std::cos(float(top) * 1.3f);
        // Faint creases 3 and 8 pixels wide by turns, every 40 rows, slightly curved.
        const double along = top + 6 * std::sin(x * 0.02) + 400.0;
        const double thickness = int(along / 40) % 2 ? 8 : 3;
        const float crease = std::fmod(along, 40.0) < thickness ? 0.035f : 0;
        return Portrait::linear(0.80f + grain - crease, 0.62f + grain - crease, 0.52f + grain - crease);
    });
    const Rect E = image.extent();
    const Image zones = Image::fromPixels(render(
        PhotoAnalysis::mask(test::maskOf(kWidth, kHeight, [&](int x, int top) { return skinAt(x, top); }), E).value(),
        E));
    const Image skin = beauty::white(E), nose = beauty::black(E);
    const double faceWidth = 460;  // a detection scale of about 0.83
    const PixelBuffer before = render(image, E);
    for (double width : {1.0, 2.2}) {
        SCOPED_TRACE(width);
        const PixelBuffer now = render(beauty::dodgeCreases(image, zones, skin, nose, faceWidth, width), E);
        const PixelBuffer then = render(dodgeWithFullSizeBase(image, zones, skin, nose, faceWidth, width), E);
        double worst = 0;
        int dodged = 0, differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float4 a = now.at(x, y), b = then.at(x, y), o = before.at(x, y);
                const float pa[3] = {a.r, a.g, a.b}, pb[3] = {b.r, b.g, b.b}, po[3] = {o.r, o.g, o.b};
                bool lifted = false, differs = false;
                for (int c = 0; c < 3; ++c) {
                    const double level = 255 * std::abs(std::pow(pa[c], 1 / 2.2) - std::pow(pb[c], 1 / 2.2));
                    worst = std::max(worst, level);
                    differs = differs || pa[c] != pb[c];
                    lifted = lifted || 255 * std::abs(std::pow(pb[c], 1 / 2.2) - std::pow(po[c], 1 / 2.2)) > 2;
                }
                dodged += lifted;
                differing += differs;
            }
        EXPECT_GT(dodged, 5000);  // the creases were found and lifted
        EXPECT_LE(worst, 1.0);
        // Detection blurs of at most 12 pixels are not reduced.
        if (width == 1.0) {
            EXPECT_EQ(differing, 0);
        }
    }
}

// Worked out tile by tile where creases are found, the dodge gives the very pixels of the whole
// one: on a face with creases across its upper half only, inside bounds that leave a margin of
// the photo around them, for blurs worked out round each tile and blurs held at their reduced
// size, and for detection at full size and reduced.
TEST(DodgeCreases, InTilesTheSamePixelsAsOverTheWholeBounds) {
    constexpr int kWidth = 1300, kHeight = 1000;
    const auto skinAt = [](int x, int top) {
        const double u = (x + 0.5 - 650) / 400, v = (top + 0.5 - 500) / 470;
        return u * u + v * v <= 1;
    };
    const Image image = test::picture(kWidth, kHeight, [&](int x, int top) {
        if (!skinAt(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
        const float grain = 0.004f * std::sin(float(x) * 0.9f) * std::cos(float(top) * 0.7f);
        const double along = top + 6 * std::sin(x * 0.02) + 400.0;
        const float crease = top < 400 && std::fmod(along, 40.0) < 4 ? 0.035f : 0;
        return Portrait::linear(0.80f + grain - crease, 0.62f + grain - crease, 0.52f + grain - crease);
    });
    const Rect E = image.extent();
    const Image zones = Image::fromPixels(render(
        PhotoAnalysis::mask(test::maskOf(kWidth, kHeight, [&](int x, int top) { return skinAt(x, top); }), E).value(),
        E));
    const Image skin = beauty::white(E);
    const Image nose = beauty::ellipse({650, 500}, 50, 40, 0.5, E);
    const Rect bounds{100, 30, 1100, 940};  // large enough to be cut into tiles
    const PixelBuffer before = render(image, E);
    const struct { double faceWidth, width; } cases[] = {{300, 1}, {460, 1}, {460, 2.2}, {1500, 1}, {1500, 2.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.faceWidth << ", width " << c.width);
        const Image whole =
            beauty::within(image, beauty::dodgeCreases(image, zones, skin, nose, c.faceWidth, c.width), bounds);
        const PixelBuffer want = render(whole, E);
        const Image tiled = beauty::dodgeCreasesInTiles(image, zones, skin, nose, c.faceWidth, c.width, bounds);
        ASSERT_TRUE(tiled.node()->view(bounds));  // worked out now, tile by tile
        const PixelBuffer got = render(tiled, E);
        int dodged = 0, untouchedBelow = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float4 a = got.at(x, y), b = want.at(x, y), o = before.at(x, y);
                ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y;
                dodged += !(b == o);
                untouchedBelow += y < 500 && b == o;  // y up: the rows without creases
            }
        EXPECT_GT(dodged, 2000);  // creases were found and lifted
        EXPECT_GT(untouchedBelow, 300000);
    }
}

// Two dodges over a checkpoint, each worked out in place over one copy of what they read: the
// very pixels of one dodge after the other, with the narrow blur worked out round each tile and
// held over the bounds, over pixels in memory and over a stack of images alike.
TEST(DodgeCreases, TwiceInTilesTheSamePixelsAsOneAfterTheOther) {
    constexpr int kWidth = 1300, kHeight = 1000;
    const auto skinAt = [](int x, int top) {
        const double u = (x + 0.5 - 650) / 400, v = (top + 0.5 - 500) / 470;
        return u * u + v * v <= 1;
    };
    const Image image = test::picture(kWidth, kHeight, [&](int x, int top) {
        if (!skinAt(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
        const float grain = 0.004f * std::sin(float(x) * 0.9f) * std::cos(float(top) * 0.7f);
        const double along = top + 6 * std::sin(x * 0.02) + 400.0;
        const float crease = std::fmod(along, 40.0) < 4 ? 0.035f : 0;
        return Portrait::linear(0.80f + grain - crease, 0.62f + grain - crease, 0.52f + grain - crease);
    });
    const Rect E = image.extent();
    const Image zones = Image::fromPixels(render(
        PhotoAnalysis::mask(test::maskOf(kWidth, kHeight, [&](int x, int top) { return skinAt(x, top); }), E).value(),
        E));
    const Image skin = beauty::white(E);
    const Image nose = beauty::ellipse({650, 500}, 50, 40, 0.5, E);
    const Rect bounds{100, 30, 1100, 940};
    const PixelBuffer before = render(image, E);
    // The same pixels as a checkpoint holds them: its own over part of the bounds, the photo
    // around them, with no view over what the dodges read.
    const Rect part{300, 200, 600, 500};
    const Image stacked(std::make_shared<InsetNode>(image, Image::fromPixels(render(image, part)), part));
    for (const auto& [input, faceWidth] :
         {std::pair{image, 300.0}, std::pair{image, 460.0}, std::pair{image, 1500.0}, std::pair{stacked, 460.0}}) {
        SCOPED_TRACE(testing::Message() << "face " << faceWidth << (input.node() == image.node() ? "" : ", stacked"));
        const Image once = beauty::dodgeCreasesInTiles(input, zones, skin, nose, faceWidth, 1, bounds);
        const PixelBuffer want =
            render(beauty::dodgeCreasesInTiles(once, zones, skin, nose, faceWidth, 2.2, bounds), E);
        const Image twice = beauty::dodgeCreasesTwiceInTiles(input, zones, skin, nose, faceWidth, 1, 2.2, bounds);
        ASSERT_TRUE(twice.node()->view(bounds));
        const PixelBuffer got = render(twice, E);
        int dodged = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float4 a = got.at(x, y), b = want.at(x, y), o = before.at(x, y);
                ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y;
                dodged += !(b == o);
            }
        EXPECT_GT(dodged, 2000);
    }
}

// Creases found once and handed to a later dodge: by the image's own creases, the very pixels of
// the dodge that finds them itself, at full detection size and reduced; a retouched copy whose
// creases are fainter is dodged where the photo's creases are, as strongly as they ask.
TEST(DodgeCreases, FoundCreasesGiveTheSamePixelsAndCarryOverToARetouchedCopy) {
    constexpr int kWidth = 640, kHeight = 480;
    const auto picture = [&](float depth) {
        return test::picture(kWidth, kHeight, [&](int x, int top) {
            const double along = top + 5 * std::sin(x * 0.03);
            const float crease = std::fmod(along, 36.0) < 4 ? depth : 0;
            return Portrait::linear(0.80f - crease, 0.62f - crease, 0.52f - crease);
        });
    };
    const Image image = picture(0.035f), faint = picture(0.01f);
    const Rect E = image.extent();
    const Image zones = beauty::white(E), skin = beauty::white(E), nose = beauty::black(E);
    const Rect bounds{40, 30, 560, 420};
    const PixelBuffer faintBefore = render(faint, E);
    const auto changed = [&](const PixelBuffer& after) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += !(after.at(x, y) == faintBefore.at(x, y));
        return n;
    };
    const struct { double faceWidth, width; } cases[] = {{300, 1}, {300, 2.2}, {1500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.faceWidth << ", width " << c.width);
        const Image found = beauty::foundCreases(image, c.faceWidth, c.width, bounds);
        const PixelBuffer want = render(
            beauty::within(image, beauty::dodgeCreases(image, zones, skin, nose, c.faceWidth, c.width), bounds), E);
        const PixelBuffer got =
            render(beauty::dodgeFoundCreases(image, found, zones, skin, nose, c.faceWidth, c.width, bounds), E);
        EXPECT_EQ(test::firstDifference(got, want), "");
        const PixelBuffer carried =
            render(beauty::dodgeFoundCreases(faint, found, zones, skin, nose, c.faceWidth, c.width, bounds), E);
        const PixelBuffer own = render(
            beauty::within(faint, beauty::dodgeCreases(faint, zones, skin, nose, c.faceWidth, c.width), bounds), E);
        EXPECT_GT(changed(carried), 0);
        EXPECT_GT(changed(carried), changed(own)) << "dodged where the photo's creases are";
        for (const auto& [x, y] : {std::pair{5, 5}, std::pair{kWidth - 5, kHeight - 5}})
            EXPECT_EQ(carried.at(x, y), faintBefore.at(x, y)) << "outside the bounds";
    }
}

TEST(DodgeCreases, UnderEyeCreasesFadeInTheirZone) {
    Portrait p;
    p.analysis.underEyeMask = test::maskOf(Portrait::kSide, Portrait::kSide,
                                           [](int x, int top) { return top > 92 && top < 110 && x > 76 && x < 164; });
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.eyeBags = 1;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer a = render(p.image, extent), b = render(out, extent);
    const auto depth = [](const PixelBuffer& px, int x) {
        return test::lumaOf(Portrait::at(px, x, 104)) - test::lumaOf(Portrait::at(px, x, 100));
    };
    for (int x : {90, 100, 140, 150}) {
        SCOPED_TRACE(x);
        ASSERT_GT(depth(a, x), 0.03);
        EXPECT_LT(depth(b, x), 0.6 * depth(a, x));
    }
    EXPECT_EQ(Portrait::at(b, 5, 5), Portrait::at(a, 5, 5));
}

TEST(Lift, GatesAndRegions) {
    const Portrait p;
    const Rect e = p.image.extent();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(e);
    EXPECT_EQ(beauty::lift(p.image, white, white, white, 0.005, 100).node(), p.image.node());
    EXPECT_EQ(beauty::lift(p.image, p.analysis.neckMask, white, white, 1, 100).node(), p.image.node());  // no neck mask

    // Surroundings darker than the region: only 8 % of the strength.
    const float4 o{0.5f, 0.5f, 0.5f, 1};
    const float4 darker = kernels::regionMatch(sample_t{o}, grey(0.5f), grey(0.3f), grey(1), 1);
    EXPECT_NEAR(darker.r, 0.5f * (0.5f - 0.2f * 0.08f) / 0.5f, 1e-5);
    // Too little skin around: unchanged.
    const float4 untrusted = kernels::regionMatch(sample_t{o}, px(0.05f, 0.05f, 0.05f, 0.1f), grey(0.7f), grey(1), 1);
    EXPECT_EQ(untrusted, o);
}

// The under-eye steps (zones, creases, lift, dark circles) leave every pixel away from the
// under-eye mask exactly as it was, an out-of-gamut one in the skin included.
TEST(Lift, UnderEyeStepsLeaveEveryPixelOffTheirMaskExactlyAsItWas) {
    Portrait p;
    const Image plain = p.image;
    p.image = test::picture(Portrait::kSide, Portrait::kSide, [&](int x, int top) {
        if (x == 120 && top == 160) return float4{-0.02f, 0.3f, 0.4f, 1};
        return test::pixelAt(plain, x, Portrait::kSide - 1 - top);
    });
    const auto band = [](int x, int top) { return top > 96 && top < 108 && x > 78 && x < 162; };
    p.analysis.underEyeMask = test::maskOf(Portrait::kSide, Portrait::kSide, band);
    BeautySettings s = test::beautyOff();
    s.eyeBags = s.darkCircles = 1;
    const EditRenderer renderer;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer before = render(p.image, extent), after = render(out, extent);
    int changed = 0;
    for (int top = 0; top < Portrait::kSide; ++top)
        for (int x = 0; x < Portrait::kSide; ++x) {
            const float4 a = Portrait::at(before, x, top), b = Portrait::at(after, x, top);
            if (top > 92 && top < 112 && x > 74 && x < 166) {
                changed += !(a == b);
                continue;
            }
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << top;
        }
    EXPECT_GT(changed, 100);  // the creases under the eyes lifted
}

TEST(MouthSides, OneEntryPerFaceWithAMouth) {
    PhotoAnalysis a;
    PhotoAnalysis::Face face;
    face.bounds = {0.1, 0.1, 0.5, 0.5};
    face.mouth = PointD{0.5, 0.2};
    a.faces.push_back(face);
    face.mouth.reset();
    a.faces.push_back(face);
    const auto sides = beauty::mouthSides(a, {0, 0, 1000, 800});
    ASSERT_EQ(sides.left.size(), 1u);
    ASSERT_EQ(sides.right.size(), 1u);
    EXPECT_EQ(sides.left[0].first, (PointD{500 - 110, 160 + 40}));
    EXPECT_EQ(sides.right[0].first, (PointD{500 + 110, 160 + 40}));
    EXPECT_DOUBLE_EQ(sides.left[0].second, 140);
}

TEST(BelowShoulders, FromOneShoulderElseTheLargestFaceElseNothing) {
    const Rect e{0, 0, 100, 200};
    PhotoAnalysis a;
    EXPECT_FALSE(beauty::belowShoulders(a, e));
    a.joints[joint::kRightShoulder] = PointD{0.5, 0.5};
    const Image m = *beauty::belowShoulders(a, e);
    EXPECT_EQ(test::pixelAt(m, 50, 80).r, 1);   // below the line
    EXPECT_EQ(test::pixelAt(m, 50, 120).r, 0);  // above it
    EXPECT_GT(test::pixelAt(m, 50, 97).r, 0.0f);
    EXPECT_LT(test::pixelAt(m, 50, 97).r, 1.0f);  // the 3 % ramp just below the line

    PhotoAnalysis faces;
    PhotoAnalysis::Face small, large;
    small.bounds = {0.1, 0.8, 0.1, 0.1};
    large.bounds = {0.4, 0.6, 0.3, 0.2};
    large.chin = PointD{0.55, 0.58};
    faces.faces = {small, large};
    const Image f = *beauty::belowShoulders(faces, e);
    const double y0 = 200 * (0.58 - 0.3 * 0.2);
    EXPECT_EQ(test::pixelAt(f, 50, int(y0) + 2).r, 0);
    EXPECT_EQ(test::pixelAt(f, 50, int(y0 - 0.03 * 200) - 2).r, 1);
}

TEST(Flakes, ZeroAmountAndSkinEdgesAreLeftAlone) {
    const Portrait p;
    const Rect e = p.image.extent();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(e);
    const Image out = beauty::removeFlakes(p.image, white, 140, 0);
    EXPECT_EQ(test::firstDifference(render(out, e), render(p.image, e)), "");

    // A pale, slightly lighter patch is a flake well inside the skin, never at its edge.
    const sample_t skin = px(fromGamma(0.8f), fromGamma(0.62f), fromGamma(0.52f));
    const sample_t veil = px(fromGamma(0.79f), fromGamma(0.68f), fromGamma(0.62f));
    const sample_t local{withAlpha(skin.rgb(), 1)};
    EXPECT_GT(kernels::flakeMask(veil, local, grey(1)).r, 0.5f);
    EXPECT_EQ(kernels::flakeMask(veil, local, grey(0.55f)).r, 0);
    EXPECT_EQ(kernels::flakeFix(veil, veil, local, grey(1), 0.001f), veil);
}

TEST(WrinkleZones, FrownAndMouthZonesFollowEachFace) {
    PhotoAnalysis a;
    BeautyExtras x;
    const Rect e{0, 0, 1000, 1000};
    x.glabella = 1;
    EXPECT_FALSE(beauty::extraWrinkleZones(a, x, e));  // no faces
    PhotoAnalysis::Face face;
    face.bounds = {0.2, 0.2, 0.4, 0.5};
    face.leftEye = PointD{0.3, 0.5};
    face.rightEye = PointD{0.5, 0.5};
    face.mouth = PointD{0.4, 0.3};
    a.faces.push_back(face);
    x.glabella = 0.01;
    EXPECT_FALSE(beauty::extraWrinkleZones(a, x, e));
    x.glabella = 0.95;  // above 1 / 1.1: full strength
    const Image m = *beauty::extraWrinkleZones(a, x, e);
    // Eye distance 200 pixels: the zone sits 76 pixels above the eye line, radius 56.
    EXPECT_FLOAT_EQ(test::pixelAt(m, 400, 576).r, 1);
    EXPECT_EQ(test::pixelAt(m, 400, 500).r, 0);
    EXPECT_EQ(test::pixelAt(m, 400, 300).r, 0);  // no mouth lines asked for
    x.mouthLines = 0.5;
    EXPECT_NEAR(test::pixelAt(*beauty::extraWrinkleZones(a, x, e), 400, 300).r, 0.55, 1e-5);
}

}  // namespace
}  // namespace velmora
