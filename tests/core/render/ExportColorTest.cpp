#include "render/ExportColor.h"

#include "image/GammaRuns.h"
#include "image/KernelAdapter.h"
#include "render/GammaByteCodes.h"
#include "render/OutputEncoding.h"
#include "render/RendererContext.h"

#include <gmock/gmock.h>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace velmora {
namespace {

using Space = ExportSettings::ColorSpace;
using Depth = ExportColorConverter::Depth;

std::vector<int> encoded(Space space, Depth depth, bool alpha, float4 pixel) {
    const ExportColorConverter converter(space, depth, alpha);
    std::vector<std::uint8_t> bytes(8);
    converter.convertRow(&pixel, 1, bytes.data());
    std::vector<int> samples;
    for (int i = 0; i < converter.channels(); ++i)
        samples.push_back(depth == Depth::Bits16 ? reinterpret_cast<const std::uint16_t*>(bytes.data())[i]
                                                 : bytes[std::size_t(i)]);
    return samples;
}

double srgbCode(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

TEST(ExportColor, EncodesWithEachSpacesCurveAndPrimaries) {
    const int mid8 = int(std::lround(srgbCode(0.5) * 255));
    const int mid16 = int(std::lround(srgbCode(0.5) * 65535));
    const int dark16 = int(std::lround(srgbCode(0.001) * 65535));
    const int adobeMid = int(std::lround(std::pow(0.5, 256.0 / 563.0) * 255));
    const struct {
        Space space;
        Depth depth;
        bool alpha;
        float4 in;
        std::vector<int> want;
        int tolerance;
        const char* why;
    } cases[] = {
        {Space::SRGB, Depth::Bits8, false, {0.5f, 0.5f, 0.5f, 1}, {mid8, mid8, mid8}, 0, "the sRGB curve"},
        {Space::SRGB, Depth::Bits16, true, {0.5f, 0.5f, 0.5f, 1}, {mid16, mid16, mid16, 65535}, 2, "16 bits and alpha"},
        {Space::SRGB,
         Depth::Bits16,
         false,
         {0.001f, 0.001f, 0.001f, 1},
         {dark16, dark16, dark16},
         2,
         "precise near black"},
        {Space::DisplayP3,
         Depth::Bits8,
         false,
         {0.5f, 0.5f, 0.5f, 1},
         {mid8, mid8, mid8},
         1,
         "grey stays grey, same curve"},
        {Space::AdobeRGB,
         Depth::Bits8,
         false,
         {0.5f, 0.5f, 0.5f, 1},
         {adobeMid, adobeMid, adobeMid},
         1,
         "Adobe RGB gamma"},
        {Space::SRGB, Depth::Bits8, true, {0.25f, 0.25f, 0.25f, 0.5f}, {mid8, mid8, mid8, 128}, 1, "un-premultiplied"},
        {Space::SRGB, Depth::Bits8, false, {2, -1, 0, 1}, {255, 0, 0}, 0, "clipped after conversion"},
        {Space::SRGB, Depth::Bits8, true, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, "clear stays clear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto got = encoded(c.space, c.depth, c.alpha, c.in);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], c.tolerance) << "sample " << i;
    }
    // Pure sRGB red lies inside Display P3: less than full red there, with some green.
    const auto red = encoded(Space::DisplayP3, Depth::Bits8, false, {1, 0, 0, 1});
    EXPECT_LT(red[0], 240);
    EXPECT_GT(red[1], 40);
    EXPECT_FALSE(ExportColorConverter(Space::AdobeRGB, Depth::Bits8, false).iccProfile().empty());
}

TEST(ExportColor, AgreesWithTheScreensBitmapsToTheCodeValue) {
    // Opaque colours across and beyond each gamut: the file and the displayed bitmap of one space
    // must hold the same 8-bit codes.
    std::vector<float4> colours;
    for (int i = 0; i < 4096; ++i) {
        const auto level = [i](int k) { return float((i * k) % 1000) / 800.0f - 0.1f; };
        colours.push_back({level(7), level(13), level(29), 1});
    }
    const struct {
        Space space;
        ColorSpace bitmap;
    } spaces[] = {{Space::SRGB, ColorSpace::sRGB},
                  {Space::DisplayP3, ColorSpace::displayP3},
                  {Space::AdobeRGB, ColorSpace::adobeRGB}};
    for (const auto& s : spaces) {
        SCOPED_TRACE(ExportSettings::id(s.space));
        const ExportColorConverter converter(s.space, Depth::Bits8, false);
        std::vector<std::uint8_t> file(colours.size() * 3), screen(colours.size() * 4);
        converter.convertRow(colours.data(), int(colours.size()), file.data());
        encodePixels(colours.data(), int(colours.size()), PixelFormat::RGBA8, s.bitmap, screen.data());
        int differing = 0;
        for (std::size_t i = 0; i < colours.size(); ++i)
            for (std::size_t c = 0; c < 3; ++c) differing += file[i * 3 + c] != screen[i * 4 + c];
        EXPECT_EQ(differing, 0);
    }
}

// Premultiplied pixels are divided by their alpha, converted, clipped and coded, whatever the
// values and wherever a row ends: the codes of the formula, one pixel at a time.
TEST(ExportColor, EightBitRowsCodeEachPixelAsTheFormulaDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float specials[] = {0, -0.0f, 1, 0.5f, 1e-7f, 0.0031308f, 0.999999f, 1.0001f, -0.2f, 7, nan, inf, -inf};
    std::vector<float4> pixels;
    for (int i = 0; i < 20000; ++i) {
        const auto level = [i](int k) { return float((i * k) % 1200) / 1000.0f - 0.1f; };
        const float alpha = i % 5 == 0 ? 1.0f : i % 5 == 1 ? 0.5f : level(3) + 0.1f;
        pixels.push_back({level(7) * alpha, level(13) * alpha, level(29) * alpha, alpha});
    }
    // Runs of opaque pixels, now and then with a channel that is not a finite number.
    for (int i = 0; i < 4000; ++i) {
        const float v = float(i % 1300) / 1000.0f - 0.1f;
        const float green = i % 97 == 0 ? inf : i % 89 == 0 ? nan : i % 83 == 0 ? -inf : 0.5f * v;
        pixels.push_back({v, green, 1.1f - v, 1});
    }
    for (const float a : specials)
        for (const float v : specials) pixels.push_back({v, 0.25f, v, a});
    const auto reference = [](const float4& p, const std::array<float, 9>& m, const std::uint8_t* codes, int c) {
        const float a = p.a > 0 ? (p.a < 1 ? p.a : 1.0f) : 0.0f;
        const float k = a > 0 ? 1.0f / a : 0.0f;
        const float r = p.r * k, g = p.g * k, b = p.b * k;
        const std::size_t i = std::size_t(c) * 3;
        return int(byteCode(codes, m[i] * r + m[i + 1] * g + m[i + 2] * b));
    };
    for (const Space space : {Space::SRGB, Space::DisplayP3, Space::AdobeRGB}) {
        SCOPED_TRACE(ExportSettings::id(space));
        const ExportColorConverter converter(space, Depth::Bits8, false);
        const OutputPrimaries primaries = space == Space::SRGB        ? OutputPrimaries::SRGB
                                          : space == Space::DisplayP3 ? OutputPrimaries::DisplayP3
                                                                      : OutputPrimaries::AdobeRGB;
        const std::array<float, 9>& m = primariesMatrix(primaries);
        const std::uint8_t* codes = byteCodes(transferOf(primaries));
        std::vector<std::uint8_t> row(pixels.size() * 3);
        converter.convertRow(pixels.data(), int(pixels.size()), row.data());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(row[i * 3 + std::size_t(c)], reference(pixels[i], m, codes, c))
                    << "pixel " << i << " (" << pixels[i].r << ", " << pixels[i].g << ", " << pixels[i].b << ", "
                    << pixels[i].a << ") channel " << c;
        for (int width = 1; width <= 9; ++width) {
            std::vector<std::uint8_t> shorter(std::size_t(width) * 3 + 1, 0xAB);
            converter.convertRow(pixels.data(), width, shorter.data());
            EXPECT_TRUE(std::equal(shorter.begin(), shorter.end() - 1, row.begin())) << width << " pixels";
            EXPECT_EQ(shorter.back(), 0xAB) << "nothing written past " << width << " pixels";
        }
    }
}

// A span handed over in planes gets the codes convertRow gives its pixels, in every space, depth
// and alpha, whether its values are linear or gamma values left undecoded: opaque spans whose
// codes come from the gamma values themselves, and spans with a pixel that keeps them from that
// (not opaque, a channel not a number, infinite or past what decodes finitely, of either sign).
TEST(ExportColor, SpansInPlanesCodeAsTheirPixelsDo) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        float4 odd;  // one pixel among opaque ones, or none when all of it is the ramp
        const char* why;
    } cases[] = {
        {{-1, -1, -1, -1}, "all opaque"},          {{0.3f, 0.2f, 0.1f, 0.5f}, "half transparent"},
        {{0.3f, nan, 0.1f, 1}, "not a number"},    {{inf, 0.2f, 0.1f, 1}, "infinite"},
        {{0.3f, -inf, 0.1f, 1}, "minus infinity"}, {{0.3f, 0.2f, 1e30f, 1}, "beyond what decodes finitely"},
        {{-1e30f, 0.2f, 0.1f, 1}, "far below 0"},
    };
    for (const Space space : {Space::SRGB, Space::DisplayP3})
        for (const Depth depth : {Depth::Bits8, Depth::Bits16})
            for (const bool alpha : {false, true}) {
                const ExportColorConverter converter(space, depth, alpha);
                for (const auto& c : cases)
                    for (const int count : {kSpanPixels, 37}) {
                        SCOPED_TRACE(testing::Message()
                                     << ExportSettings::id(space) << (depth == Depth::Bits8 ? " 8" : " 16")
                                     << (alpha ? " with alpha, " : ", ") << c.why << ", " << count << " pixels");
                        float planes[4 * kSpanPixels] = {};
                        // The odd pixel among whole sixteens of pixels, or among the last few.
                        const int oddAt = count == kSpanPixels ? count / 2 : count - 2;
                        for (int i = 0; i < count; ++i) {
                            const float v = float(i) / float(count - 1) * 1.3f - 0.1f;
                            const float4 p = i == oddAt && c.odd.a >= 0 ? c.odd : float4{v, 1.2f - v, 0.5f * v, 1};
                            for (int k = 0; k < 4; ++k) planes[k * kSpanPixels + i] = (&p.r)[k];
                        }
                        for (const auto values : {SpanSink::Values::Linear, SpanSink::Values::Gamma}) {
                            float linear[4 * kSpanPixels];
                            std::copy_n(planes, 4 * kSpanPixels, linear);
                            if (values == SpanSink::Values::Gamma)
                                for (int k = 0; k < 3; ++k)
                                    decodeGammaRun(linear + k * kSpanPixels, linear + k * kSpanPixels, count);
                            float4 pixels[kSpanPixels];
                            fromPlanes(linear, pixels, count);
                            std::vector<std::uint8_t> want(std::size_t(kSpanPixels) * 8 + 1), got(want.size(), 0xAB);
                            converter.convertRow(pixels, count, want.data());
                            converter.convertPlanes(planes, count, values, got.data());
                            const std::size_t bytes =
                                std::size_t(count * converter.channels() * converter.bytesPerSample());
                            EXPECT_TRUE(std::equal(got.begin(), got.begin() + std::ptrdiff_t(bytes), want.begin()))
                                << (values == SpanSink::Values::Gamma ? "gamma values" : "linear values");
                            EXPECT_EQ(got[bytes], 0xAB) << "nothing written past the span";
                        }
                    }
            }
}

// The codes of `count` ≤ 3 · kSpanPixels gamma values, read one at a time and as the three planes
// of a span, against the codes of the linear values decodeGammaRun makes of them: the bits of the
// first that differs, or none.
std::optional<std::uint32_t> firstWrongCode(const float* gamma, int count) {
    float linear[3 * kSpanPixels];
    decodeGammaRun(gamma, linear, count);
    // Value k as channel k / pixels of pixel k % pixels.
    const int pixels = (count + 2) / 3;
    float planes[3 * kSpanPixels] = {};
    for (int k = 0; k < count; ++k) planes[(k / pixels) * kSpanPixels + k % pixels] = gamma[k];
    std::uint8_t codes[3 * kSpanPixels];
    GammaByteCodes::srgb().encodeRgb(planes, pixels, codes);
    const std::uint8_t* byLinear = byteCodes(OutputTransfer::SRGB);
    for (int k = 0; k < count; ++k) {
        const std::uint8_t want = byteCode(byLinear, linear[k]);
        if (codes[3 * (k % pixels) + k / pixels] != want || GammaByteCodes::srgb().code(gamma[k]) != want)
            return std::bit_cast<std::uint32_t>(gamma[k]);
    }
    return std::nullopt;
}

// Every float from +0 to 1, and every 997th one from there to the largest value read (whose
// codes are all 255), gets the code of its linear value, spans of 256 pixels and of odd lengths
// alike; so do the negatives, which decode as 0, sampled.
TEST(GammaByteCodes, GiveEachGammaValueTheCodeOfItsLinearValue) {
    constexpr int kChunk = 3 * kSpanPixels;
    const auto check = [](std::uint32_t from, std::uint32_t to, std::uint32_t stride) {
        std::atomic<std::uint64_t> wrong{0};  // the first wrong bits + 1, or 0
        const std::uint64_t chunks = (std::uint64_t(to - from) / stride + kChunk) / kChunk;
        tbb::parallel_for(std::uint64_t(0), chunks, [&](std::uint64_t chunk) {
            float gamma[kChunk];
            int count = 0;
            for (std::uint64_t k = 0; k < kChunk; ++k) {
                const std::uint64_t bits = from + (chunk * kChunk + k) * stride;
                if (bits > to) break;
                gamma[count++] = std::bit_cast<float>(std::uint32_t(bits));
            }
            // Now and then a span that is not a whole number of sixteen pixels.
            if (chunk % 7 == 3 && count > 100) count -= 47;
            if (const auto bad = firstWrongCode(gamma, count)) {
                std::uint64_t none = 0;
                wrong.compare_exchange_strong(none, std::uint64_t(*bad) + 1);
            }
        });
        return wrong.load();
    };
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    EXPECT_EQ(check(0, bits(1.0f), 1), 0u) << "every value up to 1";
    EXPECT_EQ(check(bits(1.0f), bits(GammaByteCodes::kMostGamma), 997), 0u) << "above 1";
    EXPECT_EQ(check(bits(-0.0f), bits(-std::numeric_limits<float>::infinity()), 9973), 0u) << "negatives";
}

}  // namespace
}  // namespace velmora
