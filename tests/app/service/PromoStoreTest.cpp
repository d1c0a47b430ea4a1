/*
 * Runs PromoStore against the local test service: a test publishes a reply, refreshes the store,
 * then compares its list, its cache in the user defaults and the requests the service recorded.
 * The store reads clock and token through lambdas over the fixture's members, so a test can move
 * time or sign in by assigning to them. Those lambdas capture the fixture, which must therefore
 * outlive the store.
 */
#include "ServiceFixture.h"
#include "WaitFor.h"
#include "service/PromoStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Without an `until`, so these never expire whatever the clock says. In the braces, lists of
// key-value pairs become JSON objects, while `{"home"}` becomes an array of one.
json::Json promo(const std::string& id, const std::string& kind = "promo") {
    return {{"id", id},          {"kind", kind},
            {"slots", {"home"}}, {"title", "T"},
            {"subtitle", ""},    {"button", ""},
            {"alt", "a"},        {"action", {{"type", "screen"}, {"target", "community"}}}};
}

class PromoStoreTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The defaults are opened under a fixed name, so a list or device id left by an earlier
        // test would otherwise show up in the next one.
        for (const char* key : {PromoStore::kCacheKey, PromoStore::kDeviceKey}) defaults.remove(key);
    }
    std::unique_ptr<PromoStore> makeStore() {
        auto store = std::make_unique<PromoStore>(
            PromoStore::Dependencies{&defaults, [this] { return now; }, [] { return true; }});
        // These values come back in the query checked below as `app=photo` and
        // `screens=community`.
        store->setSetup({"photo", {"community"}, [this] { return token; }});
        return store;
    }
    void publish(const json::Json& reply) { service.call("PUT", "/test/promos", reply); }
    std::vector<std::string> ids(const PromoStore& store) {
        std::vector<std::string> out;
        for (const auto& p : store.promos()) out.push_back(p.id);
        return out;
    }
    json::Json events() { return service.call("GET", "/test/events"); }

    UserDefaults defaults{"Velmora Promo Tests"};
    QDateTime now = QDateTime::currentDateTimeUtc();
    std::optional<std::string> token;
};

TEST_F(PromoStoreTest, FetchesWithTheFixedQueryAndCachesTheList) {
    publish({{"promos", {promo("A"), promo("B", "notice")}}});
    auto store = makeStore();
    QCoro::waitFor(store->refresh(true));
    EXPECT_EQ(ids(*store), (std::vector<std::string>{"A", "B"}));

    const std::string device = *defaults.string(PromoStore::kDeviceKey);
    // Parsing and printing again must give the same text, so the stored id is already in canonical
    // form.
    EXPECT_EQ(device, Uuid::parse(device)->string());
    const auto request = service.requests("GET", "/v1/promos").at(0);
    // The whole target is compared as text, so the parameters' order counts, and an empty version
    // still appears as `ver=`.
    EXPECT_EQ(request["target"], "/v1/promos?app=photo&platform=linux&lang=vi&ver=&screens=community&d=" + device);
    EXPECT_TRUE(request["authorization"].is_null()) << "signed out: no token";

    // This store is never refreshed, so its list can only come from the defaults.
    const auto restarted = makeStore();
    EXPECT_EQ(ids(*restarted), (std::vector<std::string>{"A", "B"})) << "the cache shows at once on the next start";
}

TEST_F(PromoStoreTest, ABadReplyChangesNothingAndAnEmptyOneEmptiesTheList) {
    publish({{"promos", {promo("A")}}});
    auto store = makeStore();
    QCoro::waitFor(store->refresh(true));

    auto withoutAlt = promo("B");
    withoutAlt.erase("alt");
    // In turn: a valid entry beside one without `alt`, an object without `promos`, and a JSON
    // null. A must stay each time; in the first case not even the valid C is taken over.
    for (const json::Json& bad :
         {json::Json{{"promos", {promo("C"), withoutAlt}}}, json::Json{{"other", 1}}, json::Json()}) {
        publish(bad);
        QCoro::waitFor(store->refresh(true));
        EXPECT_EQ(ids(*store), std::vector<std::string>{"A"}) << bad.dump();
    }
    publish({{"promos", json::Json::array()}});
    QCoro::waitFor(store->refresh(true));
    EXPECT_TRUE(store->promos().empty());
    // The empty list is cached as an empty array, not left out, so the old A cannot return from
    // the cache.
    EXPECT_EQ(defaults.json(PromoStore::kCacheKey), json::Json::array());
}

TEST_F(PromoStoreTest, UnforcedRefreshesWaitAnHour) {
    auto store = makeStore();
    QCoro::waitFor(store->refresh(false));
    // Exactly 3600 seconds is still too early and 3601 is enough. The requests add up to three:
    // the first refresh, the one at 3601 seconds, and the forced one right after it, which ignores
    // the wait.
    now = now.addSecs(3600);
    QCoro::waitFor(store->refresh(false));
    EXPECT_EQ(service.requests("GET", "/v1/promos").size(), 1u);
    now = now.addSecs(1);
    QCoro::waitFor(store->refresh(false));
    QCoro::waitFor(store->refresh(true));
    EXPECT_EQ(service.requests("GET", "/v1/promos").size(), 3u);
}

TEST_F(PromoStoreTest, ReportsViewsOncePerSlotAndDismissalsWithTheIdAsOneSegment) {
    token = service.createUser("promo@example.test")["token"];
    publish({{"promos", {promo("a/../b"), promo("X"), promo("a/../b")}}});
    auto store = makeStore();
    QCoro::waitFor(store->refresh(true));
    // A copy, because dismiss() below takes this promo out of the store's own list.
    const Promo target = store->promos().front();

    store->viewed(target, PromoStore::Slot::Home);
    store->viewed(target, PromoStore::Slot::Home);
    store->viewed(target, PromoStore::Slot::Me);
    store->dismiss(target, PromoStore::Slot::Home);
    // Dismissal goes by id: both entries named `a/../b` leave the list and the cache, and only X
    // remains.
    EXPECT_EQ(ids(*store), std::vector<std::string>{"X"});
    EXPECT_EQ(defaults.json(PromoStore::kCacheKey)->size(), 1u);

    // Every event sent has its answer, so the service holds all of them: a fourth would be here.
    ASSERT_TRUE(test::waitFor([&] { return store->eventsUnderWay() == 0; }, 30000));
    const auto reported = events();
    ASSERT_EQ(reported.size(), 3u);
    const std::string device = store->device();
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const auto& e : reported) {
        EXPECT_EQ(e["target"], "/v1/promos/a%2F..%2Fb/event") << "one encoded segment";
        EXPECT_EQ(e["id"], "a/../b");
        EXPECT_EQ(e["event"]["platform"], "linux");
        EXPECT_EQ(e["event"]["d"], device);
        kinds.emplace_back(e["event"]["kind"], e["event"]["slot"]);
    }
    // Sorted so that the test does not depend on the order in which the events arrived. The second
    // view in Home is missing, while the view in Me counts on its own.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{
                         {"dismiss", "home"}, {"view", "home"}, {"view", "me"}}));
    for (const auto& request : service.requests()) EXPECT_EQ(request["authorization"], "Bearer " + *token);

    // Percent-encoding leaves dots alone, so this id would give `/v1/promos/../event`, which
    // resolves to `/v1/event`, outside the promos.
    Promo dots = target;
    dots.id = "..";
    QCoro::waitFor(store->send(dots, "click", PromoStore::Slot::Home));
    EXPECT_EQ(events().size(), 3u) << "an id that is a dot segment is not sent";
}

}  // namespace
}  // namespace velmora
