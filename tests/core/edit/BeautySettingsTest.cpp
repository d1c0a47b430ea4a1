#include "edit/BeautySettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

using json::Json;

BeautySettings decoded(const std::string& text) {
    const auto settings = json::decode<BeautySettings>(text);
    EXPECT_TRUE(settings) << text;
    return settings.value_or(BeautySettings());
}

TEST(BeautySettings, MissingKeysTakeTheirFallbackNotAlwaysTheirDefault) {
    const BeautySettings s = decoded(R"({"amount": 0.7})");
    EXPECT_EQ(s.amount, 0.7);
    const struct {
        double value, want;
        const char* name;
    } fields[] = {
        {s.redness, 0, "redness"},
        {s.darkCircles, 0, "darkCircles"},
        {s.eyeBags, 0, "eyeBags"},
        {s.crowsFeet, 0, "crowsFeet"},
        {s.foreheadLines, 0, "foreheadLines"},
        {s.smileLines, 0, "smileLines"},
        {s.shine, 0, "shine"},
        {s.blemish, 0.6, "blemish"},
        {s.skinSmooth, 0.22, "skinSmooth"},
        {s.skinTexture, 0.8, "skinTexture"},
        {s.evenTone, 0.2, "evenTone"},
        {s.eyeBrighten, 0.2, "eyeBrighten"},
        {s.teethWhiten, 0.2, "teethWhiten"},
    };
    for (const auto& f : fields) EXPECT_EQ(f.value, f.want) << f.name;
    EXPECT_TRUE(s.autoGroups);
    EXPECT_EQ(s.groupProfiles, GroupProfile::defaults());

    const BeautySettings defaults;
    EXPECT_EQ(defaults.redness, 0.2);
    EXPECT_EQ(defaults.darkCircles, 0.4);
    EXPECT_EQ(defaults.shine, 0.25);
    EXPECT_EQ(decoded(R"({"redness": "high", "shine": null})").redness, 0) << "unreadable also falls back";
}

TEST(BeautySettings, LegacyWrinklesStandsInForEachMissingWrinkleField) {
    const BeautySettings legacy = decoded(R"({"wrinkles": 0.5})");
    EXPECT_EQ(legacy.eyeBags, 0.5);
    EXPECT_EQ(legacy.crowsFeet, 0.5);
    EXPECT_EQ(legacy.foreheadLines, 0.5);
    EXPECT_EQ(legacy.smileLines, 0.5);

    const BeautySettings mixed = decoded(R"({"wrinkles": 0.5, "eyeBags": 0.1, "crowsFeet": "x"})");
    EXPECT_EQ(mixed.eyeBags, 0.1);
    EXPECT_EQ(mixed.crowsFeet, 0.5) << "an unreadable own key also takes the legacy value";
    EXPECT_EQ(mixed.smileLines, 0.5);
    EXPECT_EQ(decoded(R"({"wrinkles": "deep"})").eyeBags, 0);
}

TEST(BeautySettings, WritesAllFortySevenKeysAndReadsThemBack) {
    BeautySettings s;
    s.faceTags = {{0.2, 0.3, PersonGroup::Child}};
    s.personProfiles = {{0.6, 0.4, {0.5, 0.5, 0.5, 0.5, 0.5}}};
    s.bodyGroups = {{PersonGroup::Man, BodyShape{.chest = 0.3}}};
    s.bodyPeople = {{0.6, 0.4, BodyShape{.waistSlim = -0.2}}};
    s.extra.aiSkin = {{"skin-1", 0.1, 0.2, 0.3, 0.4, 2}};
    const Json j = *json::toJson(s);
    EXPECT_EQ(j.size(), 47u);
    EXPECT_FALSE(j.contains("wrinkles"));
    EXPECT_EQ(*json::fromJson<BeautySettings>(j), s);
    EXPECT_EQ(*json::decode<BeautySettings>(*json::encode(BeautySettings())), BeautySettings());
    EXPECT_EQ(*json::decode<BeautySettings>(*json::encode(BeautySettings::off())), BeautySettings::off());
}

TEST(BeautySettings, GroupTablesAreFlatPairsInGroupOrder) {
    BeautySettings s;
    s.bodyGroups[PersonGroup::ElderMan] = BodyShape{.armSlim = 0.1};
    s.bodyGroups[PersonGroup::Woman] = BodyShape{.armSlim = 0.2};
    const Json j = *json::toJson(s);
    EXPECT_EQ(j["bodyGroups"][0], "woman");
    EXPECT_EQ(j["bodyGroups"][2], "elderMan");
    const Json& profiles = j["groupProfiles"];
    ASSERT_EQ(profiles.size(), 10u);
    for (std::size_t i = 0; i < kPersonGroups.size(); ++i)
        EXPECT_EQ(profiles[2 * i], json::Codec<PersonGroup>::write(kPersonGroups[i]));

    const BeautySettings reordered = decoded(
        R"({"groupProfiles": ["man", {"strength": 0.5, "skin": 0, "wrinkles": 0, "makeup": 0, "shape": 0},
                              "woman", {"strength": 1, "skin": 1, "wrinkles": 1, "makeup": 1, "shape": 1},
                              "man", {"strength": 0.2, "skin": 0, "wrinkles": 0, "makeup": 0, "shape": 0}]})");
    EXPECT_EQ(reordered.groupProfiles.size(), 2u);
    EXPECT_EQ(reordered.groupProfiles.at(PersonGroup::Man).strength, 0.2) << "a later pair replaces an earlier one";
}

TEST(BeautySettings, AnUnreadableTableOrListFallsBackAsAWhole) {
    const std::string profile = R"({"strength": 1, "skin": 1, "wrinkles": 1, "makeup": 1, "shape": 1})";
    const struct {
        std::string text;
        const char* why;
    } tables[] = {
        {R"({"groupProfiles": ["woman", )" + profile + R"(, "man"]})", "odd length"},
        {R"({"groupProfiles": ["woman", {"strength": 1, "skin": 1, "wrinkles": 1, "makeup": 1}]})",
         "a profile without shape"},
        {R"({"groupProfiles": ["girl", )" + profile + "]}", "an unknown group"},
        {R"({"groupProfiles": {"woman": )" + profile + "}}", "an object instead of pairs"},
    };
    for (const auto& c : tables) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(decoded(c.text).groupProfiles, GroupProfile::defaults());
    }
    EXPECT_TRUE(decoded(R"({"groupProfiles": []})").groupProfiles.empty());

    const BeautySettings lists = decoded(
        R"({"faceTags": [{"x": 0.1, "y": 0.1, "group": "man"}, {"x": 0.5, "y": 0.5, "group": "teen"}],
            "lipTint": [1, "red", 0], "blushTint": [0.1, 0.2, 0.3], "defaultGroup": "teen", "autoGroups": "no"})");
    EXPECT_TRUE(lists.faceTags.empty());
    EXPECT_EQ(lists.lipTint, BeautySettings().lipTint);
    EXPECT_EQ(lists.blushTint, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(lists.defaultGroup, PersonGroup::Woman);
    EXPECT_TRUE(lists.autoGroups);
}

TEST(BeautySettings, OffTurnsTheTwelveRetouchingStrengthsOff) {
    const BeautySettings& off = BeautySettings::off();
    BeautySettings expected;
    expected.blemish = expected.redness = expected.darkCircles = expected.eyeBags = expected.crowsFeet = 0;
    expected.foreheadLines = expected.smileLines = expected.skinSmooth = expected.evenTone = expected.shine = 0;
    expected.eyeBrighten = expected.teethWhiten = 0;
    EXPECT_EQ(off, expected);
    EXPECT_EQ(off.amount, 1.0);
    EXPECT_EQ(off.skinTexture, 0.8);
    EXPECT_EQ(off.groupProfiles, GroupProfile::defaults());
    EXPECT_EQ(&BeautySettings::off(), &off) << "built once and shared";
}

TEST(BeautySettings, FaceWarpsCountAboveFiveThousandths) {
    const auto withFaceSlim = [](double v) {
        BeautySettings s;
        s.faceSlim = v;
        return s.hasFaceWarps();
    };
    EXPECT_FALSE(withFaceSlim(0.005));
    EXPECT_TRUE(withFaceSlim(0.0051));
    EXPECT_TRUE(withFaceSlim(-0.01));
    EXPECT_FALSE(BeautySettings().hasFaceWarps());
    EXPECT_FALSE(BeautySettings().hasBodyWarps());

    for (auto field : BeautyExtras::faceShapeExtras()) {
        BeautySettings s;
        s.extra.*field = 0.01;
        EXPECT_TRUE(s.hasFaceWarps());
    }
    BeautySettings right;
    right.extra.eyeEnlargeR = -0.3;
    EXPECT_TRUE(right.hasFaceWarps());
    BeautySettings lift;
    lift.extra.noseLift = 0.5;
    EXPECT_FALSE(lift.hasFaceWarps()) << "nose lift is not a face warp";
}

TEST(BeautySettings, BodyWarpsCountStoredShapesFromFiveThousandthsAndMainValuesAboveIt) {
    BeautySettings lengthen;
    lengthen.legLengthen = lengthen.heightLengthen = lengthen.neckLengthen = 1;
    EXPECT_FALSE(lengthen.hasBodyWarps()) << "lengthening is tested by the reshaping itself";

    BeautySettings armpit;
    armpit.armpit = 0.01;
    EXPECT_TRUE(armpit.hasBodyWarps());

    BeautySettings group;
    group.bodyGroups[PersonGroup::Man] = BodyShape{.chest = 0.005};
    EXPECT_TRUE(group.hasBodyWarps());

    BeautySettings person;
    person.bodyPeople = {{0.5, 0.5, BodyShape{.hipWidth = -0.005}}};
    EXPECT_TRUE(person.hasBodyWarps());
    person.bodyPeople = {{0.5, 0.5, BodyShape{.hipWidth = -0.0049}}};
    EXPECT_FALSE(person.hasBodyWarps());

    BeautySettings main;
    main.extra.chest = 0.005;
    EXPECT_FALSE(main.hasBodyWarps()) << "a main-body value of exactly 0.005 is no warp";
    main.extra.chest = 0.0051;
    EXPECT_TRUE(main.hasBodyWarps());
}

TEST(BodyShape, IsZeroOnlyBelowFiveThousandths) {
    EXPECT_TRUE(BodyShape().isZero());
    EXPECT_TRUE((BodyShape{0.0049, -0.0049, 0.0049, -0.0049, 0.0049, -0.0049, 0.0049, -0.0049, 0.0049}).isZero());
    EXPECT_FALSE(BodyShape{.bodySlim = 0.005}.isZero());
    EXPECT_FALSE(BodyShape{.neckSlim = -0.005}.isZero());
}

TEST(BeautySettings, ScalingTouchesOnlyItsOwnFields) {
    BeautySettings s;
    s.faceSlim = 0.3;
    s.setBody({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
    s.armpit = s.legLengthen = s.heightLengthen = s.neckLengthen = 0.5;
    s.bodyGroups[PersonGroup::Man] = BodyShape{.chest = 0.4};
    s.bodyPeople = {{0.5, 0.5, BodyShape{.armSlim = 0.4}}};

    const BeautySettings flat = s.scaledShape(0);
    EXPECT_TRUE(flat.body().isZero());
    EXPECT_EQ(flat.armpit, 0);
    EXPECT_EQ(flat.legLengthen + flat.heightLengthen + flat.neckLengthen, 0);
    EXPECT_EQ(flat.faceSlim, 0.3);
    EXPECT_EQ(flat.bodyGroups, s.bodyGroups);
    EXPECT_EQ(flat.bodyPeople, s.bodyPeople);

    s.extra.eyeDistance = 0.25;
    s.extra.jawBone = 0.1;
    s.extra.noseLift = 0.2;
    const BeautySettings doubled = s.scaledFace(2);
    EXPECT_EQ(doubled.faceSlim, 0.6);
    EXPECT_EQ(doubled.extra.eyeDistance, 0.5);
    EXPECT_EQ(doubled.extra.jawBone, 0.2);
    EXPECT_EQ(doubled.extra.noseLift, 0.2) << "not a face-shape field";
    EXPECT_FALSE(doubled.extra.eyeEnlargeR);
    EXPECT_EQ(doubled.body(), s.body());
    s.extra.eyeEnlargeR = 0.1;
    EXPECT_EQ(s.scaledFace(3).extra.eyeEnlargeR, 0.1 * 3);
}

TEST(BeautySettings, TheMainBodyViewStoresItsNineValues) {
    BeautySettings s;
    const BodyShape shape{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    s.setBody(shape);
    EXPECT_EQ(s.body(), shape);
    EXPECT_EQ(s.extra.neckSlim, 0.1);
    EXPECT_EQ(s.armSlim, 0.2);
    EXPECT_EQ(s.extra.bodySlim, 0.9);
    EXPECT_EQ(s.neckLengthen, 0);
}

TEST(BeautySettings, KeepingFaceTagsTakesOnlyTheFaceBoundLists) {
    BeautySettings mine, theirs;
    theirs.faceTags = {{0.1, 0.1, PersonGroup::Man}};
    theirs.personProfiles = {{0.1, 0.1, GroupProfile::standard(PersonGroup::Child)}};
    theirs.bodyPeople = {{0.1, 0.1, BodyShape{.chest = 1}}};
    theirs.extra.aiSkin = {{"a"}};
    theirs.groupProfiles.erase(PersonGroup::Man);
    theirs.bodyGroups[PersonGroup::Man] = BodyShape{.chest = 1};
    mine.faceSlim = 0.4;

    const BeautySettings kept = mine.keepingFaceTags(theirs);
    EXPECT_EQ(kept.faceTags, theirs.faceTags);
    EXPECT_EQ(kept.personProfiles, theirs.personProfiles);
    EXPECT_EQ(kept.bodyPeople, theirs.bodyPeople);
    EXPECT_EQ(kept.extra.aiSkin, theirs.extra.aiSkin);
    EXPECT_EQ(kept.groupProfiles, mine.groupProfiles);
    EXPECT_TRUE(kept.bodyGroups.empty());
    EXPECT_EQ(kept.faceSlim, 0.4);
}

}  // namespace
}  // namespace velmora
