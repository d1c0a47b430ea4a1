/*
 * Checks the translation of XMP presets into basic adjustments and the text report made from the
 * result. Most tests parse a fixture file and compare the fields it should fill, including clamped
 * values, ignored ones and the list of settings that could not be carried over. A document without
 * usable settings gives no result at all. The report tests then print a parsed result, so they
 * depend on the parser as well.
 */
#include "edit/XMPPreset.h"
#include "edit/XMPReport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmora {
namespace {

// Binary mode keeps the line endings as stored, so the parser gets the same bytes on each
// platform.
std::string fixtureText(const std::string& name) {
    std::ifstream file(test::fixture("xmp/" + name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The second argument is the name used when the document supplies none, which makes "Fallback"
// visible in a result.
std::optional<XMPPreset::Result> parseFixture(const std::string& name) {
    return XMPPreset::parse(fixtureText(name), "Fallback");
}

TEST(XMPPreset, TranslatesAttributesClampsAndReportsLeftOutFeatures) {
    const auto result = parseFixture("full.xmp");
    ASSERT_TRUE(result);
    const BasicAdjustments& b = result->basic;
    EXPECT_EQ(result->name, "Warm Evening");
    EXPECT_FALSE(b.autoTone);
    EXPECT_EQ(b.exposure, 4);     // "+5.00" clamped
    EXPECT_EQ(b.sharpness, 100);  // 150 capped
    EXPECT_EQ(b.contrast, 12);
    EXPECT_EQ(b.saturation, -100);  // grayscale "True" wins over +20
    EXPECT_EQ(b.temperature, -8);
    EXPECT_EQ(b.rawTemperature, 5200);
    EXPECT_FALSE(b.rawTint);
    EXPECT_EQ(b.hslHue[0], 4);
    EXPECT_EQ(b.hslLuminance[7], -7);
    EXPECT_EQ(b.extra.grain, 0);  // "abc" is ignored silently
    // Curve points are stored on a 0 to 255 scale and divided by 255, so 64 becomes about 0.251
    // and 255 becomes exactly 1.
    const Curve expected{{0, 0}, {64.0 / 255, 70.0 / 255}, {128.0 / 255, 140.0 / 255}, {1, 1}};
    EXPECT_EQ(b.curveMaster, expected);
    EXPECT_EQ(b.curveRed, ToneCurve::identity());  // one point is no curve
    // The names are expected in alphabetical order, so the comparison fails if they come in
    // another one.
    EXPECT_EQ(result->skipped, (std::vector<std::string>{"CameraProfile", "LensProfileEnable",
                                                         "MaskGroupBasedCorrections", "ParametricHighlights"}));
}

TEST(XMPPreset, ElementTextYieldsToAttributesAndEarlierElements) {
    const auto result = parseFixture("elements.xmp");
    ASSERT_TRUE(result);
    const BasicAdjustments& b = result->basic;
    EXPECT_EQ(result->name, "Fallback");  // the first name item is blank
    EXPECT_EQ(b.contrast, 10);
    EXPECT_EQ(b.shadows, 15);
    EXPECT_EQ(b.exposure, -4);
    EXPECT_EQ(b.sharpness, -20);
    EXPECT_EQ(b.saturation, 20);  // "true" is not "True"
    EXPECT_EQ(b.extra.shadowsHue, 210);
    EXPECT_EQ(b.extra.highSat, 0);  // split toning is not read beside a colour grade
    // The lower-case "true" is not applied but is not lost silently either: its key is reported as
    // skipped, and saturation keeps its own 20.
    EXPECT_EQ(result->skipped, std::vector<std::string>{"ConvertToGrayscale"});
}

TEST(XMPPreset, SplitToningFillsTheGradingOfOlderPresets) {
    const auto result = parseFixture("splitToning.xmp");
    ASSERT_TRUE(result);
    const BasicAdjustments& b = result->basic;
    // Auto tone stays on here, in contrast to presets that set a basic tone key.
    EXPECT_TRUE(b.autoTone);
    EXPECT_EQ(b.extra.shadowsHue, 200);
    EXPECT_EQ(b.extra.shadowsSat, 15);
    EXPECT_EQ(b.extra.highHue, 45);
    EXPECT_EQ(b.extra.highSat, 25);
    EXPECT_EQ(b.saturation, 0);
    EXPECT_TRUE(result->skipped.empty());
}

TEST(XMPPreset, NothingForDocumentsWithoutSettings) {
    for (const char* name : {"nameOnly.xmp", "otherPrefix.xmp", "malformed.xmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(parseFixture(name));
    }
    // Well-formed XML is not enough: without a recognised setting there is no result, and the
    // fallback name does not change that.
    EXPECT_FALSE(XMPPreset::parse("<a><b>text</b></a>", "x"));
    EXPECT_FALSE(XMPPreset::parse("", "x"));
}

TEST(XMPPreset, AnyBasicToneKeyTurnsAutoToneOff) {
    // The key counts by being present, even though its value of 0 changes nothing. The prefix is
    // bound to a made-up namespace, so settings are recognised by the crs prefix.
    const auto result = XMPPreset::parse(R"(<d xmlns:crs="u" crs:Contrast2012="0"/>)", "x");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->basic.autoTone);
    EXPECT_EQ(result->name, "x");
}

TEST(XMPPreset, ReportListsChangedValuesCurveAndSkippedKeys) {
    auto result = parseFixture("exposureOnly.xmp");
    ASSERT_TRUE(result);
    // The report prints whatever name the result holds, so it can be replaced after parsing.
    result->name = "exposureOnly.xmp";
    const std::string zeros = "[0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]";
    // Exposure is listed because it changed, while the HSL rows are printed even when all eight
    // values are zero. An untouched red curve shows as 2, the number of points in the identity.
    EXPECT_EQ(XMPPreset::report(*result),
              "name: exposureOnly.xmp · autoTone: false\n"
              "  exposure 0.5\n"
              "  hslHue " +
                  zeros + " hslSat " + zeros +
                  "\n"
                  "  curve (0,0) (255,255) · red 2\n"
                  "  skipped []\n");

    const auto full = parseFixture("full.xmp");
    ASSERT_TRUE(full);
    const std::string report = XMPPreset::report(*full);
    EXPECT_NE(report.find("  saturation -100.0\n"), std::string::npos);
    // The report scales the points back to 0 to 255, so 64.0 / 255 is printed as 64 again.
    EXPECT_NE(report.find("  curve (0,0) (64,70) (128,140) (255,255) · red 2\n"), std::string::npos);
    EXPECT_NE(
        report.find(
            R"(  skipped ["CameraProfile", "LensProfileEnable", "MaskGroupBasedCorrections", "ParametricHighlights"])"),
        std::string::npos);
}

}  // namespace
}  // namespace velmora
