/*
 * Checks promos without a service: expiry, JSON decoding and web targets on single values, then
 * how PromoStore picks from a cached list. The store tests write the cache to the user defaults
 * before they construct the store, since it loads the list at construction. Time is the fixed kNow
 * wherever expiry matters, so results do not depend on the day of the run.
 */
#include "service/Promo.h"
#include "service/PromoStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Fields not set here, such as the title and the action's target, keep their defaults; the tests
// that use this helper do not depend on them.
Promo promo(std::string id, std::string kind, std::vector<std::string> slots, std::optional<std::string> until = {}) {
    Promo p;
    p.id = std::move(id);
    p.kind = std::move(kind);
    p.slots = std::move(slots);
    p.action.type = "screen";
    p.until = std::move(until);
    return p;
}

const QDateTime kNow = QDateTime::fromString("2026-06-30T17:00:00.000Z", Qt::ISODateWithMs);

// The limit is inclusive: a promo whose `until` equals now has expired. Text that does not parse
// counts as no limit, which is why the 2020 date without fractional seconds stays unexpired.
TEST(Promo, ExpiresOnlyWithAFractionalInternetDate) {
    const struct {
        std::optional<std::string> until;
        bool expired;
        const char* why;
    } cases[] = {
        {std::nullopt, false, "no until"},
        {"2026-06-30T17:00:00.000Z", true, "equal to now"},
        {"2026-06-30T16:59:59.999Z", true, "just before"},
        {"2026-06-30T17:00:00.001Z", false, "just after"},
        {"2026-06-30T23:59:00.000+07:00", true, "an offset: 16:59 UTC"},
        {"2020-01-01T00:00:00Z", false, "no fractional seconds never parses"},
        {"yesterday", false, "not a date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(promo("a", "promo", {"home"}, c.until).expired(kNow), c.expired);
    }
}

TEST(Promo, DecodesStrictlyAndWritesOptionalsOnlyWhenPresent) {
    const char* text = R"({"id":"p1","kind":"notice","slots":["home"],"title":"T","subtitle":"","button":"",
        "alt":"a","media":{"type":"image","url":"/m.png","w":2,"h":1},"action":{"type":"web","target":"https://x.test"},
        "extra":1})";
    // The unknown key `extra` does not make decoding fail, unlike the missing `alt` further down.
    const auto decoded = json::decode<Promo>(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->media->url, "/m.png");
    EXPECT_EQ(json::decode<Promo>(json::encode(*decoded).value()).value(), *decoded);
    // Absent optionals are left out of the output rather than written as null.
    EXPECT_FALSE(json::toJson(*decoded)->contains("until"));
    EXPECT_FALSE(json::toJson(*decoded)->at("action").contains("external"));

    auto missingAlt = json::parse(text).value();
    missingAlt.erase("alt");
    EXPECT_FALSE(json::fromJson<std::vector<Promo>>(json::Json::array({json::parse(text).value(), missingAlt})))
        << "one bad announcement fails the whole list";
}

TEST(Promo, HandsOnlyWebPagesToTheSystem) {
    const struct {
        const char* type;
        std::optional<std::string> target;
        bool opened;
    } cases[] = {
        {"web", "https://velmora.example/offer", true},
        {"web", "http://velmora.example", true},
        {"web", "file:///etc/passwd", false},
        {"web", "javascript:alert(1)", false},
        {"web", "velmora-auth://x", false},
        {"web", std::nullopt, false},
        {"screen", "https://velmora.example", false},
    };
    for (const auto& c : cases) {
        Promo p = promo("a", "promo", {"home"});
        // Type and scheme must both fit: `web` with http or https. The last row has a good https
        // address and is refused for its type alone.
        p.action = {c.type, c.target, std::nullopt};
        EXPECT_EQ(p.webTarget().has_value(), c.opened) << c.type << " " << c.target.value_or("none");
    }
}

TEST(PromoStore, ChoosesTheFirstUnexpiredMatchAndOnlyNoticesWhenSwitchedOff) {
    UserDefaults defaults("Velmora Promo Choice");
    defaults.remove(PromoStore::kCacheKey);
    defaults.remove(PromoStore::kEnabledKey);
    // At kNow, A has been over since January, so B and C are left. Both fit Home and B comes
    // first; with promos switched off B is passed over and the notice C is chosen.
    const std::vector<Promo> list{promo("A", "promo", {"home"}, "2026-01-01T00:00:00.000Z"),
                                  promo("B", "promo", {"home"}), promo("C", "notice", {"home"})};
    defaults.setJson(PromoStore::kCacheKey, json::toJson(list).value());

    PromoStore store({&defaults, [] { return kNow; }, [] { return true; }});
    EXPECT_EQ(store.promos().size(), 2u) << "expired announcements are dropped when the cache loads";
    EXPECT_EQ(store.promo(PromoStore::Slot::Home)->id, "B");
    EXPECT_FALSE(store.promo(PromoStore::Slot::Me));
    // The store already exists, so the switch must be read at each choice and not once at
    // construction.
    defaults.setBoolean(PromoStore::kEnabledKey, false);
    EXPECT_EQ(store.promo(PromoStore::Slot::Home)->id, "C");
}

TEST(PromoStore, AnUnreadableCacheStartsEmptyAndTheDeviceIdStays) {
    UserDefaults defaults("Velmora Promo Cache");
    defaults.remove(PromoStore::kDeviceKey);
    // Well-formed JSON, but the entry lacks required fields, so the cache as a whole is dropped.
    defaults.setString(PromoStore::kCacheKey, R"([{"id":"x"}])");
    PromoStore store({&defaults, {}, {}});
    EXPECT_TRUE(store.promos().empty());
    const std::string device = store.device();
    // 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(device.size(), 36u);
    EXPECT_EQ(device, Uuid::parse(device)->string()) << "upper-case canonical form";
    // A second store over the same defaults must find the id the first one saved, not make a new
    // one.
    EXPECT_EQ(PromoStore({&defaults, {}, {}}).device(), device);
}

}  // namespace
}  // namespace velmora
