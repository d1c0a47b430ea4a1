#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "render/EditRenderer.h"
#include "render/stages/StageTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

using test::pixelAt;

constexpr Rect kMapExtent{0, 0, 200, 100};

PhotoAnalysis::Face faceAt(double x, double y, double width) {
    PhotoAnalysis::Face face;
    face.bounds = {x - width / 2, y - width / 2, width, width};
    return face;
}

BeautySettings evenProfiles() {
    BeautySettings s;
    for (auto& [group, profile] : s.groupProfiles) profile = GroupProfile{};
    return s;
}

TEST(StrengthMaps, AFaceAtTheDefaultAtFullAmountNeedsNoMaps) {
    PhotoAnalysis analysis;
    analysis.faces.push_back(faceAt(0.5, 0.5, 0.2));
    const EditRenderer renderer;
    const auto maps = renderer.strengthMaps(analysis, evenProfiles(), kMapExtent);
    EXPECT_FALSE(maps.general || maps.skin || maps.wrinkles || maps.makeup);

    BeautySettings half = evenProfiles();
    half.amount = 0.5;
    const auto halved = renderer.strengthMaps(analysis, half, kMapExtent);
    ASSERT_TRUE(halved.general && halved.skin && halved.wrinkles && halved.makeup);
    EXPECT_NEAR(pixelAt(*halved.general, 10, 10).r, 0.25, 1e-6);
    EXPECT_NEAR(pixelAt(*halved.makeup, 190, 90).r, 0.25, 1e-6);
}

// A face-bound entry counts only nearer than 0.08 to the face centre; an automatic group only
// from a confidence of 0.55.
TEST(StrengthMaps, FaceBoundEntriesAndAutomaticGroupsResolveAtTheirLimits) {
    struct Case {
        const char* name;
        double profileOffset;  // of a person profile of strength 0.5; < 0 for none
        double confidence;     // of an automatic child group (strength 0.4)
        double wantGeneral;    // at the face centre
    };
    const Case cases[] = {
        {"profile 0.079 away applies", 0.079, 0, 0.5},
        {"profile 0.08 away does not", 0.08, 0, 1},
        {"confidence 0.549 falls back", -1, 0.549, 1},
        {"confidence 0.55 counts", -1, 0.55, 0.4},
    };
    const EditRenderer renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoAnalysis analysis;
        auto face = faceAt(0.25, 0.5, 0.25);  // a centre whose sums with 0.08 round up, not down
        face.autoGroup = PersonGroup::Child;
        face.autoConfidence = c.confidence;
        analysis.faces.push_back(face);
        BeautySettings s = evenProfiles();
        s.groupProfiles[PersonGroup::Child].strength = 0.4;
        if (c.profileOffset >= 0)
            s.personProfiles.push_back({0.25 + c.profileOffset, 0.5, GroupProfile{0.5, 1, 1, 1, 1}});
        const auto maps = renderer.strengthMaps(analysis, s, kMapExtent);
        if (c.wantGeneral == 1) {
            EXPECT_FALSE(maps.general);
            continue;
        }
        ASSERT_TRUE(maps.general);
        // The face's own value at its region's heart, the default (0.5 = 100 %) far away.
        EXPECT_NEAR(pixelAt(*maps.general, 50, 25).r, c.wantGeneral / 2, 1e-3);
        EXPECT_NEAR(pixelAt(*maps.general, 190, 99).r, 0.5, 1e-6);
    }
}

TEST(StrengthMaps, ShapesKeepFaceOrderAndTheMainShapeFollowsTheWidestFace) {
    PhotoAnalysis analysis;
    analysis.faces.push_back(faceAt(0.2, 0.5, 0.1));
    analysis.faces.push_back(faceAt(0.7, 0.5, 0.3));
    BeautySettings s = evenProfiles();
    s.personProfiles.push_back({0.2, 0.5, GroupProfile{1, 1, 1, 1, 0.3}});
    s.personProfiles.push_back({0.7, 0.5, GroupProfile{1, 1, 1, 1, 0.8}});
    const auto maps = EditRenderer().strengthMaps(analysis, s, kMapExtent);
    EXPECT_EQ(maps.faceShapes, (std::vector<double>{0.3, 0.8}));
    EXPECT_DOUBLE_EQ(maps.mainShape, 0.8);
    EXPECT_FALSE(maps.skin);  // shape alone differs
}

TEST(BeautyOperations, ScaledMasksAndDiscs) {
    const Image mask = Image::constant({0.4f, 0.4f, 0.4f, 1}).cropped(kMapExtent);
    EXPECT_EQ(beauty::scaled(mask, std::nullopt).node(), mask.node());
    const Image map = Image::constant({0.75f, 0.75f, 0.75f, 1}).cropped(kMapExtent);
    EXPECT_NEAR(pixelAt(beauty::scaled(mask, map), 5, 5).r, 0.6, 1e-6);  // 150 %, unclamped

    EXPECT_FALSE(beauty::discs({{{10, 10}, 0.5}}, kMapExtent, 0.5, 1));
    const auto wide = beauty::discs({{{100, 50}, 20}}, kMapExtent, 0, 2);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(pixelAt(*wide, 100 + 35, 50).r, 1, 1e-3);  // twice as wide as high
    EXPECT_NEAR(pixelAt(*wide, 100, 50 + 25).r, 0, 1e-3);

    EXPECT_EQ(beauty::tint({}), (float3{0, 0, 0}));
    EXPECT_EQ(beauty::tint({0.8, 0.2}), (float3{0.8f, 0.2f, 0}));
}

TEST(BeautyOperations, FaceWidthAndWorkRectangle) {
    PhotoAnalysis analysis;
    analysis.faces.push_back(faceAt(0.3, 0.5, 0.1));
    analysis.faces.push_back(faceAt(0.6, 0.5, 0.3));
    EXPECT_DOUBLE_EQ(beauty::faceWidth(analysis, {0, 0, 4000, 3000}), 1200);

    analysis.skinRect = {0.05, 0.05, 0.9, 0.95};
    EXPECT_FALSE(beauty::skinWorkRect(analysis, {0, 0, 4000, 3000}, 1200));
    analysis.skinRect = {0.4, 0.3, 0.2, 0.2};
    const auto work = beauty::skinWorkRect(analysis, {0, 0, 1000, 1000}, 100);
    ASSERT_TRUE(work);
    EXPECT_EQ(*work, (Rect{200, 250, 600, 450}));  // skin and faces, grown by half a face
}

// Every lit pixel of a stored mask, as placed over an extent, falls inside its bounds, and the
// bounds stay close to the lit stored pixels.
TEST(BeautyOperations, MaskBoundsHoldEveryLitPixel) {
    struct Case {
        const char* name;
        int left, top, right, bottom;  // lit stored pixels, inclusive; left > right: none
        int channel;
    };
    const Case cases[] = {{"middle block", 20, 10, 30, 25, 0},
                          {"one pixel", 40, 30, 40, 30, 0},
                          {"touching the left and top edges", 0, 0, 12, 8, 0},
                          {"touching the right and bottom edges", 50, 35, 63, 47, 0},
                          {"second channel", 5, 20, 9, 40, 1},
                          {"all black", 1, 0, 0, 0, 0}};
    const Rect extent{0, 0, 200, 150};  // 3.125 times the stored size: lit pixels spread unevenly
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lit = [&](int x, int top) { return x >= c.left && x <= c.right && top >= c.top && top <= c.bottom; };
        auto stored = std::make_shared<Bitmap8>(64, 48, 2);
        for (int top = 0; top < 48; ++top)
            for (int x = 0; x < 64; ++x) stored->row(top)[x * 2 + c.channel] = lit(x, top) ? 255 : 0;
        const MaskImage map = stored;
        const auto bounds = beauty::maskBounds(map, c.channel, extent);
        ASSERT_TRUE(bounds);
        const PixelBuffer placed = render(*beauty::mapChannel(map, c.channel, extent), extent);
        int litPixels = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                if (placed.at(x, y).r > 0) {
                    ++litPixels;
                    ASSERT_TRUE(bounds->contains({double(x), double(y), 1, 1})) << x << ", " << y;
                }
        if (c.left > c.right) {
            EXPECT_TRUE(bounds->isEmpty());
            continue;
        }
        EXPECT_GT(litPixels, 0);
        // At most two stored pixels and two image pixels beyond the lit ones on each side.
        const Rect litArea =
            Rect::fromEdges(c.left * 3.125, (47 - c.bottom) * 3.125, (c.right + 1) * 3.125, (48 - c.top) * 3.125);
        EXPECT_TRUE(litArea.outset(2 * 3.125 + 2).intersected(extent).contains(*bounds));
    }
    EXPECT_FALSE(beauty::maskBounds(nullptr, 0, extent));
    EXPECT_FALSE(beauty::maskBounds(test::maskOf(4, 4, [](int, int) { return true; }), 1, extent));
}

// The blur of a photo weighted by a mask that is clear outside its lit rectangle: the same bits
// whether the clear frame is reduced at full size or known clear at the reduced one. The blurs
// reduce by area (below half size), bilinearly (above it) and not at all; the rectangles have
// fractional edges, touch the extent's edges, or lie in a corner of it.
TEST(BeautyOperations, ABlurOfTheLitPartHasTheBitsOfTheWholeOnesBlur) {
    const Rect extent{0, 0, 301, 203};
    const Image photo = test::picture(301, 203, [](int x, int top) {
        return float4{0.1f + 0.002f * float((x * 7 + top * 13) % 97), 0.3f + 0.001f * float(x % 53),
                      0.2f + 0.0015f * float(top % 71), 1};
    });
    const Image mask = test::picture(301, 203, [](int x, int top) {
        const float v = std::clamp(1.2f - std::hypot(float(x - 150), float(top - 100)) / 60, 0.0f, 1.0f);
        return float4{v, v, v, 1};
    });
    const Rect lits[] = {{96.4, 51.7, 107.3, 98.2}, {0, 0, 140, 203}, {250.5, 170.2, 50.5, 32.8}, {0, 0, 301, 203}};
    for (const double sigma : {60.0, 15.0, 9.0}) {
        for (const Rect& lit : lits) {
            SCOPED_TRACE(testing::Message() << "sigma " << sigma << ", lit " << lit.x << "," << lit.y);
            const Image weighted = beauty::premultiplied(photo, mask, lit);
            const PixelBuffer whole = render(lowResBlur(weighted, sigma, extent), extent);
            const PixelBuffer part = render(beauty::lowResBlurOfLit(weighted, lit, sigma, extent), extent);
            bool same = true;
            for (int y = 0; y < 203 && same; ++y)
                same = std::memcmp(whole.view().row(y), part.view().row(y), sizeof(float4) * 301) == 0;
            EXPECT_TRUE(same);
        }
    }
}

// A mask's pieces apart: lit pixels touching side by side or corner to corner are one piece, and
// every lit pixel of the placed mask falls inside the bounds of one of them.
TEST(BeautyOperations, MaskPartBoundsHoldEachPieceApart) {
    struct Block {
        int left, top, right, bottom;  // lit stored pixels, inclusive
    };
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        std::size_t parts;
    };
    const Case cases[] = {
        {"all black", {}, 0},
        {"one block", {{20, 10, 30, 25}}, 1},
        {"two blocks apart", {{2, 2, 10, 10}, {40, 30, 50, 40}}, 2},
        {"touching corner to corner", {{2, 2, 10, 10}, {11, 11, 20, 20}}, 1},
        {"one pixel between them", {{2, 2, 10, 10}, {12, 2, 20, 10}}, 2},
        {"a ring round a hole", {{10, 10, 30, 11}, {10, 30, 30, 31}, {10, 10, 11, 31}, {29, 10, 30, 31}}, 1},
        {"at the edges", {{0, 0, 3, 3}, {60, 44, 63, 47}, {30, 20, 31, 21}}, 3}};
    const Rect extent{0, 0, 200, 150};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MaskImage map = test::maskOf(64, 48, [&](int x, int top) {
            return std::any_of(c.blocks.begin(), c.blocks.end(), [&](const Block& b) {
                return x >= b.left && x <= b.right && top >= b.top && top <= b.bottom;
            });
        });
        const std::vector<Rect> parts = beauty::maskPartBounds(map, 0, extent);
        ASSERT_EQ(parts.size(), c.parts);
        if (c.parts == 1) {
            EXPECT_EQ(parts[0], *beauty::maskBounds(map, 0, extent));
        }
        const PixelBuffer placed = render(*PhotoAnalysis::mask(map, extent), extent);
        const auto inAPart = [&](int x, int y) {
            return std::any_of(parts.begin(), parts.end(), [&](const Rect& r) {
                return r.contains({double(x), double(y), 1, 1});
            });
        };
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                if (placed.at(x, y).r > 0) {
                    ASSERT_TRUE(inAPart(x, y)) << x << ", " << y;
                }
            }
    }
    EXPECT_TRUE(beauty::maskPartBounds(nullptr, 0, extent).empty());
}

// Bounds are kept per mask once worked out: a copy of a mask, changed, has bounds of its own,
// and the original keeps those of its pixels.
TEST(BeautyOperations, MaskBoundsFollowEachMasksOwnPixels) {
    const Rect extent{0, 0, 64, 48};
    auto original = std::make_shared<Bitmap8>(64, 48, 1);
    original->row(10)[20] = 255;
    const MaskImage first = original;
    const auto before = beauty::maskBounds(first, 0, extent);
    auto changed = std::make_shared<Bitmap8>(*original);
    changed->row(10)[20] = 0;
    changed->row(40)[50] = 255;
    const MaskImage second = changed;
    const auto after = beauty::maskBounds(second, 0, extent);
    ASSERT_TRUE(before && after);
    EXPECT_FALSE(after->contains({20, 37, 1, 1}));  // stored row 10 from the top lies at y 37
    EXPECT_TRUE(after->contains({50, 7, 1, 1}));
    EXPECT_EQ(beauty::maskBounds(first, 0, extent), before);
    EXPECT_TRUE(before->contains({20, 37, 1, 1}));
}

// A grey mask is read several bytes at a time: lit pixels on either side of those steps, and at
// a row's ends, give the bounds the same mask gives as a channel read pixel by pixel.
TEST(BeautyOperations, GreyMaskBoundsMatchThoseOfTheSameChannelInAWiderMap) {
    const std::vector<std::vector<std::pair<int, int>>> litSets = {
        {{0, 3}}, {{60, 3}}, {{7, 10}, {8, 11}}, {{15, 0}, {16, 46}}, {{23, 20}, {40, 21}}, {{1, 1}, {59, 47}}, {}};
    const Rect extent{0, 0, 183, 144};
    for (const auto& litSet : litSets) {
        SCOPED_TRACE(testing::PrintToString(litSet));
        auto grey = std::make_shared<Bitmap8>(61, 48, 1);
        auto wide = std::make_shared<Bitmap8>(61, 48, 3);
        for (const auto& [x, top] : litSet) grey->row(top)[x] = wide->row(top)[x * 3 + 2] = 200;
        EXPECT_EQ(beauty::maskBounds(grey, 0, extent), beauty::maskBounds(wide, 2, extent));
    }
}

// A large mask is read in bands: lit pixels far apart, in different bands, bound it together.
TEST(StrengthMaps, MaskBoundsJoinTheLitPixelsOfEveryBand) {
    auto stored = std::make_shared<Bitmap8>(2000, 1500, 2);
    stored->row(20)[2 * 1700 + 1] = 255;
    stored->row(1400)[2 * 100 + 1] = 255;
    stored->row(700)[2 * 1999] = 255;  // the other channel's
    const auto bounds = beauty::maskBounds(stored, 1, Rect{0, 0, 2000, 1500});
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, Rect::fromEdges(99 - 1, 1500 - 2 - 1400 - 1, 1700 + 2 + 1, 1500 + 1 - 20 + 1));
}

}  // namespace
}  // namespace velmora
