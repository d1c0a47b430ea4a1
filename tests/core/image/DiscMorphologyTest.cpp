// The disc maximum and minimum read a row at a time, narrow windows tap by tap and wide ones
// through block extrema: both must give what reading every pixel of the disc gives.

#include "image/DiscMorphology.h"
#include "image/Filters.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {
namespace {

float4 extremumOverDisc(const PixelView& src, int x, int y, const std::vector<int>& halfWidths, bool maximum) {
    const int radius = int(halfWidths.size() / 2);
    float4 best = maximum ? float4{-1e30f, -1e30f, -1e30f, -1e30f} : float4{1e30f, 1e30f, 1e30f, 1e30f};
    for (int i = 0; i < int(halfWidths.size()); ++i)
        for (int dx = -halfWidths[std::size_t(i)]; dx <= halfWidths[std::size_t(i)]; ++dx) {
            const float4 v = src.row(y + i - radius)[x + dx];
            const auto pick = [&](float a, float b) { return maximum ? std::max(a, b) : std::min(a, b); };
            best = {pick(best.r, v.r), pick(best.g, v.g), pick(best.b, v.b), pick(best.a, v.a)};
        }
    return best;
}

TEST(DiscMorphology, TheDiscIsRoundAndWholeAtEveryRadius) {
    for (int radius = 1; radius <= 100; ++radius) {
        const std::vector<int> halfWidths = discRowHalfWidths(radius);
        ASSERT_EQ(halfWidths.size(), std::size_t(2 * radius + 1));
        EXPECT_EQ(halfWidths[std::size_t(radius)], radius);
        for (int i = 0; i < radius; ++i) {
            EXPECT_GE(halfWidths[std::size_t(i)], 0) << radius;
            EXPECT_EQ(halfWidths[std::size_t(i)], halfWidths[std::size_t(2 * radius - i)]) << radius;
            EXPECT_LE(halfWidths[std::size_t(i)], halfWidths[std::size_t(i + 1)]) << radius;
        }
    }
}

TEST(DiscMorphology, RowPassesGiveTheExtremumOverEveryPixelOfTheDisc) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1, 2);
    // Narrow and wide windows; outputs narrower than one block, offset and odd-sized.
    const struct {
        int radius;
        Rect out;
    } cases[] = {{1, {-3, 5, 17, 4}}, {3, {10, -2, 31, 6}}, {4, {0, 0, 40, 5}},
                 {9, {-7, 3, 23, 7}}, {36, {2, 1, 5, 3}},   {36, {-50, 0, 90, 3}}};
    // A grey mask (one value in red, green and blue, one alpha) runs on one channel: the same
    // extrema. A mask grey but for one pixel, or with two alphas, runs on all four.
    enum class Kind { Colour, Grey, GreyButOne, TwoAlphas };
    for (const auto& [radius, out] : cases)
        for (const Kind kind : {Kind::Colour, Kind::Grey, Kind::GreyButOne, Kind::TwoAlphas}) {
            const std::vector<int> halfWidths = discRowHalfWidths(radius);
            PixelBuffer source(out.outset(radius));
            const PixelSpan s = source.span();
            for (int y = s.y0(); y < s.y0() + s.height(); ++y)
                for (int x = s.x0(); x < s.x0() + s.width(); ++x) {
                    const float v = value(random);
                    s.row(y)[x] = kind == Kind::Colour
                                      ? float4{v, value(random), value(random), value(random)}
                                      : float4{v, v, v, kind == Kind::TwoAlphas && x % 5 == 0 ? 0.5f : 1};
                }
            if (kind == Kind::GreyButOne) s.row(s.y0() + s.height() - 1)[s.x0()].b += 0.25f;
            for (const bool maximum : {true, false}) {
                PixelBuffer result(out);
                discExtremum(source.view(), out, halfWidths, maximum, result.span());
                for (int y = int(out.y); y < int(out.maxY()); ++y)
                    for (int x = int(out.x); x < int(out.maxX()); ++x)
                        ASSERT_EQ(result.view().row(y)[x], extremumOverDisc(source.view(), x, y, halfWidths, maximum))
                            << "radius " << radius << (maximum ? " max" : " min") << " kind " << int(kind) << " at "
                            << x << "," << y;
            }
        }
}

TEST(SquareExtremum, EachPixelTakesItsWholeSquareAndTheImageIsClearOutside) {
    // Values below and above zero, so the clear surroundings win at the edges of a maximum and of a
    // minimum alike.
    constexpr int kWidth = 23, kHeight = 17;
    PixelBuffer pixels(Rect{2, 3, kWidth, kHeight});
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-1, 1);
    for (int y = 3; y < 3 + kHeight; ++y)
        for (int x = 2; x < 2 + kWidth; ++x)
            pixels(x, y) = {value(random), value(random), value(random), value(random)};
    const Image image = Image::fromPixels(std::move(pixels));
    const PixelBuffer source = render(image, image.extent().outset(20));

    for (const int halfWidth : {1, 2, 7}) {
        const std::vector<int> square(std::size_t(2 * halfWidth + 1), halfWidth);
        for (const bool maximum : {true, false}) {
            const Rect area = image.extent().outset(halfWidth);
            const PixelBuffer out = render(squareExtremum(image, halfWidth, maximum), area);
            for (int y = int(area.y); y < int(area.maxY()); ++y)
                for (int x = int(area.x); x < int(area.maxX()); ++x) {
                    const float4 expected = maximum || image.extent().contains({x + 0.5, y + 0.5})
                                                ? extremumOverDisc(source.view(), x, y, square, maximum)
                                                : float4{0, 0, 0, 0};
                    ASSERT_EQ(out.at(x, y), expected)
                        << "half width " << halfWidth << (maximum ? " max" : " min") << " at " << x << "," << y;
                }
        }
    }
}

// A square reads each source row's window once per chunk of rows that fits in cache: rows wide
// enough to make several chunks in a band must still take their whole square.
TEST(SquareExtremum, WideRowsInSeveralChunksTakeTheirWholeSquare) {
    constexpr int kHalfWidth = 7;
    const Rect frame{-5, 2, 1400, 90};
    PixelBuffer pixels(frame);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(-1, 1);
    for (int y = 2; y < 92; ++y)
        for (int x = -5; x < 1395; ++x) pixels(x, y) = {value(random), value(random), value(random), value(random)};
    const Image image = Image::fromPixels(std::move(pixels));
    const PixelBuffer source = render(image, frame.outset(2 * kHalfWidth));  // what the outer rows read
    const std::vector<int> square(2 * kHalfWidth + 1, kHalfWidth);
    for (const bool maximum : {true, false}) {
        const PixelBuffer out = render(squareExtremum(image, kHalfWidth, maximum), frame.outset(kHalfWidth));
        for (int y = 2 - kHalfWidth; y < 92 + kHalfWidth; ++y)
            for (int x = -5 - kHalfWidth; x < 1395 + kHalfWidth; x += 3) {
                const float4 expected = maximum || frame.contains({x + 0.5, y + 0.5})
                                            ? extremumOverDisc(source.view(), x, y, square, maximum)
                                            : float4{0, 0, 0, 0};
                ASSERT_EQ(out.at(x, y), expected) << (maximum ? "max" : "min") << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace velmora
