/*
 * Drives the list model of the community store against the local test service: paging, reloads
 * that overtake each other, failures and the filter sent. QCoro::waitFor completes a load on the
 * spot, while loadInto starts one that stays in flight, and holdList with service.release fixes
 * the order in which replies arrive. Model signals are counted with spies, which must be made
 * before the load they watch.
 */
#include "presets/CommunityStore.h"

#include "CommunityFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdio>

namespace velmora {
namespace {

class CommunityStoreTest : public test::CommunityFixture {
protected:
    // `count` presets, newest first in the order of their numbers ("Item 00" is the newest).
    void seedMany(int count, int from = 0) {
        // Each item is one second older than the one before: 0 is created at 10:59:59, 59 at
        // 10:59:00 and 60 at 10:58:59. Equal times would leave the order, and so the content of a
        // page, open.
        for (int i = from; i < from + count; ++i) {
            char created[32];
            std::snprintf(created, sizeof created, "2024-05-01T10:%02d:%02dZ", 59 - i / 60, 59 - i % 60);
            char title[16];
            std::snprintf(title, sizeof title, "Item %02d", i);
            seed(title, "photo_preset", {{"createdAt", created}, {"id", std::string("id-") + title}});
        }
    }
    // An item newer than every seeded one.
    void seedNewest(const std::string& title) {
        seed(title, "photo_preset", {{"createdAt", "2024-06-01T00:00:00Z"}, {"id", "id-" + title}});
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> list;
        for (const auto& item : store.items()) list.push_back(item.title);
        return list;
    }

    CommunityStore store;
};

// A load the test does not wait for at once.
QCoro::Task<> loadInto(CommunityStore* store, bool more, bool* done) {
    // The task runs in the call itself until it first has to wait, so the store is already loading
    // when the caller gets it back. `done` is written after the load ends and must live that long.
    if (more) co_await store->loadMore(std::nullopt);
    else co_await store->reload(std::nullopt);
    *done = true;
}

TEST_F(CommunityStoreTest, PagesAppendRowsAndSkipItemsAlreadyListed) {
    seedMany(35);
    QSignalSpy resets(&store, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&store, &QAbstractItemModel::rowsInserted);
    QCoro::waitFor(store.loadMore(std::nullopt));
    EXPECT_TRUE(service.requests().empty()) << "a fresh store has no more to load";

    QCoro::waitFor(store.reload(std::nullopt));
    ASSERT_EQ(store.count(), 30);
    EXPECT_TRUE(store.hasMore());
    EXPECT_FALSE(store.loading());
    EXPECT_EQ(resets.count(), 1);

    // The service now holds 36 items, and offset 30 yields Item 29 to Item 34. Item 29 is skipped,
    // so five rows are added, 30 to 34, in one insertion.
    seedNewest("Newest");  // the next page starts with the 30th again
    QCoro::waitFor(store.loadMore(std::nullopt));
    EXPECT_EQ(service.requests("GET", "/v1/community/items").back()["target"],
              "/v1/community/items?kind=photo_preset&sort=new&limit=30&offset=30");
    EXPECT_EQ(store.count(), 35) << "Item 29 came again and is listed once";
    EXPECT_EQ(titles().back(), "Item 34");
    const auto listed = titles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Newest"), 0) << "the first page was loaded before it";
    EXPECT_FALSE(store.hasMore());
    EXPECT_EQ(resets.count(), 1) << "earlier rows are never rebuilt";
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 30);
    EXPECT_EQ(inserted[0][2].toInt(), 34);

    store.remove(std::string("id-Item 34"));
    EXPECT_EQ(store.count(), 34);
    // A copy: the listed item changes only when update() is given it, and that also emits
    // dataChanged.
    CommunityItem changed = store.items()[0];
    changed.title = "Đổi tên";
    changed.payload = "{}";
    QSignalSpy dataChanged(&store, &QAbstractItemModel::dataChanged);
    store.update(changed);
    EXPECT_EQ(store.items()[0].title, "Đổi tên");
    EXPECT_FALSE(store.items()[0].payload) << "listed items never keep a payload";
    EXPECT_EQ(dataChanged.count(), 1);
    changed.id = "not listed";
    store.update(changed);
    EXPECT_EQ(store.count(), 34) << "an unlisted item is not appended";
    EXPECT_EQ(store.data(store.index(0), CommunityStore::TitleRole).toString(), QStringLiteral("Đổi tên"));
}

TEST_F(CommunityStoreTest, AReloadWhilePageTwoIsInFlightDropsPageTwo) {
    seedMany(40);
    QCoro::waitFor(store.reload(std::nullopt));
    ASSERT_EQ(store.count(), 30);
    // Holds only the request with offset 30, so the reload's own request with offset 0 passes.
    holdList("page two", "kind=photo_preset&sort=new&limit=30&offset=30");
    bool moreDone = false;
    auto more = loadInto(&store, true, &moreDone);
    EXPECT_TRUE(store.loading());
    const auto generation = store.generation();

    seedNewest("Newest");
    QCoro::waitFor(store.reload(std::nullopt));
    EXPECT_EQ(store.generation(), generation + 1);
    EXPECT_EQ(store.count(), 30);
    EXPECT_EQ(titles().front(), "Newest");
    EXPECT_FALSE(store.loading());

    service.release("page two");
    // Waits for page two's own end; checking sooner would pass merely because the reply is not
    // there yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return moreDone; }, 30000));
    EXPECT_EQ(store.count(), 30) << "page two's reply is dropped";
    EXPECT_TRUE(store.hasMore());
    EXPECT_FALSE(store.loading());
}

TEST_F(CommunityStoreTest, OnlyTheLastOfTwoReloadsLands) {
    seedMany(3);
    // The LUT reload below sends another query, so it is not held and overtakes this one.
    holdList("first", "kind=photo_preset&sort=new&limit=30&offset=0");
    bool firstDone = false;
    auto first = loadInto(&store, false, &firstDone);
    store.setKind(CommunityStore::Kind::LUT);
    QCoro::waitFor(store.reload(std::nullopt));
    EXPECT_EQ(store.count(), 0) << "no LUTs";
    EXPECT_FALSE(store.loading());
    service.release("first");
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 30000));
    EXPECT_EQ(store.count(), 0) << "the presets of the first reload arrived late and are dropped";
}

TEST_F(CommunityStoreTest, AFailedReloadKeepsTheItemsUntilTheNextOneSucceeds) {
    seedMany(2);
    QCoro::waitFor(store.reload(std::nullopt));
    ASSERT_EQ(store.count(), 2);
    // The fault is used up by this one reload, so the next request succeeds without any reset.
    fault("GET", "/v1/community/items", {{"status", 500}, {"body", R"({"message":"Quá tải"})"}});
    QCoro::waitFor(store.reload(std::nullopt));
    EXPECT_EQ(store.error(), "Quá tải");
    EXPECT_EQ(store.count(), 2);
    EXPECT_FALSE(store.loading());

    // Made after the failure, so it does not count the error being set.
    QSignalSpy errors(&store, &CommunityStore::errorChanged);
    seedNewest("Newest");
    QCoro::waitFor(store.reload(std::nullopt));
    EXPECT_FALSE(store.error());
    EXPECT_EQ(store.count(), 3);
    EXPECT_GE(errors.count(), 1) << "cleared when the reload began";
}

TEST_F(CommunityStoreTest, SendsTheFilterAndTheAccountsToken) {
    // The setters only note the filter: four of them and one reload make a single request. The
    // query is trimmed, and the token goes in the header rather than the URL.
    store.setSort(CommunityStore::Sort::Popular);
    store.setQuery("  ấm ");
    store.setMine(true);
    store.setKind(CommunityStore::Kind::LUT);
    QCoro::waitFor(store.reload(token));
    const auto sent = service.requests("GET", "/v1/community/items");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["target"], "/v1/community/items?kind=lut&sort=popular&limit=30&offset=0&q=%E1%BA%A5m&mine=1");
    EXPECT_EQ(sent[0]["authorization"], "Bearer " + token);
    EXPECT_FALSE(store.error());
}

}  // namespace
}  // namespace velmora
