#include "../render/RenderTesting.h"
#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/Blemishes.h"
#include "image/GeometryNodes.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>

namespace velmora {
namespace {

using test::Portrait;

int countOf(const std::vector<std::string>& labels, const std::string& label) {
    return int(std::count(labels.begin(), labels.end(), label));
}

bool anyKeyStartsWith(const std::vector<std::string>& keys, const std::string& prefix) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return k.rfind(prefix, 0) == 0; });
}

// The portrait with `s` applied, rendered without a stage cache, as an export renders it.
Image uncachedBeauty(const EditRenderer& renderer, const Portrait& p, const BeautySettings& s) {
    return renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, p.image.extent()),
                                std::nullopt, std::nullopt, false);
}

// Pixels at least three pixels outside the skin ellipse.
bool clearlyOutside(int x, int y) {
    const int top = Portrait::kSide - 1 - y;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (Portrait::inSkin(x + dx, top + dy)) return false;
    return true;
}

// A dark mark on a face: its centre (column, row from the top), radius and darkening.
struct SpotMark {
    double x, top, radius, dark;
};

// The share of its light a pixel keeps under the marks: a dip within three radii of each. A plain
// loop, as this file builds unoptimised and the photo-sized fixtures call it for every pixel.
double keptUnder(const std::vector<SpotMark>& marks, int x, int top) {
    double keep = 1;
    const SpotMark* const end = marks.data() + marks.size();
    for (const SpotMark* m = marks.data(); m != end; ++m) {
        const double dx = x + 0.5 - m->x, dy = top + 0.5 - m->top, d2 = dx * dx + dy * dy;
        if (d2 < 9 * m->radius * m->radius)
            keep = std::min(keep, 1 - m->dark * std::exp(-2 * d2 / (m->radius * m->radius)));
    }
    return keep;
}

// A photo small enough to hold no checkpoints, rendered without a stage cache: the renders after
// the skin stages (the held blurs, the iris patches, the export's tiles) read their result from
// memory, where each rendered the whole spot and skin stages again.
TEST(SmallUncachedBeauty, HoldsItsSkinStagesOnceForTheRendersAfterThem) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 1;
    s.skinSmooth = 1;
    s.eyeBags = 1;
    const Rect extent = p.image.extent();
    const Image out = uncachedBeauty(renderer, p, s);
    const std::uint64_t before = renderedNodeCount();
    const PixelBuffer tiled = test::renderTiled(out, extent, 60);
    EXPECT_EQ(renderedNodeCount() - before, 16u);  // a copy of the held pixels a tile
    EXPECT_EQ(test::firstDifference(tiled, render(out, extent)), "");
}

TEST(BlemishRemoval, FullStrengthCutsSpotContrastAndLeavesEverythingOutsideTheSkinAlone) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 1;
    const Rect extent = p.image.extent();
    const Image out = uncachedBeauty(renderer, p, s);
    const PixelBuffer a = render(p.image, extent), b = render(out, extent);
    for (const auto& [x, top] : Portrait::kSpots) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(top));
        const double before = Portrait::spotContrast(a, x, top);
        const double after = Portrait::spotContrast(b, x, top);
        ASSERT_GT(before, 0.1);
        EXPECT_LE(after, 0.3 * before);
    }
    int compared = 0;
    for (int y = 0; y < Portrait::kSide; ++y)
        for (int x = 0; x < Portrait::kSide; ++x)
            if (clearlyOutside(x, y)) {
                ++compared;
                ASSERT_EQ(std::memcmp(&a.view().row(y)[x], &b.view().row(y)[x], sizeof(float4)), 0) << x << ", " << y;
            }
    EXPECT_GT(compared, 10000);
}

TEST(BlemishRemoval, WholeAndTiledRendersAreEqual) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 0.5;
    s.redness = 0.6;
    s.shine = 0.5;
    s.skinBrighten = 0.3;
    const Rect extent = p.image.extent();
    const Image out = uncachedBeauty(renderer, p, s);
    const PixelBuffer whole = render(out, extent);
    const PixelBuffer tiled = test::renderTiled(out, extent, 100);
    EXPECT_EQ(test::firstDifference(whole, tiled), "");
}

// A fill's texture is the photo above a wide blur, worked out on a reduced copy: over fine grain,
// sharp edges and a ramp, out to the frame's edges, it must give the full-size blur to well below
// an 8-bit level, its width and place kept; a narrow one, the full-size blur's very bits.
TEST(BlemishRemoval, TheTexturesBlurOnAReducedCopyGivesTheFullSizeBlur) {
    constexpr int kWidth = 300, kHeight = 220;
    const Image frame = test::picture(kWidth, kHeight, [](int x, int top) {
        const float grain = 0.04f * std::sin(float(x) * 2.3f) * std::cos(float(top) * 1.7f);
        const float edge = (x / 37 + top / 29) % 2 ? 0.15f : 0.0f;
        return Portrait::linear(0.55f + grain + edge, 0.45f + 0.0008f * float(x) + grain, 0.40f - edge + grain);
    });
    const Rect extent = frame.extent();
    const Image c = frame.clampedToExtent();
    for (const double sigma : {5.0, 8.0, 12.4, 20.0, 30.0}) {
        SCOPED_TRACE(sigma);
        const PixelBuffer got = render(beauty::textureBlur(c, sigma, extent), extent);
        const PixelBuffer want =
            render(c.applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(extent), extent);
        if (sigma <= 6) {
            EXPECT_EQ(test::firstDifference(got, want), "");
            continue;
        }
        float most = 0;
        double sum = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float4 a = got.at(x, y), b = want.at(x, y);
                for (int ch = 0; ch < 3; ++ch) {
                    const float d = 255 * std::abs(kernels::gam((&a.r)[ch]) - kernels::gam((&b.r)[ch]));
                    most = std::max(most, d);
                    sum += d;
                }
            }
        EXPECT_LT(most, 0.4f);                            // levels of gamma 2.2
        EXPECT_LT(sum / (3.0 * kWidth * kHeight), 0.08);  // on average
    }
}

// Blemish and mole passes render their working images apart, each reading the photo: uncached,
// the photo under them is developed once for all of them and the final render.
TEST(BlemishRemoval, AnUncachedPassDevelopsThePhotoUnderItOnce) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 1;
    s.extra.moleRemove = 1;
    const Rect extent = p.image.extent();
    const auto photo = std::make_shared<const test::RecordingNode>(p.image);
    const Image out = renderer.applyBeauty(Image(photo), p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer whole = render(out, extent);
    EXPECT_EQ(photo->renders(), 1);
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, extent, 100)), "");
}

TEST(BlemishRemoval, AnEmptySkinMaskChangesNothing) {
    const Portrait p;
    const EditRenderer renderer;
    const Rect extent = p.image.extent();
    const Image out =
        beauty::removeBlemishes(renderer, p.image, beauty::black(extent), {140, 1, 1, false}, std::nullopt);
    EXPECT_EQ(test::firstDifference(render(p.image, extent), render(out, extent)), "");
}

// Blemish and mole passes kept to the skin's bounds give the whole frame's pixels: a face in one
// corner of a larger frame, so the bounds leave most of the frame out.
TEST(BlemishRemoval, KeepingToTheSkinGivesTheWholeFrameResult) {
    const Portrait p;
    constexpr int kWidth = 720, kHeight = 400;  // the portrait sits at the top left
    const Image frame = test::picture(kWidth, kHeight, [&](int x, int top) {
        if (x < Portrait::kSide && top < Portrait::kSide) return test::pixelAt(p.image, x, Portrait::kSide - 1 - top);
        return Portrait::linear(0.35f + 0.0004f * float(x), 0.40f, 0.45f);
    });
    const MaskImage stored = test::maskOf(kWidth, kHeight, [](int x, int top) { return Portrait::inSkin(x, top); });
    const Rect extent = frame.extent();
    const Image skin = *PhotoAnalysis::mask(stored, extent);
    const auto within = beauty::maskBounds(stored, 0, extent);
    ASSERT_TRUE(within);
    const EditRenderer renderer;
    // A 600-pixel face adds the finer raised-spot search at twice the working size.
    const beauty::BlemishPass passes[] = {
        {140, 1, 1, false}, {600, 1, 1, false}, {140, 0.5, 2, false}, {140, 1, 1.3, true}};
    for (beauty::BlemishPass pass : passes) {
        SCOPED_TRACE(std::to_string(pass.faceWidth) + " " + std::to_string(pass.scale) + (pass.moles ? " moles" : ""));
        const PixelBuffer whole = render(beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt), extent);
        pass.within = *within;
        const Image kept = beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt);
        EXPECT_EQ(test::firstDifference(whole, render(kept, extent)), "");
        EXPECT_EQ(test::firstDifference(whole, test::renderTiled(kept, extent, 128)), "");
    }
    EXPECT_EQ(
        test::firstDifference(
            render(frame, extent),
            render(beauty::removeBlemishes(renderer, frame, skin, {140, 1, 1, false, Rect{}}, std::nullopt), extent)),
        "");
}

// Two faces' skin as far apart as a pass needs, each searched alone with its own bounds and the
// skin black past them, its result kept within the pass's reach of it: the pixels of one search
// over both. Blemishes (with the finer raised-spot search of a wide face, and without), their
// second pass and moles, each with the faces just that far apart.
TEST(BlemishRemoval, FacesFarApartSearchedOneAtATimeGiveTheSearchOverBoth) {
    constexpr double kR = 90;
    const beauty::BlemishPass passes[] = {
        {140, 1, 1, false}, {500, 1, 1, false}, {140, 1, 2, false}, {140, 1, 1.3, true}, {140, 1, 2.6, true}};
    const EditRenderer renderer;
    for (beauty::BlemishPass pass : passes) {
        SCOPED_TRACE(std::to_string(pass.faceWidth) + " " + std::to_string(pass.scale) + (pass.moles ? " moles" : ""));
        const beauty::PartReach reach = beauty::blemishPartReach(pass);
        // Centres far enough apart that the two discs' placed bounds (a few pixels past each
        // disc) lie just over `apart` apart.
        const double gap = std::ceil(reach.apart) + 12;
        const double cx[] = {20 + kR, 20 + 3 * kR + gap}, cy = 20 + kR;
        const int width = int(cx[1] + kR + 20), height = int(2 * cy);
        const auto inSkin = [&](int x, int top) {
            return std::hypot(x + 0.5 - cx[0], top + 0.5 - cy) <= kR ||
                   std::hypot(x + 0.5 - cx[1], top + 0.5 - cy) <= kR;
        };
        std::vector<SpotMark> marks;
        for (const double x : cx)
            for (int i = 0; i < 10; ++i) {
                const double ring = i % 2 ? 0.85 : 0.4, angle = 0.3 + i * 0.628;
                marks.push_back({x + ring * kR * std::cos(angle), cy + ring * kR * std::sin(angle), 3.0 + i % 4,
                                 i % 5 == 2 ? 0.55 : 0.3});
            }
        // And a spot and a mole at each face's edge facing the other, where their fixes come nearest.
        for (const double dx : {-1.0, 1.0}) {
            marks.push_back({cx[0] + 0.96 * kR, cy + dx * 12, 5, dx > 0 ? 0.55 : 0.3});
            marks.push_back({cx[1] - 0.96 * kR, cy + dx * 12, 5, dx > 0 ? 0.55 : 0.3});
        }
        const Image frame = test::picture(width, height, [&](int x, int top) {
            if (!inSkin(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
            const double keep = keptUnder(marks, x, top);
            const float grain = 0.01f * std::sin(float(x) * 1.7f) * std::cos(float(top) * 1.3f);
            return Portrait::linear(float((0.80 + grain) * keep), float((0.62 + grain) * keep),
                                    float((0.52 + grain) * keep));
        });
        const MaskImage stored = test::maskOf(width, height, inSkin);
        const Rect extent = frame.extent();
        const Image skin = *PhotoAnalysis::mask(stored, extent);
        const std::vector<Rect> parts = beauty::maskPartBounds(stored, 0, extent);
        ASSERT_EQ(parts.size(), 2u);
        ASSERT_TRUE(parts[0].outset(reach.apart / 2).intersected(parts[1].outset(reach.apart / 2)).isEmpty());
        pass.within = beauty::maskBounds(stored, 0, extent);
        const PixelBuffer both = render(beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt), extent);
        Image apart = frame;
        for (const Rect& part : parts) {
            beauty::BlemishPass one = pass;
            one.within = part;
            const Image partSkin(std::make_shared<InsetNode>(beauty::black(extent), skin, part));
            apart = Image(std::make_shared<InsetNode>(
                apart, beauty::removeBlemishes(renderer, frame, partSkin, one, std::nullopt),
                part.outset(reach.changes).integral().intersected(extent)));
        }
        EXPECT_EQ(test::firstDifference(both, render(apart, extent)), "");
        if (!pass.moles) {
            EXPECT_GT(test::differingPixels(both, render(frame, extent)), 100);  // spots were filled
        }
    }
}

// A pass whose skin is still being rendered when it starts asks for it once, when it first reads
// it, and gives the pixels of a pass given it at the start: blemishes with the finer raised-spot
// search beside the rest (a 600-pixel face), their second pass and moles.
TEST(BlemishRemoval, ASkinStillToComeIsAskedForOnceAndGivesTheSamePixels) {
    const Portrait p;
    const Rect extent = p.image.extent();
    const Image skin = *PhotoAnalysis::mask(p.analysis.skinMask, extent);
    const EditRenderer renderer;
    const beauty::BlemishPass passes[] = {
        {600, 1, 1, false}, {140, 1, 1, false}, {140, 0.5, 2, false}, {140, 1, 1.3, true}};
    for (const beauty::BlemishPass& pass : passes) {
        SCOPED_TRACE(std::to_string(pass.faceWidth) + " " + std::to_string(pass.scale) + (pass.moles ? " moles" : ""));
        const PixelBuffer atHand = render(beauty::removeBlemishes(renderer, p.image, skin, pass, std::nullopt), extent);
        int asked = 0;
        const Image toCome = beauty::removeBlemishes(
            renderer, p.image,
            [&] {
                ++asked;
                return skin;
            },
            pass, std::nullopt);
        EXPECT_EQ(test::firstDifference(atHand, render(toCome, extent)), "");
        EXPECT_EQ(asked, 1);
        if (!pass.moles) {
            EXPECT_NE(test::firstDifference(atHand, render(p.image, extent)), "");  // spots were filled
        }
    }
}

// Uncached over a large face, each pass blends only the tiles its spot masks light: the very
// pixels of the blend over the whole lit rectangle, for blemishes (with the finer raised-spot
// search of a face this wide, and without), their second pass and moles.
TEST(BlemishRemoval, BlendedTileByTileTheSamePixelsAsOverTheWholeLitRectangle) {
    constexpr int kWidth = 1400, kHeight = 1300;
    constexpr double kCx = 700, kCy = 650, kR = 560;
    const auto inSkin = [&](int x, int top) { return std::hypot(x + 0.5 - kCx, top + 0.5 - kCy) <= kR; };
    // Dark spots and a few larger, darker moles spread over the face.
    std::vector<SpotMark> marks;
    for (int i = 0; i < 28; ++i) {
        const double ring = i % 2 ? 0.92 : 0.45, angle = 0.3 + i * 0.2244;
        marks.push_back({kCx + ring * kR * std::cos(angle), kCy + ring * kR * std::sin(angle), 4.0 + 2 * (i % 6),
                         i % 7 == 3 ? 0.55 : 0.3});
    }
    const Image frame = test::picture(kWidth, kHeight, [&](int x, int top) {
        if (!inSkin(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
        const double keep = keptUnder(marks, x, top);
        const float grain = 0.01f * std::sin(float(x) * 1.7f) * std::cos(float(top) * 1.3f);
        return Portrait::linear(float((0.80 + grain) * keep), float((0.62 + grain) * keep),
                                float((0.52 + grain) * keep));
    });
    const MaskImage stored = test::maskOf(kWidth, kHeight, inSkin);
    const Rect extent = frame.extent();
    const Image skin = *PhotoAnalysis::mask(stored, extent);
    const auto within = beauty::maskBounds(stored, 0, extent);
    ASSERT_TRUE(within);
    const PixelBuffer before = render(frame, extent);
    const Rect middle{650, 600, 100, 100};  // held by the tiles, among the spots
    const EditRenderer renderer;
    // The second blemish pass and the moles find fewer marks, over less than tiles are worth:
    // blended as ever.
    const struct {
        beauty::BlemishPass pass;
        bool tiled;
    } cases[] = {{{1120, 1, 1, false, within}, true},
                 {{300, 1, 1, false, within}, true},
                 {{1120, 1, 2, false, within}, false},
                 {{1120, 1, 1.3, true, within}, false}};
    for (auto [pass, tiled] : cases) {
        SCOPED_TRACE(std::to_string(pass.faceWidth) + " " + std::to_string(pass.scale) + (pass.moles ? " moles" : ""));
        const Image inTiles = beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt);
        pass.inTiles = false;
        const Image whole = beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt);
        const PixelBuffer got = render(inTiles, extent), want = render(whole, extent);
        ASSERT_EQ(test::firstDifference(got, want), "");
        EXPECT_GT(test::differingPixels(want, before), 1000);  // spots were found and filled
        if (!tiled) continue;
        EXPECT_TRUE(inTiles.node()->view(middle));  // blended now, tile by tile
        EXPECT_FALSE(whole.node()->view(middle));
    }
}

// The blend runs only where the scaled-up spot mask can be lit: a lit working pixel anywhere,
// at the held rectangle's edges too (read past them as the edge), must land inside the bounds.
TEST(BlemishRemoval, AScaledUpMasksLitPixelsLieInsideItsBounds) {
    const Rect extent{0, 0, 400, 300};
    for (const double scale : {0.3166, 0.5, 0.73}) {
        const Rect held{10, 8, 60, 50};
        const std::vector<std::vector<std::pair<int, int>>> litSets = {
            {}, {{40, 30}}, {{10, 30}}, {{69, 57}}, {{10, 8}, {69, 57}}, {{41, 9}, {42, 31}}};
        for (const auto& litSet : litSets) {
            SCOPED_TRACE(std::to_string(scale) + ", " + std::to_string(litSet.size()) + " lit");
            PixelBuffer mask(held);
            mask.span().fill({0, 0, 0, 1});
            for (const auto& [x, y] : litSet) mask(x, y) = {0.02f, 0.02f, 0.02f, 1};
            const std::optional<Rect> bounds = beauty::litWhenScaledUp(mask.view(), scale, extent);
            const PixelBuffer full = render(Image::fromPixels(std::move(mask))
                                                .clampedToExtent()
                                                .transformed(Affine::scale(1 / scale, 1 / scale))
                                                .cropped(extent),
                                            extent);
            int lit = 0;
            for (int y = 0; y < int(extent.height); ++y)
                for (int x = 0; x < int(extent.width); ++x)
                    if (full.at(x, y).r > 0) {
                        ++lit;
                        ASSERT_TRUE(bounds && bounds->contains(Rect{double(x), double(y), 1, 1})) << x << ", " << y;
                    }
            EXPECT_EQ(lit > 0, litSet.size() > 0);
            if (litSet.size() == 1 && litSet[0] == std::pair{40, 30}) {
                ASSERT_TRUE(bounds);
                EXPECT_LE(bounds->width, 3 / scale + 6);  // a pixel's reach, not the frame
            }
        }
    }
}

TEST(BeautyPass, ThreeQuarterBlemishRunsTwoKeyedPassesAndASecondRenderRunsNone) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 0.75;
    const Rect extent = p.image.extent();
    const auto maps = renderer.strengthMaps(p.analysis, s, extent);
    const std::string key = "photo";
    {
        test::MemHookLabels hook;
        renderer.applyBeauty(p.image, p.analysis, s, maps, key, std::nullopt, false);
        EXPECT_EQ(countOf(hook.labels(), "blemishes"), 2);
    }
    const auto keys = renderer.stages().keys();
    EXPECT_TRUE(anyKeyStartsWith(keys, key + "|spots|"));
    EXPECT_TRUE(anyKeyStartsWith(keys, key + "|spots2|"));
    EXPECT_TRUE(anyKeyStartsWith(keys, key + "|1|"));
    {
        test::MemHookLabels hook;
        const Image again = renderer.applyBeauty(p.image, p.analysis, s, maps, key, std::nullopt, false);
        EXPECT_EQ(countOf(hook.labels(), "blemishes"), 0);
        EXPECT_LE(Portrait::spotContrast(render(again, extent), 95, 120),
                  0.5 * Portrait::spotContrast(render(p.image, extent), 95, 120));
    }
    // Only a skin slider moved: the spot stage is reused.
    s.shine = 0.4;
    test::MemHookLabels hook;
    renderer.applyBeauty(p.image, p.analysis, s, maps, key, std::nullopt, false);
    EXPECT_EQ(countOf(hook.labels(), "blemishes"), 0);
}

// With every spot and skin slider at rest the stages would only copy their input: a preview,
// an uncached render and an approximate one give the input's very pixels and keep nothing,
// while each slider just past the point where it acts still changes the skin.
TEST(BeautyPass, SkinSlidersAtRestLeaveTheInputsPixelsAndKeepNothing) {
    const Portrait p;
    const Rect extent = p.image.extent();
    const PixelBuffer input = render(p.image, extent);
    const BeautySettings rest = test::beautyOff();
    for (const std::optional<std::string>& key : {std::optional<std::string>(), std::optional<std::string>("photo")}) {
        SCOPED_TRACE(key.value_or("uncached"));
        const EditRenderer renderer;
        const auto maps = renderer.strengthMaps(p.analysis, rest, extent);
        test::MemHookLabels hook;
        for (const bool approximate : {false, true}) {
            const Image out = renderer.applyBeauty(p.image, p.analysis, rest, maps, key, key, approximate);
            EXPECT_EQ(test::firstDifference(render(out, extent), input), "");
        }
        EXPECT_EQ(countOf(hook.labels(), "materialize"), 0);
        EXPECT_TRUE(renderer.stages().keys().empty());
    }

    const std::pair<const char*, std::function<void(BeautySettings&)>> steps[] = {
        {"blemish", [](BeautySettings& s) { s.blemish = 0.02; }},
        {"redness", [](BeautySettings& s) { s.redness = 0.02; }},
        {"skinSmooth", [](BeautySettings& s) { s.skinSmooth = 0.02; }},
        {"evenTone", [](BeautySettings& s) { s.evenTone = 0.02; }},
        {"shine", [](BeautySettings& s) { s.shine = 0.3; }},
        {"skinBrighten", [](BeautySettings& s) { s.skinBrighten = 0.02; }},
        {"skinWarmth", [](BeautySettings& s) { s.skinWarmth = -0.02; }},
        {"glabella", [](BeautySettings& s) { s.extra.glabella = 0.5; }},
        {"moleRemove", [](BeautySettings& s) { s.extra.moleRemove = 0.5; }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        BeautySettings s = rest;
        step(s);
        const EditRenderer renderer;
        const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                               std::string("photo"), std::nullopt, false);
        EXPECT_NE(test::firstDifference(render(out, extent), input), "");
    }
}

TEST(BeautyPass, AnApproximateRenderCarriesTheExactRatioOver) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.blemish = 1;
    const Rect extent = p.image.extent();
    const auto maps = renderer.strengthMaps(p.analysis, s, extent);
    const Image exact = renderer.applyBeauty(p.image, p.analysis, s, maps, "exact", "family", false);
    const Image brighter = p.image.applyingFilter("CIExposureAdjust", {{"inputEV", 0.5}});

    renderer.setLastRenderApproximate(false);
    test::MemHookLabels hook;
    const Image quick = renderer.applyBeauty(brighter, p.analysis, s, maps, "brighter", "family", true);
    EXPECT_TRUE(renderer.lastRenderApproximate());
    EXPECT_EQ(countOf(hook.labels(), "blemishes"), 0);
    const auto [x, top] = Portrait::kSpots[0];
    const int y = Portrait::kSide - 1 - top;
    const float4 in = test::pixelAt(p.image, x, y), out = test::pixelAt(exact, x, y), now = test::pixelAt(quick, x, y);
    const float4 bright = test::pixelAt(brighter, x, y);  // the exact and quick results are flat: cheap to read
    EXPECT_NEAR(now.g, bright.g * (out.g + 0.002f) / (in.g + 0.002f), 1e-3);

    // Another extent than the stored pair: the exact path.
    const Image cropped = p.image.cropped({0, 0, 200, 200});
    renderer.setLastRenderApproximate(false);
    renderer.applyBeauty(cropped, p.analysis, s, renderer.strengthMaps(p.analysis, s, cropped.extent()), "small",
                         "family", true);
    EXPECT_FALSE(renderer.lastRenderApproximate());
}

// Scales the portrait to 1080 px square, over a megapixel, so a slider drag renders at half size;
// returns its extent.
Rect enlargeToAMegapixel(Portrait& p) {
    const double side = Portrait::kSide * 4.5;
    const Rect extent{0, 0, side, side};
    p.image = Image::fromPixels(
        render(p.image.clampedToExtent().transformed(Affine::scale(4.5, 4.5)).cropped(extent), extent));
    return extent;
}

// While a slider moves over a frame of a megapixel or more, the skin stages run at half size: the
// step shows the new value, near the exact render and the input's own pixels away from the skin;
// the exact render that follows once the slider rests gives a fresh render's very pixels, for a
// skin step (the kept spot stage reduced) and for a spot step (the spots found again).
TEST(BeautyPass, AMovingSliderRendersTheSkinStagesAtHalfSizeAndTheExactRenderFollows) {
    Portrait p;
    const Rect extent = enlargeToAMegapixel(p);
    EditSettings edit;
    edit.beauty = test::beautyOff();
    BeautySettings& s = edit.beauty;
    s.blemish = 1, s.skinSmooth = 0.5, s.skinTexture = 0.4, s.evenTone = 0.5, s.shine = 0.5;
    const std::string key = "photo";
    const EditRenderer dragged;
    PixelBuffer before = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);

    // The largest and the mean difference of any channel over the frame.
    const auto apart = [](const PixelBuffer& a, const PixelBuffer& b) {
        float largest = 0;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const float4 u = a.at(x, y), v = b.at(x, y);
                const float most = std::max({std::abs(u.r - v.r), std::abs(u.g - v.g), std::abs(u.b - v.b)});
                largest = std::max(largest, most);
                sum += most;
            }
        return std::pair{largest, sum / (double(a.width()) * a.height())};
    };
    const std::pair<const char*, std::function<void()>> steps[] = {{"skinSmooth", [&] { s.skinSmooth = 0.9; }},
                                                                   {"blemish", [&] { s.blemish = 0.7; }}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        const PixelBuffer quick = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key, true), extent);
        EXPECT_TRUE(dragged.lastRenderApproximate());
        const EditRenderer fresh;
        const PixelBuffer exact = render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        const auto [largest, mean] = apart(quick, exact);
        EXPECT_LT(largest, 0.25f);
        EXPECT_LT(mean, 0.002);
        // The step moved the skin, by about as much as the exact render moves it.
        EXPECT_GT(apart(quick, before).second, 0.5 * apart(exact, before).second);
        // Away from the skin only the exact render's rounding through half floats sets them apart.
        const float4 outside = quick.at(5, 5), outsideExact = exact.at(5, 5);
        EXPECT_NEAR(outside.r, outsideExact.r, 1e-4);
        EXPECT_NEAR(outside.g, outsideExact.g, 1e-4);

        PixelBuffer rested = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        EXPECT_EQ(test::firstDifference(rested, exact), "");
        before = std::move(rested);
    }

    // A frame under a megapixel is rendered exactly, approximate or not.
    const Image small = p.image.cropped({0, 0, 900, 900});
    s.skinSmooth = 0.6;
    (void)render(dragged.render(small, p.analysis, edit, std::nullopt, std::string("small"), true), small.extent());
    EXPECT_FALSE(dragged.lastRenderApproximate());
}

// A quick step whose first pass's threshold steps searches again, but over the very input the
// exact render searched: it takes that search's healthy-skin envelope instead of working it out.
TEST(BeautyPass, ANewThresholdInAQuickStepReusesTheEnvelopeOfItsInput) {
    Portrait p;
    const Rect extent = enlargeToAMegapixel(p);
    EditSettings edit;
    edit.beauty = test::beautyOff();
    BeautySettings& s = edit.beauty;
    s.blemish = 0.6, s.skinSmooth = 0.5;
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    s.blemish = 0.66;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key, true), extent);
    std::vector<const Node*> envelopes;
    for (const std::string& k : dragged.stages().keys())
        if (k.find("|search spots|") != std::string::npos && k.find("|env|") != std::string::npos)
            envelopes.push_back(dragged.stages().get(k)->node());
    ASSERT_EQ(envelopes.size(), 2u);  // the exact render's threshold and the new one
    EXPECT_EQ(envelopes[0], envelopes[1]);
}

// A drag of the blemish slider: its quick steps carry the skin stage's change in the exact render
// before them instead of running the stage again, and each pass's spot search is found once for
// its own threshold, whatever the blends and the passes before it do: the exact render's searches
// serve the first step. Every step shows its own blend near the exact render; once the slider
// rests, a fresh render's very pixels.
TEST(BeautyPass, ABlemishDragSearchesEachThresholdOnceAndCarriesTheSkinStage) {
    Portrait p;
    const Rect extent = enlargeToAMegapixel(p);
    const int side = int(extent.width);
    EditSettings edit;
    edit.beauty = test::beautyOff();
    BeautySettings& s = edit.beauty;
    s.blemish = 0.6, s.extra.moleRemove = 0.6, s.skinSmooth = 0.5, s.shine = 0.5;
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    const auto searches = [&] {
        const std::vector<std::string> keys = dragged.stages().keys();
        return std::count_if(keys.begin(), keys.end(),
                             [](const std::string& k) { return k.find("|env|") != std::string::npos; });
    };
    // The first pass's threshold steps at 0.66; the second pass's and the moles' stay. Every
    // blend moves.
    const struct {
        double blemish;
        int newSearches;
    } steps[] = {{0.62, 0}, {0.63, 0}, {0.64, 0}, {0.66, 1}};
    PixelBuffer last;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.blemish);
        s.blemish = step.blemish;
        const auto before = searches();
        test::MemHookLabels hook;
        PixelBuffer quick = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key, true), extent);
        EXPECT_TRUE(dragged.lastRenderApproximate());
        EXPECT_EQ(countOf(hook.labels(), "beauty retouch"), 0);
        EXPECT_EQ(searches() - before, step.newSearches);
        if (last.width() > 0) {
            EXPECT_NE(test::firstDifference(quick, last), "");
        }
        const EditRenderer fresh;
        const PixelBuffer exact = render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        float largest = 0;
        double sum = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float4 u = quick.at(x, y), v = exact.at(x, y);
                const float most = std::max({std::abs(u.r - v.r), std::abs(u.g - v.g), std::abs(u.b - v.b)});
                largest = std::max(largest, most);
                sum += most;
            }
        EXPECT_LT(largest, 0.25f);
        EXPECT_LT(sum / (double(side) * side), 0.002);
        last = std::move(quick);
    }
    const PixelBuffer rested = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    const EditRenderer fresh;
    EXPECT_EQ(test::firstDifference(rested, render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent)),
              "");
}

// A preview keeps what no slider changes (the held skin masks, the wrinkle zones, the retouch's
// band split) and each slider step reads it, and resumes the skin stage after the last run of
// steps whose sliders it left alone: every step gives the very pixels a fresh renderer gives for
// the same settings, and the spot stage is never redone.
TEST(BeautyPass, SliderStepsReuseThePhotosProductsWithAFreshRendersPixels) {
    Portrait p;
    p.analysis.underEyeMask = test::maskOf(Portrait::kSide, Portrait::kSide, [](int x, int top) {
        return top > 95 && top < 112 && Portrait::inSkin(x, top);
    });
    p.analysis.foreheadMask = test::maskOf(Portrait::kSide, Portrait::kSide, [](int x, int top) {
        return top > 40 && top < 70 && Portrait::inSkin(x, top);
    });
    EditSettings edit;
    edit.beauty = test::beautyOff();
    BeautySettings& s = edit.beauty;
    s.blemish = 1, s.redness = 0.5, s.skinSmooth = 0.6, s.skinTexture = 0.4, s.eyeBags = 0.8, s.foreheadLines = 0.6;
    s.evenTone = 0.5, s.shine = 0.5, s.darkCircles = 0.4, s.skinBrighten = 0.3;
    const Rect extent = p.image.extent();
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    // Which runs of the skin stage a step makes again: the wrinkle steps, tone evening.
    const auto runsKept = [&](const char* run) {
        const auto keys = dragged.stages().keys();
        return std::count_if(keys.begin(), keys.end(),
                             [&](const std::string& k) { return k.find(run) != std::string::npos; });
    };
    const struct {
        std::function<void()> step;
        bool wrinkles, evening;
    } steps[] = {{[&] { s.skinSmooth = 0.7; }, true, true},    {[&] { s.skinSmooth = 0.35; }, true, true},
                 {[&] { s.skinTexture = 0.9; }, true, true},   {[&] { s.eyeBags = 0.3; }, true, true},
                 {[&] { s.shine = 0.9; }, false, false},       {[&] { s.evenTone = 0.8; }, false, true},
                 {[&] { s.darkCircles = 0.7; }, false, false}, {[&] { s.skinBrighten = 0; }, false, false},
                 {[&] { s.evenTone = 0; }, false, true},       {[&] { s.skinSmooth = 0.5; }, true, true},
                 {[&] { s.evenTone = 0.8; }, false, true},     {[&] { edit.basic.exposure = 0.3; }, true, true}};
    for (const auto& [step, wrinkles, evening] : steps) {
        step();
        const auto wrinklesBefore = runsKept("|2w|"), eveningBefore = runsKept("|2e|");
        test::MemHookLabels hook;
        const PixelBuffer kept = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        // A new exposure is a new input: the spots are found again on it, and nothing kept is stale.
        EXPECT_EQ(countOf(hook.labels(), "blemishes") > 0, edit.basic.exposure != 0);
        EXPECT_EQ(runsKept("|2w|") > wrinklesBefore, wrinkles) << "the wrinkle steps";
        EXPECT_EQ(runsKept("|2e|") > eveningBefore, evening) << "tone evening";
        const EditRenderer fresh;
        EXPECT_EQ(
            test::firstDifference(kept, render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent)), "")
            << s.skinSmooth << " " << s.skinTexture << " " << s.eyeBags << " " << s.shine << " " << s.evenTone << " "
            << s.darkCircles << " " << s.skinBrighten;
    }
    const auto keys = dragged.stages().keys();
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                            [](const std::string& k) { return k.find("|bands|") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                            [](const std::string& k) { return k.find("|held|zones") != std::string::npos; }));
    // The creases are the photo's: found once per stage input, for each of the two dodges.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const std::string& k) { return k.find("|creases|") != std::string::npos; }),
              4)
        << "two inputs: before the exposure step and after it";
}

// A long drag of skin sliders fills the stage cache with results of settings already left; the
// photo's products stay, so a step of a spot-stage slider after it (the redness) finds the spots
// and reads the held masks from what the first render kept, with a fresh render's pixels.
TEST(BeautyPass, ASpotStepAfterALongDragReusesThePhotosProducts) {
    const Portrait p;
    EditSettings edit;
    edit.beauty = test::beautyOff();
    BeautySettings& s = edit.beauty;
    s.blemish = 1, s.extra.moleRemove = 0.6, s.redness = 0.5, s.skinSmooth = 0.6, s.shine = 0.5;
    const Rect extent = p.image.extent();
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    std::map<std::string, std::uint64_t> kept;  // each product's serial
    for (const std::string& k : dragged.stages().keys())
        if (k.find("|spots") != std::string::npos || k.find("|moles") != std::string::npos ||
            k.find("|held|") != std::string::npos)
            kept[k] = dragged.stages().get(k)->serial();
    ASSERT_GE(kept.size(), 10u) << "four spot passes' finds and the held skin masks";
    // The drag's results, each as large as a 12 MP stage: the cache's budget over and over.
    for (int step = 0; step < 8; ++step)
        dragged.stages().put("drag " + std::to_string(step), test::flat({0, 0, 4000, 3000}));

    s.redness = 0.7;
    const PixelBuffer stepped = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    std::size_t unchanged = 0;
    for (const auto& [k, serial] : kept)
        if (const auto hit = dragged.stages().get(k); hit && hit->serial() == serial) ++unchanged;
    EXPECT_EQ(unchanged, kept.size()) << "nothing found or held again";
    const EditRenderer fresh;
    EXPECT_EQ(
        test::firstDifference(stepped, render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent)), "");
}

// A step of the blemish slider that leaves the first pass's threshold and blend as they were
// reuses all that pass kept (its masks, the healthy skin around the spots and their fill) and
// keeps nothing new for it; a new exposure finds everything again. Every step gives the pixels
// of a fresh renderer.
TEST(BeautyPass, ABlemishStepReusesTheFirstPassWithAFreshRendersPixels) {
    const Portrait p;
    EditSettings edit;
    edit.beauty = test::beautyOff();
    edit.beauty.blemish = 1;
    edit.beauty.extra.moleRemove = 0.6;
    const Rect extent = p.image.extent();
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    const auto firstPass = [&] {
        std::vector<std::string> keys = dragged.stages().keys(), first;
        std::copy_if(keys.begin(), keys.end(), std::back_inserter(first),
                     [&](const std::string& k) { return k.find("|spots|") != std::string::npos; });
        std::sort(first.begin(), first.end());
        return first;
    };
    const std::vector<std::string> kept = firstPass();
    ASSERT_EQ(kept.size(), 4u) << "the small and full-size masks, the healthy skin and the fill";
    const auto steps = {std::function<void()>([&] { edit.beauty.blemish = 0.97; }),
                        std::function<void()>([&] { edit.beauty.blemish = 0.95; }),
                        std::function<void()>([&] { edit.basic.exposure = 0.3; })};
    for (const auto& step : steps) {
        step();
        const PixelBuffer stepped = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        if (edit.basic.exposure == 0) {
            EXPECT_EQ(firstPass(), kept) << edit.beauty.blemish;
        }
        const EditRenderer fresh;
        EXPECT_EQ(
            test::firstDifference(stepped, render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent)),
            "")
            << edit.beauty.blemish << " " << edit.basic.exposure;
    }
}

// Uncached over 6 MP, a mole pass whose spots can only be faint ends before its envelope and
// masks: the very pixels of the pass worked through. A face with small spots only (no mole), with
// moles too (which the pass finds), and with a patch that is no number beside the face.
TEST(BlemishRemoval, AMolePassThatCanFindNothingEndsEarlyWithTheSamePixels) {
    constexpr int kWidth = 2600, kHeight = 2400;
    constexpr double kCx = 1300, kCy = 1200, kR = 1000;
    const auto inSkin = [&](int x, int top) { return std::hypot(x + 0.5 - kCx, top + 0.5 - kCy) <= kR; };
    const auto face = [&](bool moles, bool notANumber) {
        std::vector<SpotMark> marks;  // worked out once, not at every pixel
        for (int i = 0; i < 24; ++i) {
            const double angle = 0.3 + i * 0.2618, ring = i % 2 ? 0.8 : 0.4;
            marks.push_back({kCx + ring * kR * std::cos(angle), kCy + ring * kR * std::sin(angle),
                             moles && i % 6 == 0 ? 70.0 : 6.0, moles && i % 6 == 0 ? 0.6 : 0.3});
        }
        return test::picture(kWidth, kHeight, [=](int x, int top) {
            if (notANumber && x >= 280 && x < 296 && top >= 1190 && top < 1206) return float4{NAN, 0.4f, 0.45f, 1};
            if (!inSkin(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
            const double keep = keptUnder(marks, x, top);
            const float grain = 0.01f * std::sin(float(x) * 1.7f) * std::cos(float(top) * 1.3f);
            return Portrait::linear(float((0.80 + grain) * keep), float((0.62 + grain) * keep),
                                    float((0.52 + grain) * keep));
        });
    };
    const MaskImage stored = test::maskOf(kWidth, kHeight, inSkin);
    const Rect extent{0, 0, kWidth, kHeight};
    const Image skin = *PhotoAnalysis::mask(stored, extent);
    const auto within = beauty::maskBounds(stored, 0, extent);
    ASSERT_TRUE(within);
    const EditRenderer renderer;
    const struct {
        bool moles, notANumber, endsEarly;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "moles " << c.moles << ", NaN " << c.notANumber);
        const Image frame = face(c.moles, c.notANumber);
        for (const double scale : {1.3, 2.6}) {
            beauty::BlemishPass pass{2 * kR, 1, scale, true, within};
            const Image early = beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt);
            pass.endEarly = false;
            const Image worked = beauty::removeBlemishes(renderer, frame, skin, pass, std::nullopt);
            EXPECT_EQ(early.node() == frame.node(), c.endsEarly) << scale;
            const PixelBuffer got = render(early, extent), want = render(worked, extent),
                              before = render(frame, extent);
            ASSERT_EQ(test::firstDifference(got, want), "") << scale;
            if (c.moles) {
                EXPECT_GT(test::differingPixels(want, before), 1000) << scale << ": the moles were found and filled";
            }
        }
    }
}

// A named large mole pass that could find nothing keeps that finding, an empty image, and the
// next pass of the name ends on it without looking: over a frame with moles too, which shows it is
// read (the name must name the input). Another name searches, and finds them.
TEST(BlemishRemoval, ANamedMolePassKeepsThatItFoundNothing) {
    constexpr int kWidth = 2600, kHeight = 2400;
    constexpr double kCx = 1300, kCy = 1200, kR = 1000;
    const auto inSkin = [&](int x, int top) { return std::hypot(x + 0.5 - kCx, top + 0.5 - kCy) <= kR; };
    const auto face = [&](bool moles) {
        std::vector<SpotMark> marks;
        for (int i = 0; i < 24; ++i) {
            const double angle = 0.3 + i * 0.2618, ring = i % 2 ? 0.8 : 0.4;
            marks.push_back({kCx + ring * kR * std::cos(angle), kCy + ring * kR * std::sin(angle),
                             moles && i % 6 == 0 ? 70.0 : 6.0, moles && i % 6 == 0 ? 0.6 : 0.3});
        }
        return test::picture(kWidth, kHeight, [=](int x, int top) {
            if (!inSkin(x, top)) return Portrait::linear(0.35f, 0.40f, 0.45f);
            const double keep = keptUnder(marks, x, top);
            return Portrait::linear(float(0.80 * keep), float(0.62 * keep), float(0.52 * keep));
        });
    };
    const MaskImage stored = test::maskOf(kWidth, kHeight, inSkin);
    const Rect extent{0, 0, kWidth, kHeight};
    const Image skin = *PhotoAnalysis::mask(stored, extent);
    const EditRenderer renderer;
    beauty::BlemishPass pass{2 * kR, 1, 1.3, true, beauty::maskBounds(stored, 0, extent)};
    pass.keptUnder = "photo|plain";
    const Image plain = face(false), moled = face(true);
    EXPECT_FALSE(beauty::blemishSearchKept(renderer, extent, pass));
    EXPECT_EQ(beauty::removeBlemishes(renderer, plain, skin, pass, std::nullopt).node(), plain.node());
    const std::vector<std::string> keys = renderer.stages().keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(keys[0].find("found nothing"), std::string::npos) << keys[0];
    EXPECT_TRUE(beauty::blemishSearchKept(renderer, extent, pass));
    EXPECT_EQ(beauty::removeBlemishes(renderer, moled, skin, pass, std::nullopt).node(), moled.node());

    pass.keptUnder = "photo|moled";
    EXPECT_FALSE(beauty::blemishSearchKept(renderer, extent, pass));
    const Image found = beauty::removeBlemishes(renderer, moled, skin, pass, std::nullopt);
    EXPECT_GT(test::differingPixels(render(found, extent), render(moled, extent)), 1000);
    EXPECT_TRUE(beauty::blemishSearchKept(renderer, extent, pass)) << "its masks kept";
}

// Each spot pass reads the one before it: its kept products name everything that input depends
// on. A mole step changes what the second mole pass reads; a blemish step that changes no pass's
// threshold step or blend leaves the spot stage, and the skin stage after it, as they were.
TEST(BeautyPass, SpotStepsGiveAFreshRendersPixels) {
    Portrait p;
    // Two moles wider than the portrait's spots, which the second mole pass's larger size finds.
    const PixelBuffer base = render(p.image, p.image.extent());
    p.image = test::picture(Portrait::kSide, Portrait::kSide, [&](int x, int top) {
        float4 c = Portrait::at(base, x, top);
        for (const auto& [mx, mt] : {std::pair{120, 55}, std::pair{80, 130}}) {
            const double d = std::hypot(x + 0.5 - mx, top + 0.5 - mt);
            const float keep = float(1 - 0.45 * std::exp(-d * d / 30));
            c = {c.r * keep, c.g * keep, c.b * keep, 1};
        }
        return c;
    });
    EditSettings edit;
    edit.beauty = test::beautyOff();
    edit.beauty.extra.moleRemove = 0.6;
    const Rect extent = p.image.extent();
    const std::string key = "photo";
    const EditRenderer dragged;
    (void)render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
    const auto sortedKeys = [&] {
        std::vector<std::string> keys = dragged.stages().keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    const struct {
        double blemish, moles;
        bool keptAsItWas;  // every pass blends all of its fix at the same threshold step as before
    } steps[] = {{0, 0.62, false},  {0, 0.9, false},    {1, 0.62, false},  {1, 0.9, false},
                 {0.99, 0.9, true}, {0.97, 0.9, false}, {0.96, 0.9, true}, {0.6, 0.9, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.blemish << " " << step.moles);
        edit.beauty.blemish = step.blemish;
        edit.beauty.extra.moleRemove = step.moles;
        const std::vector<std::string> before = sortedKeys();
        const PixelBuffer stepped = render(dragged.render(p.image, p.analysis, edit, std::nullopt, key), extent);
        if (step.keptAsItWas) {
            EXPECT_EQ(sortedKeys(), before) << "nothing of the spot or skin stages made again";
        }
        const EditRenderer fresh;
        EXPECT_EQ(
            test::firstDifference(stepped, render(fresh.render(p.image, p.analysis, edit, std::nullopt, key), extent)),
            "");
    }
}

// An uncached export over 6 MP renders its skin stages in checkpoints: around the skin's reach
// every pixel is the photo's own, not a half-float copy of it, while the skin is retouched and
// tiles give the whole render's pixels.
// The portrait at the top left of a frame over 6 MP whose other pixels are values a half float
// cannot hold, so a copy through a checkpoint would show; its analysis placed in the frame, with
// body skin below the face's.
struct LargePortrait {
    static constexpr int kWidth = 2600, kHeight = 2400;
    Portrait p;
    Image frame;
    PhotoAnalysis analysis;
    LargePortrait() {
        frame = test::picture(kWidth, kHeight, [&](int x, int top) {
            if (x < Portrait::kSide && top < Portrait::kSide)
                return test::pixelAt(p.image, x, Portrait::kSide - 1 - top);
            return float4{0.1234567f + 0.00001f * float(x % 97), 0.2345671f, 0.3456712f + 0.00001f * float(top % 89),
                          1};
        });
        analysis.faces = p.analysis.faces;
        const auto toFrame = [&](const RectD& r) {
            const double sx = double(Portrait::kSide) / kWidth, sy = double(Portrait::kSide) / kHeight;
            return RectD{r.x * sx, 1 - (1 - r.y - r.height) * sy - r.height * sy, r.width * sx, r.height * sy};
        };
        analysis.skinRect = toFrame(p.analysis.skinRect);
        for (auto& face : analysis.faces) {
            face.bounds = toFrame(face.bounds);
            const auto point = [&](std::optional<PointD>& q) {
                if (q) q = PointD{q->x * Portrait::kSide / kWidth, 1 - (1 - q->y) * Portrait::kSide / kHeight};
            };
            point(face.leftEye), point(face.rightEye), point(face.mouth), point(face.nose);
        }
        analysis.skinMask = test::maskOf(kWidth, kHeight, [](int x, int top) { return Portrait::inSkin(x, top); });
        const auto body = [](int x, int top) { return x > 20 && x < 220 && top > 214 && top < 300; };
        auto parse = std::make_shared<Bitmap8>(kWidth, kHeight, 4);
        for (int top = 0; top < kHeight; ++top)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* q = parse->data.data() + (std::size_t(top) * kWidth + std::size_t(x)) * 4;
                q[0] = Portrait::inSkin(x, top) ? 255 : 0;
                q[1] = body(x, top) ? 255 : 0;
            }
        analysis.skinParse = parse;
    }
};

TEST(BeautyPass, ALargeUncachedRenderLeavesEverythingPastTheSkinsReachAsItWas) {
    const LargePortrait large;
    constexpr int kHeight = LargePortrait::kHeight;
    const Image& frame = large.frame;
    const PhotoAnalysis& analysis = large.analysis;
    BeautySettings s = test::beautyOff();
    s.blemish = 1;
    s.extra.moleRemove = 1;
    s.redness = 1;
    s.skinSmooth = 1;
    s.evenTone = 1;
    s.shine = 1;
    s.skinBrighten = 0.5;
    const EditRenderer renderer;
    const Rect extent = frame.extent();
    const Image out = renderer.applyBeauty(frame, analysis, s, renderer.strengthMaps(analysis, s, extent), std::nullopt,
                                           std::nullopt, false);
    const Rect near{0, double(kHeight - 450), 450, 450};  // the portrait and well beyond its skin's reach
    const PixelBuffer a = render(frame, near), b = render(out, near);
    const auto portrait = [&](const Image& image) {
        return render(image.translated(0, -(kHeight - Portrait::kSide)), Rect{0, 0, Portrait::kSide, Portrait::kSide});
    };
    const PixelBuffer before = portrait(frame), after = portrait(out);
    for (const auto& [x, top] : Portrait::kSpots)
        EXPECT_LE(Portrait::spotContrast(after, x, top), 0.3 * Portrait::spotContrast(before, x, top))
            << x << ", " << top;
    const float4 bodyBefore = test::pixelAt(frame, 120, kHeight - 1 - 260),
                 bodyAfter = test::pixelAt(out, 120, kHeight - 1 - 260);
    EXPECT_GT(std::fabs(bodyAfter.r - bodyBefore.r) + std::fabs(bodyAfter.b - bodyBefore.b), 0.01)
        << "the body took the face's colour";
    // The face is 140 pixels wide: nothing reaches 40 pixels past the bounds of the skin and the body skin.
    int compared = 0;
    for (int y = int(near.y); y < int(near.maxY()); ++y)
        for (int x = 0; x < int(near.maxX()); ++x) {
            const int top = kHeight - 1 - y;
            // The box round the skin ellipse and the body skin, grown by 40 pixels.
            if (x < 230 + 40 && top < 300 + 40) continue;
            ++compared;
            ASSERT_EQ(std::memcmp(&a.view().row(y)[x], &b.view().row(y)[x], sizeof(float4)), 0) << x << ", " << top;
        }
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(test::firstDifference(render(out, near), test::renderTiled(out, near, 128)), "");
}

// An unkeyed render named for its photo keeps what its large spot passes find, and only that:
// the same render again reads it (with its kept masks made black it finds no spot) and gives the
// pixels of a render that keeps nothing, cold and warm. Another photo or another analysis of it
// misses.
TEST(BeautyPass, ANamedUnkeyedRenderReusesItsSpotPassesProductsWithTheSamePixels) {
    const LargePortrait large;
    EditSettings edit;
    edit.beauty = test::beautyOff();
    edit.beauty.blemish = 1;
    edit.beauty.extra.moleRemove = 1;
    const Rect near{0, double(LargePortrait::kHeight - 450), 450, 450};  // the portrait and beyond its skin
    const auto pixels = [&](const EditRenderer& renderer, const PhotoAnalysis& analysis,
                            const std::optional<std::string>& photo) {
        return render(renderer.render(large.frame, analysis, edit, std::nullopt, std::nullopt, false, photo), near);
    };
    const EditRenderer plain, kept;
    const PixelBuffer want = pixels(plain, large.analysis, std::nullopt);
    EXPECT_TRUE(plain.stages().keys().empty());
    ASSERT_EQ(test::firstDifference(pixels(kept, large.analysis, "photo"), want), "");
    const std::vector<std::string> keys = kept.stages().keys();
    ASSERT_TRUE(anyKeyStartsWith(keys, "products|photo|"));
    for (const std::string& key : keys) EXPECT_EQ(key.rfind("products|photo|", 0), 0u) << key << ": not a product";
    EXPECT_EQ(test::firstDifference(pixels(kept, large.analysis, "photo"), want), "");
    EXPECT_EQ(kept.stages().keys().size(), keys.size());

    // Another photo's file, and the photo's analysis made again, name other products.
    PhotoAnalysis again;
    again.faces = large.analysis.faces;
    again.skinRect = large.analysis.skinRect;
    again.skinMask = large.analysis.skinMask;
    again.skinParse = large.analysis.skinParse;
    const std::pair<const PhotoAnalysis*, const char*> others[] = {{&large.analysis, "photo, written again"},
                                                                   {&again, "photo"}};
    for (const auto& [analysis, photo] : others) {
        const std::size_t before = kept.stages().keys().size();
        EXPECT_EQ(test::firstDifference(pixels(kept, *analysis, std::string(photo)), want), "") << photo;
        EXPECT_GT(kept.stages().keys().size(), before) << photo;
    }

    // A pass whose fill has gone since searches again, and asks for the spot area the others skip.
    kept.stages().dropIf([](std::string_view key) { return key.find("|fill|") != std::string_view::npos; });
    EXPECT_EQ(test::firstDifference(pixels(kept, large.analysis, "photo"), want), "") << "a fill gone";

    for (const std::string& key : keys)
        if (key.find("|mask") != std::string::npos || key.find("|fine") != std::string::npos)
            kept.stages().putProduct(key, beauty::black(kept.stages().get(key)->extent()));
    EXPECT_NE(test::firstDifference(pixels(kept, large.analysis, "photo"), want), "") << "searched again";
}

TEST(BeautyPass, RednessAndSkinToneActOnlyOnSkin) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.redness = 1;
    s.skinBrighten = 0.5;
    const Rect extent = p.image.extent();
    const Image out = uncachedBeauty(renderer, p, s);
    const PixelBuffer a = render(p.image, extent), b = render(out, extent);
    const float4 before = Portrait::at(a, Portrait::kBlotchX, Portrait::kBlotchTop);
    const float4 after = Portrait::at(b, Portrait::kBlotchX, Portrait::kBlotchTop);
    const auto redness = [](float4 c) {
        const float3 g = kernels::gam(c.rgb());
        return 0.5f * g.r - 0.418688f * g.g - 0.081312f * g.b;
    };
    EXPECT_LT(redness(after), redness(before) - 0.01);
    EXPECT_EQ(Portrait::at(b, 5, 5), Portrait::at(a, 5, 5));
    EXPECT_GT(test::lumaOf(Portrait::at(b, 120, 180)), test::lumaOf(Portrait::at(a, 120, 180)));
}

}  // namespace
}  // namespace velmora
