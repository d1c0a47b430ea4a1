#include "edit/Preset.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Preset, BuiltInsBeginWithTheSixBasePresets) {
    const auto& presets = Preset::builtIns();
    ASSERT_GE(presets.size(), 6u);
    const char* names[] = {"Studio (mặc định)", "Tự nhiên", "Làm đẹp mạnh", "Ảnh thẻ nền trắng", "Xóa phông", "Không chỉnh"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        const Preset& p = presets[i];
        EXPECT_EQ(p.id.string(), "00000000-0000-0000-0000-00000000000" + std::to_string(i + 1));
        EXPECT_EQ(p.name, names[i]);
        EXPECT_TRUE(p.builtIn);
        EXPECT_FALSE(p.kind);
        EXPECT_FALSE(p.category);
        EXPECT_FALSE(p.updatedAt);
    }
    EXPECT_EQ(presets[0].id, Preset::defaultID());
    EXPECT_EQ(presets[0].settings, EditSettings());
    EXPECT_EQ(presets[5].settings, EditSettings::neutral());
    EXPECT_NE(presets[0].settings, presets[5].settings);
    EXPECT_EQ(presets[2].settings.basic.clarity, -10);
    EXPECT_EQ(presets[2].settings.basic.vibrance, 10);
    EXPECT_EQ(presets.size(), 6 + Preset::looks().size());
}

TEST(Preset, ReadsStrictly) {
    const std::string id = R"("id": "00000000-0000-0000-0000-0000000000AB", "name": "Mine", "settings": {})";
    const struct { std::string text; bool reads; const char* why; } cases[] = {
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
    const auto preset = json::decode<Preset>("{" + id + R"(, "builtIn": false, "kind": "color", "updatedAt": 10.5})");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->settings, EditSettings());
    EXPECT_TRUE(preset->colorOnly());
    EXPECT_EQ(preset->updatedAt, Date{10.5});
}

TEST(Preset, AUserPresetWritesExactlyItsFourKeys) {
    const Preset preset(Uuid::random(), "Mine", EditSettings());
    const auto j = *json::toJson(preset);
    std::set<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"id", "name", "settings", "builtIn"}));
    EXPECT_EQ(*json::decode<Preset>(*json::dump(j)), preset);

    Preset full = preset;
    full.kind = Preset::Kind::Full;
    full.category = "Phim";
    full.updatedAt = Date{1234.25};
    EXPECT_EQ(*json::decode<Preset>(*json::encode(full)), full);
}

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
