/*
 * Checks how the parts of an edit are named, how stored lists of parts are upgraded, and which
 * fields move when chosen parts of one photo's settings are merged into another's. The merge
 * checks share one source and one receiver. Each scope starts again from that unchanged receiver,
 * so the scopes do not build on one another. After each partial merge a shared lambda compares the
 * data tied to the receiving photo; the merge of all parts is compared as a whole instead.
 */
#include "EditingFixture.h"

#include "library/SettingsPart.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace settingsParts;
using P = SettingsPart;

// Crop is given before Basic, yet Basic's name comes first, so the order belongs to the parts and
// not to the caller. A full set collapses into one phrase, and an empty set gives an empty text.
TEST(SettingsPart, DescribeNamesThePartsInCaseOrderOrAll) {
    EXPECT_EQ(settingsParts::describe({P::Crop, P::Basic}), "Điều chỉnh, Cắt & xoay");
    EXPECT_EQ(settingsParts::describe({kSettingsParts.begin(), kSettingsParts.end()}), "tất cả");
    EXPECT_EQ(settingsParts::describe({}), "");
}

// A stored "basic" brings in "effects", and a stored "beauty" brings in "body" and "clothes". The
// additions go after the stored pieces: ",basic,,nonsense" loses its empty pieces, keeps the
// unknown word in place and then gains "effects".
TEST(SettingsPart, UpgradedAddsTheSplitPartsAndKeepsEveryPiece) {
    const struct {
        const char* stored;
        const char* want;
    } cases[] = {
        {"basic,beauty", "basic,beauty,effects,body,clothes"},
        {"crop", "crop"},
        {"", ""},
        {",basic,,nonsense", "basic,nonsense,effects"},
        {"basic,effects", "basic,effects,effects"},  // a duplicate stays
    };
    for (const auto& c : cases) EXPECT_EQ(upgraded(c.stored), c.want) << c.stored;
}

// Each part moves exactly its own fields: the receiver differs from the merge result only
// where the source's part says so.
TEST(SettingsPart, EachPartCarriesItsOwnFieldsAndNoPerPhotoData) {
    const EditSettings source = test::editedEverywhere();
    EditSettings receiver = EditSettings::neutral();
    // The receiver gets values of its own here, so a merge that cleared them would differ from it
    // in the checks below.
    receiver.beauty.faceTags = {{0.8, 0.8, PersonGroup::ElderMan}};
    receiver.beauty.extra.aiSkin = {AIResultRef{.id = "own"}};
    receiver.background.skyAI = AIResultRef{.id = "own-sky"};
    receiver.manual.heal = {HealSpot{.x = 0.1}};
    receiver.presetSource = "imported";

    // Compares with the receiver, not with neutral settings, since the receiver's tags, AI results
    // and heal spots have to survive.
    const auto keepsPerPhotoData = [&](const EditSettings& result) {
        EXPECT_EQ(result.beauty.faceTags, receiver.beauty.faceTags);
        EXPECT_EQ(result.beauty.personProfiles, receiver.beauty.personProfiles);
        EXPECT_EQ(result.beauty.bodyPeople, receiver.beauty.bodyPeople);
        EXPECT_EQ(result.beauty.extra.aiSkin, receiver.beauty.extra.aiSkin);
        EXPECT_EQ(result.background.skyAI, receiver.background.skyAI);
        EXPECT_EQ(result.manual, receiver.manual);
        EXPECT_EQ(result.presetSource, receiver.presetSource);
    };

    {
        SCOPED_TRACE("basic");
        const EditSettings r = merged(source, {P::Basic}, receiver);
        EXPECT_EQ(r.basic.exposure, source.basic.exposure);
        EXPECT_EQ(r.basic.rawTemperature, source.basic.rawTemperature);
        EXPECT_EQ(r.basic.extra.shadowsHue, source.basic.extra.shadowsHue);
        // Vignette, grain and LUT are stored in the basic struct but travel with Effects, so
        // merging Basic has to leave them as the receiver had them.
        EXPECT_EQ(r.basic.vignette, receiver.basic.vignette);
        EXPECT_EQ(r.basic.extra.grain, receiver.basic.extra.grain);
        EXPECT_EQ(r.basic.extra.lut, receiver.basic.extra.lut);
        EXPECT_EQ(r.beauty, receiver.beauty);
        keepsPerPhotoData(r);
    }
    {
        SCOPED_TRACE("effects");
        const EditSettings r = merged(source, {P::Effects}, receiver);
        EXPECT_EQ(r.basic.vignette, source.basic.vignette);
        EXPECT_EQ(r.basic.extra.sunStyle, source.basic.extra.sunStyle);
        EXPECT_EQ(r.basic.extra.lut, source.basic.extra.lut);
        EXPECT_EQ(r.basic.exposure, receiver.basic.exposure);
        keepsPerPhotoData(r);
    }
    {
        SCOPED_TRACE("beauty");
        const EditSettings r = merged(source, {P::Beauty}, receiver);
        EXPECT_EQ(r.beauty.blemish, source.beauty.blemish);
        EXPECT_EQ(r.beauty.groupProfiles, source.beauty.groupProfiles);
        EXPECT_EQ(r.beauty.bodyGroups, source.beauty.bodyGroups);
        // These three fields sit in the beauty struct but move with Body and Clothes, so Beauty
        // alone must not touch them.
        EXPECT_EQ(r.beauty.legLengthen, receiver.beauty.legLengthen);
        EXPECT_EQ(r.beauty.extra.shoulderWidth, receiver.beauty.extra.shoulderWidth);
        EXPECT_EQ(r.beauty.clothesSmooth, receiver.beauty.clothesSmooth);
        EXPECT_EQ(r.basic, receiver.basic);
        keepsPerPhotoData(r);
    }
    {
        SCOPED_TRACE("body and clothes");
        const EditSettings r = merged(source, {P::Body, P::Clothes}, receiver);
        EXPECT_EQ(r.beauty.legLengthen, source.beauty.legLengthen);
        EXPECT_EQ(r.beauty.extra.shoulderWidth, source.beauty.extra.shoulderWidth);
        EXPECT_EQ(r.beauty.clothesSmooth, source.beauty.clothesSmooth);
        EXPECT_EQ(r.beauty.blemish, receiver.beauty.blemish);
        keepsPerPhotoData(r);
    }
    {
        SCOPED_TRACE("background, crop, local");
        const EditSettings r = merged(source, {P::Background, P::Crop, P::Local}, receiver);
        EXPECT_EQ(r.background.clean, source.background.clean);
        EXPECT_EQ(r.crop, source.crop);
        EXPECT_EQ(r.local, source.local);
        EXPECT_EQ(r.basic, receiver.basic);
        keepsPerPhotoData(r);
    }
    {
        SCOPED_TRACE("all");
        const EditSettings r = merged(source, {kSettingsParts.begin(), kSettingsParts.end()}, receiver);
        // Even with all parts chosen, manual work and the preset source stay with the receiver.
        // Comparing whole structs also covers fields that the scopes above do not name.
        EditSettings expected = keepingTags(source, receiver);
        expected.manual = receiver.manual;
        expected.presetSource = receiver.presetSource;
        EXPECT_EQ(r, expected);
    }
}

}  // namespace
}  // namespace velmora
