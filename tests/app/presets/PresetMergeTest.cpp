/*
 * Checks the merge of local presets with the account's records as plain data, without a network or
 * a library. mergePresets changes the preset list in place and returns what is left to do: presets
 * to upload, deletions to send and tombstones that are settled. The later time wins, and times are
 * compared in milliseconds. The helpers local and remote build both sides of one preset with
 * different names and settings, so a result shows which side it came from.
 */
#include "presets/PresetMerge.h"

#include "presets/PresetTime.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Written in upper case, while remote() spells the same id in lower case. The table only works if
// ids are matched by value and not by their text.
const Uuid kId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
const std::string kKey = kId.string();

// Without ms the preset has no update time at all, which the merge treats as older than a time of
// 1 ms.
Preset local(std::optional<double> ms, const std::string& name = "Local") {
    EditSettings settings;
    settings.basic.exposure = 0.25;
    return Preset(kId, name, settings, false, std::nullopt, std::nullopt,
                  ms ? std::optional(presettime::fromMillis(*ms)) : std::nullopt);
}

// With settings false the record has a time but no contents. The contrast of 0.5 marks settings
// taken from the account, and the image path is there to show that the merge drops it.
RemotePreset remote(double ms, bool settings = true, std::optional<bool> deleted = std::nullopt,
                    std::optional<std::string> kind = std::nullopt) {
    RemotePreset record{"6f9619ff-8b86-d011-b42d-00c04fc964ff", "Remote", std::move(kind), std::nullopt, ms, deleted};
    if (settings) {
        record.settings = EditSettings{};
        record.settings->basic.contrast = 0.5;
        record.settings->background.imagePath = "/elsewhere/backdrop.jpg";
    }
    return record;
}

TEST(PresetMerge, FollowsTheMergeTable) {
    const struct {
        const char* name;
        std::optional<Preset> before;
        RemotePreset record;
        PresetTombstones tombstones;
        bool uploads;
        std::vector<std::pair<std::string, double>> deletions;
        bool keepsLocal;  // a local preset with this id after the merge
        std::optional<std::string> nameAfter;
        PresetTombstones settled;
    } cases[] = {
        {"A: edited after the deletion",
         local(2000),
         remote(1000, false, true),
         {{kKey, 500}},
         true,
         {},
         true,
         "Local",
         {{kKey, 500}}},
        {"B: deleted after the edit", local(1000), remote(1000, false, true), {}, false, {}, false, {}, {}},
        {"C: newer on the account", local(1000), remote(2000), {}, false, {}, true, "Remote", {}},
        {"D: newer but without settings", local(1000), remote(2000, false), {}, false, {}, true, "Local", {}},
        {"E: newer here", local(3000), remote(2000), {}, true, {}, true, "Local", {}},
        {"F: equal times change nothing", local(2000), remote(2000), {}, false, {}, true, "Local", {}},
        {"local without a time is older", local(std::nullopt), remote(1), {}, false, {}, true, "Remote", {}},
        {"G: deleted on both sides",
         std::nullopt,
         remote(1000, false, true),
         {{kKey, 900}},
         false,
         {},
         false,
         {},
         {{kKey, 900}}},
        {"H: the tombstone is as new",
         std::nullopt,
         remote(1000),
         {{kKey, 1000}},
         false,
         {{kKey, 1000}},
         false,
         {},
         {}},
        {"I: an older tombstone is overruled",
         std::nullopt,
         remote(1000),
         {{kKey, 999}},
         false,
         {},
         true,
         "Remote",
         {{kKey, 999}}},
        {"J: no settings", std::nullopt, remote(1000, false), {}, false, {}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the built-in presets lets the size check below also show that the merge
        // neither removes nor adds one of them.
        std::vector<Preset> presets = Preset::builtIns();
        const std::size_t builtIns = presets.size();
        if (c.before) presets.push_back(*c.before);
        const auto outcome = mergePresets(presets, {c.record}, c.tombstones);
        EXPECT_EQ(!outcome.uploads.empty(), c.uploads);
        EXPECT_EQ(outcome.deletions, c.deletions);
        EXPECT_EQ(outcome.settled, c.settled);
        const auto found = std::find_if(presets.begin(), presets.end(), [](const Preset& p) { return p.id == kId; });
        // Stops the test here on a mismatch, because the name check below dereferences `found`.
        // Rows that give a name also expect the preset to exist.
        ASSERT_EQ(found != presets.end(), c.keepsLocal);
        EXPECT_EQ(presets.size(), builtIns + (c.keepsLocal ? 1 : 0));
        if (c.nameAfter) {
            EXPECT_EQ(found->name, *c.nameAfter);
        }
        // Only the record carries this name, so the block runs for the rows where the account's
        // version was taken: C, the local preset without a time, and I.
        if (found != presets.end() && found->name == "Remote") {
            EXPECT_EQ(presettime::millis(found->updatedAt), c.record.updatedAt) << "the account's time, in ms";
            EXPECT_EQ(found->settings.basic.contrast, 0.5);
            EXPECT_FALSE(found->settings.background.imagePath) << "no path of another machine";
            EXPECT_FALSE(found->builtIn);
        }
    }
}

TEST(PresetMerge, KeepsTheLaterOfTwoRecordsAndTheKindColourOnly) {
    std::vector<Preset> presets;
    RemotePreset older = remote(1000, true, std::nullopt, "color");
    older.name = "Older";
    RemotePreset newer = remote(2000, true, std::nullopt, "full");
    newer.id = kKey;  // the same id in upper case
    // One list holds two records for the same preset, at 1000 and 2000. They must end as a single
    // preset with the contents of the later one.
    auto outcome = mergePresets(presets, {older, newer}, {});
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name, "Remote");
    EXPECT_FALSE(presets[0].kind) << "\"full\" becomes no kind";
    EXPECT_EQ(uploadOf(presets[0]).kind, "full") << "and is sent back as full";

    presets.clear();
    RemotePreset first = remote(2000, true, std::nullopt, "color");
    first.name = "First";
    // Both records say 2000, and a record replaces a preset only when it is strictly newer, so the
    // second changes nothing.
    mergePresets(presets, {first, remote(2000)}, {});
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name, "First") << "equal times: the first record";
    EXPECT_EQ(presets[0].kind, Preset::Kind::Color);

    presets.clear();
    RemotePreset malformed = remote(2000);
    malformed.id = "not-a-uuid";
    // The id cannot be parsed, so the record is skipped and the merge reports no change.
    EXPECT_FALSE(mergePresets(presets, {malformed}, {}).presetsChanged);
    EXPECT_TRUE(presets.empty()) << "a malformed id never makes a preset";
}

TEST(PresetMerge, UploadsWhatTheAccountLacksAndSendsTombstonesItLacks) {
    std::vector<Preset> presets = Preset::builtIns();
    presets.push_back(local(std::nullopt, "Never synced"));
    // The id belongs to no preset and to no record, so the deletion still has to reach the account
    // with its own time of 42.
    const PresetTombstones tombstones{{"AAAAAAAA-0000-0000-0000-000000000001", 42}};
    // With no records from the account, a local preset goes up even though it has no time to
    // compare.
    const auto outcome = mergePresets(presets, {}, tombstones);
    ASSERT_EQ(outcome.uploads.size(), 1u) << "built-in presets never take part";
    EXPECT_EQ(outcome.uploads[0].name, "Never synced");
    EXPECT_EQ(outcome.deletions, (std::vector<std::pair<std::string, double>>{{tombstones.begin()->first, 42}}));
    const PresetUpload body = uploadOf(local(1234.0));
    EXPECT_EQ(body.updatedAt, 1234);
    EXPECT_EQ(body.kind, "full");
}

TEST(PresetTime, RoundsHalfAwayFromZero) {
    // 1.0625 s is 1062.5 ms and exact in binary, so this is a true tie. Rounding half to even
    // would give 1062, and the negative value below would become -1062.
    EXPECT_EQ(presettime::millis(Date::fromUnix(1.0625)), 1063);
    EXPECT_EQ(presettime::millis(Date::fromUnix(-1.0625)), -1063);
    // 1714558830.123 has no exact double, so the milliseconds come back by rounding; cutting off
    // the fraction could lose one.
    EXPECT_EQ(presettime::millis(Date::fromUnix(1714558830.123)), 1714558830123);
    EXPECT_EQ(presettime::millis(presettime::fromMillis(1714558830123)), 1714558830123) << "ms survive a round trip";
}

}  // namespace
}  // namespace velmora
