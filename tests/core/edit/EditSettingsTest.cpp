/*
 * Checks the whole edit document and its JSON form: what an empty or damaged text decodes to,
 * which keys are written, and that a filled document survives the round trip. Decoding is lenient
 * inside the document, where a defect costs the value or group it sits in, but strict about the
 * root being an object. SettingsField reaches single numbers through the same stored keys, joined
 * by dots.
 */
#include "edit/EditSettings.h"
#include "edit/SettingsField.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace velmora {
namespace {

using json::Json;

// Returns a sorted set, so comparisons ignore the order in which keys were written.
std::set<std::string> keysOf(const Json& j) {
    std::set<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.insert(key);
    return keys;
}

TEST(EditSettings, EmptyObjectDecodesToTheDefaultDocumentNotNeutral) {
    const auto decoded = json::decode<EditSettings>("{}");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, EditSettings());
    // Nothing stored therefore still means an edit with automatic tone on; a document without any
    // effect has to come from neutral().
    EXPECT_TRUE(decoded->basic.autoTone);
    EXPECT_NE(*decoded, EditSettings::neutral());
}

TEST(EditSettings, NeutralDiffersOnlyInAutoToneAndBeauty) {
    EditSettings neutral = EditSettings::neutral();
    EXPECT_FALSE(neutral.basic.autoTone);
    EXPECT_EQ(neutral.beauty, BeautySettings::off());
    // Once the two known differences are undone, comparing whole documents exposes any third one.
    neutral.basic.autoTone = true;
    neutral.beauty = BeautySettings();
    EXPECT_EQ(neutral, EditSettings());
}

TEST(EditSettings, OnlyANonObjectFailsToDecode) {
    for (const char* text : {"[]", "\"settings\"", "3", "null"}) EXPECT_FALSE(json::decode<EditSettings>(text)) << text;
}

TEST(EditSettings, DefectsFallBackGroupByGroup) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"basic": 5, "presetSource": "imported"})", "a non-object group takes its default"},
        {R"({"local": [{}, 3], "presetSource": "imported"})", "one bad local element empties the list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto decoded = json::decode<EditSettings>(c.text);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->basic, BasicAdjustments());
        EXPECT_TRUE(decoded->local.empty());
        // presetSource serves as the witness that reading went on past the defect. In the second
        // case the valid {} is lost together with the 3.
        EXPECT_EQ(decoded->presetSource, "imported") << "the rest of the document is still read";
    }
    for (const char* text : {R"({"presetSource": 7})", R"({"presetSource": null})"})
        EXPECT_FALSE(json::decode<EditSettings>(text)->presetSource) << text;
}

TEST(EditSettings, WritesItsSixGroupsAndThePresetSourceOnlyWhenPresent) {
    EditSettings settings;
    const std::set<std::string> groups{"basic", "beauty", "background", "local", "crop", "manual"};
    // The groups are written even at their defaults, and the exact set makes an added or renamed
    // key fail here.
    EXPECT_EQ(keysOf(*json::toJson(settings)), groups);
    settings.presetSource = "imported";
    auto withSource = groups;
    withSource.insert("presetSource");
    EXPECT_EQ(keysOf(*json::toJson(settings)), withSource);
}

TEST(EditSettings, AFullyPopulatedDocumentRoundTrips) {
    // Values differ from the defaults wherever possible, because a key missing from the encoder or
    // decoder would otherwise go unnoticed.
    EditSettings settings;
    auto& b = settings.basic;
    b.autoTone = false;
    b.temperature = 12.5;
    b.tint = -3;
    b.rawTemperature = 5200;
    b.rawTint = 7.25;
    b.exposure = 0.35;
    b.contrast = 10;
    b.highlights = -40;
    b.shadows = 33.3;
    b.whites = 1;
    b.blacks = -1;
    b.texture = 5;
    b.clarity = -10;
    b.dehaze = 20;
    b.vibrance = 15;
    b.saturation = -5;
    b.hslHue = {1, 2, 3, 4, 5, 6, 7, 8.5};
    b.hslSaturation = {-1, 0, 0, 0, 0, 0, 0, 100};
    // Two entries instead of eight, and an empty green curve below: lists must come back at their
    // own length, neither padded nor replaced by a default.
    b.hslLuminance = {0.1, 0.2};
    b.curveMaster = {{0, 0.05}, {0.5, 0.55}, {1, 1}};
    b.curveRed = {{0, 0}, {1, 0.9}};
    b.curveGreen = {};
    b.curveBlue = {{0.2, 0.1}};
    b.sharpness = 40;
    b.noiseReduction = 25;
    b.vignette = -30;
    b.extra.profile = 5;
    b.extra.grayMix = {10, -20, 0, 0, 0, 0, 0, 5.5};
    b.extra.points = {PointColor(0.6, 0.3, 0.8)};
    b.extra.lut = LUTRef{"abc", "Film", 60};
    auto& beauty = settings.beauty;
    beauty = BeautySettings::off();
    beauty.defaultGroup = PersonGroup::ElderWoman;
    beauty.faceTags = {{0.3, 0.4, PersonGroup::Man}};
    beauty.bodyGroups[PersonGroup::Child] = BodyShape{.legSlim = -0.1};
    beauty.extra.eyeEnlargeR = 0.2;
    beauty.extra.hairColor = {0.4, 0.2, 0.1};
    settings.background.mode = BackgroundSettings::Mode::Transparent;
    settings.background.skyAI = AIResultRef{"sky", 0, 0.4, 1, 0.6, 3};
    settings.presetSource = "community";

    const auto text = json::encode(settings);
    ASSERT_TRUE(text);
    const auto back = json::decode<EditSettings>(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, settings);
}

TEST(EditSettings, EqualityIsExactFloatingPoint) {
    EditSettings a, b;
    a.basic.exposure = 0.0;
    b.basic.exposure = -0.0;
    EXPECT_EQ(a, b);
    a.basic.exposure = std::numeric_limits<double>::quiet_NaN();
    const EditSettings& same = a;
    // A document holding NaN is unequal even to itself, so comparison may not take a shortcut for
    // identical addresses, and code that detects changes with == would see one every time.
    EXPECT_FALSE(a == same);
    EXPECT_FALSE(json::encode(a)) << "a NaN cannot be written";
}

TEST(BasicAdjustments, ReadsEachKeyOnItsOwn) {
    const auto basic = [](const char* text) { return *json::decode<BasicAdjustments>(text); };
    // The second point lacks y, and one bad point discards the whole curve in favour of the
    // identity.
    EXPECT_EQ(basic(R"({"curveRed": [{"x": 0, "y": 0}, {"x": 1}]})").curveRed, ToneCurve::identity());
    EXPECT_EQ(basic(R"({"hslHue": [10, 20]})").hslHue, (std::vector<double>{10, 20}));
    EXPECT_FALSE(basic(R"({"rawTemperature": "warm"})").rawTemperature);
    EXPECT_EQ(basic("{}"), BasicAdjustments());
    EXPECT_TRUE(basic("{}").autoTone);
    // With both RAW values set there would be 27.
    EXPECT_EQ(json::toJson(BasicAdjustments())->size(), 25u) << "absent RAW white balance is left out";
}

TEST(BasicAdjustments, SharedTablesKeepTheirOrder) {
    EXPECT_EQ(BasicAdjustments::hslNames().size(), 8u);
    EXPECT_EQ(BasicAdjustments::hslNames().front(), "Đỏ");
    EXPECT_EQ(BasicAdjustments::hslNames().back(), "Hồng");
    const auto& presets = BasicAdjustments::rawWhiteBalancePresets();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(presets.size(), 6u);
    EXPECT_EQ(presets[3].name, "Đèn sợi đốt");
    EXPECT_EQ(presets[3].temperature, 2850);
    EXPECT_EQ(presets[4].tint, 21);
    EXPECT_EQ(presets[5].name, "Flash");
}

// A number named by its path of stored keys; a path to no number is a broken promise.
TEST(SettingsField, NamesANumberByItsStoredKeys) {
    EditSettings s;
    // On a mutable document, of returns a reference that can be assigned; the const document
    // further down selects the read-only form.
    SettingsField("beauty.extra.chest").of(s) = 0.5;
    SettingsField("basic.exposure").of(s) = 1.5;
    EXPECT_EQ(s.beauty.extra.chest, 0.5);
    EXPECT_EQ(s.basic.exposure, 1.5);
    EXPECT_EQ(SettingsField("beauty.extra.chest").of(std::as_const(s)), 0.5);
    // The statement merely constructs the field, so the path is checked there and not at the first
    // use. Death tests run it in a child process, which lets the remaining checks go on.
    EXPECT_DEATH(SettingsField("basic.nothing"), "No number of the edit document at basic.nothing");
    EXPECT_DEATH(SettingsField("basic.extra"), "No number of the edit document at basic.extra") << "a group";
    EXPECT_DEATH(SettingsField("basic.hslHue"), "No number of the edit document") << "a list of numbers";
    // A path that continues beyond a number is refused as well.
    EXPECT_DEATH(SettingsField("basic.exposure.more"), "No number of the edit document");
}

}  // namespace
}  // namespace velmora
