#include "PixelTesting.h"
#include "image/Filters.h"
#include "image/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

using test::Float4Near;

TEST(Filters, GaussianBlurKeepsFlatAreasAndTheMean) {
    const Rect frame{0, 0, 64, 64};
    const Image flat = Image::constant({0.3f, 0.6f, 2.0f, 1}).cropped(frame);
    const PixelBuffer out =
        render(flat.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 5}}), frame);
    EXPECT_THAT(out.at(0, 0), Float4Near({0.3f, 0.6f, 2.0f, 1}, 1e-5f)) << "weights sum to 1; clamped edges stay flat";

    // A single bright pixel spreads into a normalised bell whose spread is sigma.
    PixelBuffer dot(frame);
    dot.span().fill({0, 0, 0, 0});
    dot(32, 32) = {1, 1, 1, 1};
    const PixelBuffer bell = render(
        Image::fromPixels(std::move(dot)).applyingFilter("CIGaussianBlur", {{"inputRadius", 3}}), frame.outset(9));
    double sum = 0, second = 0;
    for (int y = -9; y < 73; ++y)
        for (int x = -9; x < 73; ++x) sum += bell.at(x, y).r, second += bell.at(x, y).r * (x - 32) * (x - 32);
    EXPECT_NEAR(sum, 1, 1e-4);
    EXPECT_NEAR(std::sqrt(second / sum), 3, 0.05);
}

// The passes sum several outputs at a time and leave odd rows and columns to narrower forms: every
// pixel must still be the two weighted sums over its own column and row, whatever the area's size
// and offset.
TEST(Filters, GaussianBlurIsTheSeparableWeightedSumAtEveryPixel) {
    const Rect frame{-7, 3, 61, 45};
    const Image src = test::photo(frame);
    const PixelBuffer pixels = render(src, frame);
    constexpr double kSigma = 2.5;
    constexpr int kRadius = 8;  // 3 sigma, rounded up
    std::vector<double> weights(kRadius + 1);
    double total = 0;
    for (int k = 0; k <= kRadius; ++k)
        total += (k ? 2 : 1) * (weights[std::size_t(k)] = std::exp(-k * k / (2 * kSigma * kSigma)));
    const auto edge = [&](int x, int y) { return pixels.at(std::clamp(x, -7, 53), std::clamp(y, 3, 47)); };
    const auto expected = [&](int x, int y) {
        double sum[4] = {};
        for (int dy = -kRadius; dy <= kRadius; ++dy)
            for (int dx = -kRadius; dx <= kRadius; ++dx) {
                const double w =
                    weights[std::size_t(std::abs(dy))] * weights[std::size_t(std::abs(dx))] / (total * total);
                const float4 v = edge(x + dx, y + dy);
                sum[0] += w * v.r, sum[1] += w * v.g, sum[2] += w * v.b, sum[3] += w * v.a;
            }
        return float4{float(sum[0]), float(sum[1]), float(sum[2]), float(sum[3])};
    };
    const Image blurred = src.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", kSigma}});
    for (const Rect& area : {frame, Rect{-3, 6, 37, 23}, Rect{10, 40, 3, 2}, Rect{-20, -10, 17, 9}}) {
        const PixelBuffer out = render(blurred, area);
        for (int y = int(area.y); y < int(area.maxY()); ++y)
            for (int x = int(area.x); x < int(area.maxX()); ++x)
                ASSERT_THAT(out.at(x, y), Float4Near(expected(x, y), 1e-5f)) << "at " << x << "," << y;
    }
}

// A blur reads a clamped input over its source only and repeats the edges itself: that must give
// exactly the pixels of blurring the clamped pixels, also for tiles that lie past the source's edge.
TEST(Filters, GaussianBlurOfAClampEqualsTheBlurOfTheClampedPixels) {
    const Rect frame{-3, 5, 90, 70};
    const Image src = test::photo(frame);
    const Rect wide = frame.outset(40);
    const Image copied = Image::fromPixels(render(src.clampedToExtent(), wide));
    for (const Rect& area : {frame, wide.outset(-25), Rect{frame.maxX() + 2, frame.y, 20, 30},
                             Rect{frame.x - 21, frame.maxY() + 3, 15, 8}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{area.x, area.y, area.width, area.height}));
        const PixelBuffer direct =
            render(src.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 4.5}}), area);
        const PixelBuffer viaCopy = render(copied.applyingFilter("CIGaussianBlur", {{"inputRadius", 4.5}}), area);
        EXPECT_EQ(test::firstDifference(direct, viaCopy), "");
    }
}

// A grey mask (red, green and blue the same, one alpha) is blurred on one channel, band by band:
// its pixels must be the four-channel blur's. Those come from twins the one-channel form cannot
// take, each the mask with one channel it does not compare changed in every pixel: alpha for the
// colours, red for alpha. A mask with a coloured patch mixes the two forms across its bands.
TEST(Filters, GaussianBlurOfAGreyMaskGivesTheFourChannelBits) {
    const Rect frame{-5, 3, 290, 150};
    const auto maskOf = [&](bool patch) {
        PixelBuffer b(frame);
        for (int y = 3; y < 153; ++y)
            for (int x = -5; x < 285; ++x) {
                const float v = std::sin(float(x) * 0.37f + float(y) * 0.23f) * 1.5f + float((x * y) % 5) * 0.1f;
                b(x, y) = {v, v, v, 0.737f};
                if (patch && x > 100 && x < 140 && y > 110 && y < 125) b(x, y) = {v, 0.5f * v, -v, 0.3f};
            }
        return b;
    };
    const auto changed = [&](const PixelBuffer& mask, bool alpha) {
        PixelBuffer b(frame);
        for (int y = 3; y < 153; ++y)
            for (int x = -5; x < 285; ++x) {
                float4 v = mask.at(x, y);
                (alpha ? v.a : v.r) += 1 + 0.001f * float(x + 7 * y);
                b(x, y) = v;
            }
        return Image::fromPixels(std::move(b));
    };
    struct Case {
        bool patch, clamped;
        double sigma;
        Rect area;
    };
    for (const Case& c : {Case{false, true, 0.5, frame}, Case{false, true, 1.3, Rect{-20, -4, 97, 61}},
                          Case{false, false, 4.5, frame.outset(14)}, Case{false, false, 4.5, Rect{20, 30, 200, 90}},
                          Case{false, true, 12, Rect{40, 60, 250, 100}}, Case{true, true, 2.5, frame},
                          Case{true, false, 6, Rect{90, 100, 70, 40}}, Case{false, true, 3, Rect{283, 151, 3, 2}}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{double(c.patch), double(c.clamped), c.sigma, c.area.x,
                                                                  c.area.y, c.area.width, c.area.height}));
        PixelBuffer maskPixels = maskOf(c.patch);
        const Image colours = changed(maskPixels, true), alphas = changed(maskPixels, false);
        const Image mask = Image::fromPixels(std::move(maskPixels));
        const auto blurred = [&](const Image& image) {
            const Image in = c.clamped ? image.clampedToExtent() : image;
            return render(in.applyingFilter("CIGaussianBlur", {{"inputRadius", c.sigma}}), c.area);
        };
        const PixelBuffer got = blurred(mask), wantColours = blurred(colours), wantAlpha = blurred(alphas);
        PixelBuffer want(c.area);
        for (int y = int(c.area.y); y < int(c.area.maxY()); ++y)
            for (int x = int(c.area.x); x < int(c.area.maxX()); ++x) {
                const float4 v = wantColours.at(x, y);
                want(x, y) = {v.r, v.g, v.b, wantAlpha.at(x, y).a};
            }
        EXPECT_EQ(test::firstDifference(want, got), "");
    }
}

TEST(Filters, ColorMatrixInvertAndBlendWithMask) {
    const Rect frame{0, 0, 4, 4};
    const Image src = Image::constant({0.2f, 0.5f, 0.8f, 1}).cropped(frame);
    const Image swapped = src.applyingFilter("CIColorMatrix", {{"inputRVector", float4{0, 0, 1, 0}},
                                                               {"inputGVector", float4{0, 2, 0, 0}},
                                                               {"inputBiasVector", float4{0.1f, 0, 0, 0}}});
    EXPECT_THAT(render(swapped, frame).at(1, 1), Float4Near({0.9f, 1.0f, 0.8f, 1}, 1e-6f));
    EXPECT_THAT(render(src.applyingFilter("CIColorInvert"), frame).at(1, 1), Float4Near({0.8f, 0.5f, 0.2f, 1}, 1e-6f));

    const Image bg = Image::constant({1, 0, 0, 1}).cropped(frame);
    const Image mask = Image::constant({0.25f, 0.25f, 0.25f, 1}).cropped(frame);
    const Image blend = src.applyingFilter("CIBlendWithMask", {{"inputBackgroundImage", bg}, {"inputMaskImage", mask}});
    EXPECT_THAT(render(blend, frame).at(2, 2), Float4Near({0.8f, 0.125f, 0.2f, 1}, 1e-6f));
}

TEST(Filters, GradientsMorphologyAndScaling) {
    const Image linear = Image().applyingFilter("CILinearGradient", {{"inputPoint0", float2{0, 0}},
                                                                     {"inputPoint1", float2{10, 0}},
                                                                     {"inputColor0", float4{0, 0, 0, 1}},
                                                                     {"inputColor1", float4{1, 1, 1, 1}}});
    const PixelBuffer ramp = render(linear, {-2, 0, 14, 1});
    EXPECT_EQ(ramp.at(-2, 0).r, 0) << "clamped before the first point";
    EXPECT_FLOAT_EQ(ramp.at(4, 0).r, 0.45f) << "pixel centre 4.5 of 10";
    EXPECT_EQ(ramp.at(11, 0).r, 1);

    PixelBuffer dot({0, 0, 11, 11});
    dot.span().fill({0, 0, 0, 1});
    dot(5, 5) = {1, 0.5f, 0.25f, 1};
    const Image grown = Image::fromPixels(std::move(dot)).applyingFilter("CIMorphologyMaximum", {{"inputRadius", 2}});
    EXPECT_EQ(grown.extent(), (Rect{-2, -2, 15, 15}));
    const PixelBuffer g = render(grown, {0, 0, 11, 11});
    EXPECT_EQ(g.at(7, 5), (float4{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(g.at(8, 5), (float4{0, 0, 0, 1}));
    // The minimum undoes it inside; a finite image shrinks from its clear surroundings.
    const Image closed = grown.applyingFilter("CIMorphologyMinimum", {{"inputRadius", 2}});
    EXPECT_EQ(closed.extent(), grown.extent());
    const PixelBuffer c = render(closed, {-2, -2, 15, 15});
    EXPECT_EQ(c.at(5, 5), (float4{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(c.at(6, 5), (float4{0, 0, 0, 1}));
    EXPECT_EQ(c.at(-1, 5), (float4{0, 0, 0, 0})) << "within the radius of the clear outside";

    const Image half = test::photo({0, 0, 64, 48}).applyingFilter("CILanczosScaleTransform", {{"inputScale", 0.5}});
    EXPECT_EQ(half.extent(), (Rect{0, 0, 32, 24}));
    const Image flatUp = Image::constant({0.4f, 0.4f, 0.4f, 1})
                             .cropped({0, 0, 8, 8})
                             .applyingFilter("CILanczosScaleTransform", {{"inputScale", 2.5}});
    EXPECT_THAT(render(flatUp, flatUp.extent()).at(10, 10), Float4Near({0.4f, 0.4f, 0.4f, 1}, 1e-5f));
}

TEST(Filters, PerspectiveToTheSameCornersIsTheIdentity) {
    const Rect frame{0, 0, 40, 30};
    const Image src = test::photo(frame);
    const Image same = src.applyingFilter("CIPerspectiveTransform", {});
    EXPECT_EQ(same.extent(), frame);
    const PixelBuffer a = render(src, frame), b = render(same, frame);
    EXPECT_THAT(b.at(17, 11), Float4Near(a.at(17, 11), 1e-4f));
}

TEST(Filters, EdgePreserveUpsampleBringsASmallImageToTheInputsSize) {
    const Rect frame{0, 0, 32, 32};
    const Image guide = test::photo(frame);
    const Image small = Image::constant({0.5f, 0.25f, 0.125f, 1}).cropped({0, 0, 8, 8});
    const Image up = guide.applyingFilter("CIEdgePreserveUpsampleFilter", {{"inputSmallImage", small}});
    EXPECT_EQ(up.extent(), frame);
    EXPECT_THAT(render(up, frame).at(20, 20), Float4Near({0.5f, 0.25f, 0.125f, 1}, 1e-4f));
}

TEST(Filters, SharpenLuminanceSteepensEdgesWithoutTouchingColourOrFlatAreas) {
    const Rect frame{0, 0, 40, 20};
    PixelBuffer step(frame);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) step(x, y) = x < 20 ? float4{0.2f, 0.1f, 0.05f, 1} : float4{0.6f, 0.5f, 0.3f, 1};
    const Image in = Image::fromPixels(std::move(step));
    const Image sharp = in.applyingFilter("CISharpenLuminance", {{"inputSharpness", 1}, {"inputRadius", 2}});
    const PixelBuffer out = render(sharp, frame);
    EXPECT_THAT(out.at(2, 10), Float4Near({0.2f, 0.1f, 0.05f, 1}, 1e-6f)) << "flat: unchanged";
    const float4 dark = out.at(19, 10), bright = out.at(20, 10);
    EXPECT_LT(dark.r, 0.2f) << "undershoot before the edge";
    EXPECT_GT(bright.r, 0.6f) << "overshoot after it";
    EXPECT_NEAR(dark.r - 0.2f, dark.b - 0.05f, 1e-6f) << "one luminance step on every channel";
    EXPECT_EQ(test::firstDifference(out, test::renderTiled(sharp, frame, 16)), "") << "the blur's margin is declared";
}

TEST(Filters, AbsoluteDifferenceAndClamp) {
    const Image a = Image::constant({0.2f, 0.9f, -0.5f, 1}).cropped({0, 0, 8, 8});
    const Image b = Image::constant({0.5f, 0.4f, 0.5f, 0.5f}).cropped({4, 0, 8, 8});
    const Image difference = a.applyingFilter("CIColorAbsoluteDifference", {{"inputImage2", b}});
    EXPECT_EQ(difference.extent(), (Rect{4, 0, 4, 8})) << "only where both images are";
    EXPECT_THAT(render(difference, difference.extent()).at(5, 5), Float4Near({0.3f, 0.5f, 1, 0.5f}, 1e-6f));

    const Image clamped = Image::constant({-0.5f, 0.5f, 3, 2}).cropped({0, 0, 2, 2}).applyingFilter("CIColorClamp");
    EXPECT_EQ(render(clamped, clamped.extent()).at(1, 1), (float4{0, 0.5f, 1, 1})) << "defaults: 0…1 per channel";
    const Image ranged = Image::constant({0.1f, 0.5f, 0.9f, 1})
                             .cropped({0, 0, 2, 2})
                             .applyingFilter("CIColorClamp", {{"inputMinComponents", float4{0.2f, 0, 0, 0}},
                                                              {"inputMaxComponents", float4{1, 0.4f, 1, 1}}});
    EXPECT_EQ(render(ranged, ranged.extent()).at(0, 0), (float4{0.2f, 0.4f, 0.9f, 1}));
}

// Edges in one pass equal the larger difference to the right and upper neighbour (the edge
// repeated past the picture), scaled: the same pixels whole or in a tile at the top-right corner.
TEST(Filters, EdgesAreTheLargerNeighbourDifferenceScaled) {
    const Rect frame{-3, 5, 40, 30};
    const Image src = test::photo(frame);
    const Image wide = src.clampedToExtent();
    const Image across = src.applyingFilter("CIColorAbsoluteDifference", {{"inputImage2", wide.translated(-1, 0)}});
    const Image up = src.applyingFilter("CIColorAbsoluteDifference", {{"inputImage2", wide.translated(0, -1)}});
    const PixelBuffer want =
        render(across.applyingFilter("CIMaximumCompositing", {{"inputBackgroundImage", up}}), frame);
    const Image edges = src.applyingFilter("CIEdges", {{"inputIntensity", 4}});
    EXPECT_EQ(edges.extent(), frame);
    for (const Rect& area : {frame, Rect{frame.maxX() - 7, frame.maxY() - 5, 7, 5}}) {
        const PixelBuffer got = render(edges, area);
        for (int y = int(area.y); y < int(area.maxY()); ++y)
            for (int x = int(area.x); x < int(area.maxX()); ++x) {
                const float4 w = want.at(x, y), g = got.at(x, y);
                ASSERT_EQ((float4{4 * w.r, 4 * w.g, 4 * w.b, 0}), (float4{g.r, g.g, g.b, 0})) << x << ", " << y;
            }
    }
    const float4 corner = render(edges, frame).at(int(frame.maxX()) - 1, int(frame.maxY()) - 1);
    EXPECT_EQ((float3{corner.r, corner.g, corner.b}), (float3{0, 0, 0}))
        << "the corner has no neighbour to differ from";
}

TEST(FiltersDeathTest, AnUnknownFilterStopsTheProgram) {
    EXPECT_DEATH(Image().applyingFilter("CINoSuchFilter"), "Missing filter CINoSuchFilter");
}

}  // namespace
}  // namespace velmora
