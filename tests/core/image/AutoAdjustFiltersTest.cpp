/*
 * Tests the auto-adjust filters in two ways: against stored float renders, and against properties
 * or plain formulas that need no stored data. One table of filter names and parameters feeds the
 * golden comparison and the flat and grey checks, and single tests look up their entry in it by
 * name. The golden path renders a filter, rewrites the stored file first if the environment asks
 * for it, then reads the file back and compares pixel by pixel. The tone curve and vibrance tests
 * instead recompute each pixel with a scalar formula and demand identical bits.
 */
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Filters.h"
#include "image/FixedPower.h"
#include "image/Node.h"
#include "render/ExportBitmap.h"
#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

using test::Float4Near;

// Golden images: small float renders of the fixture photo, kept under tests/fixtures/golden. The
// auto-adjust filters are our own models of their names, so any change of their look must be a
// decision: regenerate with VELMORA_UPDATE_GOLDEN=1, look at the PNG pictures written beside the
// goldens (the photo and the filtered photo side by side) and commit both with the change.
constexpr char kMagic[4] = {'V', 'G', 'L', 'D'};

std::filesystem::path goldenPath(const std::string& name) { return test::fixture("golden/" + name + ".vgld"); }

// The input and the golden side by side as an 8-bit sRGB PNG, each pixel drawn as a square of
// kZoom pixels so that a person can see what the golden holds.
void writeGoldenPicture(const std::string& name, const PixelBuffer& input, const PixelBuffer& golden) {
    // With the 40 × 30 frame the second panel starts at column 40 × 8 + 8 = 328 and the picture is
    // 648 by 240.
    constexpr int kZoom = 8, kGap = 8;
    const int width = input.width(), height = input.height();
    ExportBitmap bitmap;
    bitmap.width = 2 * width * kZoom + kGap;
    bitmap.height = height * kZoom;
    bitmap.channels = 3;
    // Everything starts white, and the gap between the panels stays so because neither panel's
    // columns reach it.
    bitmap.pixels.assign(bitmap.rowBytes() * std::size_t(bitmap.height), 255);
    for (int row = 0; row < bitmap.height; ++row) {
        // For a height of 30, PNG rows 0 to 7 show y = 29 and rows 232 to 239 show y = 0.
        const int y = height - 1 - row / kZoom;  // the working space runs up, PNG rows down
        for (const auto& [panel, left] : {std::pair{&input, 0}, std::pair{&golden, width * kZoom + kGap}})
            for (int column = 0; column < width * kZoom; ++column) {
                const float4 p = panel->at(column / kZoom, y);
                std::uint8_t* out = bitmap.row(row) + std::size_t(left + column) * 3;
                out[0] = linearToSrgb8(p.r);
                out[1] = linearToSrgb8(p.g);
                out[2] = linearToSrgb8(p.b);
            }
    }
    const auto file = test::fixture("golden/" + name + ".png");
    // A fatal assertion returns from this helper alone. The caller goes on to the golden
    // comparison, though the test is already marked as failed.
    ASSERT_TRUE(writeExportBitmap(bitmap, ExportSettings::Format::Png, 1, file)) << file;
}

void writeGolden(const std::string& name, const PixelBuffer& pixels) {
    std::filesystem::create_directories(goldenPath(name).parent_path());
    std::ofstream out(goldenPath(name), std::ios::binary);
    // The header is the four magic bytes and two 32-bit integers in the machine's byte order. The
    // pixels follow as one raw block, which relies on the buffer's rows lying next to each other.
    const std::int32_t size[2] = {pixels.width(), pixels.height()};
    out.write(kMagic, 4);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(pixels.view().data), std::streamsize(sizeof(float4)) * size[0] * size[1]);
}

// Gives nothing for a file that is absent, has another magic, differs in size or ends early, so
// the caller reports all of these in the same way. Only width and height are stored: the origin of
// the result comes from the rect passed in.
std::optional<PixelBuffer> readGolden(const std::string& name, const Rect& rect) {
    std::ifstream in(goldenPath(name), std::ios::binary);
    char magic[4];
    std::int32_t size[2];
    if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 ||
        !in.read(reinterpret_cast<char*>(size), sizeof size))
        return std::nullopt;
    if (size[0] != int(rect.width) || size[1] != int(rect.height)) return std::nullopt;
    PixelBuffer pixels(rect);
    if (!in.read(reinterpret_cast<char*>(pixels.span().data), std::streamsize(sizeof(float4)) * size[0] * size[1]))
        return std::nullopt;
    return pixels;
}

void expectGolden(const std::string& name, const Image& input, const Image& image, const Rect& rect) {
    const PixelBuffer got = render(image, rect);
    // Being set is enough, whatever the value. The run then still reads back and compares what it
    // has just written, so the file format is exercised during an update too.
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        writeGolden(name, got);
        writeGoldenPicture(name, render(input, rect), got);
    }
    const auto want = readGolden(name, rect);
    ASSERT_TRUE(want) << "no golden image " << goldenPath(name) << " (run with VELMORA_UPDATE_GOLDEN=1 to make it)";
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x)
            ASSERT_THAT(got.at(x, y), Float4Near(want->at(x, y), 1e-5f)) << name << " at (" << x << ", " << y << ")";
}

const Rect kFilterFrame{0, 0, 40, 30};

// One filter with the parameters its golden image was made with. Changing the parameters changes
// the render, so the stored image must be made anew; the name is also the golden's file name.
struct GoldenCase {
    const char* name;
    FilterParams params;
    bool keepsGrey;  // false: the filter shifts colour on purpose
};

const GoldenCase kGoldenCases[] = {
    {"CIVibrance", {{"inputAmount", 0.45f}}, true},
    {"CIToneCurve",
     {{"inputPoint0", float2{0, 0.05f}},
      {"inputPoint1", float2{0.25f, 0.2f}},
      {"inputPoint2", float2{0.5f, 0.55f}},
      {"inputPoint3", float2{0.75f, 0.85f}},
      {"inputPoint4", float2{1, 0.97f}}},
     true},
    {"CISharpenLuminance", {{"inputSharpness", 0.8f}, {"inputRadius", 2.0f}}, true},
    {"CIHighlightShadowAdjust",
     {{"inputShadowAmount", 0.6f}, {"inputHighlightAmount", 0.5f}, {"inputRadius", 3.0f}},
     true},
    {"CIFaceBalance",
     {{"inputOrigI", 0.15f}, {"inputOrigQ", 0.05f}, {"inputStrength", 1.0f}, {"inputWarmth", 0.6f}},
     false},
};

// The string_view makes this compare characters rather than pointers. An unknown name throws,
// which fails the test instead of letting it run with some other filter.
const GoldenCase& goldenCase(std::string_view name) {
    for (const auto& c : kGoldenCases)
        if (c.name == name) return c;
    throw std::logic_error("no such golden case");
}

// Luma of a linear colour after a 1/2.2 gamma. Negative channels are raised to 0 first, since pow
// of a negative base with this exponent is NaN.
float gammaLuma(const float4& p) {
    const auto g = [](float v) { return std::pow(std::max(v, 0.0f), 1 / 2.2f); };
    return 0.299f * g(p.r) + 0.587f * g(p.g) + 0.114f * g(p.b);
}

TEST(AutoAdjustFilters, MatchTheirGoldenImages) {
    const Image photo = test::photo(kFilterFrame);
    for (const auto& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        const Image out = photo.applyingFilter(c.name, c.params);
        EXPECT_EQ(out.extent(), kFilterFrame);
        expectGolden(c.name, photo, out, kFilterFrame);
        // Filters that look at neighbouring pixels must give the same values when a neighbour lies
        // in another tile. The 40 × 30 frame is no multiple of 16, so cut-off tiles at its far
        // edges are covered as well.
        EXPECT_EQ(test::firstDifference(render(out, kFilterFrame), test::renderTiled(out, kFilterFrame, 16)), "")
            << "tiles show seams";
    }
}

// Properties beside the goldens: what a reader can check without trusting the stored floats.
// The tone curve as a plain search from the left: the segment holding v, cubic Hermite inside it,
// straight beyond the ends, a segment of no width read as its left point's height.
float searchedCurve(const std::array<float2, 5>& p, float v) {
    std::array<float, 5> x{}, y{}, m{};
    std::array<float, 4> d{};
    for (int k = 0; k < 5; ++k) x[k] = p[k].x, y[k] = p[k].y;
    // A segment whose right point is not to the right of its left one gets slope 0, which avoids a
    // division by zero for repeated points and a reversed slope for points out of order.
    for (int k = 0; k < 4; ++k) d[k] = x[k + 1] > x[k] ? (y[k + 1] - y[k]) / (x[k + 1] - x[k]) : 0;
    m[0] = d[0], m[4] = d[3];
    // An inner point takes the mean of its neighbours' slopes, or 0 where they change sign or one
    // is flat, so that the curve does not overshoot at a peak or a plateau.
    for (int k = 1; k < 4; ++k) m[k] = d[k - 1] * d[k] > 0 ? (d[k - 1] + d[k]) / 2 : 0;
    for (int k = 0; k < 4; ++k) {
        // Both ends of a flat segment get tangent 0; otherwise the cubic would bulge between two
        // equal heights.
        if (d[k] == 0) {
            m[k] = m[k + 1] = 0;
            continue;
        }
        // Tangents too steep for their segment are scaled back until a² + b² = 9, which keeps the
        // cubic monotone. In the "steep and flat" case segment 2 has slope 0.08 and a right
        // tangent of 0.74, so b = 9.25 and the tangent shrinks to 3 × 0.08 = 0.24. Segments go
        // from left to right because the next one starts from that reduced tangent.
        const float a = m[k] / d[k], b = m[k + 1] / d[k], s = a * a + b * b;
        if (s > 9) m[k] = 3 / std::sqrt(s) * a * d[k], m[k + 1] = 3 / std::sqrt(s) * b * d[k];
    }
    // A NaN fails both end tests and the search's comparison too, so it lands in segment 0 and
    // comes out as NaN.
    if (v <= x[0]) return y[0] + m[0] * (v - x[0]);
    if (v >= x[4]) return y[4] + m[4] * (v - x[4]);
    // A value equal to a point belongs to the segment on its left. With points out of order at 0,
    // 0.6, 0.4, 0.75 and 1, the value 0.7 passes 0.6 and 0.4 and stops at segment 2, while 0.5
    // stops at segment 0.
    int k = 0;
    while (k < 3 && v > x[k + 1]) ++k;
    const float h = x[k + 1] - x[k];
    if (!(h > 0)) return y[k];
    // t runs from 0 to 1 across the segment, so the tangents, which are slopes per unit of x, are
    // multiplied by h below.
    const float t = (v - x[k]) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * h * m[k] + (-2 * t3 + 3 * t2) * y[k + 1] +
           (t3 - t2) * h * m[k + 1];
}

// The linear value whose gamma value is g where a few neighbours of its decoding give it exactly,
// so that a ramp meets the curve's points themselves; the decoding otherwise.
float linearMeeting(float g) {
    const float near = gammaDecodingPower(std::max(g, 0.0f));
    float up = near, down = near;
    // Step 0 tries the decoding itself, later steps one float further away on both sides. Going
    // down stops at 0, so no negative value is ever tried.
    for (int step = 0; step < 256; ++step, up = std::nextafter(up, INFINITY), down = std::nextafter(down, 0.0f)) {
        if (gammaEncodingPower(up) == g) return up;
        if (gammaEncodingPower(down) == g) return down;
    }
    return near;
}

// The filter evaluates its curve without branches (by hand in eight lanes where that pays), so
// that its pixel loop vectorises; it must land in the same segment as the search, with the same
// bits, for every kind of point set and value: a row longer than a span and a part of one, with
// the points' own values, values between them, beyond both ends, and ones that are no numbers.
TEST(AutoAdjustFilters, TheToneCurveFindsTheSameSegmentAsASearchFromTheLeft) {
    using Points = std::array<float2, 5>;
    const std::pair<const char*, Points> cases[] = {
        {"proposed", {{{0, 0}, {0.25f, 0.255f}, {0.5f, 0.555f}, {0.75f, 0.855f}, {1, 1}}}},
        {"steep and flat", {{{0, 0.05f}, {0.1f, 0.6f}, {0.5f, 0.6f}, {0.75f, 0.62f}, {1, 0.97f}}}},
        {"repeated point", {{{0, 0}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.75f, 0.9f}, {1, 1}}}},
        {"out of order", {{{0, 0}, {0.6f, 0.5f}, {0.4f, 0.3f}, {0.75f, 0.8f}, {1, 1}}}},
        {"inside the range", {{{0.1f, 0.2f}, {0.3f, 0.25f}, {0.55f, 0.6f}, {0.7f, 0.65f}, {0.9f, 1.1f}}}},
    };
    constexpr int kWidth = 300;
    const Rect frame{0, 0, kWidth, 1};
    const float specials[] = {NAN, INFINITY, -INFINITY, -0.0f, 1e-42f, 3.0f, -0.2f};
    for (const auto& [name, p] : cases) {
        SCOPED_TRACE(name);
        PixelBuffer ramp(frame);
        for (int x = 0; x < kWidth; ++x) {
            // g runs from -0.1 to 1.15. It is negative for the first 24 columns, where blue gets a
            // small negative value instead of a point's.
            const float g = -0.1f + 1.25f * float(x) / (kWidth - 1);  // gamma values from below black to beyond white
            const float v = gammaDecodingPower(std::max(g, 0.0f));
            // Blue meets each point's x in turn, and a value either side of it.
            const float knot = p[std::size_t(x / 3) % 5].x;
            // Fifteen columns go through all five points: column 3 takes point 1 exactly, column 4
            // the float just below it and column 5 the float just above.
            const float nearKnot = linearMeeting(x % 3 == 0 ? knot : std::nextafter(knot, x % 3 == 1 ? 0.0f : 2.0f));
            ramp(x, 0) = {v, x % 4 == 0 ? specials[std::size_t(x / 4) % std::size(specials)] : 0.5f * v,
                          g < 0 ? -0.01f : nearKnot, 1};
        }
        const Image input = Image::fromPixels(std::move(ramp));
        // The expected values start from the rendered input rather than the ramp, so both sides of
        // the comparison see the same floats.
        const PixelBuffer in = render(input, frame);
        const PixelBuffer out = render(input.applyingFilter("CIToneCurve", {{"inputPoint0", p[0]},
                                                                            {"inputPoint1", p[1]},
                                                                            {"inputPoint2", p[2]},
                                                                            {"inputPoint3", p[3]},
                                                                            {"inputPoint4", p[4]}}),
                                       frame);
        const auto expected = [&](float c) {
            // The channel stands first in each max on purpose: std::max returns its first argument
            // when a comparison with NaN is false, so a NaN travels through instead of turning
            // into 0.
            return gammaDecodingPower(std::max(searchedCurve(p, gammaEncodingPower(std::max(c, 0.0f))), 0.0f));
        };
        for (int x = 0; x < kWidth; ++x) {
            const float4 c = in.at(x, 0), o = out.at(x, 0);
            for (int ch = 0; ch < 3; ++ch) {
                const float w = expected((&c.r)[ch]), got = (&o.r)[ch];
                // Comparing bytes separates -0 from 0 and leaves no rounding tolerance. NaNs are
                // only compared as a kind, as their bits may differ.
                ASSERT_TRUE(std::isnan(w) ? std::isnan(got) : std::memcmp(&w, &got, sizeof(float)) == 0)
                    << "x " << x << " channel " << ch << ": " << got << " for " << w;
            }
        }
    }
}

// Vibrance converts whole spans to gamma values and back; it must give the per-pixel formula's
// bits for every kind of value, over a row longer than one span with a part of one after it.
TEST(AutoAdjustFilters, VibranceGivesThePerPixelFormulasBits) {
    const float specials[] = {0, -0.0f, 1, 1.7f, -0.2f, 1e-42f, 0.18f, NAN, INFINITY, 0.5f, 1e-4f};
    const Rect frame{0, 0, 300, 1};
    PixelBuffer row(frame);
    for (int x = 0; x < 300; ++x) {
        const float v = float(x) / 250;
        const float a = specials[std::size_t(x) % std::size(specials)];
        // The special values repeat every 11 columns and the channel that receives them every 3.
        // As these share no factor, each value visits red, green and blue within 33 columns.
        row(x, 0) = {x % 3 == 0 ? a : v, x % 3 == 1 ? a : 0.6f * v, x % 3 == 2 ? a : 1 - v, float(x % 5) / 4};
    }
    const Image input = Image::fromPixels(std::move(row));
    const PixelBuffer in = render(input, frame);
    // A positive amount spreads the channels, a negative one draws them together, and 0 must still
    // give the bits of the trip to gamma and back.
    for (const float amount : {0.45f, -0.7f, 0.0f}) {
        SCOPED_TRACE(amount);
        const PixelBuffer out = render(input.applyingFilter("CIVibrance", {{"inputAmount", amount}}), frame);
        for (int x = 0; x < 300; ++x) {
            const float4 c = in.at(x, 0);
            const auto gamma = [](float v) { return gammaEncodingPower(std::max(v, 0.0f)); };
            const auto linear = [](float v) { return gammaDecodingPower(std::max(v, 0.0f)); };
            const float r = gamma(c.r), g = gamma(c.g), b = gamma(c.b);
            const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
            // The less colourful the pixel, the stronger the effect. For gamma values 0.6, 0.5,
            // 0.4 and an amount of 0.45 the spread is 0.2, so k = 1 + 0.45 × 0.8 = 1.36 and red
            // moves from 0.6 to about 0.629 around a luma of 0.5185.
            const float k = 1 + amount * (1 - std::clamp(std::max({r, g, b}) - std::min({r, g, b}), 0.0f, 1.0f));
            const float4 want{linear(luma + (r - luma) * k), linear(luma + (g - luma) * k),
                              linear(luma + (b - luma) * k), c.a};
            const float4 got = out.at(x, 0);
            for (int ch = 0; ch < 4; ++ch) {
                // NaN for NaN: which one an operation on two gives depends on the operands' order.
                const float w = (&want.r)[ch], o = (&got.r)[ch];
                ASSERT_TRUE(std::isnan(w) ? std::isnan(o) : std::memcmp(&w, &o, sizeof(float)) == 0)
                    << "x " << x << " channel " << ch << ": " << o << " for " << w;
            }
        }
    }
}

TEST(AutoAdjustFilters, AFlatPictureStaysFlatAndGreyStaysGrey) {
    const float4 colour{0.2f, 0.3f, 0.45f, 1};
    PixelBuffer greyPhoto = test::photoPixels(kFilterFrame);
    for (int y = 0; y < int(kFilterFrame.height); ++y)
        for (int x = 0; x < int(kFilterFrame.width); ++x) {
            // The photo's green serves as the grey level, so the picture keeps real detail while
            // its three channels are equal.
            const float v = std::max(greyPhoto.at(x, y).g, 0.0f);
            greyPhoto(x, y) = {v, v, v, 1};
        }
    const Image grey = Image::fromPixels(std::move(greyPhoto));
    for (const auto& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        // Cropping the constant gives it borders, so a blur that darkened or lightened pixels near
        // the edge would show up here.
        const PixelBuffer flat =
            render(Image::constant(colour).cropped(kFilterFrame).applyingFilter(c.name, c.params), kFilterFrame);
        // The reference is the filter's own first pixel, not the input colour: a filter may change
        // a flat colour as long as it changes it evenly.
        const float4 first = flat.at(0, 0);
        for (int y = 0; y < int(kFilterFrame.height); ++y)
            for (int x = 0; x < int(kFilterFrame.width); ++x)
                ASSERT_THAT(flat.at(x, y), Float4Near(first, 1e-6f))
                    << "flat stays flat, at (" << x << ", " << y << ")";
        if (!c.keepsGrey) continue;
        const PixelBuffer out = render(grey.applyingFilter(c.name, c.params), kFilterFrame);
        for (int y = 0; y < int(kFilterFrame.height); ++y)
            for (int x = 0; x < int(kFilterFrame.width); ++x) {
                const float4 p = out.at(x, y);
                ASSERT_NEAR(p.r, p.g, 1e-5f) << "grey stays grey, at (" << x << ", " << y << ")";
                ASSERT_NEAR(p.b, p.g, 1e-5f) << "grey stays grey, at (" << x << ", " << y << ")";
            }
    }
}

TEST(AutoAdjustFilters, SharpeningRaisesEdgeContrastAndKeepsACheckerboardsMean) {
    const GoldenCase& sharpen = goldenCase("CISharpenLuminance");
    PixelBuffer edge(kFilterFrame), checkers(kFilterFrame);
    double checkersMean = 0;
    for (int y = 0; y < int(kFilterFrame.height); ++y)
        for (int x = 0; x < int(kFilterFrame.width); ++x) {
            // The edge runs between columns 19 and 20. The checkerboard has squares of 5 pixels, 8
            // by 6 of them, half at 0.3 and half at 0.5, so its mean is 0.4.
            const float e = x < 20 ? 0.2f : 0.6f, k = ((x / 5) + (y / 5)) % 2 ? 0.3f : 0.5f;
            edge(x, y) = {e, e, e, 1};
            checkers(x, y) = {k, k, k, 1};
            checkersMean += k;
        }
    checkersMean /= kFilterFrame.width * kFilterFrame.height;

    const PixelBuffer sharpEdge =
        render(Image::fromPixels(std::move(edge)).applyingFilter(sharpen.name, sharpen.params), kFilterFrame);
    const float dark = sharpEdge.at(19, 15).g, bright = sharpEdge.at(20, 15).g;
    EXPECT_LT(dark, 0.2f) << "the dark side darkens at the edge";
    EXPECT_GT(bright, 0.6f) << "the bright side brightens";
    // The step was 0.4 and must now exceed 0.52.
    EXPECT_GT(bright - dark, 0.4f * 1.3f) << "edge contrast rises";
    // Column 2 is 17 columns away from the last dark one, far beyond the radius of 2.
    EXPECT_NEAR(sharpEdge.at(2, 15).g, 0.2f, 1e-4f) << "far from the edge nothing changes";

    const PixelBuffer sharpCheckers =
        render(Image::fromPixels(std::move(checkers)).applyingFilter(sharpen.name, sharpen.params), kFilterFrame);
    double mean = 0;
    for (int y = 0; y < int(kFilterFrame.height); ++y)
        for (int x = 0; x < int(kFilterFrame.width); ++x) mean += sharpCheckers.at(x, y).g;
    mean /= kFilterFrame.width * kFilterFrame.height;
    EXPECT_NEAR(mean, checkersMean, 2e-3) << "a checkerboard's mean holds";
    // Pixel (7, 7) is the middle of a bright square, so a gain here means that the effect reaches
    // the inside of a square and not just its rim.
    EXPECT_GT(sharpCheckers.at(7, 7).g, 0.5f) << "each square's contrast rises";
}

TEST(AutoAdjustFilters, FaceBalanceKeepsTheLumaOfEveryPixel) {
    const GoldenCase& balance = goldenCase("CIFaceBalance");
    const PixelBuffer in = test::photoPixels(kFilterFrame);
    const PixelBuffer out =
        render(test::photo(kFilterFrame).applyingFilter(balance.name, balance.params), kFilterFrame);
    int checked = 0;
    for (int y = 0; y < int(kFilterFrame.height); ++y)
        for (int x = 0; x < int(kFilterFrame.width); ++x) {
            const float4 p = in.at(x, y), q = out.at(x, y);
            // A channel cut off at 0 changes the luma by itself, so such pixels cannot show
            // whether the filter keeps it.
            if (std::min({p.r, p.g, p.b}) <= 0 || std::min({q.r, q.g, q.b}) <= 0) continue;  // clipped at black
            ++checked;
            ASSERT_NEAR(gammaLuma(q), gammaLuma(p), 1e-3f) << "at (" << x << ", " << y << ")";
        }
    // Guards the skip above: more than 900 of the 1200 pixels must have been compared, or the loop
    // would prove little.
    EXPECT_GT(checked, int(kFilterFrame.width * kFilterFrame.height) * 3 / 4) << "most of the photo is checked";
}

TEST(AutoAdjustFilters, NeutralParametersBuildNothing) {
    const Image photo = test::photo(kFilterFrame);
    // Compares nodes, not pixels, so a pass that is added but changes nothing fails too.
    EXPECT_EQ(photo.applyingFilter("CIHighlightShadowAdjust").node(), photo.node())
        << "defaults: no shadow lift, highlights kept";
}

TEST(AutoAdjustFilters, HighlightShadowAdjustActsOnItsTonesOnly) {
    // Filters a flat grey of linear value v and reads one pixel. On a flat picture any local
    // average equals the pixel, so the answer depends on the tone alone.
    const auto through = [](float v, FilterParams params) {
        return render(Image::constant({v, v, v, 1})
                          .cropped(kFilterFrame)
                          .applyingFilter("CIHighlightShadowAdjust", params),
                      kFilterFrame)
            .at(5, 5);
    };
    // Tones are chosen by their gamma value and raised to 2.2, since the input is linear: 0.7 lies
    // beyond the end of the shadow lift, 0.95 well inside the highlights.
    const float dark = std::pow(0.1f, 2.2f), mid = std::pow(0.7f, 2.2f), bright = std::pow(0.95f, 2.2f);
    EXPECT_GT(through(dark, {{"inputShadowAmount", 1.0f}}).r, dark * 2) << "deep shadows are lifted";
    EXPECT_LT(through(dark, {{"inputShadowAmount", -1.0f}}).r, dark) << "negative amounts deepen them";
    EXPECT_NEAR(through(mid, {{"inputShadowAmount", 1.0f}}).r, mid, 1e-6) << "the lift is gone by 0.6 in gamma";
    EXPECT_LT(through(bright, {{"inputHighlightAmount", 0.3f}}).r, bright * 0.8f) << "highlights recovered below 1";
    EXPECT_NEAR(through(std::pow(0.35f, 2.2f), {{"inputHighlightAmount", 0.3f}}).r, std::pow(0.35f, 2.2f), 1e-6)
        << "the recovery starts above 0.4 in gamma";
}

TEST(AutoAdjustFilters, FaceBalanceMovesTheMeasuredSkinOntoTheTarget) {
    // A skin colour at the model's skin luma, given in gamma YIQ.
    const float Y = 0.55f, I = 0.16f, Q = 0.05f;
    const float3 g{Y + 0.9561707f * I + 0.6214326f * Q, Y - 0.2726886f * I - 0.6468132f * Q,
                   Y - 1.1037441f * I + 1.7006231f * Q};
    const auto lin = [](float v) { return std::pow(v, 2.2f); };
    const Image skin = Image::constant({lin(g.r), lin(g.g), lin(g.b), 1}).cropped(kFilterFrame);
    const FilterParams params{{"inputOrigI", I}, {"inputOrigQ", Q}, {"inputStrength", 1.0f}, {"inputWarmth", 0.5f}};
    const float4 out = render(skin.applyingFilter("CIFaceBalance", params), kFilterFrame).at(3, 3);
    const auto gam = [](float v) { return std::pow(v, 1 / 2.2f); };
    const float r = gam(out.r), gg = gam(out.g), b = gam(out.b);
    EXPECT_NEAR(0.299f * r + 0.587f * gg + 0.114f * b, Y, 1e-4) << "luma kept";
    EXPECT_NEAR(0.596f * r - 0.274f * gg - 0.322f * b, 0.105f, 1e-4) << "I on the warmth's target";
    EXPECT_NEAR(0.211f * r - 0.523f * gg + 0.312f * b, 0.0176465f, 1e-4) << "Q on the target";
    const Image black = Image::constant({0, 0, 0, 1}).cropped(kFilterFrame);
    // Moving the colour of black would tint it, so the shift has to vanish there.
    EXPECT_THAT(render(black.applyingFilter("CIFaceBalance", params), kFilterFrame).at(1, 1),
                Float4Near({0, 0, 0, 1}, 1e-7f));
}

TEST(AutoAdjustFilters, RedEyeDarkensRedPupilsOnlyInsideTheEyeRegions) {
    // Skin with two red spots: a red pupil at (30, 20) and a red flower far from any eye.
    const auto lin = [](float v) { return std::pow(v, 2.2f); };
    const float4 skin{lin(0.85f), lin(0.65f), lin(0.55f), 1}, red{lin(0.8f), lin(0.18f), lin(0.2f), 1};
    const Rect frame{0, 0, 100, 50};
    PixelBuffer pixels(frame);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            // Distances are taken from pixel centres, hence the 0.5. Both spots have the same
            // colour and a radius of 4, so only their position can tell them apart.
            const bool pupil = std::hypot(x + 0.5 - 30, y + 0.5 - 20) < 4,
                       flower = std::hypot(x + 0.5 - 80, y + 0.5 - 30) < 4;
            pixels(x, y) = pupil || flower ? red : skin;
        }
    const Image photo = Image::fromPixels(std::move(pixels));
    // x 0.3 of the width, y 0.4 of the height, radius 0.06 of the long side: 6 pixels.
    const Image out = photo.applyingFilter("CIRedEyeCorrection", {{"inputEye0", float4{0.3f, 0.4f, 0.06f, 0}}});
    const PixelBuffer result = render(out, frame);
    const float4 pupil = result.at(30, 20);
    const auto gam = [](float v) { return std::pow(v, 1 / 2.2f); };
    // The red channel has to come down to the level of green; darkening all three alike would keep
    // the pupil red.
    EXPECT_NEAR(gam(pupil.r), gam(pupil.g), 0.02f) << "desaturated";
    // The expected gamma value is 0.152, below the 0.18 and 0.2 that green and blue began with.
    EXPECT_NEAR(gam(pupil.r), 0.8f * 0.19f, 0.02f) << "darkened below its green and blue";
    // The centre of (33, 23) is about 4.95 pixels from the eye's: outside the pupil's 4 but within
    // the region's 6, so here colour and not position must spare the skin.
    EXPECT_THAT(result.at(33, 23), Float4Near(skin, 1e-6f)) << "skin inside the region stays";
    EXPECT_THAT(result.at(80, 30), Float4Near(red, 1e-6f)) << "red outside every eye region stays";
    // More than 18 pixels from the eye's centre, so well outside its region.
    EXPECT_THAT(result.at(30, 38), Float4Near(skin, 1e-6f));
    EXPECT_EQ(
        test::firstDifference(render(photo.applyingFilter("CIRedEyeCorrection", {}), frame), render(photo, frame)), "")
        << "no eyes: unchanged";
}

}  // namespace
}  // namespace velmora
