/*
 * Checks how presets are sorted into groups for display and how the LUT list is gathered from
 * shipped files and presets. The two sides divide the work: a downloaded or imported preset that
 * holds nothing but a LUT is in no preset group, and lutChoices offers it instead. The source tag,
 * the built-in flag with its category, and the basic settings decide where a preset goes. The last
 * test covers the strength kept when a LUT is applied.
 */
#include "presets/PresetGroups.h"

#include "presets/LUTChoices.h"

#include "LUTFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// For user presets the source tag tells own, imported and downloaded ones apart; no tag means the
// user's own.
Preset userPreset(const std::string& name, std::optional<std::string> source, std::optional<LUTRef> lut = {}) {
    EditSettings settings;
    settings.presetSource = std::move(source);
    settings.basic.extra.lut = std::move(lut);
    return Preset(Uuid::random(), name, settings);
}

Preset builtIn(const std::string& name, std::optional<std::string> category) {
    return Preset(Uuid::random(), name, EditSettings{}, true, std::nullopt, std::move(category));
}

std::vector<PresetGroup> groupsOf(const Preset& preset) {
    std::vector<PresetGroup> groups;
    // Collects all matching groups instead of stopping at the first, so a preset listed twice
    // would show up.
    for (const PresetGroup group : kPresetGroups)
        if (contains(group, preset)) groups.push_back(group);
    return groups;
}

TEST(PresetGroups, KeepTheirOrderRawValuesAndTitles) {
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        {"mine", "Của tôi"},        {"downloaded", "Đã tải về"}, {"imported", "Đã nhập"},
        {"fix", "Sửa nhanh"},       {"film", "Giả lập phim"},    {"color", "Màu"},
        {"style", "Màu + làm đẹp"}, {"basic", "Cơ bản"}};
    ASSERT_EQ(kPresetGroups.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rawValue(kPresetGroups[i]), expected[i].first);
        EXPECT_EQ(titleKey(kPresetGroups[i]), expected[i].second);
    }
}

TEST(PresetGroups, PlaceEachPresetByOriginCategoryAndLUT) {
    const LUTRef lut{"0123456789abcdef", "Teal", 60};
    // This preset and the next differ from a LUT-only one by a single value each: exposure is a
    // basic adjustment and lifts the preset into a group, skin smoothing is not and leaves it with
    // the LUTs.
    Preset lutWithExposure = userPreset("exposed", "community", lut);
    lutWithExposure.settings.basic.exposure = 0.5;
    Preset lutWithBeauty = userPreset("beauty", "community", lut);
    lutWithBeauty.settings.beauty.skinSmooth = 0.7;
    const struct {
        Preset preset;
        std::vector<PresetGroup> groups;
        const char* why;
    } cases[] = {
        {userPreset("own", std::nullopt), {PresetGroup::Mine}, "no source tag"},
        {userPreset("odd tag", "friend"), {PresetGroup::Mine}, "an unknown tag counts as the user's own"},
        {userPreset("from file", "imported"), {PresetGroup::Imported}, "imported, more than a LUT"},
        {userPreset("store", "community"), {PresetGroup::Downloaded}, "downloaded, more than a LUT"},
        {userPreset("lut file", "imported", lut), {}, "LUT-only: listed with the LUTs"},
        {userPreset("lut store", "community", lut), {}, "downloaded LUT-only"},
        {lutWithBeauty, {}, "beauty plays no part in LUT-only"},
        {lutWithExposure, {PresetGroup::Downloaded}, "another basic adjustment makes it a preset"},
        {userPreset("own lut", std::nullopt, lut), {PresetGroup::Mine}, "an own preset is never LUT-only"},
        {builtIn("basic", std::nullopt), {PresetGroup::Basic}, "no category"},
        {builtIn("fix", Preset::fixCategory()), {PresetGroup::Fix}, ""},
        {builtIn("film", Preset::filmCategory()), {PresetGroup::Film}, "the film category is “Phim”"},
        {builtIn("colour", Preset::colorCategory()), {PresetGroup::Color}, ""},
        {builtIn("style", Preset::styleCategory()), {PresetGroup::Style}, ""},
        {builtIn("other", std::string("Khác")), {}, "a category outside the four"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset.name + ": " + c.why);
        EXPECT_EQ(groupsOf(c.preset), c.groups);
    }
    EXPECT_EQ(userPreset("lut", "imported", lut).importedLUT(), lut);
    EXPECT_FALSE(userPreset("lut", "imported", lut).downloadedLUT());
    EXPECT_EQ(lutWithBeauty.downloadedLUT(), lut) << "with its stored name and strength";
}

TEST(PresetGroups, ShowOnlyGroupsWithMembersInListOrder) {
    EXPECT_TRUE(shownGroups({}).empty());
    const Preset first = userPreset("b", std::nullopt);
    const Preset second = userPreset("a", std::nullopt);
    const Preset basic = builtIn("basic", std::nullopt);
    // The presets named “b” and “a” keep that order, so sorting by name would fail here. The
    // built-in one comes first in the input but last in the result.
    const auto shown = shownGroups({basic, first, second});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (ShownGroup{PresetGroup::Mine, {first, second}}))
        << "groups in case order, presets in list order";
    EXPECT_EQ(shown[1], (ShownGroup{PresetGroup::Basic, {basic}}));
}

TEST(LUTChoices, OfferEachLUTOnceFromTheFirstPlaceThatHasIt) {
    test::LUTStoreFolder store(test::testName());
    const LUTRef shipped = store.add(test::identityCube(2, "shipped"), "Shipped");
    const LUTRef teal = store.add(test::identityCube(2, "teal"), "Teal");
    const LUTRef warm = store.add(test::identityCube(2, "warm"), "Warm");
    const LUTRef missing{"fedcba9876543210", "Gone", 100};

    // Same id as the shipped table under another name: tables are matched by id, so this adds no
    // choice.
    Preset sameAsShipped = userPreset("Mine too", "imported", LUTRef{shipped.id, "Mine too", 80});
    Preset downloaded = userPreset("Teal store", "community", LUTRef{teal.id, "Teal store", 40});
    Preset tealAgain = userPreset("Teal again", "imported", LUTRef{teal.id, "Teal again", 90});
    // The exposure set below makes this a full preset, so its LUT counts as found inside a preset
    // and is offered at 100 instead of the stored 55.
    Preset graded = userPreset("Graded", "community", LUTRef{warm.id, "Warm look", 55});
    graded.settings.basic.exposure = 0.3;
    // Same table as in graded, but later in the list: the name “Warm look” of the first one wins.
    Preset gradedToo = userPreset("Graded too", std::nullopt, LUTRef{warm.id, "Other name", 20});
    Preset gone = userPreset("Gone", std::nullopt, missing);
    // Neither this id nor the one before was added to the store, so both presets give nothing.
    Preset traversal = userPreset("Escape", std::nullopt, LUTRef{"../secret", "Escape", 100});

    EXPECT_EQ(lutChoices({shipped}, {}, LUTStore::shared()).size(), 1u) << "no presets: the shipped LUTs only";

    // One shipped LUT and seven presets come down to three choices: the shipped table, teal and
    // warm, in the order they are first met.
    const auto choices = lutChoices(
        {shipped}, {sameAsShipped, downloaded, tealAgain, graded, gradedToo, gone, traversal}, LUTStore::shared());
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_TRUE(choices[0].builtIn) << "a LUT-only preset of a shipped file gives no second choice";
    EXPECT_EQ(groupOf(choices[0]), LUTGroup::BuiltIn);
    EXPECT_EQ(choices[1].ref, downloaded.settings.basic.extra.lut) << "the first LUT-only preset, as stored";
    EXPECT_EQ(choices[1].imported, downloaded);
    EXPECT_EQ(groupOf(choices[1]), LUTGroup::Downloaded);
    EXPECT_EQ(choices[2].ref, (LUTRef{warm.id, "Warm look", 100})) << "inside a preset: full strength";
    EXPECT_FALSE(choices[2].imported);
    EXPECT_EQ(groupOf(choices[2]), LUTGroup::InPreset);

    // The teal table again, now linked to an imported preset: the source of the linked preset
    // decides the group, not the table.
    LUTChoice fromFile{teal, tealAgain, false};
    EXPECT_EQ(groupOf(fromFile), LUTGroup::Imported);
    // This title equals that of PresetGroup::Mine, so a title alone does not identify a group.
    EXPECT_EQ(titleKey(LUTGroup::Imported), std::string("Của tôi")) << "own LUT files count as the user's";
    EXPECT_EQ(rawValue(LUTGroup::InPreset), "inPreset");
}

TEST(LUTChoices, ApplyingKeepsTheStrengthTheUserSet) {
    const LUTRef next{"00000000000000aa", "Next", 100};
    EditSettings at40;
    at40.basic.extra.lut = LUTRef{"00000000000000bb", "Before", 40};
    // The new LUT carries 100, so the 40 can only come from the settings it is applied to; id and
    // name are replaced.
    EXPECT_EQ(withLUT(at40, next).basic.extra.lut, (LUTRef{next.id, next.name, 40}));
    EXPECT_EQ(withLUT(EditSettings{}, next).basic.extra.lut, (LUTRef{next.id, next.name, 100})) << "none: 100";
    EXPECT_FALSE(withLUT(at40, std::nullopt).basic.extra.lut) << "none given: the LUT goes";
}

}  // namespace
}  // namespace velmora
