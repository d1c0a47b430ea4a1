#include "edit/BeautySettings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using json::Json;

TEST(BeautyExtras, EmptyObjectIsTheDefaultWrittenWithoutItsOptionals) {
    const auto decoded = json::decode<BeautyExtras>("{}");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, BeautyExtras());
    const Json j = *json::toJson(*decoded);
    EXPECT_EQ(j.size(), 57u);
    for (const char* optional : {"toneTarget", "smileLinesR", "eyeEnlargeR", "eyeBrightenR", "lensColor", "hairColor"})
        EXPECT_FALSE(j.contains(optional)) << optional;

    BeautyExtras full;
    full.toneTarget = {0.9, 0.7, 0.6};
    full.smileLinesR = full.eyeEnlargeR = full.eyeBrightenR = 0.25;
    full.lensColor = {0.2, 0.4, 0.8};
    full.hairColor = {0.3, 0.1, 0.05};
    full.aiSkin = {{"face-1", 0.1, 0.2, 0.3, 0.4, 1}};
    full.catchlight = 3;
    full.redEye = true;
    EXPECT_EQ(json::toJson(full)->size(), 63u);
    EXPECT_EQ(*json::decode<BeautyExtras>(*json::encode(full)), full);
}

TEST(BeautyExtras, BadKeysFallBackOneByOne) {
    const auto e = json::decode<BeautyExtras>(
        R"({"catchlightAmount": "bright", "redEye": 1, "eyeShadowTint": null, "eyeEnlargeR": null,
            "contourStyle": 2.5, "gloss": -0.3, "aiSkin": [{"id": "a"}, 4]})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->catchlightAmount, 0.8);
    EXPECT_FALSE(e->redEye);
    EXPECT_EQ(e->eyeShadowTint, (std::vector<double>{0.55, 0.36, 0.3}));
    EXPECT_FALSE(e->eyeEnlargeR);
    EXPECT_FALSE(json::toJson(*e)->contains("eyeEnlargeR"));
    EXPECT_EQ(e->contourStyle, 0) << "a fraction is no integer";
    EXPECT_EQ(e->gloss, -0.3) << "the other keys are still read";
    EXPECT_TRUE(e->aiSkin.empty()) << "one element that is not an object empties the list";
}

TEST(AIResultRef, ReadsKeyByKeyAndFingerprintsItsIds) {
    const auto ref = json::decode<AIResultRef>(R"({"id": 7, "x": 0.25, "w": "wide", "style": 1.5})");
    ASSERT_TRUE(ref);
    EXPECT_EQ(*ref, (AIResultRef{"", 0.25, 0, 1, 1, 0}));

    const std::vector<AIResultRef> ab{{"a"}, {"b"}}, ba{{"b"}, {"a"}};
    EXPECT_EQ(AIResultRef::fingerprint({{"ab"}}), AIResultRef::fingerprint(ab)) << "ids run together";
    EXPECT_NE(AIResultRef::fingerprint(ab), AIResultRef::fingerprint(ba));
    EXPECT_EQ(AIResultRef::fingerprint({}), double(0xcbf29ce484222325ull));
}

TEST(SkinFinishLook, HasThreeLooks) {
    EXPECT_EQ(SkinFinishLook::of(1), (SkinFinishLook{-0.65, 0.15, 0.55, 0}));
    EXPECT_EQ(SkinFinishLook::of(2), (SkinFinishLook{0.3, 0.1, 0.15, 0}));
    EXPECT_EQ(SkinFinishLook::of(3), (SkinFinishLook{0.55, 0, 0, 0.65}));
    for (int k : {0, 4, -1}) EXPECT_FALSE(SkinFinishLook::of(k)) << k;
}

TEST(SkinFinishLook, WithSkinFinishFoldsTheLookInWithinLimits) {
    BeautySettings s;
    s.extra.gloss = -0.5;
    s.extra.skinDetail = 0.95;
    s.shine = 0.2;
    s.skinSmooth = 0.3;
    for (int none : {0, 4}) {
        s.extra.skinFinish = none;
        EXPECT_EQ(s.withSkinFinish(), s) << none;
    }

    s.extra.skinFinish = 1;
    const BeautySettings matte = s.withSkinFinish();
    EXPECT_EQ(matte.extra.gloss, -1) << "limited to -1";
    EXPECT_EQ(matte.extra.skinDetail, 1) << "limited to 1";
    EXPECT_EQ(matte.shine, 0.55);
    EXPECT_EQ(matte.skinSmooth, 0.3);
    EXPECT_EQ(matte.extra.skinFinish, 1);

    s.extra.skinDetail = -2;
    EXPECT_EQ(s.withSkinFinish().extra.skinDetail, -2 + 0.15) << "no lower limit on detail";

    s.extra.skinFinish = 3;
    s.skinSmooth = 0.8;
    EXPECT_EQ(s.withSkinFinish().skinSmooth, 0.8);
    s.skinSmooth = 0.2;
    EXPECT_EQ(s.withSkinFinish().skinSmooth, 0.65);

    s.extra.gloss = 0;
    EXPECT_EQ(s.withSkinFinish().withSkinFinish().extra.gloss, 1.0) << "applied twice, the gloss adds twice";
}

TEST(BeautyExtras, TablesHaveTheirFixedRows) {
    const auto& styles = BeautyExtras::contourStyles();
    EXPECT_EQ(styles[0].shadow, 1.0);
    EXPECT_EQ(styles[5].shadow, 1.25);
    EXPECT_EQ(styles[5].highlight, 0.3);
    EXPECT_EQ(styles[6].highlight, 1.25);

    BeautyExtras e;
    e.noseLift = 0.7;
    e.jawBone = 0.7;
    e.smileLinesR = 0.7;
    for (auto field : BeautyExtras::faceShapeExtras()) EXPECT_EQ(e.*field, 0);
    e.eyeDistance = 1;
    e.jawDefine = 10;
    EXPECT_EQ(e.*BeautyExtras::faceShapeExtras().front(), 1);
    EXPECT_EQ(e.*BeautyExtras::faceShapeExtras().back(), 10);
}

}  // namespace
}  // namespace velmora
