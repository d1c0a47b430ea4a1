/*
 * Tests the stage that replaces a photo's sky, either with a painted style or with a stored AI sky
 * and its mask. Synthetic photos with a known horizon go through applySky, and the result is
 * checked by pixels at fixed sky and land positions, or by node identity where the stage must do
 * nothing. The AI tests redirect the process-wide result store to a fresh directory and restore it
 * afterwards. Image rows count upwards, but rows of the stored samples count from the top.
 */
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "analysis/AIResultStore.h"
#include "render/EditRenderer.h"
#include "util/Uuid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

namespace velmora {
namespace {

using test::firstDifference;

// One instance, built on first use, serves the tests in this file, so they must not depend on a
// renderer of their own.
const EditRenderer& renderer() {
    static const EditRenderer instance;
    return instance;
}

float linear(float gamma) { return std::pow(gamma, 2.2f); }

// Blue sky over the top 40 %, dark green land below.
Image skyPhoto(const Rect& rect) {
    PixelBuffer b(rect);
    // With y pointing up, the sky is the part from 60 % of the height upwards: in a 300-row photo,
    // y 180 to 299.
    const double horizon = rect.y + rect.height * 0.6;
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            // A ripple across the columns keeps both areas from being flat, so a render that
            // shifts pixels sideways shows up in comparisons.
            const float shade = 0.02f * std::sin(x * 0.3f);
            b(x, y) = y >= horizon ? float4{linear(0.45f + shade), linear(0.65f), linear(0.95f), 1}
                                   : float4{linear(0.2f), linear(0.4f + shade), linear(0.15f), 1};
        }
    return Image::fromPixels(std::move(b));
}

BackgroundSettings painted(std::int64_t style, double strength) {
    BackgroundSettings background;
    background.skyStyle = style;
    background.sky = strength;
    return background;
}

// Passes the same image twice, as the picture to paint and as the last argument, so both describe
// identical pixels.
Image applySky(const Image& image, const PhotoAnalysis& analysis, const BackgroundSettings& background) {
    return renderer().applySky(image, analysis, background, image);
}

// White over the rows y ≥ skyFrom of `rect`, black below.
Image skyMaskImage(const Rect& rect, double skyFrom) {
    const Image black = Image::constant({0, 0, 0, 1}).cropped(rect);
    return Image::constant({1, 1, 1, 1})
        .cropped(Rect::fromEdges(rect.x, skyFrom, rect.maxX(), rect.maxY()))
        .compositedOver(black);
}

// The expected values measure up from the bottom over 48 mask rows, less 0.04. With 480 pixels a
// row is 10 high, so white from y 240 fills the top 24 rows and gives 1 − 0.5 − 0.04 = 0.46. The
// second mask starts at y 50 and turns white at 290, again halfway, and must give the same value.
// An empty image has to act like a mask without sky, about 0.939.
TEST(SkyStage, HorizonOfASyntheticMask) {
    const Rect rect{0, 0, 800, 480};
    const struct {
        Image mask;
        double want;
        const char* why;
    } cases[] = {
        {skyMaskImage(rect, 240), 1 - 24.0 / 48 - 0.04, "sky down to row 23 of 48"},
        {skyMaskImage(Rect{100, 50, 800, 480}, 290), 1 - 24.0 / 48 - 0.04, "a mask away from the origin"},
        {skyMaskImage(rect, 0), 0, "sky everywhere: clamped from −0.04"},
        {skyMaskImage(rect, 480), 1 - 1.0 / 48 - 0.04, "no sky: the horizon of row 0"},
        {Image(), 1 - 1.0 / 48 - 0.04, "nothing to render"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(renderer().skyHorizon(c.mask), c.want, 1e-12);
    }
}

TEST(SkyStage, PaintsIntoTheSkyAndTintsTheRest) {
    const Rect rect{0, 0, 400, 300};
    const Image photo = skyPhoto(rect);
    const PhotoAnalysis analysis;
    const PixelBuffer before = render(photo, rect);
    const PixelBuffer after = render(applySky(photo, analysis, painted(3, 1)), rect);
    // With the horizon at y 180, these two points lie well inside the sky and the land, clear of
    // the transition between them.
    const float4 sky = after.at(200, 290), land = after.at(200, 20);
    EXPECT_LT(sky.b, before.at(200, 290).b * 0.5f) << "a sunset replaced the blue";
    // Land is only tinted: 0.7 of the sunset's scene tint (1.12, 0.98, 0.86) at full strength.
    const float4 was = before.at(200, 20);
    // The tint is weighted by 0.7, so the factors for red, green and blue are 1.084, 0.986 and
    // 0.902. The tight tolerance also shows that no painted sky leaks this far down.
    EXPECT_THAT(
        land, test::Float4Near({was.r * (1 + 0.7f * 0.12f), was.g * (1 - 0.7f * 0.02f), was.b * (1 - 0.7f * 0.14f), 1},
                               1e-6f));

    EXPECT_EQ(firstDifference(render(applySky(photo, analysis, painted(3, 1.7)), rect), after), "")
        << "strength capped at 1";
    const struct {
        BackgroundSettings background;
        const char* why;
    } unchanged[] = {
        {painted(0, 1), "no style"},
        {painted(6, 1), "a style beyond the titles"},
        {painted(3, 0.01), "strength not above 0.01"},
    };
    // Returning the very same node means that a disabled stage adds no work to the graph.
    for (const auto& c : unchanged) EXPECT_EQ(applySky(photo, analysis, c.background).node(), photo.node()) << c.why;
    // Pairs with the 0.01 case above to pin the threshold: 0.01 itself is off, and slightly more
    // is on.
    EXPECT_NE(applySky(photo, analysis, painted(3, 0.011)).node(), photo.node());

    // No sky in the photo: nothing to paint into. (Sky searches are kept per analysis and size.)
    const Image noSky = Image::constant({linear(0.2f), linear(0.4f), linear(0.15f), 1}).cropped(rect);
    // Needs a new analysis: this image has the size of the earlier photo, so reusing `analysis`
    // would bring back the sky found there.
    EXPECT_EQ(applySky(noSky, PhotoAnalysis(), painted(1, 1)).node(), noSky.node());
}

class AISkyStage : public testing::Test {
protected:
    void SetUp() override {
        // Must be read before the redirect on the next line, or TearDown would restore the
        // temporary directory.
        m_appsDirectory = AIResultStore::shared().directory();
        AIResultStore::shared().setDirectory(test::freshDirectory("ai-sky"));
        m_id = Uuid::random().string();
        AIResultImage red(40, 30, 3, 8);
        // Samples are interleaved by channel, so a step of three touches only the red values.
        for (std::size_t i = 0; i < red.samples.size(); i += 3) red.samples[i] = 255;
        AIResultImage mask(40, 30, 1, 8);
        // Row 0 is the top here, and 12 of 30 rows match the 40 % of sky that skyPhoto draws.
        for (int y = 0; y < 12; ++y)  // the top 40 %
            for (int x = 0; x < 40; ++x) mask.samples[std::size_t(y) * 40 + x] = 255;
        ASSERT_EQ(AIResultStore::shared().save(red, m_id), m_id);
        // The mask is found by its name, the id of the sky plus "-mask"; the two must be saved
        // under matching ids.
        ASSERT_EQ(AIResultStore::shared().save(mask, m_id + "-mask"), m_id + "-mask");
        // Saved without a partner mask on purpose, for the fallback case below.
        ASSERT_EQ(AIResultStore::shared().save(red, m_withoutMask), m_withoutMask);
    }
    // The app's store goes back where it was, for the tests that run after in this process.
    void TearDown() override { AIResultStore::shared().setDirectory(m_appsDirectory); }

    // `madeFor` is the style the stored sky was generated for and `style` the one now chosen; the
    // stored sky is used only when they agree.
    BackgroundSettings withAI(const std::string& id, std::int64_t madeFor, std::int64_t style) const {
        BackgroundSettings background = painted(style, 1);
        background.skyAI = AIResultRef{id, 0, 0, 1, 1, madeFor};
        return background;
    }

    std::optional<std::filesystem::path> m_appsDirectory;
    std::string m_id;
    std::string m_withoutMask = Uuid::random().string();
};

TEST_F(AISkyStage, PlacesTheStoredSkyWithItsMask) {
    const Rect rect{0, 0, 400, 300};
    const Image photo = skyPhoto(rect);
    const PhotoAnalysis analysis;
    const PixelBuffer ai = render(applySky(photo, analysis, withAI(m_id, 2, 2)), rect);
    EXPECT_THAT(ai.at(200, 290), test::Float4Near({1, 0, 0, 1}, 1e-3f)) << "the stored red sky";
    // Exact equality, unlike the painted sky, whose scene tint also changes the land.
    EXPECT_EQ(ai.at(200, 20), render(photo, rect).at(200, 20)) << "no tint outside the AI sky";

    // Made for another style, without its mask, or named outside the store's id form: the
    // painted sky of the chosen style instead.
    const PixelBuffer paintedSky = render(applySky(photo, analysis, painted(2, 1)), rect);
    std::string lower = m_id;
    // The cast is required: std::tolower has undefined behaviour for negative values, which a
    // plain char can hold.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        BackgroundSettings background;
        const char* why;
    } fallbacks[] = {
        {withAI(m_id, 1, 2), "made for another style"},
        {withAI(m_withoutMask, 2, 2), "its mask is missing"},
        {withAI(lower, 2, 2), "a lower-case id"},
        {withAI("../" + m_id, 2, 2), "a path"},
    };
    for (const auto& c : fallbacks) {
        SCOPED_TRACE(c.why);
        // Comparing with the painted result, not just with the AI one, shows that a rejected
        // reference still leaves the user with the chosen style instead of an unchanged photo.
        EXPECT_EQ(firstDifference(render(applySky(photo, analysis, c.background), rect), paintedSky), "");
    }
}

TEST_F(AISkyStage, WholeAndTiledRendersAgree) {
    const Rect rect{0, 0, 700, 520};
    const Image photo = skyPhoto(rect);
    const PhotoAnalysis analysis;
    // Covers two painted styles, one of them at partial strength, and a stored sky whose style
    // matches, so both routes through the stage are tiled.
    for (const auto& background : {painted(5, 0.8), painted(3, 1), withAI(m_id, 4, 4)}) {
        SCOPED_TRACE(testing::Message() << "style " << background.skyStyle);
        const Image sky = applySky(photo, analysis, background);
        // Without this check an unchanged photo would pass the tile comparison trivially.
        ASSERT_NE(sky.node(), photo.node());
        EXPECT_EQ(firstDifference(render(sky, rect), test::renderTiled(sky, rect, 256)), "");
    }
}

}  // namespace
}  // namespace velmora
