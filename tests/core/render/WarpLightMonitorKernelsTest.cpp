/*
 * Calls the warp, light and monitor kernels directly, one destination point or pixel at a time,
 * and compares the results with values worked out by hand. The shape warps return the point to
 * read from, not the point to move to, so content appears to move against the returned
 * displacement; the signs expected here rest on that. Kernels that look up neighbouring pixels get
 * samplers over small buffers, the others get plain colours. Working coordinates have y up and
 * pixel centres at .5, which decides the points the tests ask for.
 */
#include "KernelTesting.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/LightKernels.h"
#include "render/kernels/MonitorKernels.h"
#include "render/kernels/WarpKernels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using namespace kernels;
using test::at;
using test::Float4Near;
using test::grey;

// One pixel of colour c at (0, 0), read by a sampler at its centre.
struct OnePixel {
    // The view is taken before this body writes the pixel, so reads through it have to see what
    // the buffer holds later. buffer must stay declared ahead of view: members are initialised in
    // declaration order, and view's initialiser calls buffer.view().
    explicit OnePixel(float4 c) : buffer(Rect{0, 0, 1, 1}) { buffer(0, 0) = c; }
    sampler read() const { return sampler(view); }
    PixelBuffer buffer;
    PixelView view = buffer.view();
};

// The comparisons are exact, not near: a warp that is switched off, or that ends at its rim, has
// to hand back the very same float coordinates.
TEST(ShapeWarps, ZeroStrengthIsTheIdentityAndTheRimJoinsUntouched) {
    const float2 c{100, 80}, radii{40, 60}, u{0.6f, 0.8f}, a{90, 40}, b{110, 140};
    // The points take in the centre, where no direction from the centre exists and a NaN would
    // fail the comparison, two points just inside the ellipse (39.9 of 40 across, 59 of 60 up) and
    // one far outside.
    const float2 points[] = {{100, 80}, {120, 70}, {85, 95}, {100, 45}, {139.9f, 80}, {100, 139}, {300, 300}};
    for (const float2 p : points) {
        SCOPED_TRACE(testing::PrintToString(p));
        const destination d = at(p.x, p.y);
        EXPECT_EQ(bulge(c, 50, 0, d), p);
        EXPECT_EQ(segPinch(a, b, 30, 0, d), p);
        EXPECT_EQ(vstretch(c, radii, 0, d), p);
        EXPECT_EQ(sidePinch(c, radii, 0, d), p);
        EXPECT_EQ(shiftRegion(c, radii, {0, 0}, d), p);
        EXPECT_EQ(twistRegion(c, 50, 0, d), p);
        EXPECT_EQ(slimAxis(c, radii, 0, u, d), p);
        EXPECT_EQ(slim(c, radii, 0, d), p);
    }
    // On and outside the rim every warp leaves the point where it is, whatever its strength.
    const float2 rim{140, 80}, outside{100, 200};
    // With radii {40, 60} the first point lies exactly 1 radius out and the second 120 / 60 = 2.
    // The round warps get radius 40 here, not 50, so that the first point is on their rim too.
    for (const float2 p : {rim, outside}) {
        const destination d = at(p.x, p.y);
        EXPECT_EQ(bulge(c, 40, 0.8f, d), p);
        EXPECT_EQ(vstretch(c, radii, 0.8f, d), p);
        EXPECT_EQ(sidePinch(c, radii, 0.2f, d), p);
        EXPECT_EQ(shiftRegion(c, radii, {5, 5}, d), p);
        EXPECT_EQ(twistRegion(c, 40, 1, d), p);
        EXPECT_EQ(slim(c, radii, 0.8f, d), p);
    }
}

// A displacement of s·r·t·(1 − t²)² with t = x / r is largest where 1 − t² = 4t², at t = 1/√5 ≈
// 0.447, and is there 0.447 · 0.64 ≈ 0.2862 times s·r. For r = 100 and s = 0.7 that makes about
// 20.03 pixels at x ≈ 44.7.
TEST(ShapeWarps, BulgeMovesAPointAtMost0286RadiiTimesStrength) {
    const float2 c{0, 0};
    const float r = 100, s = 0.7f;
    float largest = 0, where = 0;
    // Scans x from 0.1 to 99.9, so t moves in steps of 0.001 and the 0.002 allowed for the peak's
    // place is two steps.
    for (int i = 1; i < 1000; ++i) {
        const float x = float(i) / 10;
        const float moved = std::fabs(bulge(c, r, s, at(x, 0)).x - x);
        if (moved > largest) largest = moved, where = x;
    }
    EXPECT_NEAR(largest, 0.2862f * r * s, 0.01f);
    EXPECT_NEAR(where / r, 1 / std::sqrt(5.0f), 0.002f);
    EXPECT_LT(std::fabs(bulge(c, r, s, at(20, 0)).x), 20) << "s > 0 samples nearer the centre: it magnifies";
}

TEST(ShapeWarps, RegionRules) {
    const float2 c{0, 0}, radii{50, 50};
    EXPECT_EQ(vstretch(c, radii, 0.5f, at(10, 10)), (float2{10, 10})) << "nothing at or above the centre moves";
    EXPECT_GT(vstretch(c, radii, 0.5f, at(10, -10)).y, -10) << "below it the source lies nearer: lengthened";
    // The limb runs from (0, 0) to (0, 100), so t is y / 100 held to 0…1: y = −5 gives 0 and y =
    // 105 gives 1. Both points stay put although they are only 10 from the axis.
    EXPECT_EQ(segPinch({0, 0}, {0, 100}, 30, 0.5f, at(10, -5)), (float2{10, -5})) << "t = 0: taper 0";
    EXPECT_EQ(segPinch({0, 0}, {0, 100}, 30, 0.5f, at(10, 105)), (float2{10, 105})) << "t = 1: taper 0";
    // Reading from an x beyond 10 draws the outer content inwards, which makes the limb thinner.
    EXPECT_GT(segPinch({0, 0}, {0, 100}, 30, 0.5f, at(10, 50)).x, 10) << "the middle of the limb is slimmed";
    EXPECT_EQ(sidePinch(c, radii, 0.2f, at(5, 0)), (float2{5, 0})) << "the middle of the face keeps its width";
    const float2 turned = twistRegion(c, 50, 0.5f, at(10, 0));
    EXPECT_NEAR(length(turned), 10, 1e-4f) << "a twist keeps the distance";
    const float2 shifted = shiftRegion(c, radii, {4, 0}, at(0, 0));
    EXPECT_EQ(shifted, (float2{-4, 0})) << "the middle moves by v";
    // The direction {0, 1} is the one whose distance grows: y is read from beyond 20 while x stays
    // at 3.
    const float2 across = slimAxis(c, radii, 0.5f, {0, 1}, at(3, 20));
    EXPECT_NEAR(across.x, 3, 1e-5f) << "only the across-axis is scaled";
    EXPECT_GT(across.y, 20);
}

TEST(LiquifyWarp, ReadsThePhotoAtTheDisplacedPoint) {
    PixelBuffer photo(Rect{0, 0, 40, 40});
    // Pixel (x, y) holds its own coordinates in red and green, so the colour that comes back tells
    // where the warp sampled. (10.5, 20.5) is the centre of pixel (10, 20).
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) photo(x, y) = {float(x), float(y), 0, 1};
    const PixelView view = photo.view();
    const OnePixel none({0, 0, 0, 1});
    EXPECT_THAT(liquifyWarp(sampler(view), none.read(), {40, 40}, at(10.5f, 20.5f)), Float4Near({10, 20, 0, 1}, 0))
        << "a zero field returns the photo";
    // dx 0.1, dy 0.05 of a 40-pixel photo: 4 pixels right, 2 pixels down (y up in working space).
    PixelBuffer wide(Rect{0, 0, 40, 40});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) wide(x, y) = {0.1f, 0.05f, 0, 1};
    // Red adds to x, 10 + 0.1 · 40 = 14, and green is taken from y, 20 − 0.05 · 40 = 18.
    const PixelView fieldView = wide.view();
    EXPECT_THAT(liquifyWarp(sampler(view), sampler(fieldView), {40, 40}, at(10.5f, 20.5f)),
                Float4Near({14, 18, 0, 1}, 1e-5f))
        << "positive green moves content up on screen";
}

TEST(FakeFlash, NeutralParametersOnlyRollOffTheLitSubject) {
    const float4 zero{0, 0, 0, 0};
    const float4 frame{0.5f, 0.5f, 100, 100};
    const OnePixel subject({1, 1, 1, 1});
    for (const float v : {0.2f, 0.5f, 1.2f}) {
        SCOPED_TRACE(v);
        const OnePixel photo({v, v, v, 1});
        // Only the part above 0.85 is compressed: for 1.2 the excess of 0.35 becomes 0.35 / (1 +
        // 2.5 · 0.35) ≈ 0.187, so about 1.037 is expected, while 0.2 and 0.5 pass unchanged.
        const float want = v >= 0.85f ? 0.85f + (v - 0.85f) / (1 + 2.5f * (v - 0.85f)) : v;
        EXPECT_THAT(
            fakeFlash(photo.read(), subject.read(), {1, 1, 0, 0}, zero, frame, {0, 0}, {0.5f, 0.5f, 1}, at(0.5f, 0.5f)),
            Float4Near({want, want, want, 1}, 2e-6f));
    }
    const OnePixel background({0, 0, 0, 1}), photo({0.5f, 0.5f, 0.5f, 1});
    const float4 lit = fakeFlash(photo.read(), background.read(), {1, 0.5f, 0, 0}, zero, frame, {0, 0}, {0.5f, 0.5f, 1},
                                 at(0.5f, 0.5f));
    EXPECT_THAT(lit, Float4Near({0.25f, 0.25f, 0.25f, 1}, 1e-7f)) << "the background takes its gain";
}

TEST(FakeSun, BacklitSubjectDarkensBy22PercentTimesStrength) {
    // Far from the sun (d well above 1) only the wash and the darkening remain, and the wash is
    // the same with or without the subject.
    const float4 col{1, 0.61f, 0.28f, 0.5f};
    const float2 sun{-100000, 0};
    const float4 free = fakeSun(grey(0.5f), grey(0), sun, 100, col, 1, at(0, 0));
    const float4 subject = fakeSun(grey(0.5f), grey(1), sun, 100, col, 1, at(0, 0));
    // Dividing cancels the wash that both results share; at strength 0.5 the subject keeps 1 −
    // 0.11 = 0.89 of the light.
    EXPECT_NEAR(subject.r / free.r, 1 - 0.22f * 0.5f, 1e-5f);
    EXPECT_EQ(fakeSun(grey(0.5f), grey(1), sun, 100, col, 1, at(0, 0)).a, 1);
}

TEST(ShadowPattern, BlindsDarkenTheShadedStripesByTheShade) {
    // Blinds, uv.y = 0: t = 0.9·uv.x·16 = 0.75 puts the point in the middle of a shadow (lit = 0).
    const float x = 0.75f / (16 * 0.9f) * 1000;
    // At x ≈ 52.1 of 1000 the shadow is full, so red, for example, becomes 0.5 · (1 − 0.85 · 0.6)
    // = 0.245.
    const float4 out = shadowPattern(grey(0.5f), 2, 0.85f, {1000, 800}, at(x, 0));
    const float3 shade{0.40f, 0.44f, 0.54f};
    const float3 want = 0.5f * (1 - 0.85f * (1 - shade));
    EXPECT_THAT(out, Float4Near(withAlpha(want, 1), 1e-5f));
    EXPECT_THAT(shadowPattern(grey(0.5f), 2, 0, {1000, 800}, at(x, 0)), Float4Near({0.5f, 0.5f, 0.5f, 1}, 0))
        << "no strength, no shadow";
}

TEST(MonitorFalseColor, BandsAreOpenIntervalsOfMonitorLuma) {
    const struct {
        float y;
        float3 want;
        const char* why;
    } cases[] = {
        {0.01f, {0.5f, 0, 0.6f}, "crushed"},       {0.05f, {0.1f, 0.3f, 1}, "under"},
        {0.40f, {0.1f, 0.85f, 0.2f}, "18 % grey"}, {0.4201f, {-1, -1, -1}, "just past the grey band: grey"},
        {0.54f, {1, 0.45f, 0.7f}, "skin"},         {0.70f, {-1, -1, -1}, "no band: grey"},
        {0.98f, {1, 0.9f, 0}, "near clip"},        {0.9951f, {1, 0, 0}, "clipped"},
        {1.5f, {1, 0, 0}, "above white"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The table lists gamma-encoded luma; the power of 2.2 turns it into the linear value that
        // the kernel takes.
        const float linear = std::pow(c.y, 2.2f);
        const float g = std::pow(0.8f * monitorLuma({linear, linear, linear}), 2.2f);
        // A red of −1 marks a case outside the bands. Its grey is the luma dimmed to 80 % and made
        // linear again: 0.70 gives 0.56, then about 0.279. The alpha of 0.5 has to pass through in
        // either case.
        const float3 want = c.want.r < 0 ? float3{g, g, g} : c.want;
        EXPECT_THAT(monitorFalseColor(test::px(linear, linear, linear, 0.5f)),
                    Float4Near(withAlpha(want, 0.5f), 1e-6f));
    }
}

TEST(MonitorZebra, BlacksHalfOfEvery12PixelDiagonalPeriodAtOrAboveTheLevel) {
    const sample_t bright = grey(0.8f), dark = grey(0.1f);
    // The level is the bright pixel's own luma, so the test fails if the kernel asks for more than
    // the level instead of at least the level.
    const float level = monitorLuma(bright.rgb());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const destination d = at(float(x) + 0.5f, float(y) + 0.5f);
            // Pixel (0, 0) has the sum 1 and is black, (5, 0) has 6 and keeps its colour, (11, 0)
            // has 12, which wraps to 0 and is black again.
            const bool stripe = (x + y + 1) % 12 < 6;  // centres: the coordinate sum is x + y + 1
            EXPECT_EQ(monitorZebra(bright, level, d), (stripe ? float4{0, 0, 0, 1} : float4(bright))) << x << ", " << y;
            EXPECT_EQ(monitorZebra(dark, level, d), float4(dark));
        }
}

TEST(MonitorPeaking, ColoursStrongEdgesOnly) {
    EXPECT_EQ(monitorPeaking(grey(0.3f), test::px(0, 0.2f, 0), 0.1f, {1, 0, 0}), (float4{1, 0, 0, 1}));
    // An edge value equal to the threshold of 0.1 does not count as strong, so the picture's own
    // colour comes back.
    EXPECT_EQ(monitorPeaking(grey(0.3f), test::px(0, 0.1f, 0), 0.1f, {1, 0, 0}), float4(grey(0.3f)));
}

}  // namespace
}  // namespace velmora
