#include "PixelTesting.h"
#include "image/KernelAdapter.h"
#include "image/Kernels.h"
#include "image/PixelBuffer.h"
#include "image/Render.h"
#include "render/kernels/BlemishKernels.h"
#include "render/kernels/SkinBandKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

// Skin-like colours with dark, red, bright, out-of-gamut and black pixels among them.
PixelBuffer mottled(const Rect& rect, std::uint32_t seed = 12345) {
    PixelBuffer pixels(rect);
    std::uint32_t state = seed;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            const float u = next();
            float4 c{0.45f + 0.2f * next(), 0.3f + 0.1f * next(), 0.22f + 0.1f * next(), 1};
            if (u < 0.05f) c = {0.08f, 0.05f, 0.04f, 1};
            else if (u < 0.1f) c = {0.7f, 0.2f, 0.18f, 1};
            else if (u < 0.12f) c = {1.4f, 1.1f, 0.9f, 0.5f};
            else if (u < 0.13f) c = {-0.02f, 0.3f, 0.2f, 1};
            else if (u < 0.14f) c = {0, 0, 0, 1};
            pixels(x, y) = c;
        }
    return pixels;
}

// The envelope's table entry is a hand-written span form: it must give the pixel form's bits,
// across and along, near the input's edges (where reads fall outside it) and for spans of any
// length and start.
TEST(BlemishKernels, TheEnvelopesSpanFormGivesThePixelFormsBits) {
    const PixelBuffer input = mottled(Rect{-3, 5, 300, 90});
    PixelBuffer gamma(input.view().rect);
    for (int y = 5; y < 95; ++y)
        for (int x = -3; x < 297; ++x) gamma(x, y) = kernels::toGamma(sample_t{input.view().at(x, y)});
    const PixelView views[2] = {input.view(), gamma.view()};
    const GeneralSpanFn pixelForm = KernelFunction<kernels::blemishEnvelope>::generalSpan();
    const float rhos[] = {1.2f, 3.3777778f, 8.77f, 20.5f};  // the widest reads past a row held in planes
    const int starts[] = {-3, 0, 17, 40};
    const int counts[] = {1, 7, 200, 256};
    std::vector<float4> expected(kSpanPixels), actual(kSpanPixels);
    int compared = 0;
    for (float rho : rhos)
        for (const float2 dir : {float2{rho, 0}, float2{0, rho}})
            for (int y : {5, 6, 30, 60, 93, 94})
                for (int x0 : starts)
                    for (int count : counts) {
                        const float values[2] = {dir.x, dir.y};
                        pixelForm(GeneralSpanCall{expected.data(), views, values, count, x0, y});
                        kernels::blemishEnvelopeSpan(GeneralSpanCall{actual.data(), views, values, count, x0, y});
                        for (int i = 0; i < count; ++i, ++compared)
                            ASSERT_EQ(std::memcmp(&expected[std::size_t(i)], &actual[std::size_t(i)], sizeof(float4)),
                                      0)
                                << "rho " << rho << (dir.x != 0 ? " across" : " along") << " at " << x0 + i << ", "
                                << y;
                    }
    EXPECT_GT(compared, 10000);
}

// So must the spot kernels' span forms, reading four inputs of different extents (the skin
// region a grey mask), with radii that put their taps off the pixel grid.
TEST(BlemishKernels, TheSpotKernelsSpanFormsGiveThePixelFormsBits) {
    const PixelBuffer o = mottled(Rect{-3, 5, 300, 90}, 1), lo = mottled(Rect{-10, 0, 320, 100}, 2),
                      env = mottled(Rect{0, 8, 280, 80}, 3);
    PixelBuffer region(Rect{-3, 5, 300, 90});
    for (int y = 5; y < 95; ++y)
        for (int x = -3; x < 297; ++x) {
            const float m = float((x * 7 + y * 3) % 11) / 10;
            region(x, y) = float4{m, m, m, 1};
        }
    const PixelView views[4] = {o.view(), lo.view(), env.view(), region.view()};
    struct Form {
        const char* name;
        GeneralSpanFn pixels, span;
    };
    const Form forms[] = {
        {"blemishSpots", KernelFunction<kernels::blemishSpots>::generalSpan(), &kernels::blemishSpotsSpan},
        {"moleSpots", KernelFunction<kernels::moleSpots>::generalSpan(), &kernels::moleSpotsSpan},
        {"moleSpotsBelow", KernelFunction<kernels::moleSpotsBelow>::generalSpan(), &kernels::moleSpotsBelowSpan}};
    std::vector<float4> expected(kSpanPixels), actual(kSpanPixels);
    int compared = 0, lit = 0;
    for (const Form& form : forms)
        for (float radius : {1.5f, 6.55f, 17.03f})
            for (int y : {5, 20, 50, 94})
                for (int x0 : {-3, 0, 33})
                    for (int count : {1, 9, 256}) {
                        const float values[3] = {radius, 0.32f, 0.84f};
                        form.pixels(GeneralSpanCall{expected.data(), views, values, count, x0, y});
                        form.span(GeneralSpanCall{actual.data(), views, values, count, x0, y});
                        for (int i = 0; i < count; ++i, ++compared) {
                            lit += expected[std::size_t(i)].r > 0;
                            ASSERT_EQ(std::memcmp(&expected[std::size_t(i)], &actual[std::size_t(i)], sizeof(float4)),
                                      0)
                                << form.name << " radius " << radius << " at " << x0 + i << ", " << y;
                        }
                    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(lit, 200);  // spots found, not only black
}

// Where every spot of a span is 0 the span forms skip the roundness: they must still give the
// pixel forms' bits, the sign of a zero included. Rows of a region of 0, and of 0 beside a part
// of skin.
TEST(BlemishKernels, SpansOfDarkSpotsGiveThePixelFormsBits) {
    const Rect rect{-10, 0, 320, 60};
    const PixelBuffer o = mottled(rect, 4), env = mottled(rect, 5);
    const PixelBuffer lo = mottled(rect, 6);
    PixelBuffer region(rect);
    for (int y = 0; y < 60; ++y)
        for (int x = -10; x < 310; ++x) {
            const float m = y < 30 || x < 150 ? 0.0f : 1.0f;
            region(x, y) = float4{m, m, m, 1};
        }
    const PixelView views[4] = {o.view(), lo.view(), env.view(), region.view()};
    const struct {
        const char* name;
        GeneralSpanFn pixels, span;
    } forms[] = {{"blemishSpots", KernelFunction<kernels::blemishSpots>::generalSpan(), &kernels::blemishSpotsSpan},
                 {"moleSpots", KernelFunction<kernels::moleSpots>::generalSpan(), &kernels::moleSpotsSpan}};
    std::vector<float4> expected(kSpanPixels), actual(kSpanPixels);
    int dark = 0, lit = 0;
    for (const auto& form : forms)
        for (float radius : {1.5f, 6.55f})
            for (int y = 0; y < 60; ++y)
                for (int x0 : {-10, 40}) {
                    const float values[3] = {radius, 0.32f, 0.84f};
                    form.pixels(GeneralSpanCall{expected.data(), views, values, 256, x0, y});
                    form.span(GeneralSpanCall{actual.data(), views, values, 256, x0, y});
                    for (int i = 0; i < 256; ++i) {
                        const float v = expected[std::size_t(i)].r;
                        dark += v == 0;
                        lit += v > 0;
                        ASSERT_EQ(std::memcmp(&expected[std::size_t(i)], &actual[std::size_t(i)], sizeof(float4)), 0)
                            << form.name << " radius " << radius << " at " << x0 + i << ", " << y << ": " << v
                            << " against " << actual[std::size_t(i)].r;
                    }
                }
    // The fixture holds each case it is there for.
    EXPECT_GT(dark, 20000);
    EXPECT_GT(lit, 0);
}

// The faint test's kernel stands in for the mole spots only as far as the test reads it: a value
// is at most the faint level in size exactly where the mole spots' is, and above it they agree.
// Dark round marks on even skin, none on its left part, at levels that whole spans pass and that
// only the marks' middles pass.
TEST(BlemishKernels, TheMoleSpotsFaintTestAgreesWithTheMoleSpots) {
    const Rect rect{-10, 0, 320, 100};
    PixelBuffer o(rect), lo(rect), region(rect), farAbove(rect);
    for (int y = 0; y < 100; ++y)
        for (int x = -10; x < 310; ++x) {
            const float dx = float((x + 1000) % 32) - 16, dy = float(y % 32) - 16, d2 = dx * dx + dy * dy;
            const float skin = 0.6f + 0.002f * float((x * 13 + y * 7) % 5);
            const float dark = 0.3f * std::exp(-d2 / 8), dip = 0.06f * std::exp(-d2 / 40);
            o(x, y) = float4{skin - dark, 0.8f * (skin - dark), 0.7f * (skin - dark), 1};
            lo(x, y) = float4{skin - dip, 0.8f * (skin - dip), 0.7f * (skin - dip), 1};
            const float m = x < 110 ? 0 : 1;
            region(x, y) = float4{m, m, m, 1};
            farAbove(x, y) = float4{1e6f, 1e6f, 1e6f, 1};
        }
    const PixelView views[4] = {o.view(), lo.view(), farAbove.view(), region.view()};
    std::vector<float4> moles(kSpanPixels), below(kSpanPixels);
    for (const float faint : {0.0f, 0.1f, 0.5f, 0.99f}) {
        int passing = 0, faintButLit = 0;
        for (float radius : {1.5f, 3.0f, 5.0f})
            for (int y = 0; y < 100; y += 3)
                for (int x0 : {-10, 100, 200}) {
                    const float values[2] = {radius, faint};
                    kernels::moleSpotsSpan(GeneralSpanCall{moles.data(), views, values, 100, x0, y});
                    kernels::moleSpotsBelowSpan(GeneralSpanCall{below.data(), views, values, 100, x0, y});
                    for (std::size_t i = 0; i < 100; ++i) {
                        const float m = moles[i].r, b = below[i].r;
                        ASSERT_EQ(std::fabs(m) <= faint, std::fabs(b) <= faint)
                            << "faint " << faint << " at " << x0 + int(i) << ", " << y;
                        if (std::fabs(m) > faint) {
                            ASSERT_EQ(m, b);
                            ++passing;
                        }
                        faintButLit += m != 0 && std::fabs(m) <= faint;
                    }
                }
        if (faint < 0.9f) {
            EXPECT_GT(passing, 20) << faint;
        }
        if (faint > 0) {
            EXPECT_GT(faintButLit, 5) << faint;  // marks' rims below the level
        }
    }
}

// And the raised-spot kernel's, whose gamma reads of the blurred photo sit one pixel either side.
TEST(BlemishKernels, TheRaisedSpotKernelsSpanFormGivesThePixelFormsBits) {
    const Rect rect{-3, 5, 300, 90};
    const PixelBuffer tensor = mottled(rect, 6), near = mottled(rect, 7);
    // Extremes, typical detail and a gently varying photo that put the score across its ramp, so
    // the result takes many values, not only 0 and 1.
    PixelBuffer extremes(rect), typical(rect), region(rect), lo(Rect{-10, 0, 320, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = -10; x < 310; ++x) {
            const float v = 0.4f + 0.004f * float((x * 13 + y * 7) % 5);
            lo(x, y) = float4{v, 0.8f * v, 0.7f * v, 1};
        }
    for (int y = 5; y < 95; ++y)
        for (int x = -3; x < 297; ++x) {
            const float m = float((x * 7 + y * 3) % 11) / 10;
            region(x, y) = float4{m, m, m, 1};
            extremes(x, y) = float4{0.5f + 0.004f * float((x * 5 + y) % 13), 0.5f - 0.002f * float(y % 4), 0, 1};
            typical(x, y) = float4{0, 0, 0.0015f * float(x % 3), 1};
        }
    const PixelView views[6] = {extremes.view(), typical.view(), lo.view(), tensor.view(), region.view(), near.view()};
    const GeneralSpanFn pixelForm = KernelFunction<kernels::bumpSpots>::generalSpan();
    std::vector<float4> expected(kSpanPixels), actual(kSpanPixels);
    int compared = 0, lit = 0;
    for (float radius : {1.0f, 2.6f})
        for (int y : {5, 20, 50, 94})
            for (int x0 : {-3, 0, 33})
                for (int count : {1, 9, 256}) {
                    pixelForm(GeneralSpanCall{expected.data(), views, &radius, count, x0, y});
                    kernels::bumpSpotsSpan(GeneralSpanCall{actual.data(), views, &radius, count, x0, y});
                    for (int i = 0; i < count; ++i, ++compared) {
                        lit += expected[std::size_t(i)].r > 0;
                        ASSERT_EQ(std::memcmp(&expected[std::size_t(i)], &actual[std::size_t(i)], sizeof(float4)), 0)
                            << "radius " << radius << " at " << x0 + i << ", " << y;
                    }
                }
    EXPECT_GT(compared, 3000);
    EXPECT_GT(lit, 200);  // raised spots found, not only black
}

// The spot passes take the detail from the gamma values they hold already. Rendered as they
// render it, it must give bumpDetail's bits: for colours out of range, negative, black, tiny
// (subnormal) and huge among them.
TEST(BlemishKernels, TheDetailFromHeldGammaValuesGivesBumpDetailsBits) {
    const Rect rect{-3, 5, 300, 90};
    PixelBuffer photoPixels = mottled(rect, 3);
    photoPixels(0, 6) = {1e-40f, 2e-39f, 0, 1};
    photoPixels(1, 6) = {3e30f, -0.0f, 1e-38f, 1};
    const Image photo = Image::fromPixels(std::move(photoPixels));
    const Image lo = Image::fromPixels(mottled(rect, 4));
    const Kernels& k = Kernels::shared();
    const auto gamma = [&](const Image& image) { return k.color("toGamma").apply(rect, {image}); };
    const PixelBuffer expected = render(k.color("bumpDetail").apply(rect, {photo, lo}), rect);
    const struct {
        const char* kernel;
        Image image;
    } forms[] = {{"bumpDetailAboveGamma", photo}, {"bumpDetailOfGamma", gamma(photo)}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.kernel);
        const PixelBuffer actual = render(k.color(form.kernel).apply(rect, {form.image, gamma(lo)}), rect);
        EXPECT_EQ(test::firstDifference(expected, actual), "");
    }
}

// The tensor's and the strand detector's span forms read their taps as runs: whole and
// fractional offsets, spans that start at the edge, cross a power of two or sit between two, and
// taps that reach further than the strand detector holds lumas for.
TEST(BlemishKernels, TheTensorAndStrandSpanFormsGiveThePixelFormsBits) {
    const PixelBuffer input = mottled(Rect{-3, 5, 300, 90}, 9);
    const PixelView view = input.view();
    struct Form {
        const char* name;
        GeneralSpanFn pixels, span;
        std::vector<float> values;
    };
    const Form forms[] = {
        {"bumpTensor", KernelFunction<kernels::bumpTensor>::generalSpan(), &kernels::bumpTensorSpan, {}},
        {"strandMap whole",
         KernelFunction<kernels::strandMap>::generalSpan(),
         &kernels::strandMapSpan,
         {1, 0.004f, 0.011f}},
        {"strandMap fractional",
         KernelFunction<kernels::strandMap>::generalSpan(),
         &kernels::strandMapSpan,
         {1.83f, 0.004f, 0.011f}},
        {"strandMap wide",
         KernelFunction<kernels::strandMap>::generalSpan(),
         &kernels::strandMapSpan,
         {4.2f, 0.01f, 0.05f}},
        {"strandMap reaching past the span's held lumas",
         KernelFunction<kernels::strandMap>::generalSpan(),
         &kernels::strandMapSpan,
         {37.5f, 0.004f, 0.011f}},
    };
    std::vector<float4> expected(kSpanPixels), actual(kSpanPixels);
    for (const Form& form : forms) {
        int compared = 0, varied = 0;
        for (int y : {5, 6, 40, 93, 94})
            for (int x0 : {-3, 0, 33, 130})
                for (int count : {1, 9, 100, 256}) {
                    form.pixels(GeneralSpanCall{expected.data(), &view, form.values.data(), count, x0, y});
                    form.span(GeneralSpanCall{actual.data(), &view, form.values.data(), count, x0, y});
                    for (int i = 0; i < count; ++i, ++compared) {
                        varied += expected[std::size_t(i)].r > 0 && expected[std::size_t(i)].r < 1;
                        ASSERT_EQ(std::memcmp(&expected[std::size_t(i)], &actual[std::size_t(i)], sizeof(float4)), 0)
                            << form.name << " at " << x0 + i << ", " << y;
                    }
                }
        EXPECT_GT(compared, 5000) << form.name;
        EXPECT_GT(varied, 100) << form.name;  // values across the range, not only 0 and 1
    }
}

// The strand detector's band form works out each row's lumas once for a band and takes the span
// form's bits: bands that start at the edge, run past it, and have taps that reach further than a
// span holds lumas for (span by span then).
TEST(BlemishKernels, TheStrandBandFormGivesTheSpanFormsBits) {
    const PixelBuffer input = mottled(Rect{-3, 5, 300, 90}, 9);
    const PixelView view = input.view();
    const Rect bands[] = {{-3, 5, 300, 90}, {-10, 0, 320, 12}, {40, 50, 257, 9}, {290, 93, 20, 5}};
    for (const float h : {1.0f, 1.83f, 4.2f, 37.5f, 80.0f}) {
        const float values[] = {h, 0.004f, 0.011f};
        for (const Rect& band : bands) {
            PixelBuffer expected(band), actual(band);
            const int x0 = int(band.x), width = int(band.width);
            for (int y = int(band.y); y < int(band.maxY()); ++y)
                for (int x = x0; x < x0 + width; x += kSpanPixels)
                    kernels::strandMapSpan(GeneralSpanCall{expected.span().row(y) + x, &view, values,
                                                           std::min(kSpanPixels, x0 + width - x), x, y});
            kernels::strandMapRows(
                GeneralRowsCall{actual.span(), &view, values, x0, width, int(band.y), int(band.maxY())});
            EXPECT_EQ(test::firstDifference(expected, actual), "") << "h " << h;
        }
    }
}

}  // namespace
}  // namespace velmora
