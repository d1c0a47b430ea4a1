#include "../render/MaskTesting.h"
#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/HeldMasks.h"
#include "beauty/LitTiles.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace velmora {
namespace {

// A 600 × 400 mask whose value at (x, y) is `lit(x, y)`, held as grey values over the rectangle.
template <class Lit>
Image greyMask(const Rect& rect, Lit lit) {
    const Image mask = test::picture(600, 400, [&](int x, int top) {
        const float v = lit(x, 399 - top);
        return float4{v, v, v, 1};
    });
    return Image(std::make_shared<InsetNode>(mask, beauty::heldMaskPixels(mask.cropped(rect), rect), rect));
}

// A mask held as grey values, which has no view, lights the very tiles its pixels in the working
// format light: each row of tiles still reads two rows past it, clamped to the rectangle. Read in
// place, its values give the same bounds and tiles as those pixels.
TEST(LitTiles, AMaskHeldAsGreyValuesLightsTheTilesItsPixelsLight) {
    const Rect rect{20, 10, 560, 380};  // tile rows start at 10, 74, 138, …
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int x, y;
        float value;
        const char* why;
    } cases[] = {
        {300, 72, 0.5f, "two rows below a row of tiles: it lights that row too"},
        {300, 75, 0.5f, "a row above the boundary: it lights the row below too"},
        {100, 10, 0.3f, "on the rectangle's first row"},
        {579, 389, 0.3f, "on its last pixel"},
        {40, 200, nan, "NaN counts as lit"},
        {5, 200, 1.0f, "outside the rectangle: nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image held = greyMask(rect, [&](int x, int y) { return x == c.x && y == c.y ? c.value : 0.0f; });
        ASSERT_FALSE(held.node()->view(rect)) << "held as grey values";
        const PixelBuffer pixels = render(held, rect);
        EXPECT_EQ(beauty::litRuns(held, rect), beauty::litRuns(pixels.view(), 1, rect));
        // Read in place as a held mask, at the photo's size or scaled up, they light the same.
        const auto* grey = dynamic_cast<const GreySourceNode*>(held.node()->inputs()[1].node());
        ASSERT_TRUE(grey);
        EXPECT_EQ(beauty::litBounds(beauty::HeldMask{{}, 1, grey}), litBounds(pixels.view()));
        for (const double scale : {1.0, 0.45}) {
            const Rect photo{0, 0, std::ceil(600 / scale), std::ceil(400 / scale)};
            EXPECT_EQ(beauty::litRuns({beauty::HeldMask{{}, scale, grey}}, photo),
                      beauty::litRuns(pixels.view(), scale, photo));
        }
    }
    const Image dark = greyMask(rect, [](int, int) { return 0.0f; });
    EXPECT_TRUE(beauty::litRuns(dark, rect).empty());
    // Runs in many rows of tiles come in the rows' order, whether the values are held over just
    // the rectangle searched or over more of the mask: then only those inside it are read, lit
    // ones round it included.
    const auto scattered = [](int x, int y) {
        const bool outside = x < 20 || x >= 580 || y < 10 || y >= 390;
        return outside || (x * 7 + y * 3) % 1301 == 0 ? 0.5f : 0.0f;
    };
    for (const Rect& heldOver : {rect, Rect{0, 0, 600, 400}}) {
        SCOPED_TRACE(heldOver.width);
        const Image held = greyMask(heldOver, scattered);
        const PixelBuffer pixels = render(held, rect);
        const std::vector<Rect> runs = beauty::litRuns(held, rect);
        EXPECT_GT(runs.size(), 8u);
        EXPECT_EQ(runs, beauty::litRuns(pixels.view(), 1, rect));
        const auto* grey = dynamic_cast<const GreySourceNode*>(held.node()->inputs()[1].node());
        ASSERT_TRUE(grey);
        EXPECT_EQ(beauty::litBounds(beauty::HeldMask{{}, 1, grey, rect}), litBounds(pixels.view()));
    }
}

// Within runs found from a coarser mask, only the tiles a mask lights itself are kept, split
// where a dark tile falls between lit ones; a run it leaves dark goes. Rows of tiles start at 10,
// 74, …, columns at 20, 84, 148, ….
TEST(LitTiles, WithinRunsOnlyTheTilesTheMaskLightsItself) {
    const Rect rect{20, 10, 560, 380};
    const std::vector<Rect> runs = {{20, 10, 320, 64}, {404, 10, 128, 64}, {20, 74, 560, 64}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<std::pair<int, int>> lit;  // pixels, x and y up
        float value;
        std::vector<Rect> want;
        const char* why;
    } cases[] = {
        {{}, 1, {}, "a dark mask: no run is left"},
        {{{100, 40}}, 0.5f, {{84, 10, 64, 64}}, "one tile of a run"},
        {{{100, 40}, {230, 40}}, 0.5f, {{84, 10, 64, 64}, {212, 10, 64, 64}}, "a dark tile between: two runs"},
        {{{100, 40}, {160, 40}}, 0.5f, {{84, 10, 128, 64}}, "neighbouring tiles joined"},
        {{{360, 40}}, 0.5f, {}, "lit between runs, where no run reaches"},
        {{{450, 30}, {500, 100}}, 0.5f, {{404, 10, 64, 64}, {468, 74, 64, 64}}, "rows apart"},
        {{{30, 80}}, nan, {{20, 74, 64, 64}}, "NaN counts as lit"},
        {{{300, 300}}, 1, {}, "below every run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image mask = greyMask(rect, [&](int x, int y) {
            return std::find(c.lit.begin(), c.lit.end(), std::pair(x, y)) != c.lit.end() ? c.value : 0.0f;
        });
        EXPECT_EQ(beauty::litRunsWithin(mask, runs), c.want);
    }
}

// A step stacked on an earlier one's rendered pixels rests on what lies under both: the earlier
// pixels go as soon as nothing else holds them, not with the last step of the stage, and the
// stack shows the same pixels.
TEST(LitTiles, AStepOverAnEarlierStepsPixelsLetsThemGo) {
    const auto flat = [](float r) {
        return test::picture(600, 400, [=](int x, int top) {
            return float4{r, 0.001f * float(x), 0.002f * float(top), 1};
        });
    };
    const Image base = flat(0.1f), firstChange = flat(0.5f), secondChange = flat(0.9f);
    const Rect extent = base.extent(), bounds{50, 40, 500, 320};
    const std::vector<Rect> firstRuns{{64, 40, 128, 64}, {300, 200, 192, 64}}, secondRuns{{128, 104, 256, 64}};
    Image first = beauty::withRuns(base, firstChange, firstRuns, bounds);
    const Image second = beauty::withRuns(first, secondChange, secondRuns, bounds);
    const std::weak_ptr<const Node> firstPixels =
        static_cast<const InsetNode*>(first.node())->inputs()[1].nodePointer();
    const PixelBuffer underSecond = render(first, extent), want = render(secondChange, extent);
    first = Image();
    EXPECT_TRUE(firstPixels.expired());

    const PixelBuffer got = render(second, extent);
    const auto inAny = [](const std::vector<Rect>& runs, int x, int y) {
        for (const Rect& run : runs)
            if (run.contains(Rect{double(x), double(y), 1, 1})) return true;
        return false;
    };
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const float4 a = got.at(x, y), b = inAny(secondRuns, x, y) ? want.at(x, y) : underSecond.at(x, y);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y;
        }
}

// Every pixel of `got` over `rect` is the changed image's inside a run and the input's elsewhere,
// to the bit.
void expectRunsOverInput(const Image& got, const Image& input, const Image& changed, const std::vector<Rect>& runs,
                         const Rect& rect) {
    const PixelBuffer out = render(got, rect), in = render(input, rect), fix = render(changed, rect);
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            const bool inRun = std::any_of(runs.begin(), runs.end(), [&](const Rect& r) {
                return r.contains(Rect{double(x), double(y), 1, 1});
            });
            const float4 a = out.at(x, y), b = inRun ? fix.at(x, y) : in.at(x, y);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y << (inRun ? " in a run" : " around the runs");
        }
}

// The runs' pixels come from the changed image and every other pixel of the bounds from the
// input, whatever the runs' layout and whether the input's pixels are in memory or worked out.
TEST(WithRuns, RunsOverTheInputAndTheInputAroundThem) {
    const Image stored = test::picture(200, 160, [](int x, int top) {
        return float4{0.01f * float(x % 37), 0.02f * float(top % 23), 0.5f, 1};
    });
    const Image lazy =
        stored.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}}).cropped(stored.extent());
    const Image changed = Image::constant({0.9f, 0.1f, 0.3f, 1}).cropped(stored.extent());
    const Rect bounds{20, 10, 150, 130};
    const struct {
        std::vector<Rect> runs;
        const char* why;
    } cases[] = {
        {{{20, 10, 64, 64}}, "one run in the bounds' corner"},
        {{{20, 10, 150, 20}, {40, 70, 30, 10}}, "a run across the whole width, another inside"},
        {{{50, 30, 60, 40}, {80, 50, 70, 40}}, "overlapping runs"},
        {{{106, 76, 64, 64}, {20, 76, 10, 64}}, "runs flush with the bounds' right, bottom and left edges"},
        {{{20, 10, 150, 130}}, "one run over all of the bounds"},
    };
    for (const Image& input : {stored, lazy})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.why << (input.node() == stored.node() ? ", stored" : ", lazy"));
            const Image got = beauty::withRuns(input, changed, c.runs, bounds);
            ASSERT_TRUE(got.node()->view(bounds));  // rendered now
            expectRunsOverInput(got, input, changed, c.runs, stored.extent());
        }
}

// A photo-sized input whose pixels are not in memory is read a band of rows at a time, by the copy
// round the runs and by a reduced blur held over the bounds: the same pixels as in one piece, with
// the bands' edges inside the runs, the gaps and the blur's reach.
TEST(WithRuns, ALargeLazyInputReadInBandsGivesThePixelsOfOnePiece) {
    constexpr int kWidth = 3000, kHeight = 2000;  // several bands of either
    const Image stored = test::picture(kWidth, kHeight, [](int x, int top) {
        return float4{0.01f * float(x % 37), 0.02f * float(top % 23), 0.3f + 0.0001f * float(x), 1};
    });
    const Image lazy =
        stored.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}}).cropped(stored.extent());
    const Image changed = Image::constant({0.9f, 0.1f, 0.3f, 1}).cropped(stored.extent());
    const Rect bounds{40, 30, 2900, 1940};
    const std::vector<Rect> runs{{40, 30, 640, 128}, {900, 600, 256, 900}, {40, 1800, 2900, 64}};
    Image want = Image::fromPixels(render(lazy, stored.extent()));
    for (const Rect& run : runs) want = Image(std::make_shared<InsetNode>(want, changed, run));
    EXPECT_EQ(test::firstDifference(render(beauty::withRuns(lazy, changed, runs, bounds), stored.extent()),
                                    render(want, stored.extent())),
              "");
    for (const double sigma : {30.0, 120.0}) {
        SCOPED_TRACE(sigma);
        const ReducedBlur blur = reducedBlur(lazy, sigma);
        const Rect reads = beauty::scaledUpReads(blur, bounds);
        EXPECT_EQ(
            test::firstDifference(render(beauty::heldOver(blur, bounds).blurred, reads), render(blur.blurred, reads)),
            "");
    }
}

// A step that reads the pixels it writes over, run by run in place: where its reads stay within a
// row of tiles of each run, the same pixels as a separate copy in many rows of runs and groups;
// where they reach further it is refused and the pixels are left as they were.
TEST(RenderRunsInPlace, TheSamePixelsAsACopyOrRefused) {
    const Rect bounds{0, 0, 700, 900};
    const Image photo = test::picture(700, 900, [](int x, int top) {
        return float4{0.01f * float(x % 41), 0.013f * float(top % 29), 0.002f * float((x + top) % 97), 1};
    });
    std::vector<Rect> runs;
    for (int y = 0; y < 900; y += beauty::kLitTile)
        for (int x = (y / beauty::kLitTile) % 3 * beauty::kLitTile; x < 700; x += 3 * beauty::kLitTile)
            runs.push_back(Rect{double(x), double(y), double(std::min(beauty::kLitTile, 700 - x)),
                                double(std::min(beauty::kLitTile, 900 - y))});
    const struct {
        double sigma;
        bool inPlace;
    } cases[] = {{4, true}, {18, true}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blur " << c.sigma);
        PixelBuffer pixels = render(photo, bounds);
        const auto source = std::make_shared<PixelViewNode>(pixels.view());
        const Image shown(source);
        // Each pixel times a blur of the pixels around it.
        const Image changed = beauty::times(
            shown,
            shown.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", c.sigma}}).cropped(bounds));
        const PixelBuffer want = beauty::pixelsWithRuns(shown, changed, runs, bounds);
        const PixelBuffer before = render(shown, bounds);
        ASSERT_EQ(beauty::renderRunsInPlace(pixels, *source, changed, runs), c.inPlace);
        const PixelBuffer& expected = c.inPlace ? want : before;
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 700; ++x) {
                const float4 a = pixels.at(x, y), b = expected.at(x, y);
                ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace velmora
