// The hexadecimal fields of the diagnostics and the texts and ruler maths of the camera cards.
#include "session/CameraReadouts.h"
#include "session/HexText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora::ui {
namespace {

// Every text goes through hex() at both widths, so the table separates malformed text, which gives
// nothing at either, from text that is merely too large: "0x10000" gives nothing at 16 bits and
// 65536 at 32.
TEST(HexText, ReadsTypedNumbersAtSixteenAndThirtyTwoBits) {
    using U16 = std::optional<std::uint16_t>;
    using U32 = std::optional<std::uint32_t>;
    const struct {
        const char* text;
        U16 at16;
        U32 at32;
        const char* why;
    } cases[] = {
        {" 0x9404 ", 37892, 37892, "spaces around"},
        {"\t0x9404\t", 37892, 37892, "tabs around"},
        {"0X1F", 31, 31, "upper-case prefix"},
        {"9404", 37892, 37892, "no prefix"},
        {"0x00ff", 255, 255, "leading zeros"},
        {"0x0000000000000001", 1, 1, "many leading zeros still fit"},
        {"+ff", 255, 255, "a plus sign"},
        {"-0", 0, 0, "minus before zeros"},
        {"-1", {}, {}, "minus before anything else"},
        {"0x", {}, {}, "the prefix alone"},
        {"", {}, {}, "empty"},
        {"   ", {}, {}, "blank"},
        {"0x10000", {}, 65536, "one above 16 bits"},
        {"0xfffff", {}, 0xFFFFF, "far above 16 bits"},
        {"0xFFFFFFFF", {}, 0xFFFFFFFFu, "the largest 32-bit value"},
        {"0x100000000", {}, {}, "one above 32 bits"},
        {"0x1FFFFFFFFFFFFFFFFF", {}, {}, "would wrap a 64-bit accumulator"},
        {"g1", {}, {}, "not a hex digit"},
        {"0x 12", {}, {}, "a space inside"},
        {"0x0x1", {}, {}, "a second prefix"},
        {"+-1", {}, {}, "two signs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Whole optionals are compared, which keeps a zero apart from no number: "-0" must give 0,
        // while "-1" and "" must give nothing.
        EXPECT_EQ(hex<std::uint16_t>(c.text), c.at16) << c.text;
        EXPECT_EQ(hex<std::uint32_t>(c.text), c.at32) << c.text;
    }
}

// The same value goes through focalText and shutterText because their ranges differ. 1e-10 still
// reads as 0mm, yet its reciprocal of 1e10 is past the 1e9 limit and gives no shutter text; 2e9 is
// refused as a focal length but printed as seconds.
TEST(CameraReadouts, CaptureFactsRoundAndGuardTheirNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Below one second the shutter text is built from the rounded reciprocal: 1 / 0.004 = 250
    // gives "1/250s". From one second up it is the value itself with one decimal. An empty
    // optional means that no text may be shown at all.
    const struct {
        double value;
        std::optional<QString> focal, shutter;
        const char* why;
    } cases[] = {
        {34.5, QString("35mm"), QString("34.5s"), "halves away from zero"},
        {2, QString("2mm"), QString("2.0s"), "a whole second keeps one decimal"},
        {1, QString("1mm"), QString("1.0s"), "one second is not a fraction"},
        {0.004, QString("0mm"), QString("1/250s"), "a fraction of a second"},
        {1.0 / 3, QString("0mm"), QString("1/3s"), "the reciprocal rounded"},
        {0, {}, {}, "zero"},
        {-2, {}, {}, "negative"},
        {nan, {}, {}, "not a number"},
        {inf, {}, {}, "infinite"},
        {1e-10, QString("0mm"), {}, "a reciprocal past 1e9"},
        {2e9, {}, QString("2000000000.0s"), "a focal length past 1e9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readouts::focalText(c.value), c.focal);
        EXPECT_EQ(readouts::shutterText(c.value), c.shutter);
    }
    EXPECT_EQ(readouts::apertureText(2.8), QString("f/2.8"));
    EXPECT_EQ(readouts::apertureText(nan), std::nullopt);

    // captureFacts takes each fact from an optional field, so a default PhotoMeta yields an empty
    // list rather than blanks or zeros.
    PhotoMeta meta;
    EXPECT_TRUE(readouts::captureFacts(meta).isEmpty());
    meta.iso = 100;
    meta.focal = 34.5;
    meta.aperture = 2.8;
    meta.shutter = 0.004;
    EXPECT_EQ(readouts::captureFacts(meta).join(' '), "ISO 100 35mm f/2.8 1/250s");
    // Two different ways to lose a fact: the focal length is absent, while the shutter is present
    // but zero, for which shutterText has no text. Neither may leave an empty entry, which would
    // show as a double space after join.
    meta.focal.reset();
    meta.shutter = 0;
    EXPECT_EQ(readouts::captureFacts(meta).join(' '), "ISO 100 f/2.8") << "missing and meaningless facts left out";
}

// The ruler runs from -9 to +9 thirds of a stop, and the fraction is (thirds + 9) / 18, held
// between 0 and 1: 3 gives 12 / 18, and 12 would give 21 / 18 but is pinned to 1. NaN has to land
// on 0, as it would otherwise reach the marker's position.
TEST(CameraReadouts, TheRulerMarkerStaysOnTheRuler) {
    const struct {
        double thirds, fraction;
        const char* why;
    } cases[] = {
        {0, 0.5, "centre"},
        {3, 12.0 / 18, "one stop up"},
        {0.999, 9.999 / 18, "a standard bias of 333 thousandths"},
        {9, 1, "the right end"},
        {12, 1, "beyond +3 stops pins right"},
        {-9, 0, "the left end"},
        {-12, 0, "beyond -3 stops pins left"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(readouts::evMarkerFraction(c.thirds), c.fraction);
    }
    // One tick for each third from -9 to +9 with both ends and the centre: 9 + 1 + 9 = 19.
    EXPECT_EQ(readouts::kEVTicks, 19);
}

// Both limits are exclusive: 1001 and 19999 are appended, 1000 and 20000 leave the label as it
// was, just like a missing temperature.
TEST(CameraReadouts, WhiteBalanceGainsOnlyAPlausibleTemperature) {
    EXPECT_EQ(readouts::withColourTemperature("AWB", 5600), "AWB · 5600K");
    EXPECT_EQ(readouts::withColourTemperature("AWB", 1001), "AWB · 1001K");
    EXPECT_EQ(readouts::withColourTemperature("AWB", 19999), "AWB · 19999K");
    EXPECT_EQ(readouts::withColourTemperature("AWB", 1000), "AWB");
    EXPECT_EQ(readouts::withColourTemperature("AWB", 20000), "AWB");
    EXPECT_EQ(readouts::withColourTemperature("AWB", std::nullopt), "AWB");
    EXPECT_EQ(readouts::batteryDigits("80%"), "80");
}

}  // namespace
}  // namespace velmora::ui
