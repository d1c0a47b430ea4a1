/*
 * Checks that the field lists of photo records and settings groups agree with the JSON they are
 * stored as, and that reading the JSON back gives an equal value. A record with its fields filled
 * in, or a group with its optionals filled in, is stored; its keys are compared with the list,
 * then it is read back. The filled record also goes through the live photo item and must come out
 * unchanged.
 */
#include "library/PhotoItem.h"
#include "library/PhotoRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

using json::Json;

// Tells the group check below which members can be empty and need filling.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The keys of a record's field list, in list order.
template <class Record>
std::vector<std::string> fieldKeys() {
    std::vector<std::string> keys;
    // Only the key of each field is used; the trailing pack swallows whatever else a list passes
    // along.
    Record::forEachField([&keys](std::string_view key, auto&&...) { keys.emplace_back(key); });
    return keys;
}

std::vector<std::string> storedKeys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Each key once and the stored keys exactly the list's, compared as sets (the document sorts them).
template <class Record>
void expectKeysInPlace(const Json& stored) {
    const std::vector<std::string> listed = fieldKeys<Record>();
    const std::set<std::string> unique(listed.begin(), listed.end());
    // Needed because the set hides repeats: a list of a, b, b would shrink to a, b and match the
    // stored keys, but its sizes 2 and 3 differ.
    EXPECT_EQ(unique.size(), listed.size()) << "a key listed twice";
    EXPECT_EQ(std::vector<std::string>(unique.begin(), unique.end()), storedKeys(stored));
}

PhotoRecord filledRecord() {
    // Name-based ids come out the same on every run, so a failure can be repeated.
    const Uuid space = Uuid::nameBased({}, "record fields");
    EditSettings before;
    before.basic.contrast = 12;
    PhotoRecord r;
    r.id = Uuid::nameBased(space, "photo");
    r.path = "/photos/Đám cưới/a.jpg";
    EditSettings settings;
    settings.basic.exposure = 1.5;
    settings.beauty.extra.jawBone = 0.25;
    r.settings = settings;
    r.rating = 4;
    r.flag = PhotoFlag::Reject;
    r.label = ColorLabel::Purple;
    r.keywords = {"cô dâu", "nhẫn"};
    // The quarter second has an exact binary form and shows whether fractions of a second survive
    // storing.
    r.added = Date{757382400.25};
    r.fromCamera = true;
    r.exported = "/exports/a.jpg";
    // The file size is larger than 32 bits can hold, so a narrowing on the way out or back would
    // break the equality.
    r.meta = PhotoMeta{.captureDate = Date{757380000},
                       .camera = "Camera X",
                       .lens = "85mm",
                       .iso = 400,
                       .shutter = 0.004,
                       .aperture = 1.8,
                       .focal = 85,
                       .width = 6000,
                       .height = 4000,
                       .fileSize = 45123456789,
                       .sharpness = 0.75};
    r.importBatch = Uuid::nameBased(space, "batch");
    r.copyOf = Uuid::nameBased(space, "original");
    r.copyNumber = 2;
    r.snapshots = std::vector{Snapshot{Uuid::nameBased(space, "snapshot"), "Trước", Date{757382500}, before}};
    r.presetID = Uuid::nameBased(space, "preset");
    r.presetBefore = before;
    r.presetAmount = 0.5;
    return r;
}

TEST(RecordFields, AFullyFilledPhotoRecordStoresEveryListedKeyAndRoundTripsEqual) {
    const PhotoRecord record = filledRecord();
    const Json stored = record;
    expectKeysInPlace<PhotoRecord>(stored);
    EXPECT_EQ(json::fromJson<PhotoRecord>(stored), record);
}

// The live photo keeps every stored field: what it was made from is what it stores again.
TEST(RecordFields, APhotoItemGivesBackTheRecordItWasMadeFrom) {
    const PhotoRecord record = filledRecord();
    const PhotoItem item(record);
    EXPECT_EQ(item.record(), record);
    EXPECT_EQ(*item.storedRecord(), record);
    // Asks twice on purpose: an unchanged item must hand out the same stored record rather than
    // build a new one per call.
    EXPECT_EQ(item.storedRecord(), item.storedRecord()) << "nothing changed: the stored record is shared";
}

// Each settings group with every optional present stores exactly its list's keys.
template <class Group>
void expectGroupKeysInPlace() {
    Group group;
    // The member arrives as a pointer to member. The test has to be "if constexpr" because emplace
    // would not compile for members that are not optional; those keep their defaults and must be
    // stored all the same.
    Group::forEachField([&group](std::string_view, auto member, auto&&...) {
        if constexpr (IsOptional<std::remove_cvref_t<decltype(group.*member)>>::value) (group.*member).emplace();
    });
    const Json stored = group;
    expectKeysInPlace<Group>(stored);
    EXPECT_EQ(json::fromJson<Group>(stored), group);
}

TEST(RecordFields, SettingsGroupsStoreExactlyTheirFieldLists) {
    expectGroupKeysInPlace<BasicAdjustments>();
    expectGroupKeysInPlace<BasicExtras>();
    expectGroupKeysInPlace<BeautySettings>();
    expectGroupKeysInPlace<BeautyExtras>();
}

}  // namespace
}  // namespace velmora
