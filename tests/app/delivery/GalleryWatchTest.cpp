/*
 * Exercises the gallery polling by ticking a watcher by hand while the test moves the clock, then
 * counting the reload requests that reached the test service. Submissions enter through the
 * service's test routes, a refresh brings them into the selection, and from there they become
 * notices in the notice center and marks for unseen selections. What was announced or seen is kept
 * in the defaults, so the tests check the stored keys as well as the visible result. Time stands
 * still between ticks unless a test adds seconds.
 */
#include "GalleryFixture.h"
#include "delivery/GalleryWatcher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace velmora {
namespace {

using WireJson = nlohmann::json;

class GalleryWatchTest : public test::GalleryFixture {
protected:
    GalleryWatcher watcher{selection, clock};
    std::size_t reloads() { return service.requests("GET", "/v1/gallery").size(); }
};

// Only g1 and g2 have submissions, so the silent first pass records two entries and leaves g3 out.
TEST_F(GalleryWatchTest, TheFirstPassIsSilentAndAChangedSubmissionPostsOneNotice) {
    seed({{"id", "g1"}, {"title", "Cưới An"}}, names(3));
    seed({{"id", "g2"}, {"title", "Kỷ yếu"}}, names(3));
    seed({{"id", "g3"}, {"title", "Chưa chọn"}});
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {1}}});
    service.call("POST", "/test/galleries/g2/submit", {{"hearts", {2}}});

    wait(watcher.tick());
    EXPECT_EQ(reloads(), 1u) << "the first tick reloads at once";
    EXPECT_TRUE(center.posted.empty()) << "what was submitted before is recorded silently";
    EXPECT_EQ(defaults.json("nimbraNotified")->size(), 2u);

    service.call("POST", "/test/galleries/g1/submit",
                 {{"hearts", {1, 2}}, {"submittedAt", "2030-01-01T00:00:00.000Z"}});
    // Twenty steps of 15 s make exactly 300 s: the first nineteen end at 285 s and stay below the
    // limit, so only the last tick reloads.
    for (int tick = 0; tick < 20; ++tick) {
        clock.seconds += 15;
        wait(watcher.tick());
    }
    EXPECT_EQ(reloads(), 2u) << "in front: once in 300 s";
    ASSERT_EQ(center.posted.size(), 1u);
    EXPECT_EQ(
        center.posted[0],
        (Notice{.identifier = "sel-g1", .title = "Khách đã chọn ảnh ♥", .body = "Cưới An: 2 ảnh", .gallery = "g1"}));
    // Another 300 s brings a third reload, which finds g1 with the submission time already
    // recorded and therefore posts nothing.
    for (int tick = 0; tick < 20; ++tick) {
        clock.seconds += 15;
        wait(watcher.tick());
    }
    EXPECT_EQ(reloads(), 3u);
    EXPECT_EQ(center.posted.size(), 1u) << "the same submission is announced once";

    std::vector<std::string> opened;
    notices.setOpener([&opened](const std::string& gallery) { opened.push_back(gallery); });
    center.click("g1");
    EXPECT_EQ(opened, std::vector<std::string>{"g1"});
}

TEST_F(GalleryWatchTest, ReloadsComeOnTheirSchedule) {
    seed({{"id", "g1"}});
    // The cases pin three limits: 300 s while in front, 1800 s while behind, and 60 s for the
    // change from behind to front. Leaving the front does not earn the short limit, and 60 s
    // counts for nothing if the app was already in front.
    const struct {
        double elapsed;
        bool active, wasActive, due;
    } cases[] = {
        {299, true, true, false}, {300, true, true, true}, {1799, false, false, false}, {1800, false, true, true},
        {59, true, false, false}, {60, true, false, true}, {60, true, true, false},     {300, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " s, active " << c.active << ", was " << c.wasActive);
        EXPECT_EQ(GalleryWatcher::due(c.elapsed, c.active, c.wasActive), c.due);
    }

    // Behind other windows, then brought to the front a minute later.
    clock.inFront = false;
    wait(watcher.tick());
    clock.seconds += 45;
    wait(watcher.tick());
    clock.inFront = true;
    // 45 + 14 = 59 s since the first reload, one second short of the limit for coming to the
    // front.
    clock.seconds += 14;
    wait(watcher.tick());
    EXPECT_EQ(reloads(), 1u) << "59 s: too soon";
    // The tick at 59 s saw the app in front, so it has to be seen behind once more. Without this
    // tick the next one would count as in front all along and wait for 300 s.
    clock.inFront = false;
    wait(watcher.tick());
    clock.inFront = true;
    clock.seconds += 1;
    wait(watcher.tick());
    EXPECT_EQ(reloads(), 2u) << "back in front after 60 s";
}

TEST_F(GalleryWatchTest, StartingTicksAtOnceAndOnlyOnce) {
    seed({{"id", "g1"}});
    selection.startWatching();
    GalleryWatcher* started = selection.watcher();
    selection.startWatching();
    EXPECT_EQ(selection.watcher(), started);
    // The spy can be attached after the start because wait() needs a signal emitted while it runs
    // the event loop.
    QSignalSpy reloaded(started, &GalleryWatcher::reloaded);
    ASSERT_TRUE(reloaded.wait(30000));
    EXPECT_EQ(reloads(), 1u);
}

TEST_F(GalleryWatchTest, NewMarksLastUntilSeen) {
    seed({{"id", "g1"}}, names(2));
    seed({{"id", "g2"}});
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {1}}, {"submittedAt", "2030-01-01T00:00:00.000Z"}});
    wait(selection.refreshGalleries());
    EXPECT_TRUE(selection.isNew("g1"));
    EXPECT_FALSE(selection.isNew("g2")) << "no submission";
    EXPECT_FALSE(selection.isNew("elsewhere"));
    ASSERT_EQ(selection.newSelections().size(), 1u);

    selection.markSeen("g2");
    selection.markSeen("elsewhere");
    EXPECT_FALSE(defaults.contains("nimbraSeenSubmits")) << "nothing to record";
    selection.markSeen("g1");
    EXPECT_FALSE(selection.isNew("g1"));
    EXPECT_EQ(*defaults.json("nimbraSeenSubmits"), (WireJson{{"g1", "2030-01-01T00:00:00.000Z"}}));
    // A second selection over the same defaults shows that the seen marks are read back from
    // storage.
    ClientSelection again({.engine = &engine, .notices = &notices, .usage = &usage, .defaults = &defaults});
    EXPECT_EQ(again.seenSubmits(), (std::map<std::string, std::string>{{"g1", "2030-01-01T00:00:00.000Z"}}));

    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {1, 2}}});
    wait(selection.refreshGalleries());
    EXPECT_TRUE(selection.isNew("g1")) << "a new submission is new again";

    // One number among the values is enough to discard the whole map, not just that entry.
    defaults.setJson("nimbraSeenSubmits", {{"g1", 5}});
    ClientSelection unreadable({.engine = &engine, .notices = &notices, .usage = &usage, .defaults = &defaults});
    EXPECT_TRUE(unreadable.seenSubmits().empty()) << "a map with anything but texts reads as empty";
}

TEST_F(GalleryWatchTest, NoticesAreRecordedEvenWhenTheyCannotShow) {
    seed({{"id", "g1"}, {"title", "A"}}, names(1));
    // An empty record counts as a first pass already made. Without it the silence below could come
    // from the first-pass rule instead of the unavailable center.
    defaults.setJson("nimbraNotified", WireJson::object());
    center.isAvailable = false;
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", WireJson::array()}});
    wait(selection.refreshGalleries());
    selection.notifySubmissions();
    EXPECT_TRUE(center.posted.empty());
    center.isAvailable = true;
    selection.notifySubmissions();
    EXPECT_TRUE(center.posted.empty()) << "recorded while notices were off, so never announced later";

    // A different submission time makes this a new submission, and an empty list of hearts still
    // gets a notice, counting 0.
    service.call("POST", "/test/galleries/g1/submit",
                 {{"hearts", WireJson::array()}, {"submittedAt", "2031-01-01T00:00:00.000Z"}});
    wait(selection.refreshGalleries());
    selection.notifySubmissions();
    ASSERT_EQ(center.posted.size(), 1u);
    EXPECT_EQ(center.posted[0].body, "A: 0 ảnh");
}

}  // namespace
}  // namespace velmora
