/*
 * Checks how trashed albums, links and photos are listed, restored and purged. The tests fill the
 * trash through the service's test routes, act through `selection` and then count the requests,
 * because which calls reload the album list is part of what is checked. A failure comes back in
 * the returned value, from which `API::describe` makes the text to show.
 */
#include "GalleryFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using WireJson = nlohmann::json;

class GalleryTrashTest : public test::GalleryFixture {};

TEST_F(GalleryTrashTest, TheTrashListsAlbumsLinksAndPhotos) {
    seed({{"id", "g1"}, {"title", "Cưới An"}}, names(12));
    seed({{"id", "g2"}, {"title", "Kỷ yếu"}}, names(2));
    // The link has to exist before it can be trashed, and its id is needed for the call below.
    const auto link = wait(selection.createShare("Khách 1", {1}, "g1"));
    service.call("POST", "/test/galleries/g1/trash",
                 {{"photos", {12}}, {"shares", {link->id}}, {"purgeAt", "2030-01-02T03:04:05Z"}});
    // The whole album goes to the trash here. Its two photos appear as the album's `count` and not
    // in the list of trashed photos, which holds just the one from g1.
    service.call("POST", "/test/galleries/g2/trash", {{"gallery", true}});
    const auto trash = wait(selection.trashed());
    ASSERT_TRUE(trash);
    ASSERT_EQ(trash->photos.size(), 1u);
    EXPECT_EQ(trash->photos[0].id(), "g1-12");
    EXPECT_EQ(trash->photos[0].purgeAt, "2030-01-02T03:04:05Z");
    ASSERT_EQ(trash->shares.size(), 1u);
    EXPECT_EQ(trash->shares[0].albumTitle, "Cưới An");
    ASSERT_EQ(trash->albums.size(), 1u);
    EXPECT_EQ(trash->albums[0].count, 2);

    // `galleries` is the one list that must be there: without `photos` the reply still reads, but
    // with `photos` alone it fails.
    service.script("GET", "/v1/gallery/trash", 200, R"({"galleries":[]})");
    EXPECT_EQ(wait(selection.trashed()).value(), ClientSelection::Trash{}) << "absent lists read as empty";
    service.script("GET", "/v1/gallery/trash", 200, R"({"photos":[]})");
    EXPECT_FALSE(wait(selection.trashed())) << "a listing without galleries fails";
    service.script("GET", "/v1/gallery/trash", 500, R"({"message":"x"})");
    const auto refused = wait(selection.trashed());
    ASSERT_FALSE(refused);
    EXPECT_EQ(API::describe(refused.error()), "Máy chủ báo lỗi (500): x");
    EXPECT_FALSE(selection.error()) << "the trash calls leave the error to their caller";
}

TEST_F(GalleryTrashTest, RestoringAndPurging) {
    seed({{"id", "g1"}}, names(3));
    seed({{"id", "g2"}}, names(1));
    const auto link = wait(selection.createShare("Khách 1", {1}, "g1"));
    service.call("POST", "/test/galleries/g1/trash", {{"photos", {1, 2}}, {"shares", {link->id}}});
    service.call("POST", "/test/galleries/g2/trash", {{"gallery", true}});
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {3}}});
    // This loads the details of g1, so that their absence further down shows they were dropped.
    // The log is cleared after it to leave the setup out of the counts.
    wait(selection.refresh("g1"));
    service.clearRequests();

    ASSERT_TRUE(wait(selection.trashedPhotos({}, "g1", true)));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/g1/photos/restore").at(0)["body"], R"({"i":[]})")
        << "sent even when empty";
    EXPECT_FALSE(selection.details().contains("g1")) << "the picks are fetched again";
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty()) << "no reload";
    // The last argument chooses between restoring (true) and purging (false). Photo 1 is purged
    // and photo 2 restored, so with photo 3, which was never trashed, the album ends with 2.
    ASSERT_TRUE(wait(selection.trashedPhotos({1}, "g1", false)));
    ASSERT_TRUE(wait(selection.trashedPhotos({2}, "g1", true)));
    const auto shares = wait(selection.trashed())->shares;
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_TRUE(wait(selection.restoreShare(shares[0])));
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty());
    ASSERT_TRUE(wait(selection.restore("g2")));
    // Restoring an album puts it back in the list, so the list is loaded once; restoring photos or
    // a link did not load it.
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), 1u);
    EXPECT_EQ(selection.galleries().size(), 2u);
    EXPECT_EQ(wait(selection.trashed()).value(), ClientSelection::Trash{});
    EXPECT_EQ(service.call("GET", "/test/galleries/g1")["photos"].size(), 2u) << "photo 1 purged";

    service.script("POST", "/v1/gallery/g2/restore", 404, R"({"message":"x"})");
    const auto refused = wait(selection.restore("g2"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(API::describe(refused.error()), "Máy chủ báo lỗi (404): x");
}

TEST_F(GalleryTrashTest, EmptyingGoesInRoundsAndStopsAtTwenty) {
    seed({{"id", "g1"}});
    // All 20 scripted replies say there is more, so it is the limit on rounds that ends the loop
    // and not the service.
    service.script("POST", "/v1/gallery/trash/empty", 200, R"({"ok":true,"more":true})", 20);
    // Reaching the limit still counts as success, though the last reply said that more was left.
    ASSERT_TRUE(wait(selection.purge(std::nullopt)));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/trash/empty").size(), 20u) << "a 21st would find the route";
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), 1u) << "one reload, after the last round";

    // A reply without `more` ends the rounds just as false does.
    for (const char* reply : {R"({"ok":true,"more":false})", R"({"ok":true})"}) {
        SCOPED_TRACE(reply);
        service.clearRequests();
        service.script("POST", "/v1/gallery/trash/empty", 200, reply);
        ASSERT_TRUE(wait(selection.purge(std::nullopt)));
        EXPECT_EQ(service.requests("POST", "/v1/gallery/trash/empty").size(), 1u);
    }

    service.clearRequests();
    // Scripted replies are used in order: the first round succeeds and asks for another, and the
    // second fails. The failure is returned although one round had already gone through.
    service.script("POST", "/v1/gallery/trash/empty", 200, R"({"ok":true,"more":true})");
    service.script("POST", "/v1/gallery/trash/empty", 503, R"({"message":"bận"})");
    const auto failed = wait(selection.purge(std::nullopt));
    ASSERT_FALSE(failed);
    EXPECT_EQ(API::describe(failed.error()), "Máy chủ báo lỗi (503): bận");
    EXPECT_EQ(service.requests("POST", "/v1/gallery/trash/empty").size(), 2u);
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty()) << "a failed round is not followed by a reload";

    service.call("POST", "/test/galleries/g1/trash", {{"gallery", true}});
    // With an id, `purge` removes that one album instead of emptying the whole trash.
    ASSERT_TRUE(wait(selection.purge("g1")));
    // The service no longer knows the album, so it was deleted and not just taken out of the
    // trash.
    EXPECT_EQ(service.call("GET", "/test/galleries/g1")["message"], "no such gallery");
}

}  // namespace
}  // namespace velmora
