/*
 * Checks the crop record: reading it from JSON, the tolerances that decide whether it changes the
 * picture, and the edits made by turn and resetTransform. Quarter turns stay within 0…3 on both
 * routes, decoding and turning. Identity is a matter of effect and equality a matter of fields, so
 * the two can disagree.
 */
#include "edit/CropSettings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CropSettings, EmptyObjectIsTheIdentity) {
    const auto crop = json::decode<CropSettings>("{}");
    ASSERT_TRUE(crop);
    EXPECT_EQ(*crop, CropSettings());
    EXPECT_TRUE(crop->isIdentity());
    EXPECT_TRUE(crop->constrain);
    const auto j = *json::toJson(*crop);
    // The optional aspect would be the sixteenth key; it is left out while empty.
    EXPECT_EQ(j.size(), 15u);
    EXPECT_FALSE(j.contains("aspect"));
}

TEST(CropSettings, DecodingKeepsTheTurnsInRangeAndConstrainOn) {
    // Negative turns wrap upwards, −1 to 3, where C++'s % alone would leave −1. A fraction such as
    // 2.5 counts as no turn count at all and is not cut to 2.
    const struct {
        const char* text;
        std::int64_t turns;
        bool constrain;
    } cases[] = {
        {R"({"quarterTurns": 7})", 3, true},     {R"({"quarterTurns": -2})", 2, true},
        {R"({"quarterTurns": -1})", 3, true},    {R"({"quarterTurns": 5})", 1, true},
        {R"({"quarterTurns": "two"})", 0, true}, {R"({"quarterTurns": 2.5})", 0, true},
        {R"({"constrain": false})", 0, false},   {R"({"constrain": null})", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto crop = json::decode<CropSettings>(c.text);
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->quarterTurns, c.turns);
        EXPECT_EQ(crop->constrain, c.constrain);
    }
    EXPECT_FALSE(json::decode<CropSettings>(R"({"aspect": null})")->aspect);
    EXPECT_EQ(json::decode<CropSettings>(R"({"aspect": 1.5})")->aspect, 1.5);
}

TEST(CropSettings, ThresholdsOfRectTransformAndIdentity) {
    // Applies one change to a default crop, so each check below depends on the changed fields
    // alone.
    const auto with = [](auto change) {
        CropSettings crop;
        change(crop);
        return crop;
    };
    // Pairs of values bracket each tolerance: between 0.0004 and 0.0006 for the rectangle, between
    // 0.04 and 0.06 for scale and offsets. The angle belongs to neither group and is tested by
    // isIdentity itself, where 0.01 already counts.
    EXPECT_FALSE(with([](auto& c) { c.x = 0.0004; }).hasRect());
    EXPECT_TRUE(with([](auto& c) { c.x = 0.0006; }).hasRect());
    EXPECT_TRUE(with([](auto& c) { c.y = 0.0006; }).hasRect());
    EXPECT_FALSE(with([](auto& c) { c.width = 0.9996; }).hasRect());
    EXPECT_TRUE(with([](auto& c) { c.height = 0.9994; }).hasRect());
    EXPECT_FALSE(with([](auto& c) { c.scale = 100.04; }).hasTransform());
    EXPECT_TRUE(with([](auto& c) { c.scale = 100.06; }).hasTransform());
    EXPECT_TRUE(with([](auto& c) { c.offsetY = -0.06; }).hasTransform());
    EXPECT_FALSE(with([](auto& c) { c.angle = 30; }).hasTransform());
    EXPECT_TRUE(with([](auto& c) { c.angle = 0.009; }).isIdentity());
    EXPECT_FALSE(with([](auto& c) { c.angle = 0.01; }).isIdentity());
    EXPECT_FALSE(with([](auto& c) { c.flipV = true; }).isIdentity());
    EXPECT_FALSE(with([](auto& c) { c.quarterTurns = 1; }).isIdentity());
    EXPECT_TRUE(with([](auto& c) { c.aspect = 1.5, c.constrain = false; }).isIdentity());
    EXPECT_NE(with([](auto& c) { c.aspect = 1.5; }), CropSettings()) << "equal identities can still differ";
}

TEST(CropSettings, TurnsWrapAndResetKeepsTheGeometry) {
    CropSettings crop;
    for (int i = 0; i < 4; ++i) crop.turn(1);
    EXPECT_EQ(crop.quarterTurns, 0);
    crop.turn(-1);
    EXPECT_EQ(crop.quarterTurns, 3);
    // 3 − 7 = −4, which wraps to 0.
    crop.turn(-7);
    EXPECT_EQ(crop.quarterTurns, 0);

    crop = {.x = 0.1,
            .y = 0.2,
            .width = 0.5,
            .height = 0.6,
            .angle = 3,
            .flipH = true,
            .vertical = 20,
            .horizontal = -5,
            .stretch = 10,
            .scale = 120,
            .offsetX = 4,
            .offsetY = -4,
            .quarterTurns = 2};
    // Copied before the reset, so rectangle, angle, flip and quarter turns must come through
    // untouched. The neutral scale is 100, not 0.
    CropSettings want = crop;
    want.vertical = want.horizontal = want.stretch = want.offsetX = want.offsetY = 0;
    want.scale = 100;
    crop.resetTransform();
    EXPECT_EQ(crop, want);
    EXPECT_EQ(json::decode<CropSettings>(*json::encode(crop)), crop);
}

}  // namespace
}  // namespace velmora
