/*
 * Checks how a colour taken from a photo is turned back into white balance and exposure settings.
 * measuredColor averages part of a photo, whiteBalance finds the values that make a colour neutral
 * or bring it to a target, and matchColor returns settings adjusted towards a goal colour. Two
 * scales are covered: sliders from −100 to 100, and RAW pairs of kelvin and tint beside an as-shot
 * pair. The round-trip tests render a grey card with known values, pick its centre and expect the
 * values that remove the cast. The clipping overlay is tested last, on its own.
 */
#include "render/EditRenderer.h"

#include "DngWriter.h"
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Node.h"
#include "image/Render.h"
#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace velmora {
namespace {

using Color = EditRenderer::Color;
using whitebalance::TemperatureTint;

// What the white-balance picker hands on: the displayed colour's sRGB code decoded with the sRGB
// curve, each component floored at 0.0001.
Color picked(float4 linear) {
    // Nothing is rounded to 8 bits, so the two curves cancel but for float error and the floor is
    // what changes dark values. Negative input takes the straight part of both curves, so pow
    // never gets a negative base, and ends at 0.0001.
    const auto roundTrip = [](double v) {
        const double code = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        const double back = code <= 0.04045 ? code / 12.92 : std::pow((code + 0.055) / 1.055, 2.4);
        return std::max(back, 0.0001);
    };
    return {roundTrip(linear.r), roundTrip(linear.g), roundTrip(linear.b)};
}

// Renders the whole extent and reads one pixel, (4, 4) for an 8 × 8 card. That is enough for the
// flat cards used here, where the pixels are alike.
float4 centre(const Image& image) {
    const Rect e = image.extent();
    return render(image, e).at(int(e.width) / 2, int(e.height) / 2);
}

TEST(SliderWhiteBalance, InvertsTheGainModel) {
    // picked is the colour as shown under the temperature and tint listed beside it, and want is
    // the new slider pair. Grey that is already grey under 30 / −20 therefore keeps 30 / −20 and
    // does not go back to 0 / 0. The last case passes 0.00001, less than picked() can return.
    const struct {
        Color picked;
        double temperature, tint;
        EditRenderer::SliderWhiteBalance want;
        const char* why;
    } cases[] = {
        {{0.3, 0.3, 0.3}, 0, 0, {0, 0}, "neutral stays neutral"},
        {{0.3, 0.3, 0.3}, 30, -20, {30, -20}, "already neutral under the current values keeps them"},
        {{0.05, 0.1, 0.9}, 0, 0, {100, 100}, "strongly blue: warmest, and the tint clamped"},
        {{0.9, 0.4, 0.05}, 0, 0, {-100, -100}, "strongly orange: coolest"},
        {{0.00001, 0.2, 0.2}, 0, 0, {100, 100}, "a channel at the floor stays in range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EditRenderer::whiteBalance(c.picked, c.temperature, c.tint), c.want);
    }
    // The results are whole numbers inside −100…100 whatever the colour.
    for (const Color p : {Color{0.2, 0.25, 0.3}, Color{0.4, 0.1, 0.3}, Color{0.1, 0.5, 0.1}}) {
        // The current values 12 / 7 are not zero, so whole results show that the sum is rounded,
        // not just the change.
        const auto wb = EditRenderer::whiteBalance(p, 12, 7);
        EXPECT_EQ(wb.temperature, std::round(wb.temperature));
        EXPECT_EQ(wb.tint, std::round(wb.tint));
        EXPECT_LE(std::fabs(wb.temperature), 100);
        EXPECT_LE(std::fabs(wb.tint), 100);
    }
    // Towards a target colour: the gains that turn grey into the target's hue.
    const auto warm = EditRenderer::whiteBalance({0.3, 0.3, 0.3}, 0, 0, Color{0.35, 0.3, 0.25});
    // The target has more red than blue, so grey has to be warmed to reach it, which is a positive
    // temperature.
    EXPECT_GT(warm.temperature, 0);
}

TEST(SliderWhiteBalance, APickedGreyCardGivesBackNeutral) {
    // A grey card rendered with temperature 30 and tint −20 through the slider gains, then picked.
    const auto gains = EditRenderer::whiteBalanceGains(30, -20);
    // The gains may be absent, and the lines below dereference them, so the test has to stop here
    // if they are.
    ASSERT_TRUE(gains);
    // The crop gives the card a small extent of its own, which centre() renders in full.
    const Image card = Image::constant({0.18f, 0.18f, 0.18f, 1}).cropped({0, 0, 8, 8});
    // A matrix with entries on its diagonal alone: red, green and blue are each scaled by their
    // own gain and do not mix.
    const Image shown = card.applyingFilter("CIColorMatrix", {{"inputRVector", float4{float(gains->r), 0, 0, 0}},
                                                              {"inputGVector", float4{0, float(gains->g), 0, 0}},
                                                              {"inputBVector", float4{0, 0, float(gains->b), 0}}});
    // The card was grey before the gains, so the balance that makes the picked colour neutral is
    // no correction at all. Exact equality holds because results are rounded to whole numbers,
    // which absorbs the float error of the render.
    EXPECT_EQ(EditRenderer::whiteBalance(picked(centre(shown)), 30, -20), (EditRenderer::SliderWhiteBalance{0, 0}));
}

TEST(RawWhiteBalance, APickedGreyCardGivesBackTheAsShotPair) {
    // A tungsten-lit grey card, developed as shot and then rendered at 4000 K as the basic tone
    // stage renders a RAW temperature: "CITemperatureAndTint" from the chosen pair to as shot.
    const auto folder = test::freshDirectory("raw-white-balance");
    test::DngSpec spec;
    // The white of CIE illuminant A, turned from x, y into XYZ with Y = 1: X = x / y ≈ 1.098 and Z
    // = (1 − x − y) / y ≈ 0.356.
    const std::array<double, 3> tungsten{0.44757 / 0.40745, 1.0, (1 - 0.44757 - 0.40745) / 0.40745};
    // The neutral has to come from the same matrix that is written to the DNG; with another one
    // the developed card would not be grey and the pair found would be off.
    spec.asShotNeutral = test::cameraNeutral(spec.colorMatrix1, tungsten);
    const auto neutral = spec.asShotNeutral;
    // Each channel records 0.3 of the camera's neutral, which is how a grey surface looks to the
    // sensor under this light. The neutral is captured by value, so the scene does not refer back
    // to the spec that stores it.
    spec.scene = [neutral](int, int, int c) { return 0.3 * neutral[std::size_t(c)]; };
    ASSERT_TRUE(test::writeDng(spec, folder / "card.dng"));
    const auto photo = EditRenderer::load(folder / "card.dng");
    const auto asShot = EditRenderer::rawAsShot(folder / "card.dng");
    ASSERT_TRUE(photo && asShot);

    // The tint is left as shot, so the cast comes from the temperature alone.
    const TemperatureTint chosen{4000, asShot->tint};
    const Image shown = photo->applyingFilter(
        "CITemperatureAndTint", {{"inputNeutral", float2{float(chosen.temperature), float(chosen.tint)}},
                                 {"inputTargetNeutral", float2{float(asShot->temperature), float(asShot->tint)}}});
    const Color p = picked(centre(shown));
    EXPECT_GT(p.r, p.b * 1.1) << "a white of 4000 K taken for the tungsten shot's warms it";

    // The search gets the pair the card was shown with and the as-shot pair. As the card is grey
    // when developed as shot, the as-shot pair is the one it has to find.
    const TemperatureTint found = EditRenderer::whiteBalance(p, chosen, *asShot);
    // Within the last pass's grid step (0.25 % in kelvin, 25/60 in tint) and the rounding.
    EXPECT_NEAR(found.temperature, asShot->temperature, asShot->temperature * 0.0025 + 5);
    // The grid step of 25 / 60 ≈ 0.42 and up to 0.5 from rounding to a whole number allow about
    // 0.92. For the temperature, rounding to tens adds up to 5 K in the same way.
    EXPECT_NEAR(found.tint, asShot->tint, 25.0 / 60 + 0.5);
    EXPECT_EQ(std::fmod(found.temperature, 10), 0);
    EXPECT_EQ(found.tint, std::round(found.tint));
}

TEST(RawWhiteBalance, ResultsAreRoundedGridPointsInsideTheBoxOrTheCurrentPair) {
    // Neutral under the current pair: no grid point beats it, so it comes back rounded.
    const TemperatureTint asShot{5003.4, 9.6};
    // Current and as-shot pair are the same and the colour is grey, so there is no error left to
    // reduce: 5003.4 becomes 5000 and 9.6 becomes 10.
    EXPECT_EQ(EditRenderer::whiteBalance({0.2, 0.2, 0.2}, asShot, asShot), (TemperatureTint{5000, 10}));
    // Strong colours that no ordinary light explains push the search towards the edges of its box,
    // 2000 to 50000 K and −150 to 150 in tint, which the result may reach but not pass.
    for (const Color p : {Color{0.0001, 0.01, 0.9}, Color{0.9, 0.2, 0.0001}, Color{0.1, 0.9, 0.1}}) {
        const TemperatureTint found = EditRenderer::whiteBalance(p, {6000, 0}, {5500, 5});
        EXPECT_GE(found.temperature, 2000);
        EXPECT_LE(found.temperature, 50000);
        EXPECT_GE(found.tint, -150);
        EXPECT_LE(found.tint, 150);
        EXPECT_EQ(std::fmod(found.temperature, 10), 0);
    }
}

// A flat photo with a differently coloured border, so what is averaged shows.
Image framed(int width, int height, float4 inside, float4 border, double margin) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // margin is a fraction of each side, with the lower edge counted in and the upper edge
            // out: 100 × 80 with 0.15 gives columns 15 to 84 and rows 12 to 67 the inside colour.
            const bool in =
                x >= margin * width && x < (1 - margin) * width && y >= margin * height && y < (1 - margin) * height;
            pixels(x, y) = in ? inside : border;
        }
    return Image::fromPixels(std::move(pixels));
}

void expectColourNear(const Color& got, const Color& want, double tolerance) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST(MeasuredColor, AveragesTheFrameCentreOrTheFaceCentres) {
    const EditRenderer renderer;
    const EditSettings settings = EditSettings::neutral();
    // The border is pure blue, so even a few of its pixels in the average would lift blue above
    // 0.2 and fail the tight tolerance.
    const Image photo = framed(100, 80, {0.4f, 0.3f, 0.2f, 1}, {0, 0, 1, 1}, 0.15);
    const PhotoAnalysis none;
    const auto centreColour = renderer.measuredColor(photo, none, settings);
    ASSERT_TRUE(centreColour);
    expectColourNear(*centreColour, {0.4, 0.3, 0.2}, 1e-6);

    // The crop must not affect the measurement. Columns 60 to 99 would remain, and from column 85
    // on they are blue, so an average over the cropped frame could differ.
    EditSettings cropped = settings;
    cropped.crop.x = 0.6, cropped.crop.width = 0.4;  // only the right-hand border and a strip of the centre
    const auto uncropped = renderer.measuredColor(photo, none, cropped);
    ASSERT_TRUE(uncropped);
    expectColourNear(*uncropped, *centreColour, 1e-9);

    // A large photo is measured at 512 pixels on its long side.
    const auto large =
        renderer.measuredColor(framed(1600, 900, {0.4f, 0.3f, 0.2f, 1}, {0, 0, 1, 1}, 0.15), none, settings);
    ASSERT_TRUE(large);
    // Scaling 1600 × 900 down resamples the pixels, hence the wider tolerance than for the small
    // photo.
    expectColourNear(*large, {0.4, 0.3, 0.2}, 1e-3);

    // Two faces, the right one twice as tall: its centre weighs twice as much.
    PixelBuffer halves(Rect{0, 0, 200, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            halves(x, y) = x < 100 ? float4{0.6f, 0.2f, 0.2f, 1} : float4{0.2f, 0.2f, 0.5f, 1};
    PhotoAnalysis faces;
    faces.faces.resize(2);
    // Bounds are fractions of the frame. Both faces are 0.4 wide and lie within their own half, so
    // the heights of 0.3 and 0.6 alone set the weights of 1 and 2: red is (0.6 + 0.4) / 3 ≈ 0.333
    // and blue (0.2 + 1.0) / 3 = 0.4.
    faces.faces[0].bounds = {0.05, 0.3, 0.4, 0.3};
    faces.faces[1].bounds = {0.55, 0.2, 0.4, 0.6};
    const auto both = renderer.measuredColor(Image::fromPixels(std::move(halves)), faces, settings);
    ASSERT_TRUE(both);
    expectColourNear(*both, {(0.6 + 2 * 0.2) / 3, 0.2, (0.2 + 2 * 0.5) / 3}, 0.01);
}

TEST(MeasuredColor, FloorsDarkChannelsAndMeasuresNothingOnATinyRender) {
    const EditRenderer renderer;
    const PhotoAnalysis none;
    const auto dark =
        renderer.measuredColor(Image::constant({0, 0.2f, 0, 1}).cropped({0, 0, 20, 20}), none, EditSettings::neutral());
    ASSERT_TRUE(dark);
    expectColourNear(*dark, {0.0001, 0.2, 0.0001}, 1e-7);
    // A short side of 4 pixels is enough to refuse the measurement, even though the long side has
    // 40.
    EXPECT_FALSE(renderer.measuredColor(Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 4, 40}), none,
                                        EditSettings::neutral()));
    // A face entirely outside the frame counts no pixel.
    PhotoAnalysis outside;
    outside.faces.resize(1);
    // x starts at 1.2, past the right edge at 1. The grey frame itself could be measured, so an
    // empty result shows that the frame's centre does not step in for faces that count no pixel.
    outside.faces[0].bounds = {1.2, 0.2, 0.3, 0.3};
    EXPECT_FALSE(renderer.measuredColor(Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 20, 20}), outside,
                                        EditSettings::neutral()));
}

TEST(MatchColor, LeavesTheSettingsWhenNothingCanBeMeasured) {
    const EditRenderer renderer;
    EditSettings settings = EditSettings::neutral();
    // Values other than the neutral ones, so that settings reset to neutral would not pass for
    // settings left alone.
    settings.basic.temperature = 12, settings.basic.exposure = 0.3;
    PhotoAnalysis raw;
    // The as-shot pair is present so that the RAW round has what it needs and stops for want of a
    // measurement only.
    raw.rawAsShot = PhotoAnalysis::AsShot{5200, 4};
    const Image tiny = Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 4, 4});
    for (const bool isRAW : {false, true})
        EXPECT_EQ(renderer.matchColor(tiny, raw, settings, isRAW, {0.3, 0.2, 0.1}), settings) << isRAW;
}

// A photo whose pixels cannot be produced: rendering it fails.
class FailingNode final : public Node {
public:
    std::string name() const override { return "failing"; }
    // Larger than the 20 × 20 image that can be measured, so it is the failing render and not the
    // size that leaves nothing to measure.
    Rect extent() const override { return {0, 0, 40, 30}; }
    void render(const Rect&, const NodeInputs&, PixelSpan) const override { throw std::runtime_error("no pixels"); }
};

TEST(MatchColor, AFailedMeasurementRenderMeasuresNothingAndChangesNothing) {
    // Read as zeros, a failed render would look like a black photo: neutral grey at the floor, and
    // exposure pushed to +4.
    const EditRenderer renderer;
    const Image broken(std::make_shared<FailingNode>());
    PhotoAnalysis none;
    EditSettings settings = EditSettings::neutral();
    settings.basic.temperature = -15, settings.basic.tint = 8, settings.basic.exposure = 0.4;
    // The exception from the node has to end as an empty result; if it came out of measuredColor,
    // the test would fail here.
    EXPECT_FALSE(renderer.measuredColor(broken, none, settings));
    EXPECT_EQ(renderer.matchColor(broken, none, settings, false, {0.3, 0.25, 0.2}), settings);
}

TEST(MatchColor, AGoalEqualToTheOwnColourKeepsTheBalanceAndRoundsExposure) {
    const EditRenderer renderer;
    const Image photo = framed(60, 40, {0.35f, 0.3f, 0.25f, 1}, {0.1f, 0.1f, 0.1f, 1}, 0.1);
    EditSettings settings = EditSettings::neutral();
    settings.basic.exposure = 0.123;
    PhotoAnalysis none;
    // Measured under the same settings that matchColor gets below, so goal and own colour agree
    // and the exposure needs no change: 0.123 is only rounded to two decimals.
    const auto own = renderer.measuredColor(photo, none, settings);
    ASSERT_TRUE(own);
    const EditSettings same = renderer.matchColor(photo, none, settings, false, *own);
    EXPECT_EQ(same.basic.temperature, 0);
    EXPECT_EQ(same.basic.tint, 0);
    EXPECT_DOUBLE_EQ(same.basic.exposure, 0.12);

    // A RAW photo with an as-shot value gets its RAW pair set (here, the as-shot pair rounded).
    PhotoAnalysis raw;
    raw.rawAsShot = PhotoAnalysis::AsShot{5203, 4.4};
    const EditSettings rawMatch = renderer.matchColor(photo, raw, settings, true, *own);
    EXPECT_EQ(rawMatch.basic.rawTemperature, 5200);
    EXPECT_EQ(rawMatch.basic.rawTint, 4);
    // For a RAW photo the correction goes into the RAW pair, and the slider temperature stays at 0
    // so that it is not applied twice.
    EXPECT_EQ(rawMatch.basic.temperature, 0);

    // Exposure is held to −4…4.
    const Color brighter{own->r * 64, own->g * 64, own->b * 64}, darker{own->r / 64, own->g / 64, own->b / 64};
    // A factor of 64 is 6 stops, so 0.123 + 6 and 0.123 − 6 both pass the limits. The three
    // channels change by the same factor, which leaves the hue alone.
    EXPECT_EQ(renderer.matchColor(photo, none, settings, false, brighter).basic.exposure, 4);
    EXPECT_EQ(renderer.matchColor(photo, none, settings, false, darker).basic.exposure, -4);
}

TEST(ClippingOverlay, MarksClippedHighlightsRedAndCrushedShadowsBlue) {
    const EditRenderer renderer;
    auto display = Bitmap::allocate(3, 1, PixelFormat::RGBA8, ColorSpace::sRGB);
    ASSERT_TRUE(display);
    // One row of three opaque pixels: mid grey, white and black. Being a single row, it can be
    // copied in one piece whatever the row stride is.
    const std::uint8_t pixels[12] = {128, 128, 128, 255, 255, 255, 255, 255, 0, 0, 0, 255};
    std::memcpy(display->bytes.get(), pixels, sizeof pixels);
    const auto overlay = renderer.clippingOverlay(*display);
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->width, 3);
    ASSERT_EQ(overlay->height, 1);
    EXPECT_EQ(overlay->format, PixelFormat::RGBA8);
    const std::uint8_t* row = overlay->row(0);
    const std::vector<std::uint8_t> got(row, row + 12);
    // Mid grey becomes fully transparent. The marks are defined as linear colours and stored as
    // sRGB codes, red as (1, 0.1, 0.1) and blue as (0.15, 0.35, 1), both opaque.
    const std::vector<std::uint8_t> want{
        0,   0,  0, 0, 255, linearToSrgb8(0.1f), linearToSrgb8(0.1f), 255, linearToSrgb8(0.15f), linearToSrgb8(0.35f),
        255, 255};
    EXPECT_EQ(got, want);
    // A bitmap without pixels gives no overlay, not an empty one.
    EXPECT_FALSE(renderer.clippingOverlay(Bitmap{}));
}

}  // namespace
}  // namespace velmora
