/*
 * Checks the JSON form of a store item, the author name it shows, its creation time, and the query
 * and body built for the community service. The decoding cases work on fresh copies of one minimal
 * item, so no case sees the changes of another. Everything runs on values in memory, with no
 * service or library behind it.
 */
#include "presets/CommunityItem.h"

#include "presets/CommunityAPI.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Leaves out every optional field the first test names. The round trip below compares against this
// object, so a key added here must be one that encoding writes back unchanged.
json::Json minimalItem() {
    return json::parse(R"({"id":"c1","kind":"lut","title":"Teal","description":"","tags":["film"],"downloads":3,
                           "likes":1,"createdAt":"2024-05-01T10:20:30Z","author":{"name":"Lan"},"liked":false,
                           "mine":true})")
        .value();
}

TEST(CommunityItem, DecodesWithoutItsOptionalFieldsOnly) {
    const auto item = json::fromJson<CommunityItem>(minimalItem());
    ASSERT_TRUE(item) << item.error().message;
    EXPECT_FALSE(item->thumbnailURL || item->status || item->payload || item->compare || item->author.picture);
    EXPECT_TRUE(item->isLUT());
    EXPECT_EQ(json::toJson(*item).value(), minimalItem()) << "absent optionals are left out";
    // One key is erased from a new copy each time, so a refusal can only come from that key.
    for (const char* key : {"mine", "liked", "author", "tags", "createdAt", "downloads"}) {
        json::Json lacking = minimalItem();
        lacking.erase(key);
        EXPECT_FALSE(json::fromJson<CommunityItem>(lacking)) << key;
    }
    json::Json wrong = minimalItem();
    wrong["likes"] = "1";
    EXPECT_FALSE(json::fromJson<CommunityItem>(wrong)) << "a wrongly typed value";
    json::Json extra = minimalItem();
    extra["somethingNew"] = 1;
    extra["compare"] = {{"before", "b.jpg"}, {"after", "a.jpg"}};
    EXPECT_EQ(json::fromJson<CommunityItem>(extra).value().compare, (CommunityItem::Compare{"b.jpg", "a.jpg"}));
}

// Accounts without a name reach the store under their address; it never shows.
TEST(CommunityItem, TheAuthorsShownNameIsNeverAnAddress) {
    // An @ alone does not hide a name: it stays when spaces surround it or when nothing stands
    // before it.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Lan", "Lan"}, {"studio@example.test", ""}, {"Lan @ Studio Đà Lạt", "Lan @ Studio Đà Lạt"}, {"@lan", "@lan"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ((CommunityItem::Author{c.name, std::nullopt}.shownName()), c.shown) << c.name;
}

TEST(CommunityItem, ReadsTheCreationTimeWithAndWithoutFractions) {
    // 12:20:30 at +02:00 is 10:20:30 UTC, hence the same 1714558830. A time without an offset
    // gives no value instead of being read as local or UTC time.
    const struct {
        const char* text;
        std::optional<double> unixSeconds;
    } cases[] = {
        {"2024-05-01T10:20:30Z", 1714558830},
        {"2024-05-01T10:20:30.5Z", 1714558830.5},
        {"2024-05-01T10:20:30.123Z", 1714558830.123},
        {"2024-05-01T12:20:30+02:00", 1714558830},
        {"2024-05-01", std::nullopt},
        {"2024-05-01T10:20:30", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CommunityItem item;
        item.createdAt = c.text;
        const auto created = item.created();
        ASSERT_EQ(created.has_value(), c.unixSeconds.has_value());
        if (created) {
            EXPECT_NEAR(created->unixSeconds(), *c.unixSeconds, 1e-6);
        }
    }
}

TEST(CommunityAPI, BuildsTheListQueryInItsOrder) {
    using CommunityAPI::listQuery;
    EXPECT_EQ(listQuery(CommunityKind::LUT, CommunitySort::Popular, "", false, 60),
              "kind=lut&sort=popular&limit=30&offset=60");
    EXPECT_EQ(listQuery(CommunityKind::Preset, CommunitySort::New, " \t ", false, 0),
              "kind=photo_preset&sort=new&limit=30&offset=0")
        << "spaces only: no q";
    // The outer spaces go and the inner ones become %20. The & becomes %26, or it would start a
    // new parameter. q comes before mine, and both are left out when unset.
    EXPECT_EQ(listQuery(CommunityKind::Preset, CommunitySort::New, "  đà lạt & co ", true, 30),
              "kind=photo_preset&sort=new&limit=30&offset=30&q=%C4%91%C3%A0%20l%E1%BA%A1t%20%26%20co&mine=1");
    const auto body = json::toJson(CommunityAPI::NewItem{CommunityKind::LUT, "T", "D", {"a"}, "{}", std::nullopt});
    EXPECT_FALSE(body.value().contains("thumbnail")) << "no thumbnail, no key";
    EXPECT_EQ(body.value()["kind"], "lut");
}

}  // namespace
}  // namespace velmora
