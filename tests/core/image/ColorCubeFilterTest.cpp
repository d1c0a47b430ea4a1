#include "PixelTesting.h"
#include "image/Filters.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::Float4Near;

// Extended as the filter's own: negative values mirror the curve.
float decode(float v) {
    const float m = std::fabs(v);
    return std::copysign(m <= 0.04045f ? m / 12.92f : std::pow((m + 0.055f) / 1.055f, 2.4f), v);
}

// A table of n³ entries made by `f` of the entry's sRGB-encoded grid point.
Image table(int n, const std::function<float4(float, float, float)>& f) {
    PixelBuffer pixels(Rect{0, 0, double(n), double(n) * n});
    const float step = 1.0f / float(n - 1);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) pixels(r, g + n * b) = f(float(r) * step, float(g) * step, float(b) * step);
    return Image::fromPixels(std::move(pixels));
}

Image cube(const Image& in, int n, const Image& data, FilterParams extra = {}) {
    extra.insert_or_assign("inputCubeDimension", n);
    extra.insert_or_assign("inputCubeData", data);
    return in.applyingFilter("CIColorCubeWithColorSpace", extra);
}

TEST(ColorCubeFilter, LooksUpSrgbEncodedColoursTrilinearly) {
    const Rect frame{0, 0, 3, 1};
    PixelBuffer pixels(frame);
    pixels(0, 0) = {decode(0.3f), decode(0.6f), decode(0.9f), 1};
    pixels(1, 0) = {1.7f, -0.2f, 0.5f, 1};                                // outside the table's domain: clamped to it
    pixels(2, 0) = {decode(0.5f) * 0.5f, decode(0.25f) * 0.5f, 0, 0.5f};  // premultiplied by half coverage
    const Image photo = Image::fromPixels(std::move(pixels));

    const Image identity = table(17, [](float r, float g, float b) { return float4{r, g, b, 1}; });
    const PixelBuffer same = render(cube(photo, 17, identity), frame);
    EXPECT_THAT(same.at(0, 0), Float4Near({decode(0.3f), decode(0.6f), decode(0.9f), 1}, 1e-6f));
    EXPECT_THAT(same.at(1, 0), Float4Near({1, 0, 0.5f, 1}, 1e-6f));
    EXPECT_THAT(same.at(2, 0), Float4Near({decode(0.5f) * 0.5f, decode(0.25f) * 0.5f, 0, 0.5f}, 1e-6f));

    // Channels swapped and the encoded red halved: linear in the encoded grid, so exact between entries.
    const Image swapped = table(5, [](float r, float g, float b) { return float4{b, g, r * 0.5f, 1}; });
    EXPECT_THAT(render(cube(photo, 5, swapped), frame).at(0, 0),
                Float4Near({decode(0.9f), decode(0.6f), decode(0.15f), 1}, 1e-6f));
}

TEST(ColorCubeFilter, ATableOfTheWrongSizeGivesNoImage) {
    const Image photo = test::photo({0, 0, 8, 8});
    EXPECT_TRUE(cube(photo, 4, table(5, [](float r, float g, float b) { return float4{r, g, b, 1}; })).isEmpty());
    EXPECT_TRUE(cube(photo, 4, Image()).isEmpty());
}

TEST(ColorCubeFilter, TakesEverySizeUpTo129) {
    const Rect frame{0, 0, 2, 1};
    PixelBuffer pixels(frame);
    pixels(0, 0) = {decode(0.3f), decode(0.6f), decode(0.9f), 1};
    pixels(1, 0) = {decode(0.01f), decode(0.99f), decode(0.5f), 1};
    const Image photo = Image::fromPixels(std::move(pixels));
    const auto halving = [](float r, float g, float b) { return float4{r * 0.5f, g * 0.5f, b * 0.5f, 1}; };
    for (const int n : {2, 33, 64, 65, 129}) {
        SCOPED_TRACE(n);
        const PixelBuffer out = render(cube(photo, n, table(n, halving)), frame);
        EXPECT_THAT(out.at(0, 0), Float4Near({decode(0.15f), decode(0.3f), decode(0.45f), 1}, 1e-5f));
        EXPECT_THAT(out.at(1, 0), Float4Near({decode(0.005f), decode(0.495f), decode(0.25f), 1}, 1e-5f));
    }
    EXPECT_TRUE(cube(photo, 130, table(130, halving)).isEmpty());
    EXPECT_TRUE(cube(photo, 1, table(2, halving)).isEmpty());
}

TEST(ColorCubeFilter, LooksUpThroughTheTablesDomain) {
    // Lattice over encoded -0.5…1.5: entries hold their own grid point, so the table is identity there.
    const int n = 9;
    const Image wide = table(n, [](float r, float g, float b) {
        return float4{r * 2 - 0.5f, g * 2 - 0.5f, b * 2 - 0.5f, 1};
    });
    const FilterParams domain{{"inputDomainMin", float4{-0.5f, -0.5f, -0.5f, 0}},
                              {"inputDomainMax", float4{1.5f, 1.5f, 1.5f, 0}}};
    const Rect frame{0, 0, 1, 1};
    PixelBuffer pixels(frame);
    pixels(0, 0) = {decode(1.25f), decode(-0.25f), decode(1.75f), 1};
    const Image photo = Image::fromPixels(std::move(pixels));
    EXPECT_THAT(render(cube(photo, n, wide, domain), frame).at(0, 0),
                Float4Near({decode(1.25f), decode(-0.25f), decode(1.5f), 1}, 1e-5f))
        << "inside the domain values beyond 0…1 pass; beyond it they take the nearest face";
    EXPECT_TRUE(cube(photo, n, wide, {{"inputDomainMin", float4{1, 0, 0, 0}}}).isEmpty()) << "an empty domain";
}

TEST(ColorCubeFilter, TilesMatchTheWholeImage) {
    const Rect frame{-5, 3, 300, 280};
    const Image photo = test::photo(frame);
    const Image out = cube(photo, 9, table(9, [](float r, float g, float b) {
                               return float4{g * g, std::sqrt(b), r, 1};
                           }));
    EXPECT_EQ(test::firstDifference(render(out, frame), test::renderTiled(out, frame, 256)), "");
}

TEST(ColorControls, SaturationBrightnessAndContrastFollowTheFormula) {
    const Image grey = Image::constant({0.2f, 0.5f, 0.8f, 1}).cropped({0, 0, 2, 2});
    const float luma = 0.2126f * 0.2f + 0.7152f * 0.5f + 0.0722f * 0.8f;
    const struct {
        FilterParams params;
        float4 want;
        const char* why;
    } cases[] = {
        {{}, {0.2f, 0.5f, 0.8f, 1}, "defaults change nothing"},
        {{{"inputSaturation", 0.0f}}, {luma, luma, luma, 1}, "no saturation is the luminance"},
        {{{"inputSaturation", 1.5f}},
         {luma + (0.2f - luma) * 1.5f, luma + (0.5f - luma) * 1.5f, luma + (0.8f - luma) * 1.5f, 1},
         "more saturation"},
        {{{"inputBrightness", 0.1f}, {"inputContrast", 2.0f}},
         {0.1f, 0.7f, 1.3f, 1},
         "brightness, then contrast about 0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THAT(render(grey.applyingFilter("CIColorControls", c.params), {0, 0, 2, 2}).at(1, 1),
                    Float4Near(c.want, 1e-6f));
    }
}

}  // namespace
}  // namespace velmora
