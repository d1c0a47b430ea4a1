/*
 * Holds MonitorRenderer to the bytes the image graph gives for the same monitor aids, and pins
 * sizes, band colours, stripes and memory reuse by hand-worked values. Synthetic RGB frames come
 * from a function of x and y; an opaque RGBA copy of the same pixels feeds the graph and
 * MonitorAids::apply, while the renderer takes the RGB frame directly. The comparison test uses
 * the shared LUT store, so the store's directory is set before the LUT is added and taken off
 * again at the end. Expected colours are written in linear light and turned into 8-bit codes
 * before they are compared.
 */
#include "render/MonitorRenderer.h"

#include "TestEnvironment.h"
#include "edit/LUTStore.h"
#include "render/BitmapImage.h"
#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

namespace velmora {
namespace {

const RenderContext kRendererContext({"monitor renderer test"});

using MonitorRgb = std::array<std::uint8_t, 3>;

// Calls `pixel` row by row and left to right, so a function that carries state, like the noise in
// variedFrame, still gives the same picture each time.
RgbImage frameOf(int width, int height, const std::function<MonitorRgb(int x, int y)>& pixel) {
    RgbImage frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Three bytes a pixel without alpha: x = 2 starts at byte 6 of its row.
            const MonitorRgb p = pixel(x, y);
            std::memcpy(frame.row(y) + 3 * x, p.data(), 3);
        }
    return frame;
}

// Gradients, noise, colour edges of like luma, every grey level, black and white blocks: levels
// on both sides of every band, zebra and edge threshold.
RgbImage variedFrame() {
    // A fixed seed makes the frame the same on each run, so a reported difference can be found
    // again.
    std::uint32_t seed = 12345;
    const auto noise = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32 without undefined behaviour, and the top byte
        // taken from it lies in 0 to 255.
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 24);
    };
    // Both sides are odd, so a loop stepping by 2, 4 or 8 pixels is left with a remainder at the
    // end of a row.
    return frameOf(131, 67, [&](int x, int y) -> MonitorRgb {
        const auto byte = [](int v) { return std::uint8_t(std::clamp(v, 0, 255)); };
        // Row 0 holds the even greys 0 to 254 and then clamps to 255; row 1 holds the odd ones, 1
        // to 255. Two rows already cover the whole range, and the rest shift it against the
        // columns.
        if (y < 8) return {byte(x * 2 + y), byte(x * 2 + y), byte(x * 2 + y)};  // every grey
        if (y < 16)
            return x < 40 ? MonitorRgb{255, 255, 255} : x < 80 ? MonitorRgb{0, 0, 0} : MonitorRgb{250, 252, 254};
        if (y < 24) return x % 20 < 10 ? MonitorRgb{200, 60, 60} : MonitorRgb{60, 122, 60};  // edges of nearly one luma
        // Braces evaluate their elements left to right, so the three calls fill red, green and
        // blue in a fixed order; as function arguments their order would be open.
        if (y < 40) return {std::uint8_t(noise()), std::uint8_t(noise()), std::uint8_t(noise())};
        const int checker = ((x / 9 + y / 7) % 2) ? 210 : 35;
        // Red climbs from 0 at x = 0 to 255 at x = 130 with -4 to +4 of noise, which the clamp
        // keeps inside a byte at both ends. Green climbs 9 a row from y = 40, and blue is the 9 by
        // 7 checker.
        return {byte(x * 255 / 130 + noise() % 9 - 4), byte((y - 40) * 9 + noise() % 5), byte(checker)};
    });
}

// The same samples with alpha 255, for the paths that take a bitmap. Null when the bitmap can't be
// allocated, which the caller asserts against.
std::shared_ptr<const Bitmap> rgbaOf(const RgbImage& frame) {
    auto bitmap = Bitmap::allocate(frame.width, frame.height, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return nullptr;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // Rows are rowBytes apart, which need not be 4 * width.
            std::uint8_t* p = bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes + 4 * std::size_t(x);
            std::memcpy(p, frame.row(y) + 3 * x, 3);
            p[3] = 255;
        }
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

// The aids through the image graph, as they were first built.
std::optional<Bitmap> byGraph(const MonitorAids& aids, const Bitmap& frame) {
    // A desqueezed width need not be whole: 131 x 1.33 = 174.23. The extent is therefore taken to
    // whole pixels before the bitmap is made, and the renderer's size is compared with that.
    const Image out = aids.graph(*workingImage(frame));
    return kRendererContext.createBitmap(out, out.extent().integral(), PixelFormat::RGBA8, ColorSpace::sRGB);
}

// Empty when equal; else the count of differing bytes and where the first one is.
std::string differences(const Bitmap& want, const Bitmap& got) {
    std::ostringstream text;
    // Sizes are settled first: with unlike sizes the loops below would read outside the smaller
    // bitmap.
    if (want.width != got.width || want.height != got.height) {
        text << "size " << got.width << " x " << got.height << ", want " << want.width << " x " << want.height;
        return text.str();
    }
    int count = 0;
    // Walks width * 4 bytes and not rowBytes, so the contents of any row padding don't count as a
    // difference.
    for (int y = 0; y < want.height; ++y)
        for (int i = 0; i < want.width * 4; ++i) {
            // Held as int, so that the stream prints numbers; a std::uint8_t would print as a
            // character.
            const int a = want.row(y)[i], b = got.row(y)[i];
            if (a == b) continue;
            // The count goes up for each differing byte, but only the first is described. Byte 10
            // of a row is reported as x 2, channel 2.
            if (count++ == 0)
                text << "first at x " << i / 4 << " y " << y << " channel " << i % 4 << ": " << b << " want " << a;
        }
    if (count) text << "; " << count << " bytes differ";
    return text.str();
}

// Gives the stored LUT's id, or an empty string when the store doesn't take the text. The store
// needs its directory set beforehand.
std::string addTwistedLUT() {
    // Channels rotated and lifted, on a 3-point lattice: interpolation off the lattice matters.
    std::string text = "LUT_3D_SIZE 3\n";
    // Red runs fastest, then green, then blue, the order of a .cube table. Entry r = 2, g = 1, b =
    // 0 becomes (0.2, 0, 0.95): red comes from green and blue, green from blue, blue from red, so
    // swapped axes show in the bytes.
    for (int b = 0; b < 3; ++b)
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 3; ++r)
                text += std::to_string(0.1 + 0.4 * g * g / 4 + 0.3 * b / 2) + " " + std::to_string(b / 2.0) + " " +
                        std::to_string(0.05 + 0.9 * r / 2) + "\n";
    const auto ref = LUTStore::shared().add(text, "Twisted");
    return ref ? ref->id : std::string();
}

// Three routes must agree for each case: the graph as reference, the renderer on the RGB frame,
// and apply on the RGBA copy.
TEST(MonitorRenderer, GivesTheGraphsBytesForEachAidAndTheirCombination) {
    LUTStore::shared().setDirectory(test::freshDirectory("monitor-renderer") / "LUTs");
    const std::string lut = addTwistedLUT();
    ASSERT_FALSE(lut.empty());
    const RgbImage frame = variedFrame();
    const auto rgba = rgbaOf(frame);
    ASSERT_TRUE(rgba);

    // Starts from default aids and changes only what the case names, so nothing carries over
    // between cases on this side.
    const auto with = [](const std::function<void(MonitorAids&)>& set) {
        MonitorAids aids;
        set(aids);
        return aids;
    };
    const struct {
        MonitorAids aids;
        const char* why;
    } cases[] = {
        {with([&](auto& a) { a.lut = lut; }), "the LUT between lattice points"},
        {with([](auto& a) { a.desqueeze = 1.33; }), "desqueeze, its side columns mixed with clear"},
        {with([](auto& a) { a.falseColor = true; }), "false colour, every grey level on both sides of each band"},
        {with([](auto& a) { a.peaking = true; }), "peaking, on colour edges of nearly one luma"},
        {with([](auto& a) { a.zebra = 0.9; }), "zebra"},
        {with([](auto& a) { a.zebra = 0.0; }), "zebra at 0: stripes by position alone"},
        {with([](auto& a) { a.falseColor = true, a.peaking = true, a.zebra = 0.45; }),
         "zebra judged on false colour and marks"},
        {with([&](auto& a) { a.lut = lut, a.desqueeze = 1.5, a.falseColor = true, a.peaking = true, a.zebra = 0.6; }),
         "all"},
        {with([](auto& a) { a.lut = "0123456789abcdef"; }), "a LUT the store lacks: the frame as it is"},
    };
    MonitorRenderer renderer;  // one for all: changing the aids must leave nothing of the last ones
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto want = byGraph(c.aids, *rgba);
        ASSERT_TRUE(want);
        renderer.setAids(c.aids);
        const auto got = renderer.render(frame);
        ASSERT_TRUE(got);
        // An EXPECT, so a mismatch in one case still lets the later ones run and report.
        EXPECT_EQ(differences(*want, *got), "");
        const auto applied = c.aids.apply(rgba, kRendererContext);
        ASSERT_TRUE(applied);
        EXPECT_EQ(differences(*want, *applied), "") << "apply on an opaque 8-bit frame";
    }
    // The store is shared by the whole process and outlives this test, so the test's directory is
    // taken off it.
    LUTStore::shared().setDirectory(std::nullopt);
}

// Linear light to sRGB codes, rounded to nearest: 0.5 encodes to about 0.7354, times 255 is 187.5,
// giving 188. Nothing is clamped, so the channels must lie in 0 to 1.
MonitorRgb codesOf(float3 linear) {
    const auto code = [](float v) { return std::uint8_t(std::lround(srgbEncode(v) * 255)); };
    return {code(linear.r), code(linear.g), code(linear.b)};
}

// Drops alpha and checks no bounds: x and y must lie inside the bitmap.
MonitorRgb pixelAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.row(y) + 4 * x;
    return {p[0], p[1], p[2]};
}

TEST(MonitorRenderer, DesqueezeWidensToWholePixels) {
    MonitorAids aids;
    aids.desqueeze = 1.33;
    MonitorRenderer renderer(aids);
    EXPECT_EQ(renderer.outputSize(1920, 1080), (MonitorRenderer::Size{2554, 1080}))
        << "1920 x 1.33 = 2553.6, rounded outwards";
    const auto out = renderer.render(frameOf(1920, 1080, [](int, int) { return MonitorRgb{120, 120, 120}; }));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, 2554);
    EXPECT_EQ(out->height, 1080);
    // The middle column, far from the partly covered edge; resampling a flat grey must leave it as
    // it was.
    EXPECT_EQ(pixelAt(*out, 1277, 540), (MonitorRgb{120, 120, 120}));
    // The picture ends at 2553.6, so column 2553 is covered for about 0.6 of its width and its
    // alpha stays below full.
    EXPECT_LT(out->row(540)[4 * 2553 + 3], 255) << "the last column is only partly covered";
}

// An 8-bit ramp of encoded luma 0…1 across 1000 columns, in the false-colour bands.
TEST(MonitorRenderer, FalseColourPaintsTheExposureBandsOfARamp) {
    const int width = 1000;
    const auto ramp = frameOf(width, 2, [](int x, int) {
        // Raises the column's position to 2.2 and encodes it as sRGB, so column x stands for a
        // luma of about x / 1000. Column 400 gets code 102. The 1000 here must stay equal to
        // `width`.
        const auto v = std::uint8_t(std::lround(srgbEncode(std::pow((x + 0.5f) / 1000, 2.2f)) * 255));
        return MonitorRgb{v, v, v};
    });
    MonitorAids aids;
    aids.falseColor = true;
    // The renderer is a temporary, so the picture has to outlive the renderer that made it.
    const auto out = MonitorRenderer(aids).render(ramp);
    ASSERT_TRUE(out);
    const auto codes = [](float r, float g, float b) { return codesOf({r, g, b}); };
    const struct {
        float y;
        MonitorRgb colour;
        const char* why;
    } cases[] = {
        {0.01f, codes(0.5f, 0.0f, 0.6f), "crushed"},       {0.05f, codes(0.1f, 0.3f, 1.0f), "under"},
        {0.40f, codes(0.1f, 0.85f, 0.2f), "18 % grey"},    {0.54f, codes(1.0f, 0.45f, 0.7f), "skin"},
        {0.98f, codes(1.0f, 0.9f, 0.0f), "near clipping"}, {0.9995f, codes(1.0f, 0.0f, 0.0f), "clipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The luma picks the column: 0.54 reads column 540. 0.9995 reads the last one, 999, whose
        // grey rounds to code 255.
        EXPECT_EQ(pixelAt(*out, int(c.y * width), 0), c.colour);
    }
    // Here y is about 0.7, so 0.8 y is 0.56 and 0.56^2.2 about 0.279. The tolerance of one code
    // takes up the ramp's own rounding to 8 bits.
    const MonitorRgb between = pixelAt(*out, 700, 0);
    EXPECT_NEAR(between[0], codesOf({0.2796f, 0, 0})[0], 1) << "between bands: darker grey, (0.8 y)^2.2";
    EXPECT_EQ(between[0], between[1]);
    EXPECT_EQ(between[1], between[2]);
}

TEST(MonitorRenderer, PeakingMarksTheEdgesOverFalseColour) {
    const auto edge = frameOf(64, 8, [](int x, int) {
        return x < 32 ? MonitorRgb{0, 0, 0} : MonitorRgb{255, 255, 255};
    });
    MonitorAids aids;
    aids.falseColor = true;
    aids.peaking = true;
    const auto out = MonitorRenderer(aids).render(edge);
    ASSERT_TRUE(out);
    // Column 31 is itself black; it is marked because its right neighbour is white, and the mark
    // covers the false colour.
    EXPECT_EQ(pixelAt(*out, 31, 4), codesOf({1.0f, 0.05f, 0.05f})) << "the edge";
    EXPECT_EQ(pixelAt(*out, 5, 4), codesOf({0.5f, 0.0f, 0.6f})) << "flat black stays crushed";
    EXPECT_EQ(pixelAt(*out, 60, 4), codesOf({1.0f, 0.0f, 0.0f})) << "flat white stays clipped";
}

TEST(MonitorRenderer, ZebraStripesOnlyWhatReachesItsLevel) {
    const auto frame = frameOf(24, 1, [](int x, int) {
        return x < 12 ? MonitorRgb{255, 255, 255} : MonitorRgb{254, 254, 254};
    });
    MonitorAids aids;
    // Only 255 reaches a level of 1.0: 254 / 255 is 0.996 and must stay unstriped.
    aids.zebra = 1.0;
    const auto out = MonitorRenderer(aids).render(frame);
    ASSERT_TRUE(out);
    int dark = 0;
    // Adds 1 for each black pixel, since == binds before +=. Counting over one whole period leaves
    // open where in it the stripe begins.
    for (int x = 0; x < 12; ++x) dark += pixelAt(*out, x, 0) == MonitorRgb{0, 0, 0};
    EXPECT_EQ(dark, 6) << "half of a 12-pixel period";
    for (int x = 12; x < 24; ++x) EXPECT_EQ(pixelAt(*out, x, 0), (MonitorRgb{254, 254, 254})) << x;
}

TEST(MonitorRenderer, ReusesAPictureOnlyOnceNobodyHoldsIt) {
    MonitorAids aids;
    aids.zebra = 0.5;
    MonitorRenderer renderer(aids);
    const auto white = frameOf(40, 20, [](int, int) { return MonitorRgb{255, 255, 255}; });
    const auto black = frameOf(40, 20, [](int, int) { return MonitorRgb{0, 0, 0}; });
    auto first = renderer.render(white);
    ASSERT_TRUE(first);
    const std::uint8_t* firstMemory = first->bytes.get();
    // A copy of the bytes, as `first` itself is what might be drawn over.
    const std::vector<std::uint8_t> shown(first->bytes.get(), first->bytes.get() + first->rowBytes * 20);
    auto second = renderer.render(black);
    ASSERT_TRUE(second);
    EXPECT_NE(second->bytes.get(), firstMemory);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), first->bytes.get()))
        << "a picture still shown is never drawn over";
    // Lets go of the only hold on the first picture, while `second` is still held; so the first
    // one's memory is the one free for the next frame.
    first.reset();
    const auto third = renderer.render(black);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->bytes.get(), firstMemory) << "a let-go picture's memory serves the next frame";
    // The reused memory held white, so black here shows that the new frame was drawn over it.
    EXPECT_EQ(pixelAt(*third, 3, 3), (MonitorRgb{0, 0, 0}));
}

TEST(MonitorRenderer, AnEmptyFrameGivesNoPicture) {
    MonitorRenderer renderer(MonitorAids{.falseColor = true});
    // No picture is a null pointer, not a bitmap without pixels.
    EXPECT_EQ(renderer.render(RgbImage{}), nullptr);
    // One side of zero is enough for the default Size; the height of 10 is not passed on.
    EXPECT_EQ(renderer.outputSize(0, 10), MonitorRenderer::Size{});
}

}  // namespace
}  // namespace velmora
