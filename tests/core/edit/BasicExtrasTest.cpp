#include "edit/BasicExtras.h"
#include "edit/EditSettings.h"
#include "util/StableId.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using json::Json;

TEST(BasicExtras, EmptyObjectIsTheDefaultWrittenWithFortyNineKeys) {
    const auto decoded = json::decode<BasicExtras>("{}");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, BasicExtras());
    EXPECT_EQ(decoded->grayMix, std::vector<double>(8, 0.0));
    const Json j = *json::toJson(*decoded);
    EXPECT_EQ(j.size(), 49u);
    EXPECT_FALSE(j.contains("lut"));

    BasicExtras full;
    full.profile = 12;
    full.lut = LUTRef{"c0ffee", "Teal", 80};
    full.points = {PointColor(0.1, 0.5, 0.6)};
    full.points[0].hueShift = -20;
    EXPECT_EQ(json::toJson(full)->size(), 50u);
    EXPECT_EQ(*json::decode<BasicExtras>(*json::encode(full)), full) << "numbers outside the profiles are kept";
}

TEST(BasicExtras, BadKeysFallBackOneByOne) {
    const auto e = json::decode<BasicExtras>(
        R"({"profileAmount": "full", "lut": null, "flashStyle": 1.5, "gradeBlend": 20, "grayMix": [1, 2],
            "points": [{"hue": 0.1, "sat": 0.2, "lum": 0.3}, 4]})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->profileAmount, 100);
    EXPECT_FALSE(e->lut);
    EXPECT_EQ(e->flashStyle, 0);
    EXPECT_EQ(e->gradeBlend, 20);
    EXPECT_EQ(e->grayMix, (std::vector<double>{1, 2})) << "taken as stored";
    EXPECT_TRUE(e->points.empty()) << "one element that is not an object empties the list";
}

TEST(PointColor, ReadsTolerantlyAndKeepsItsStoredId) {
    const auto e = json::decode<BasicExtras>(
        R"({"points": [{"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "hue": 0.4, "range": "wide"},
                       {"hue": 0.1, "sat": 0.2, "lum": 0.3}]})");
    ASSERT_TRUE(e);
    ASSERT_EQ(e->points.size(), 2u);
    const PointColor& stored = e->points[0];
    EXPECT_EQ(stored.id.string(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(stored.range, 50);
    const PointColor& idless = e->points[1];
    EXPECT_EQ(idless.hueShift, 0);
    EXPECT_EQ(idless.range, 50);
    EXPECT_FALSE(idless.id.isNil());
    EXPECT_EQ(idless.id, json::stableId(Json::parse(R"({"hue": 0.1, "sat": 0.2, "lum": 0.3})"), 1));
}

TEST(PointColor, IdlessPointsDecodeToEqualDocumentsEveryTime) {
    const std::string text =
        R"({"basic": {"extra": {"points": [{"hue": 0.1, "sat": 0.2, "lum": 0.3}, {"hue": 0.1, "sat": 0.2, "lum": 0.3},
                                           {"hue": 0.5, "sat": 0.2, "lum": 0.3}]}}})";
    const auto first = json::decode<EditSettings>(text);
    const auto second = json::decode<EditSettings>(text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second) << "an unchanged document must not count as edited after a reload";
    const auto& points = first->basic.extra.points;
    EXPECT_NE(points[0].id, points[1].id) << "equal points at different places stay distinct";
    EXPECT_NE(points[0].id, points[2].id);
    EXPECT_EQ(*json::decode<EditSettings>(*json::encode(*first)), *first) << "once written the id is stored";

    const PointColor a(0.1, 0.2, 0.3), b(0.1, 0.2, 0.3);
    EXPECT_NE(a, b) << "new points get new ids";
}

TEST(BasicExtras, StageTestsCountValuesAboveOneHalf) {
    const auto with = [](auto change) {
        BasicExtras e;
        change(e);
        return e;
    };
    const struct {
        BasicExtras e;
        bool profile, grading, calibration, light;
        const char* why;
    } cases[] = {
        {BasicExtras(), false, false, false, false, "the default"},
        {with([](auto& e) {
             e.profile = 0;
             e.profileAmount = 100;
         }),
         false, false, false, false, "standard profile"},
        {with([](auto& e) {
             e.profile = 3;
             e.profileAmount = 0.5;
         }),
         false, false, false, false, "amount 0.5"},
        {with([](auto& e) {
             e.profile = 3;
             e.profileAmount = 0.51;
         }),
         true, false, false, false, "amount 0.51"},
        {with([](auto& e) { e.profile = 42; }), true, false, false, false, "an unknown profile number"},
        {with([](auto& e) {
             e.shadowsHue = 200;
             e.gradeBlend = 90;
         }),
         false, false, false, false, "hues only"},
        {with([](auto& e) { e.globalLum = -0.6; }), false, true, false, false, "global luminance"},
        {with([](auto& e) { e.blueSat = 0.6; }), false, false, true, false, "calibration"},
        {with([](auto& e) { e.flashStyle = 2; }), false, false, false, false, "a style without strength"},
        {with([](auto& e) { e.flash = 80; }), false, false, false, false, "strength without a style"},
        {with([](auto& e) {
             e.sunStyle = 1;
             e.sun = 0.6;
         }),
         false, false, false, true, "sun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.e.hasProfile(), c.profile);
        EXPECT_EQ(c.e.hasGrading(), c.grading);
        EXPECT_EQ(c.e.hasCalibration(), c.calibration);
        EXPECT_EQ(c.e.hasLightEffects(), c.light);
    }
}

TEST(Profile, EightCasesByNumber) {
    ASSERT_EQ(kProfiles.size(), 8u);
    for (std::size_t i = 0; i < kProfiles.size(); ++i) {
        EXPECT_EQ(std::int64_t(kProfiles[i]), std::int64_t(i));
        EXPECT_EQ(profileFromRaw(std::int64_t(i)), kProfiles[i]);
        EXPECT_EQ(isMonochrome(kProfiles[i]), i == 5 || i == 6) << i;
    }
    EXPECT_FALSE(profileFromRaw(8));
    EXPECT_FALSE(profileFromRaw(-1));
    EXPECT_EQ(title(Profile::Standard), "Màu chuẩn");
    EXPECT_EQ(title(Profile::MonoContrast), "Đen trắng tương phản");
}

}  // namespace
}  // namespace velmora
