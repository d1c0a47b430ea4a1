#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/EyeRegions.h"
#include "beauty/FaceColour.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "render/EditRenderer.h"
#include "render/kernels/BeautyKernels.h"
#include "render/kernels/ReshapeKernels.h"
#include "render/stages/StageTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

using test::fromGamma;
using test::pixelAt;
using test::px;

TEST(EyeRegions, OneEyeGoesLeftAndTheRadiusIsAtLeastAFifthOfTheFace) {
    PhotoAnalysis analysis;
    PhotoAnalysis::Face face;
    face.bounds = {0.1, 0.1, 0.5, 0.5};
    face.eyeWidth = 0.06;
    face.rightEye = PointD{0.4, 0.5};
    analysis.faces.push_back(face);
    const auto sides = beauty::eyes(analysis, {0, 0, 1000, 1000});
    ASSERT_EQ(sides.left.size(), 1u);
    EXPECT_TRUE(sides.right.empty());
    EXPECT_EQ(sides.left[0].first, (PointD{400, 500}));
    EXPECT_DOUBLE_EQ(sides.left[0].second, 100);  // 0.2 × a 500-pixel face, not the 60-pixel eye

    std::vector<PointD> tie{{5, 1}, {5, 2}, {1, 3}};
    beauty::sortByX(tie);
    EXPECT_EQ(tie, (std::vector<PointD>{{1, 3}, {5, 1}, {5, 2}}));
}

TEST(FaceFeatures, ARightEyeAmountOfZeroBrightensOnlyTheLeftEye) {
    test::Portrait p;
    p.analysis.eyeMask = test::maskOf(test::Portrait::kSide, test::Portrait::kSide, [](int x, int top) {
        return top > 80 && top < 96 && ((x > 85 && x < 105) || (x > 135 && x < 155));
    });
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.eyeBrighten = 0.6;
    s.extra.eyeBrightenR = 0;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const int y = test::Portrait::kSide - 1 - 88;
    EXPECT_GT(test::lumaOf(pixelAt(out, 95, y)), test::lumaOf(pixelAt(p.image, 95, y)) + 0.01);
    EXPECT_THAT(pixelAt(out, 145, y), test::Float4Near(pixelAt(p.image, 145, y), 1e-5f));

    s.extra.eyeBrightenR = 0.6 + 0.004;  // within the tolerance: both eyes alike
    const Image both = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                            std::nullopt, std::nullopt, false);
    EXPECT_EQ(pixelAt(both, 145, y), pixelAt(both, 95, y));
}

// Out-of-gamut pixels included: a pixel the step does not touch is not even rounded through the
// gamma curve, and the step runs only where its mask is lit.
TEST(FaceFeatures, EyesAndTeethLeaveEveryPixelOutsideTheirMasksExactlyAsItWas) {
    test::Portrait p;
    p.image = test::picture(test::Portrait::kSide, test::Portrait::kSide, [](int x, int top) {
        if (x == 20 && top == 20) return float4{-0.02f, 0.3f, 1.4f, 1};
        return test::Portrait::linear(0.35f + 0.002f * float(x), 0.40f, 0.30f + 0.002f * float(top));
    });
    p.analysis.eyeMask = test::maskOf(test::Portrait::kSide, test::Portrait::kSide,
                                      [](int x, int top) { return top > 80 && top < 96 && x > 85 && x < 155; });
    p.analysis.mouthMask = test::maskOf(test::Portrait::kSide, test::Portrait::kSide,
                                        [](int x, int top) { return top > 170 && top < 190 && x > 100 && x < 140; });
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.eyeBrighten = s.teethWhiten = 1;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer before = render(p.image, extent), after = render(out, extent);
    const auto near = [](int x, int top, int x0, int x1, int t0, int t1) {
        return x > x0 - 4 && x < x1 + 4 && top > t0 - 4 && top < t1 + 4;
    };
    int changed = 0;
    for (int top = 0; top < test::Portrait::kSide; ++top)
        for (int x = 0; x < test::Portrait::kSide; ++x) {
            const int y = test::Portrait::kSide - 1 - top;
            const float4 a = before.view().row(y)[x], b = after.view().row(y)[x];
            if (near(x, top, 85, 155, 80, 96) || near(x, top, 100, 140, 170, 190)) {
                changed += !(a == b);
                continue;
            }
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << top;
        }
    EXPECT_GT(changed, 600);  // the eye band brightened

    const sample_t outOfGamut = px(-0.02f, 0.3f, 1.4f);
    EXPECT_EQ(kernels::eyeBrighten(outOfGamut, test::grey(0), 1.3f), static_cast<const float4&>(outOfGamut));
    EXPECT_EQ(kernels::teethWhiten(outOfGamut, test::grey(0), 1), static_cast<const float4&>(outOfGamut));
}

TEST(FaceColourKernels, GatesOfTeethLipsAndTone) {
    // Teeth: dark or red pixels stay.
    const sample_t dark = px(fromGamma(0.25f), fromGamma(0.25f), fromGamma(0.25f));
    EXPECT_EQ(kernels::teethWhiten(dark, test::grey(1), 1), static_cast<const float4&>(dark));
    // Lip colour with white protection leaves pixels that are not red alone.
    const sample_t greyish = px(fromGamma(0.6f), fromGamma(0.55f), fromGamma(0.55f));
    EXPECT_EQ(kernels::colorize(greyish, test::grey(1), {0.8f, 0.16f, 0.25f}, 1, 1),
              static_cast<const float4&>(greyish));
    // toneMask clips gamma above 1 inside its mask, even at amount 0, and passes outside.
    const sample_t hot = px(2, 2, 2);
    EXPECT_NEAR(kernels::toneMask(hot, test::grey(1), 0).r, 1, 1e-5);
    EXPECT_EQ(kernels::toneMask(hot, test::grey(0), 0), static_cast<const float4&>(hot));
    // Negative brighten with no warmth is below the gate; the kernel itself still darkens.
    const sample_t skin = px(fromGamma(0.8f), fromGamma(0.62f), fromGamma(0.52f));
    EXPECT_LT(test::lumaOf(kernels::skinTone(skin, test::grey(1), -0.5f, 0)), test::lumaOf(skin));
}

// Without warmth the tone step runs a kernel of its own: it must give the full kernel's bits, over
// whole spans (the vector loops) and their ends, for every mask weight round the gate and pixels
// from black past white.
TEST(FaceColourKernels, BrighteningWithoutWarmthGivesTheToneKernelsBits) {
    constexpr int kWidth = 300, kHeight = 9;  // a whole span and part of another
    const Image photo = test::picture(kWidth, kHeight, [](int x, int top) {
        const float t = float(x) / (kWidth - 1);
        return float4{1.4f * t * t, fromGamma(0.2f + 0.1f * float(top)) * t, 0.3f * float(top % 3) * t, 1};
    });
    const Image mask = test::picture(kWidth, kHeight, [](int x, int top) {
        const float weights[] = {0, 0.0005f, 0.001f, 0.002f, 0.3f, 1, 1.5f, -0.2f, 0.75f};
        const float w = weights[std::size_t(x + top) % std::size(weights)];
        return float4{w, w, w, 1};
    });
    const Rect extent = photo.extent();
    const Kernels& k = Kernels::shared();
    for (const float brighten : {-0.5f, 0.02f, 1.0f}) {
        const PixelBuffer tone = render(k.color("skinTone").apply(extent, {photo, mask, brighten, 0.0f}), extent);
        const PixelBuffer bright = render(k.color("skinBrighten").apply(extent, {photo, mask, brighten}), extent);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float4 a = tone.view().row(y)[x], b = bright.view().row(y)[x];
                ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << brighten << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(EyeWings, OnlyTheZoneBeyondTheOuterEyeCornerIsCutOut) {
    const Rect extent{0, 0, 200, 200};
    PhotoAnalysis analysis;
    EXPECT_EQ(test::pixelAt(beauty::eyeWingsOut(analysis, extent), 50, 50), (float4{1, 1, 1, 1}));
    PhotoAnalysis::Face face;
    face.bounds = {0.2, 0.2, 0.6, 0.6};
    // A left eye 20 pixels wide centred at (70, 120); the right eye's centre at (130, 120).
    face.leftEyePts = {{0.30, 0.60}, {0.35, 0.61}, {0.40, 0.60}, {0.35, 0.59}};
    face.rightEye = PointD{0.65, 0.60};
    face.mouth = PointD{0.5, 0.35};
    analysis.faces.push_back(face);
    const Image wings = beauty::eyeWingsOut(analysis, extent);
    EXPECT_LT(test::pixelAt(wings, 54, 121).r, 0.2f);        // 0.3 eye widths beyond the outer corner
    EXPECT_NEAR(test::pixelAt(wings, 70, 120).r, 1, 1e-5);   // the eye itself
    EXPECT_NEAR(test::pixelAt(wings, 100, 120).r, 1, 1e-5);  // towards the other eye
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// An ellipse shape as the wing and mouth cuts make one: a soft disc squeezed, turned and placed,
// black outside, inverted.
Image turnedCut(PointD centre, double halfX, double halfY, double angle, const Rect& extent) {
    const Image disc = Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                                   {"inputRadius0", 0.5 * halfX},
                                                                   {"inputRadius1", halfX},
                                                                   {"inputColor0", float4{1, 1, 1, 1}},
                                                                   {"inputColor1", float4{0, 0, 0, 1}}});
    const Affine place =
        Affine::scale(1, halfY / halfX).then(Affine::rotation(angle)).then(Affine::translation(centre.x, centre.y));
    return disc.transformed(place)
        .cropped(extent)
        .compositedOver(beauty::black(extent))
        .applyingFilter("CIColorInvert");
}

TEST(Cuts, AnEllipsesBoundsHoldAllOfItThatIsNotWhite) {
    const Rect extent{0, 0, 160, 120};
    const struct {
        double halfX, halfY, angle;
    } shapes[] = {{30, 12, 0}, {30, 12, 0.7}, {30, 12, -1.9}, {25, 25, 0.3}, {8, 3, 1.5708}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.halfX) + " × " + std::to_string(s.halfY) + " at " + std::to_string(s.angle));
        const PointD centre{80.3, 61.7};
        const Rect bounds = beauty::ellipseBounds(centre, s.halfX, s.halfY, s.angle);
        const PixelBuffer pixels = render(turnedCut(centre, s.halfX, s.halfY, s.angle, extent), extent);
        int inside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const float4 p = pixels.view().row(y)[x];
                const bool within = x >= bounds.x && x < bounds.maxX() && y >= bounds.y && y < bounds.maxY();
                if (within) inside += p.r < 1;
                else ASSERT_EQ(p, (float4{1, 1, 1, 1})) << "at " << x << ", " << y;
            }
        EXPECT_GT(inside, 0);
    }
}

// Cuts apart, two that overlap and one off the frame give the pixels of a product per cut, in turn.
TEST(Cuts, AMaskTimesItsCutsHasThePixelsOfOneProductPerCutInTurn) {
    const Rect extent{0, 0, 200, 150};
    const Image mask = Image()
                           .applyingFilter("CILinearGradient", {{"inputPoint0", float2{0, 0}},
                                                                {"inputPoint1", float2{200, 150}},
                                                                {"inputColor0", float4{0.2f, 0.2f, 0.2f, 1}},
                                                                {"inputColor1", float4{1, 1, 1, 1}}})
                           .cropped(extent);
    const struct {
        PointD centre;
        double halfX, halfY, angle;
    } placed[] = {{{40, 40}, 20, 9, 0.4},
                  {{120, 50}, 18, 10, -0.3},
                  {{132, 58}, 15, 8, 1.1},
                  {{400, 400}, 10, 5, 0},
                  {{60, 120}, 25, 6, 2.5}};
    std::vector<beauty::Cut> cuts;
    Image inTurn = mask;
    for (const auto& p : placed) {
        const Image shape = turnedCut(p.centre, p.halfX, p.halfY, p.angle, extent);
        cuts.push_back({shape, beauty::ellipseBounds(p.centre, p.halfX, p.halfY, p.angle)});
        inTurn = Kernels::shared().color("multiplyMasks").apply(extent, {inTurn, shape, beauty::white(extent)});
    }
    const PixelBuffer expected = render(inTurn, extent), got = render(beauty::timesCuts(mask, cuts, extent), extent);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(got.view().row(y)[x].r, expected.view().row(y)[x].r) << "at " << x << ", " << y;
}

// The redness step reads the skin round each pixel as two wide blurs in gamma, converted on the
// reduced copies the blurs run on. It must give what converting them at every full-size pixel
// gives, to far below an 8-bit level: over soft skin running off the frame's edge, a red blotch and
// fine grain on a warmer and warmer ground, with the blurs' weights falling to nothing across the
// frame.
TEST(FaceColour, RednessReadsTheSkinRoundAsAFullSizeConversionWould) {
    constexpr int kWidth = 420, kHeight = 260;
    const auto inDisc = [](int x, int top) { return std::hypot(x - 70.0, top - 130.0) / 110; };
    const Image photo = test::picture(kWidth, kHeight, [&](int x, int top) {
        const float grain = 0.02f * std::sin(float(x) * 1.9f) * std::cos(float(top) * 1.4f);
        const float blotch = 0.12f * float(std::exp(-std::pow(std::hypot(x - 90.0, top - 110.0) / 14, 2)));
        const float warmer = 0.0004f * float(kWidth - x);  // the skin round each pixel differs
        return test::Portrait::linear(0.72f + warmer + grain + blotch, 0.60f + grain - 0.5f * blotch, 0.50f + grain);
    });
    auto stored = std::make_shared<Bitmap8>(kWidth, kHeight, 1);
    for (int top = 0; top < kHeight; ++top)
        for (int x = 0; x < kWidth; ++x)
            stored->data[std::size_t(top) * kWidth + x] =
                std::uint8_t(std::lround(255 * std::clamp(1.4 - inDisc(x, top), 0.0, 1.0)));
    PhotoAnalysis analysis;
    analysis.skinMask = stored;
    const StrengthMaps maps;
    const Rect extent = photo.extent();
    const Image skin = *PhotoAnalysis::mask(analysis.skinMask, extent);
    const std::optional<Rect> bounds = beauty::maskBounds(analysis.skinMask, 0, extent);
    // A face this wide blurs on copies reduced to 0.4 and 0.29 of the size, as a large photo's does.
    const beauty::PassValues v{analysis, maps, extent, 600, true, false, skin, true, skin, skin, bounds, nullptr};
    const PixelBuffer got = render(beauty::reduceRedness(photo, v, 1), extent);

    const PixelBuffer o = render(photo, extent), m = render(skin, extent);
    const auto perPixel = [&](const PixelBuffer& blurred, auto kernel) {
        PixelBuffer out(extent);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                out(x, y) = kernel(sample_t{o.at(x, y)}, sample_t{kernels::lowInGamma(sample_t{blurred.at(x, y)})},
                                   sample_t{m.at(x, y)});
        return out;
    };
    const PixelBuffer low = render(lowResBlur(beauty::premultiplied(photo, skin, bounds), 30, extent), extent);
    PixelBuffer clear =
        perPixel(low, [](sample_t a, sample_t gl, sample_t w) { return kernels::clearSkinWeight(a, gl, w); });
    const Image clearImage = Image::fromPixels(std::move(clear));
    const PixelBuffer clearLow =
        render(lowResBlur(beauty::premultiplied(photo, clearImage, bounds), 42, extent), extent);
    const PixelBuffer want =
        perPixel(clearLow, [](sample_t a, sample_t gl, sample_t w) { return kernels::reduceRedness(a, gl, w, 1); });

    float most = 0;
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float4 a = got.at(x, y), b = want.at(x, y);
            for (int c = 0; c < 4; ++c) {
                ASSERT_TRUE(std::isfinite((&a.r)[c])) << x << ", " << y;
                most = std::max(most, std::abs(kernels::gam((&a.r)[c]) - kernels::gam((&b.r)[c])));
            }
            changed += !(a == o.at(x, y));
        }
    EXPECT_LT(most, 0.02f / 255);
    EXPECT_GT(changed, 20000);                                                  // the skin's redness was reduced
    EXPECT_EQ(got.at(kWidth - 1, kHeight / 2), o.at(kWidth - 1, kHeight / 2));  // off the skin
}

// A wide blur read tile by tile, as a large photo's warps and final render read it, renders its
// reduced copy once: through the graph every tile rendered the full-size input again over most of
// the frame, gigabytes for a group portrait's clothes. The same pixels, whole and in tiles.
TEST(HeldLowResBlur, GivesTheBlursPixelsAndRendersItsInputOnceForAllTiles) {
    const Rect frame{-13, 7, 900, 600}, wide{5, -3, 3300, 260};
    const struct {
        Rect frame;
        double sigma;
        bool reduced;  // worked out on a reduced copy
    } cases[] = {
        {frame, 2, false}, {frame, 60, true}, {frame, 300, true}, {wide, 40, true},  // its copy made in three tiles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigma);
        const Image src = test::photo(c.frame);
        const Image plain = lowResBlur(src, c.sigma, c.frame);
        const PixelBuffer want = render(plain, c.frame);
        const Image held = beauty::heldLowResBlur(src, c.sigma, c.frame);
        EXPECT_EQ(test::firstDifference(render(held, c.frame), want), "");
        const auto tiledRenders = [&](const Image& image) {
            const std::uint64_t before = renderedNodeCount();
            EXPECT_EQ(test::firstDifference(test::renderTiled(image, c.frame, 128), want), "");
            return renderedNodeCount() - before;
        };
        // Through the graph a tile renders the reduction, its blur and the scaling up; held, the
        // scaling up of the held copy alone.
        const auto tiles = std::uint64_t(std::ceil(c.frame.width / 128) * std::ceil(c.frame.height / 128));
        const std::uint64_t heldCount = tiledRenders(held), plainCount = tiledRenders(plain);
        if (c.reduced) {
            EXPECT_EQ(heldCount, tiles);
            EXPECT_EQ(plainCount, 3 * tiles);
        } else {
            EXPECT_EQ(heldCount, plainCount);
        }
    }
}

}  // namespace
}  // namespace velmora
