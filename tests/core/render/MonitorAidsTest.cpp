/*
 * Checks the viewing aids laid over a frame: desqueeze, false colour, peaking and zebra. Most
 * tests build a synthetic picture that varies only by column, pass it through MonitorAids::graph
 * and read back one row of float pixels. The first test instead calls apply on a finished bitmap,
 * where aids that are off must hand back the very same frame.
 */
#include "render/MonitorAids.h"

#include "image/PixelBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace velmora {
namespace {

const RenderContext kContext({"monitor aids test"});

// Working pixels from a function of the column; rows are all alike.
Image rowsOf(int width, int height, const std::function<float4(int x)>& column) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels(x, y) = column(x);
    return Image::fromPixels(std::move(pixels));
}

std::vector<float4> firstRow(const Image& image) {
    const Rect extent = image.extent();
    // The pixels are read as floats and without naming a colour space, so values above 1 and small
    // differences are not lost to 8 bits. The checks use EXPECT because ASSERT needs a function
    // returning void; on failure the row stays zeroed.
    auto bitmap = kContext.createBitmap(image, extent, PixelFormat::RGBAf, std::nullopt);
    EXPECT_TRUE(bitmap);
    std::vector<float4> row(std::size_t(extent.width));
    if (bitmap) std::memcpy(row.data(), bitmap->row(0), row.size() * sizeof(float4));
    return row;
}

// Compares the colour to within 0.002 and leaves alpha out.
testing::Matcher<float4> near(float3 c) {
    return testing::AllOf(testing::Field(&float4::r, testing::FloatNear(c.r, 2e-3f)),
                          testing::Field(&float4::g, testing::FloatNear(c.g, 2e-3f)),
                          testing::Field(&float4::b, testing::FloatNear(c.b, 2e-3f)));
}

TEST(MonitorAids, WithNothingOnTheFrameIsReturnedItself) {
    auto frame = std::make_shared<const Bitmap>(*Bitmap::allocate(4, 4, PixelFormat::RGBA8, ColorSpace::sRGB));
    MonitorAids aids;
    // Close enough to 1 to count as no desqueeze, so isOn() stays false and apply returns the same
    // pointer.
    aids.desqueeze = 1.0005;
    EXPECT_FALSE(aids.isOn());
    EXPECT_EQ(aids.apply(frame, kContext), frame);

    aids.lut = "0123456789abcdef";  // not in the store: the picture is as without a LUT, still rendered
    ASSERT_TRUE(aids.isOn());
    const auto rendered = aids.apply(frame, kContext);
    ASSERT_TRUE(rendered);
    EXPECT_NE(rendered, frame);
    EXPECT_EQ(rendered->width, 4);

    MonitorAids zebra;
    zebra.zebra = 0.9;
    EXPECT_NE(zebra, MonitorAids{}) << "an absent level is not a present one";
}

// 1920 × 1.33 = 2553.6, which becomes 2554 whole pixels. The height and the origin do not change.
TEST(MonitorAids, DesqueezeWidensToWholePixelsFromTheOrigin) {
    MonitorAids aids;
    aids.desqueeze = 1.33;
    const Image frame = rowsOf(1920, 1080, [](int) { return float4{0.2f, 0.2f, 0.2f, 1}; });
    EXPECT_EQ(aids.graph(frame).extent().integral(), (Rect{0, 0, 2554, 1080}))
        << "the picture rendered is whole pixels";
}

// A ramp whose encoded luma runs from 0 to 1 across 1000 columns.
TEST(MonitorAids, FalseColourPaintsTheExposureBandsOfARamp) {
    const int width = 1000;
    const auto encodedAt = [](int x) { return (x + 0.5f) / 1000; };
    const Image ramp = rowsOf(width, 2, [&](int x) {
        // The column's encoded value is turned into linear light with the power 2.2. The picture
        // is grey, so its luma encodes back to (x + 0.5) / 1000 and a column number can be read as
        // an exposure.
        const float v = std::pow(encodedAt(x), 2.2f);
        return float4{v, v, v, 1};
    });
    MonitorAids aids;
    aids.falseColor = true;
    const auto row = firstRow(aids.graph(ramp));
    ASSERT_EQ(row.size(), std::size_t(width));
    const struct {
        float y;
        float3 colour;
        const char* why;
    } cases[] = {
        {0.01f, {0.5f, 0.0f, 0.6f}, "crushed"},
        {0.05f, {0.1f, 0.3f, 1.0f}, "under"},
        {0.40f, {0.1f, 0.85f, 0.2f}, "18 % grey"},
        {0.54f, {1.0f, 0.45f, 0.7f}, "skin"},
        {0.98f, {1.0f, 0.9f, 0.0f}, "near clipping"},
        {0.9995f, {1.0f, 0.0f, 0.0f}, "clipped"},
        {0.70f, {0.2796f, 0.2796f, 0.2796f}, "between bands: darker grey, (0.8 y)^2.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A level picks its column by truncation: 0.9995 × 1000 becomes column 999, the last one.
        // The half-column offset of the ramp is small enough for the tolerance of the matcher.
        EXPECT_THAT(row[std::size_t(c.y * width)], near(c.colour));
    }
}

TEST(MonitorAids, PeakingMarksTheGradedEdgesOverFalseColour) {
    const Image edge = rowsOf(64, 8, [](int x) { return x < 32 ? float4{0, 0, 0, 1} : float4{1, 1, 1, 1}; });
    MonitorAids aids;
    aids.falseColor = true;
    aids.peaking = true;
    const auto row = firstRow(aids.graph(edge));
    // Column 31 is the last black one before the step. It shows the peaking red, not the purple of
    // crushed black, so peaking is drawn on top of false colour.
    EXPECT_THAT(row[31], near({1.0f, 0.05f, 0.05f})) << "the edge";
    EXPECT_THAT(row[5], near({0.5f, 0.0f, 0.6f})) << "flat black stays false colour";
    EXPECT_THAT(row[60], near({1.0f, 0.0f, 0.0f})) << "flat white stays false colour";
}

TEST(MonitorAids, ZebraStripesOnlyWhatReachesItsLevel) {
    const Image frame = rowsOf(24, 1, [](int x) {
        return x < 12 ? float4{1.2f, 1.2f, 1.2f, 1} : float4{0.5f, 0.5f, 0.5f, 1};
    });
    MonitorAids aids;
    aids.zebra = 1.0;
    const auto row = firstRow(aids.graph(frame));
    int dark = 0;
    // Twelve neighbouring pixels in a row span one full stripe period, so six are dark wherever
    // the pattern starts. Counting them keeps the test independent of the stripes' phase.
    for (int x = 0; x < 12; ++x) dark += row[std::size_t(x)].r == 0;
    EXPECT_EQ(dark, 6) << "half of a 12-pixel period";
    // The right half is below the level and must show no stripe at all.
    for (int x = 12; x < 24; ++x) EXPECT_GT(row[std::size_t(x)].r, 0.4f) << x;
}

}  // namespace
}  // namespace velmora
