/*
 * Checks a vertical stretch that maps an output row (0 top, 1 bottom) back to the source row shown
 * there, the JSON form of the small creative records, and the style tables. The stretch answers
 * two separate questions: isOn says whether the settings count as an effect, while source maps
 * rows without consulting it. Decoding fills absent keys with defaults of its own, which can
 * differ from those of a fresh object.
 */
#include "edit/Creative.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(HeightStretch, DefaultsAndTheSwappedBandDoNothing) {
    const HeightStretch neutral;
    EXPECT_FALSE(neutral.isOn());
    // Here bottom − top is −0.4, so isOn refuses the band although source still maps rows with it.
    HeightStretch swapped{.top = 0.85, .bottom = 0.45, .amount = 1, .lockHead = true};
    HeightStretch ordered{.top = 0.45, .bottom = 0.85, .amount = 1, .lockHead = true};
    EXPECT_FALSE(swapped.isOn()) << "isOn needs bottom − top > 0.01";
    EXPECT_TRUE(ordered.isOn());
    // Repeated addition of 0.05 gathers rounding error, so the last pass may miss 1. That is
    // harmless because both sides of every comparison get the same y.
    for (double y = 0; y <= 1; y += 0.05) {
        EXPECT_DOUBLE_EQ(neutral.source(y), y);
        EXPECT_DOUBLE_EQ(swapped.source(y), ordered.source(y)) << "the mapping orders the edges itself";
    }
    EXPECT_FALSE((HeightStretch{.amount = 0.005}).isOn());
    EXPECT_TRUE((HeightStretch{.amount = 0.0051}).isOn());
    // 0.02 is exactly twice 0.01 in binary too, so the difference equals the literal 0.01 and
    // really tests the strict comparison. Edges such as 0.45 and 0.46 would be off by a rounding
    // error.
    EXPECT_FALSE((HeightStretch{.top = 0.01, .bottom = 0.02, .amount = 1}).isOn()) << "a band of exactly 0.01";
}

TEST(HeightStretch, SourceMapsTheBandAndGivesUpSpaceAroundIt) {
    // a = 0.12; with the head locked all of it comes from below the band.
    const HeightStretch locked{.top = 0.45, .bottom = 0.85, .amount = 1, .lockHead = true, .keepFace = true};
    // keepFace false: room = 0.135 + 0.405 = 0.54, s = 0.12, t = 0.09; the band starts at 0.36.
    const HeightStretch shared{.top = 0.45, .bottom = 0.85, .amount = 1, .lockHead = false, .keepFace = false};
    // At full amount the 0.4 band grows by 0.12 to 0.52, a factor of 1.3. Output 0.71 lies 0.26
    // below the band's top; 0.26 / 1.3 = 0.2, hence source 0.65. Below the band, 0.15 of source is
    // left with 0.03 of output, so 0.985, halfway, reads 0.925.
    const struct {
        const HeightStretch& stretch;
        double y;
        double want;
        const char* why;
    } cases[] = {
        {locked, 0.3, 0.3, "above the band stays"},
        {locked, 0.45, 0.45, "the band keeps its top"},
        {locked, 0.97, 0.85, "output band 0.45…0.97 maps onto 0.45…0.85"},
        {locked, 0.71, 0.65, "middle of the band"},
        {locked, 0.985, 0.925, "below the band is squeezed onto 0.85…1"},
        {locked, 1, 1, "the bottom edge stays"},
        {shared, 0.36, 0.45, "the band starts 0.09 higher"},
        {shared, 0.18, 0.225, "0…0.36 maps onto 0…0.45"},
        {shared, 0.88, 0.85, "band end = 0.85 + 0.12 − 0.09"},
        {shared, 0, 0, "the top edge stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.stretch.source(c.y), c.want, 1e-12);
    }
}

TEST(HeightStretch, UsesTheHeadOnlyStrictlyBetweenTheTopAndTheBand) {
    const HeightStretch stretch{.top = 0.45, .bottom = 0.85, .amount = 1};
    const double plain = stretch.source(0.3);
    EXPECT_NE(stretch.source(0.3, 0.2), plain) << "a head at 0.2 moves rigidly";
    // 0.01 and 0.45 are the limits themselves and count as outside. The exact comparison demands
    // the very result of a call without a head.
    for (const double ignored : {0.01, 0.005, 0.45, 0.6}) EXPECT_EQ(stretch.source(0.3, ignored), plain) << ignored;
    // With a head at 0.2: m = 0.18, room = 0.315, s = 0.12, t = 0.18·0.12/0.315.
    const double t = 0.18 * 0.12 / 0.315;
    EXPECT_NEAR(stretch.source(0.3, 0.2), 0.3 + t, 1e-12) << "the head region moves unchanged";
    // The head's row moves up to 0.2 − t ≈ 0.131, so output 0.1 lies above it and 0…0.131 is
    // spread over source 0…0.2.
    EXPECT_NEAR(stretch.source(0.1, 0.2), 0.1 * 0.2 / (0.2 - t), 1e-12) << "above the head is stretched evenly";
    HeightStretch noFace = stretch;
    noFace.keepFace = false;
    EXPECT_EQ(noFace.source(0.3, 0.2), plain);
}

TEST(CreativeRecords, DecodeWithTheirDecodingDefaults) {
    const auto slim = json::decode<SlimArea>("{}");
    ASSERT_TRUE(slim);
    EXPECT_EQ(slim->x, 0.5);
    EXPECT_EQ(slim->y, 0.5);
    EXPECT_EQ(slim->halfWidth, 0.07);
    EXPECT_EQ(slim->halfLength, 0.12);
    EXPECT_EQ(slim->angle, 0);
    EXPECT_EQ(slim->amount, 0);
    // A value of the wrong type falls back alone; the amount beside it is still read.
    const auto zoom = json::decode<ZoomArea>(R"({"radius": "big", "amount": 0.4})");
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->radius, 0.12);
    EXPECT_EQ(zoom->amount, 0.4);
    // A freshly generated id would make two readings of the same text unequal.
    EXPECT_EQ(json::decode<SlimArea>("{}")->id, slim->id) << "an id-less record decodes to the same id";

    EXPECT_TRUE(HeightStretch().keepFace);
    // The member default is true, yet a missing key reads as false. Letting the decoder fall back
    // on the member default would change how such stored records look.
    EXPECT_FALSE(json::decode<HeightStretch>("{}")->keepFace) << "stored without the key: false";
    EXPECT_TRUE(json::decode<HeightStretch>(R"({"keepFace": true})")->keepFace);
    EXPECT_FALSE(json::decode<HeightStretch>("[]"));

    SlimArea area{.x = 0.3, .amount = 0.25};
    EXPECT_EQ(json::decode<SlimArea>(*json::encode(area)), area);
    EXPECT_EQ(json::toJson(area)->size(), 7u);
    EXPECT_EQ(json::toJson(HeightStretch())->size(), 5u);
}

TEST(CreativeTables, HaveTheirSizesAndNeutralFirst) {
    EXPECT_EQ(LightEffect::flashStyles().size(), 5u);
    EXPECT_EQ(LightEffect::sunStyles().size(), 5u);
    EXPECT_EQ(LightEffect::shadowStyles().size(), 5u);
    EXPECT_EQ(LightEffect::flashStyles()[0], "Trống");
    EXPECT_EQ(LightEffect::shadowStyles()[3], "Ô cửa sổ");
    ASSERT_EQ(SkyStyle::titles().size(), 6u);
    // Tints are paired with titles by index, so a new title needs its tint at the same position.
    ASSERT_EQ(SkyStyle::sceneTint().size(), SkyStyle::titles().size());
    EXPECT_EQ(SkyStyle::sceneTint()[0], (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(SkyStyle::sceneTint()[3], (std::array<double, 3>{1.12, 0.98, 0.86}));
    EXPECT_EQ(SkyStyle::titles()[5], "Đêm sao");
}

}  // namespace
}  // namespace velmora
