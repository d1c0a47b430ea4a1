#include "../render/KernelTesting.h"
#include "../render/RenderTesting.h"
#include "BeautyTesting.h"
#include "beauty/LitTiles.h"
#include "beauty/SkinRetouch.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "render/EditRenderer.h"
#include "render/kernels/SkinBandKernels.h"

#include "render/stages/StageCache.h"

#include <gtest/gtest.h>
#include "beauty/BeautyOperations.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

using test::grey;
using test::px;

TEST(SkinBands, ParametersGrainAndLevelsFollowTheFaceSize) {
    EXPECT_EQ(beauty::bandParameters(-1), beauty::bandParameters(0));
    EXPECT_EQ(beauty::bandParameters(2), beauty::bandParameters(1));
    EXPECT_EQ(beauty::bandParameters(1), (float4{1.0f, 0.8f, 1.6f, 1.3f}));
    // A 1000-pixel face: grain blurred with gamma 1.5 over ±5 pixels.
    EXPECT_NEAR(beauty::grainNormalisation(1.5), 5.3154, 1e-3);
    EXPECT_EQ(beauty::grainNormalisation(0.5), 1);  // up to 0.5 the grain is not blurred
}

TEST(SkinBands, KernelsKeepWhatTheyMustNotTouch) {
    const sample_t o = px(0.3f, 0.2f, 0.15f, 0.7f);
    const sample_t zero = px(0, 0, 0, 0), some = px(0.1f, 0.2f, 0.3f, 0.4f);
    const float4 pp{0.8f, 0.5f, 1.6f, 1.3f};
    const float4 gammaO = kernels::toGamma(o);
    const sample_t go = px(gammaO.r, gammaO.g, gammaO.b, gammaO.a);
    // No control strength: bit for bit, whatever the bands say.
    const float4 out =
        kernels::skinBands(o, some, some, some, some, some, px(0.0004f, 0.0005f, 0, 1), some, some, some, go, pp);
    EXPECT_EQ(std::memcmp(&out, &o, sizeof o), 0);
    // No skin around: identity coefficients and a deviation of 1, which closes the guard.
    EXPECT_EQ(kernels::gfFinal(some, px(0, 0, 0, 0.0004f)), (float4{0, 0, 0, 1}));
    EXPECT_EQ(kernels::gfStats(zero, zero), (float4{0, 1, 0, 0}));
    const float4 guarded = kernels::skinBands(o, grey(0.5f), px(0, 0, 0, 1), px(0, 0, 0, 1), px(0.5f, 1, 0, 0), zero,
                                              px(1, 1, 0, 1), grey(1), grey(0), grey(1), go, pp);
    EXPECT_THAT(guarded, test::Float4Near(o, 1e-5f));

    // Smoothing without a masked average and without texture keeps the pixel.
    EXPECT_EQ(kernels::smoothSkin(o, grey(0.1f), zero, grey(1), 1, 0, 1), o);

    // The grain is the same for every point of one pixel.
    EXPECT_EQ(kernels::grainNoise(test::at(10.1f, 3.2f)), kernels::grainNoise(test::at(10.9f, 3.9f)));
}

// toGamma and the band rebuild run their gamma conversions a plane at a time: every pixel keeps
// the pixel forms' bits, those the bands leave as they are (no smoothing, no zone) included, over
// rows that end in a partial span.
TEST(SkinBands, TheSpanFormsGiveThePixelFormsBits) {
    constexpr int kWidth = 300, kHeight = 3;
    const Rect r{0, 0, kWidth, kHeight};
    const float edges[] = {0, -0.0f, -0.25f, 1e-39f, 0.0005f, 0.018f, 0.18f, 0.5f, 1, 4.001f, 37.5f};
    // Input k's pixel n: edge values for the photo, smooth varied ones for the bands' other inputs.
    const auto value = [&](int k, int n, int c) {
        if (k == 0) return edges[std::size_t((n * (c + 3) + c) % int(std::size(edges)))];
        return 0.5f + 0.45f * std::sin(0.37f * float(n) * float(k + 1) + 1.3f * float(c) + float(k));
    };
    const auto input = [&](int k) {
        PixelBuffer pixels(r);
        for (int n = 0; n < kWidth * kHeight; ++n) {
            float4& p = pixels(n % kWidth, n / kWidth);
            for (int c = 0; c < 4; ++c) (&p.r)[c] = value(k, n, c);
            // The controls: clear on every third pixel and over a whole span of the middle row.
            if (k == 6 && (n % 3 == 0 || (n / kWidth == 1 && n % kWidth < 150))) p.r = p.g = 0;
        }
        return pixels;
    };
    const auto sampleOf = [&](const PixelBuffer& pixels, int x, int y) {
        const float4 p = pixels.at(x, y);
        return sample_t{{p.r, p.g, p.b, p.a}};
    };

    const PixelBuffer photo = input(0);
    const PixelBuffer gamma = render(Image::fromPixels(input(0)).applyColor("toGamma"), r);
    std::vector<PixelBuffer> inputs;
    std::vector<KernelArg> args;
    for (int k = 0; k < 11; ++k) {
        inputs.push_back(input(k));
        args.push_back(Image::fromPixels(input(k)));
    }
    const float4 pp{0.8f, 0.5f, 1.6f, 1.3f};
    args.push_back(pp);
    const PixelBuffer bands = render(Kernels::shared().color("skinBands").apply(r, args), r);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float4 wantGamma = kernels::toGamma(sampleOf(photo, x, y)), gotGamma = gamma.at(x, y);
            ASSERT_EQ(std::memcmp(&wantGamma, &gotGamma, sizeof wantGamma), 0) << "toGamma at " << x << ", " << y;
            const auto in = [&](int k) { return sampleOf(inputs[std::size_t(k)], x, y); };
            const float4 want =
                kernels::skinBands(in(0), in(1), in(2), in(3), in(4), in(5), in(6), in(7), in(8), in(9), in(10), pp);
            const float4 got = bands.at(x, y);
            ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "skinBands at " << x << ", " << y;
        }
}

TEST(SkinBands, StrandMapFindsLinesNotBumps) {
    const Rect r{0, 0, 21, 21};
    const Image line = test::picture(21, 21, [](int x, int) {
        return x == 10 ? float4{0.1f, 0.1f, 0.1f, 1} : float4{0.5f, 0.5f, 0.5f, 1};
    });
    const Image bump = test::picture(21, 21, [](int x, int top) {
        return x == 10 && top == 10 ? float4{0.1f, 0.1f, 0.1f, 1} : float4{0.5f, 0.5f, 0.5f, 1};
    });
    const Kernels& k = Kernels::shared();
    const auto at = [&](const Image& img) {
        return test::pixelAt(k.sampled("strandMap", r, 2, {img.clampedToExtent(), 1.0f, float2{0.004f, 0.011f}}), 10,
                             10)
            .r;
    };
    EXPECT_GT(at(line), 0.99f);
    EXPECT_LT(at(bump), 0.01f);
}

// Fine noise in the synthetic portrait's skin, so smoothing has texture to act on.
void addTexture(test::Portrait& p) {
    const Image base = p.image;
    p.image = test::picture(test::Portrait::kSide, test::Portrait::kSide, [&](int x, int top) {
        float4 c = test::pixelAt(base, x, test::Portrait::kSide - 1 - top);
        if (test::Portrait::inSkin(x, top)) {
            const float n = 0.03f * float(((x * 7919 + top * 104729) % 17) - 8) / 8;
            c = {c.r * (1 + n), c.g * (1 + n), c.b * (1 + n), 1};
        }
        return c;
    });
}

double roughness(const PixelBuffer& pixels) {
    double sum = 0;
    int count = 0;
    for (int top = 110; top < 140; ++top)
        for (int x = 105; x < 135; ++x) {
            sum += std::abs(test::lumaOf(test::Portrait::at(pixels, x + 1, top)) -
                            test::lumaOf(test::Portrait::at(pixels, x, top)));
            ++count;
        }
    return sum / count;
}

TEST(SkinRetouch, SmoothsTheSkinLeavesTheBackgroundAndRendersTheSameInTiles) {
    test::Portrait p;
    addTexture(p);
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.skinSmooth = 1;
    s.skinTexture = 0;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer a = render(p.image, extent), b = render(out, extent);
    EXPECT_LT(roughness(b), 0.8 * roughness(a));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < test::Portrait::kSide; ++x)
            ASSERT_EQ(a.view().row(y)[x], b.view().row(y)[x]) << x << ", " << y;
    EXPECT_EQ(test::firstDifference(b, test::renderTiled(out, extent, 64)), "");
}

// Worked out tile by tile where its mask is lit, the zones' smoothing gives the very pixels of
// the smoothing over its whole bounds, whose blurs reach past them; for blurs at full size and
// reduced, and for a mask of two bands across a textured face (each run works out its wide blur
// round itself) and one lit nearly all over (the wide blur is held over the bounds once).
TEST(SkinRetouch, SmoothingInTilesGivesTheSamePixelsAsOverTheWholeBounds) {
    constexpr int kWidth = 1300, kHeight = 1000;
    const Image image = test::picture(kWidth, kHeight, [](int x, int top) {
        const float grain = 0.03f * std::sin(float(x) * 0.9f) * std::cos(float(top) * 0.7f);
        const float edge = x > 600 ? 0.2f : 0;  // an edge the guard keeps
        return float4{0.6f + grain + edge, 0.45f + grain, 0.35f + grain, 1};
    });
    const auto maskOf = [](auto lit) {
        return test::picture(kWidth, kHeight, [=](int x, int top) {
            const float v = lit(x, top) ? 0.5f + 0.5f * std::sin(float(x) * 0.01f) : 0;
            return float4{v, v, v, 1};
        });
    };
    const struct {
        Image mask;
        const char* why;
    } masks[] = {
        {maskOf([](int x, int top) {
             return ((top > 100 && top < 180) || (top > 400 && top < 460)) && x > 150 && x < 780;
         }),
         "two bands: each run blurs round itself"},
        {maskOf([](int x, int top) { return top > 120 && top < 900 && x > 90 && x < 1210; }),
         "lit nearly all over: the wide blur is held once"},
    };
    const Rect E = image.extent(), bounds{60, 100, 1180, 860};  // large enough to be cut into tiles
    const PixelBuffer before = render(image, E);
    for (const auto& [mask, why] : masks)
        for (double faceWidth : {300.0, 840.0, 1600.0}) {
            SCOPED_TRACE(why);
            SCOPED_TRACE(faceWidth);
            const PixelBuffer want =
                render(beauty::within(image, beauty::smoothSkin(image, mask, faceWidth, 1, 0.5, 0.55), bounds), E);
            const Image tiled = beauty::smoothSkinInTiles(image, mask, bounds, faceWidth, 1, 0.5, 0.55);
            ASSERT_TRUE(tiled.node()->view(bounds));  // worked out now, tile by tile
            const PixelBuffer got = render(tiled, E);
            int smoothed = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const float4 a = got.at(x, y), b = want.at(x, y);
                    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y;
                    smoothed += !(b == before.at(x, y));
                }
            EXPECT_GT(smoothed, 20000);
        }
}

// Written into the pixels a step before it left (a dodge's, on an image of its own under them),
// the smoothing gives the pixels it gives over a copy of them; where it cannot (its runs read the
// pixels too far round them, or the pixels miss part of the bounds) it leaves them as they were.
TEST(SkinRetouch, SmoothingInPlaceGivesThePixelsOfSmoothingACopy) {
    constexpr int kWidth = 1300, kHeight = 1000;
    const Image under = Image::constant({0.3f, 0.3f, 0.3f, 1}).cropped({0, 0, kWidth, kHeight});
    const Image image = test::picture(kWidth, kHeight, [](int x, int top) {
        const float grain = 0.03f * std::sin(float(x) * 0.9f) * std::cos(float(top) * 0.7f);
        return float4{0.6f + grain + (x > 600 ? 0.2f : 0), 0.45f + grain, 0.35f + grain, 1};
    });
    const Image mask = test::picture(kWidth, kHeight, [](int x, int top) {
        const bool lit = ((top > 100 && top < 180) || (top > 400 && top < 460)) && x > 150 && x < 780;
        const float v = lit ? 0.5f + 0.5f * std::sin(float(x) * 0.01f) : 0;
        return float4{v, v, v, 1};
    });
    const Rect E = under.extent(), bounds{60, 100, 1180, 860};
    int inPlace = 0;
    for (const Rect held : {E, Rect{40, 80, 1240, 900}})
        for (double faceWidth : {300.0, 840.0, 1600.0}) {
            SCOPED_TRACE(faceWidth);
            PixelBuffer pixels = render(image, held);
            const PixelBuffer left = render(image, held);
            const PixelBuffer want = render(beauty::smoothSkinInTiles(beauty::withPixels(under, render(image, held)),
                                                                      mask, bounds, faceWidth, 1, 0.5, 0.55),
                                            E);
            if (!beauty::smoothSkinInTilesInPlace(pixels, under, mask, bounds, faceWidth, 1, 0.5, 0.55)) {
                EXPECT_EQ(test::firstDifference(pixels, left), "") << "refused, with the pixels untouched";
                continue;
            }
            ++inPlace;
            EXPECT_NE(test::firstDifference(render(beauty::withPixels(under, render(image, held)), E), want), "")
                << "the skin is smoothed";
            EXPECT_EQ(test::firstDifference(render(beauty::withPixels(under, std::move(pixels)), E), want), "");
        }
    EXPECT_GT(inPlace, 0);
    PixelBuffer partial = render(image, Rect{60, 100, 1180, 400});
    EXPECT_FALSE(beauty::smoothSkinInTilesInPlace(partial, under, mask, bounds, 300, 1, 0.5, 0.55))
        << "the pixels miss most of the bounds";
}

TEST(SkinRetouch, WithoutSkinScalesOneWholeImageLevelAndAnEmptySkinRectangleChangesNothing) {
    test::Portrait p;
    addTexture(p);
    const Rect extent = p.image.extent();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(extent);
    beauty::SkinRetouch r{white, white, white, std::nullopt, 1, 0, 140};
    EXPECT_NE(
        test::firstDifference(render(beauty::retouchSkin(p.image, p.analysis, r), extent), render(p.image, extent)),
        "");
    p.analysis.skinRect = {0, 0, 0, 0};
    EXPECT_EQ(beauty::retouchSkin(p.image, p.analysis, r).node(), p.image.node());
}

// The bands change a pixel only where the skin is lit: recombined, and their statistics computed,
// only within the skin's bounds (the level's rectangle reaching well past them), the retouch gives
// the very same pixels, and kept in a store its split gives them again.
TEST(SkinRetouch, KeptToWhereTheSkinIsLitAndKeptInAStoreItGivesTheSamePixels) {
    test::Portrait p;
    addTexture(p);
    const Rect extent = p.image.extent();
    const Image skin = *PhotoAnalysis::mask(p.analysis.skinMask, extent);
    const auto lit = beauty::maskBounds(p.analysis.skinMask, 0, extent);
    ASSERT_TRUE(lit);
    // A wrinkle zone across the under-eyes, as the wrinkle sliders give it.
    const Image zones = *PhotoAnalysis::mask(
        test::maskOf(test::Portrait::kSide, test::Portrait::kSide,
                     [](int x, int top) { return top > 92 && top < 112 && test::Portrait::inSkin(x, top); }),
        extent);
    // A face wide enough for the middle level to halve three times, and bounds off the blocks the
    // halvings average.
    for (const double faceWidth : {140.0, 1100.0})
        for (const Rect& bounds : {*lit, lit->outset(3).intersected(extent)})
            for (const auto& zone : {std::optional<Image>(), std::optional(zones)}) {
                beauty::SkinRetouch whole{skin, skin, skin, zone, 0.8, 0.3, faceWidth};
                beauty::SkinRetouch keptToSkin = whole;
                keptToSkin.lit = bounds;
                EXPECT_EQ(test::firstDifference(render(beauty::retouchSkin(p.image, p.analysis, whole), extent),
                                                render(beauty::retouchSkin(p.image, p.analysis, keptToSkin), extent)),
                          "")
                    << (zone ? "with" : "without") << " a wrinkle zone, face " << faceWidth << ", bounds at "
                    << bounds.x << ", " << bounds.y;
            }
    beauty::SkinRetouch r{skin, skin, skin, std::nullopt, 0.8, 0.3, 140};
    const PixelBuffer whole = render(beauty::retouchSkin(p.image, p.analysis, r), extent);
    r.lit = lit;
    StageCache store;
    r.store = &store, r.key = "photo";
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(test::firstDifference(whole, render(beauty::retouchSkin(p.image, p.analysis, r), extent)), "")
            << "pass " << pass;
    EXPECT_FALSE(store.keys().empty());
    r.lit = Rect{};
    EXPECT_EQ(
        test::firstDifference(render(beauty::retouchSkin(p.image, p.analysis, r), extent), render(p.image, extent)), "")
        << "no skin lit anywhere";
}

// A keyed render holds the running result between face-size levels: each hold sits between two
// levels (none after the last), and the pixels are those of the one graph over every level.
TEST(SkinRetouch, HeldBetweenLevelsItGivesTheSamePixels) {
    test::Portrait p;
    addTexture(p);
    const Rect extent = p.image.extent();
    const Image skin = *PhotoAnalysis::mask(p.analysis.skinMask, extent);
    const MaskImage rightHalf = test::maskOf(test::Portrait::kSide, test::Portrait::kSide,
                                             [](int x, int) { return x > test::Portrait::kSide / 2; });
    for (const std::size_t levels : {1, 2, 3}) {
        p.analysis.skinScales = {{0.3, nullptr, {0, 0, 1, 1}}};
        for (std::size_t i = 1; i < levels; ++i) p.analysis.skinScales.push_back({0.3 / double(2 * i), rightHalf});
        beauty::SkinRetouch r{skin, skin, skin, std::nullopt, 0.8, 0.3, 140};
        const PixelBuffer once = render(beauty::retouchSkin(p.image, p.analysis, r), extent);
        int holds = 0;
        r.heldBetweenLevels = [&](const Image& image) {
            ++holds;
            return Image::fromPixels(render(image, extent));
        };
        EXPECT_EQ(test::firstDifference(once, render(beauty::retouchSkin(p.image, p.analysis, r), extent)), "")
            << levels << " levels";
        EXPECT_EQ(holds, int(levels) - 1) << levels << " levels";
    }
}

}  // namespace
}  // namespace velmora
