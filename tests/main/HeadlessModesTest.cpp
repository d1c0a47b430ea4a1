/*
 * Calls the functions behind several command-line modes directly and compares what they return
 * with fixed values, without starting the app. Most checks are about boundaries: fallbacks for bad
 * arguments, strict thresholds, rounding and words that match nothing. Photos, analyses and
 * bitmaps are built in memory with just the values a check depends on.
 */
#include "BurstTestMode.h"
#include "CameraModeTimes.h"
#include "CameraTestMode.h"
#include "FullRenderTestMode.h"
#include "PtpipTestMode.h"
#include "RenderVariantMode.h"
#include "TestDetailMode.h"
#include "WarmupBenchMode.h"
#include "library/PhotoMeta.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

namespace velmora {
namespace {

TEST(CameraModes, BrandsBudgetsAndLooks) {
    // A word that is not a known brand, such as "x", gives canon, so an unknown brand is not an
    // error.
    const struct {
        const char* brand;
        const char* key;
    } brands[] = {{"fuji", "fujifilm"}, {"fujifilm", "fujifilm"}, {"lumix", "panasonic"}, {"nikon", "nikon"},
                  {"sony", "sony"},     {"x", "canon"},           {"Canon", "canon"}};
    for (const auto& b : brands) EXPECT_EQ(ptpipBrandKey(b.brand), b.key) << b.brand;

    using Args = std::vector<std::string>;
    // The arguments are the list, the position to read and the fallback. Whatever cannot serve as
    // a number of seconds gives the fallback of 25, and a fraction such as 7.5 is kept.
    EXPECT_EQ(budgetSeconds(Args{"dir"}, 1, 25), 25) << "absent";
    EXPECT_EQ(budgetSeconds(Args{"dir", "abc"}, 1, 25), 25) << "not a number";
    EXPECT_EQ(budgetSeconds(Args{"dir", "inf"}, 1, 25), 25) << "not finite";
    EXPECT_EQ(budgetSeconds(Args{"dir", "1e300"}, 1, 25), 25) << "beyond a 64-bit count";
    EXPECT_EQ(budgetSeconds(Args{"dir", "7.5"}, 1, 25), 7.5);

    // The three results fit whole seconds less 15, but at least 20: 25 would give 10 and is raised
    // to 20, 35.9 gives 35 - 15 = 20, and 60 gives 45.
    EXPECT_EQ(cameraTestChecks(25), 20);
    EXPECT_EQ(cameraTestChecks(35.9), 20);
    EXPECT_EQ(cameraTestChecks(60), 45);
}

// Photos differ in capture time, name and score but share one camera, so the time between them is
// what splits them into bursts. A null score leaves the photo without a sharpness.
std::shared_ptr<PhotoItem> burstPhoto(const char* name, double second, std::optional<double> score) {
    auto photo =
        std::make_shared<PhotoItem>(Uuid::random(), std::string("/photos/") + name, EditSettings::neutral(), false);
    PhotoMeta meta;
    meta.captureDate = Date::fromUnix(1'700'000'000 + second);
    meta.camera = "Canon EOS R5";
    meta.sharpness = score;
    photo->meta = meta;
    return photo;
}

TEST(BurstTestMode, ReportsBurstsAndTheLoneBlurryPhotos) {
    // With a best score of 300 the limit is 0.45 × 300 = 135: 120 is marked as blurry, while 135
    // itself is not. S.JPG and X.JPG are 100 s apart and so form two groups; the sharp one prints
    // no line but still takes number 1, which makes the blurry one burst 2.
    const struct {
        std::vector<std::shared_ptr<PhotoItem>> photos;
        std::vector<std::string> lines;
        const char* why;
    } cases[] = {
        {{burstPhoto("A.JPG", 0, 300), burstPhoto("B.JPG", 1, 120)},
         {"burst 1: A.JPG 300  B.JPG*MỜ* 120"},
         "below 0.45 of the best"},
        {{burstPhoto("A.JPG", 0, 300), burstPhoto("B.JPG", 1, 135)}, {"burst 1: A.JPG 300  B.JPG 135"}, "strict"},
        {{burstPhoto("S.JPG", 0, 500), burstPhoto("X.JPG", 100, 87.9)},
         {"burst 2: X.JPG*MỜ* 87"},
         "a lone sharp photo uses up its number; scores are cut"},
        {{burstPhoto("A.JPG", 0, 0), burstPhoto("B.JPG", 1, 0)},
         {"burst 1: A.JPG*MỜ* 0  B.JPG*MỜ* 0"},
         "no positive reference: the absolute floor"},
        {{burstPhoto("N.JPG", 0, std::nullopt)}, {}, "no score is never blurry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(burstReport(c.photos), c.lines);
    }
}

TEST(HeadlessVerdicts, SoakAndBenchLines) {
    // The second argument is the number of timeouts shown in the line. Nine out of nine fails, yet
    // zero out of zero passes, so comparing the two for equality is not enough.
    EXPECT_EQ(soakVerdict(0, 0).line, "PASS không crash (0 HẾT GIỜ)");
    EXPECT_TRUE(soakVerdict(9, 8).passed);
    EXPECT_FALSE(soakVerdict(9, 9).passed) << "no full render ever arrived";
    EXPECT_EQ(benchLine("kernels", 0.123), "kernels                      0.12 s");
    EXPECT_EQ(benchLine(std::string(30, 'x'), 1), std::string(30, 'x') + " 1.00 s") << "never cut";
}

TEST(RenderVariantMode, EachWordSwitchesOffItsPartOnly) {
    // Each field checked below is first moved off its default, otherwise a word that did nothing
    // could pass as having reset it.
    EditSettings edited = EditSettings::neutral();
    edited.basic.exposure = 1;
    edited.beauty.skinSmooth = 0.9;
    edited.beauty.skinTexture = 0.4;
    edited.beauty.blemish = 0.7;
    edited.beauty.darkCircles = 0.6;
    const EditSettings fresh;
    EXPECT_EQ(settingsVariant(edited, "notone").basic, fresh.basic);
    EXPECT_EQ(settingsVariant(edited, "nobeauty").beauty, fresh.beauty);
    EXPECT_EQ(settingsVariant(edited, "base"), fresh);
    const EditSettings smooth = settingsVariant(edited, "nosmooth");
    EXPECT_EQ(smooth.beauty.skinSmooth, 0);
    EXPECT_EQ(smooth.beauty.skinTexture, 0.4) << "texture is kept";
    EXPECT_EQ(settingsVariant(edited, "noblemish").beauty.blemish, 0);
    EXPECT_EQ(settingsVariant(edited, "noaging").beauty.darkCircles, 0);
    EXPECT_EQ(settingsVariant(edited, "Nosmooth"), edited) << "words are compared exactly";

    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->faces.resize(2);
    analysis->hands.resize(1);
    analysis->autoTone.ev = 0.3;
    const auto noFaces = analysisVariant(analysis, "nofaces");
    EXPECT_TRUE(noFaces->faces.empty());
    EXPECT_EQ(noFaces->hands.size(), 1u);
    EXPECT_EQ(analysis->faces.size(), 2u) << "the photo's own record is left alone";
    const auto none = analysisVariant(analysis, "noanalysis");
    EXPECT_TRUE(none->faces.empty());
    EXPECT_EQ(none->autoTone.ev, 0.3) << "auto tone is kept";
    // This compares shared pointers: a word meant for the settings must hand back the very same
    // analysis, not an equal copy.
    EXPECT_EQ(analysisVariant(analysis, "notone"), analysis);
}

// Writes one grey value to red, green and blue and makes each pixel opaque, so a difference
// between two bitmaps is simply the difference of their greys.
Bitmap filledBitmap(int width, int height, const std::function<std::uint8_t(int x, int y)>& grey) {
    auto bitmap = Bitmap::allocate(width, height, PixelFormat::RGBA8, ColorSpace::sRGB);
    for (int y = 0; y < height; ++y) {
        auto* row = const_cast<std::uint8_t*>(bitmap->row(y));
        for (int x = 0; x < width; ++x) {
            std::memset(row + 4 * x, grey(x, y), 3);
            row[4 * x + 3] = 255;
        }
    }
    return std::move(*bitmap);
}

TEST(TestDetailMode, ComparesTheAreaWithItsRowsFlipped) {
    // The top half of the preview is dark and the bottom half light; the area's y axis points up.
    const Bitmap preview = filledBitmap(100, 100, [](int, int y) { return y < 50 ? 10 : 200; });
    const Bitmap light = filledBitmap(400, 200, [](int, int) { return 200; });
    // Heights 0.1 to 0.4 from the bottom are rows 60 to 90 of the preview, counted from the top:
    // 200 against 200 gives 0. Heights 0.6 to 0.9 are rows 10 to 40, where 200 - 10 gives 190.
    // Without the flip the two results would be swapped.
    EXPECT_DOUBLE_EQ(*areaDifference(preview, light, {0.2, 0.1, 0.5, 0.3}), 0) << "the bottom rows";
    EXPECT_DOUBLE_EQ(*areaDifference(preview, light, {0.2, 0.6, 0.5, 0.3}), 190) << "the top rows";
    // A width of 0.001 × 100 is a tenth of a pixel, so there is nothing to compare and the result
    // is empty rather than 0, which would read as a perfect match.
    EXPECT_FALSE(areaDifference(preview, light, {0.2, 0.6, 0.001, 0.3})) << "no pixel across";
}

}  // namespace
}  // namespace velmora
