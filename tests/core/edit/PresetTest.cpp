/*
 * Checks the built-in presets and the rules for making, reading and writing a preset. Built-ins
 * are compared with settings assembled by hand, which pins their order, ids and values. Making a
 * preset from a photo's settings drops the AI results that belong to that photo, while reading a
 * stored preset restores them as they were written. Reading is strict about the preset's own keys,
 * though its settings may be an empty object and then take their defaults.
 */
#include "edit/Preset.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Preset, BuiltInsBeginWithTheSixBasePresets) {
    const auto& presets = Preset::builtIns();
    // The indexing below needs six entries, so a shorter list must end the test here.
    ASSERT_GE(presets.size(), 6u);
    const char* names[] = {"Studio (mặc định)", "Tự nhiên",  "Làm đẹp mạnh",
                           "Ảnh thẻ nền trắng", "Xóa phông", "Không chỉnh"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        const Preset& p = presets[i];
        // The ids are fixed, with the last digit running from 1 to 6 in list order. Reordering the
        // built-ins without moving their ids breaks this line.
        EXPECT_EQ(p.id.string(), "00000000-0000-0000-0000-00000000000" + std::to_string(i + 1));
        EXPECT_EQ(p.name, names[i]);
        EXPECT_TRUE(p.builtIn);
        EXPECT_FALSE(p.kind);
        EXPECT_FALSE(p.category);
        EXPECT_FALSE(p.updatedAt);
    }
    EXPECT_EQ(presets[0].id, Preset::defaultID());
    EXPECT_EQ(presets[0].settings, EditSettings());
    // The neutral settings are not the default ones: the first preset equals a plain EditSettings,
    // the sixth does not.
    EXPECT_EQ(presets[5].settings, EditSettings::neutral());
    EXPECT_NE(presets[0].settings, presets[5].settings);
    // The looks are counted on top of the six base presets, so adding a look needs no change here.
    EXPECT_EQ(presets.size(), 6 + Preset::looks().size());
}

TEST(Preset, BasePresetsSetTheirPortraitAndBackgroundFields) {
    const auto& presets = Preset::builtIns();

    // Only the differences from the defaults are listed. As the whole settings are compared, a
    // further field changed in the preset fails the test as well.
    EditSettings natural;
    natural.beauty.blemish = 0.5;
    natural.beauty.darkCircles = 0.3;
    natural.beauty.skinSmooth = 0.12;
    natural.beauty.skinTexture = 0.9;
    natural.beauty.evenTone = 0.12;
    natural.beauty.eyeBrighten = 0.1;
    natural.beauty.teethWhiten = 0.1;
    EXPECT_EQ(presets[1].settings, natural);

    const BeautySettings& strong = presets[2].settings.beauty;
    // This preset is checked field by field, so a beauty field missing from the table is not
    // pinned here. The names label a failure, since the numbers alone would not say which slider
    // is off.
    const struct {
        double value, want;
        const char* name;
    } fields[] = {
        {strong.blemish, 0.85, "blemish"},
        {strong.redness, 0.5, "redness"},
        {strong.darkCircles, 0.7, "darkCircles"},
        {strong.eyeBags, 0.7, "eyeBags"},
        {strong.crowsFeet, 0.7, "crowsFeet"},
        {strong.foreheadLines, 0.6, "foreheadLines"},
        {strong.smileLines, 0.6, "smileLines"},
        {strong.neckLines, 0.5, "neckLines"},
        {strong.skinSmooth, 0.4, "skinSmooth"},
        {strong.skinTexture, 0.7, "skinTexture"},
        {strong.evenTone, 0.35, "evenTone"},
        {strong.shine, 0.5, "shine"},
        {strong.skinBrighten, 0.06, "skinBrighten"},
        {strong.faceLight, 0.2, "faceLight"},
        {strong.faceSlim, 0.2, "faceSlim"},
        {strong.jawSlim, 0.2, "jawSlim"},
        {strong.noseSlim, 0.15, "noseSlim"},
        {strong.eyeEnlarge, 0.12, "eyeEnlarge"},
        {strong.legLengthen, 0.35, "legLengthen"},
        {strong.heightLengthen, 0.3, "heightLengthen"},
        {strong.waistSlim, 0.2, "waistSlim"},
        {strong.armSlim, 0.15, "armSlim"},
        {strong.eyeBrighten, 0.2, "eyeBrighten keeps its default"},
    };
    for (const auto& f : fields) EXPECT_EQ(f.value, f.want) << f.name;
    EXPECT_EQ(presets[2].settings.basic.clarity, -10);
    EXPECT_EQ(presets[2].settings.basic.vibrance, 10);
    EXPECT_EQ(presets[2].settings.background, BackgroundSettings());

    // A background preset is the default settings plus a background, so the portrait values stay
    // the same as in the first preset.
    EditSettings idPhoto;
    idPhoto.background.mode = BackgroundSettings::Mode::Color;
    idPhoto.background.color = {1, 1, 1};
    EXPECT_EQ(presets[3].settings, idPhoto);
    EXPECT_EQ(json::toJson(presets[3].settings)->at("background").at("mode"), "color");

    EditSettings blurred;
    blurred.background.mode = BackgroundSettings::Mode::Blur;
    blurred.background.blur = 0.35;
    EXPECT_EQ(presets[4].settings, blurred);
}

TEST(Preset, ConstructionDropsThePhotosAIResultsButReadingKeepsThem) {
    EditSettings settings;
    settings.beauty.extra.aiSkin = {{"skin-1", 0.1, 0.2, 0.3, 0.4, 1}};
    settings.background.skyAI = AIResultRef{"sky-1"};
    settings.beauty.extra.aiSmooth = 0.5;

    // The constructor works on its own copy: the preset loses the AI skin results and the sky
    // reference, while the settings passed in still hold both afterwards.
    const Preset preset(Uuid::random(), "Mine", settings);
    EXPECT_TRUE(preset.settings.beauty.extra.aiSkin.empty());
    EXPECT_FALSE(preset.settings.background.skyAI);
    EXPECT_EQ(preset.settings.beauty.extra.aiSmooth, 0.5) << "only the results go, not the sliders";
    EXPECT_EQ(settings.beauty.extra.aiSkin.size(), 1u) << "the caller's settings keep them";
    EXPECT_TRUE(settings.background.skyAI);

    // The constructor has already dropped the results, so they are put into the stored form by
    // hand. Reading must not apply the same removal, or the final comparison would fail.
    auto stored = *json::toJson(preset);
    stored["settings"] = *json::toJson(settings);
    const auto read = json::fromJson<Preset>(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->settings, settings);
}

TEST(Preset, ReadsStrictly) {
    // The fragment has no braces, so each case can append its own keys before closing the object.
    // It holds three of the four required keys; builtIn is the one left to the cases.
    const std::string id = R"("id": "00000000-0000-0000-0000-0000000000AB", "name": "Mine", "settings": {})";
    const struct {
        std::string text;
        bool reads;
        const char* why;
    } cases[] = {
        {"{" + id + "}", false, "builtIn is required"},
        {"{" + id + R"(, "builtIn": false})", true, "the four required keys"},
        {"{" + id + R"(, "builtIn": false, "kind": "mono"})", false, "an unknown kind fails the preset"},
        {"{" + id + R"(, "builtIn": false, "kind": null})", true, "a null kind is absent"},
        {"{" + id + R"(, "builtIn": false, "updatedAt": "today"})", false, "a date must be a number"},
        {R"({"id": "x", "name": "Mine", "settings": {}, "builtIn": false})", false, "a malformed id"},
        {R"({"id": "00000000-0000-0000-0000-0000000000AB", "name": "Mine", "settings": 3, "builtIn": false})", false,
         "settings must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(bool(json::decode<Preset>(c.text)), c.reads);
    }
    // The empty settings object reads as the default settings, and the date is a plain number that
    // may have a fraction.
    const auto preset = json::decode<Preset>("{" + id + R"(, "builtIn": false, "kind": "color", "updatedAt": 10.5})");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->settings, EditSettings());
    EXPECT_TRUE(preset->colorOnly());
    EXPECT_EQ(preset->updatedAt, Date{10.5});
}

// Optional fields that are not set are left out, not written as null, so kind, category and
// updatedAt must not show up among the keys.
TEST(Preset, AUserPresetWritesExactlyItsFourKeys) {
    const Preset preset(Uuid::random(), "Mine", EditSettings());
    const auto j = *json::toJson(preset);
    std::set<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"id", "name", "settings", "builtIn"}));
    EXPECT_EQ(*json::decode<Preset>(*json::dump(j)), preset);

    // With the three optional fields set, the round trip also covers the keys that the plain
    // preset never writes.
    Preset full = preset;
    full.kind = Preset::Kind::Full;
    full.category = "Phim";
    full.updatedAt = Date{1234.25};
    EXPECT_EQ(*json::decode<Preset>(*json::encode(full)), full);
}

// The source is worked out from the text in the settings on each call, so changing the text
// changes the answer. Matching is case-sensitive: "community" gives a source, "Community" gives
// none.
TEST(Preset, SourceComesFromThePresetSourceTextExactly) {
    Preset preset(Uuid::random(), "x", EditSettings());
    EXPECT_FALSE(preset.source());
    preset.settings.presetSource = "community";
    EXPECT_EQ(preset.source(), Preset::Source::Community);
    preset.settings.presetSource = "Community";
    EXPECT_FALSE(preset.source());
    preset.settings.presetSource = "imported";
    EXPECT_EQ(preset.source(), Preset::Source::Imported);
}

}  // namespace
}  // namespace velmora
