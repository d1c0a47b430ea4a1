/*
 * Checks the promo banner from the service's reply to the card on screen, against a test service
 * that answers scripted requests and records events. A test publishes announcements, which the
 * store fetches, then loads one or more banners in QML bound to that store. It then looks at the
 * card's visibility and height, the events the service received, and the screens or links the
 * banner asked to open. Pictures and events travel on their own requests, so the helpers that wait
 * for them must run before the results are read. Events pile up over a test, and a mark separates
 * one table case from the next.
 */
#include "QmlHarness.h"
#include "ServiceFixture.h"
#include "TestEnvironment.h"
#include "TestVideo.h"
#include "home/MotionPreference.h"
#include "home/PromoBannerState.h"
#include "home/PromoMedia.h"
#include "service/PromoStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMediaPlayer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QVideoFrame>
#include <QVideoSink>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

using velmora::json::Json;

// A 2 × 2 picture in the text form of PPM, so the test service can send it as a scripted body.
constexpr const char* kPicture = "P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n";

// Without a media entry this describes a text-only card. With the default empty button the card
// itself takes the click. Tests overwrite single fields, such as kind, slots or media, on the
// returned value.
Json announcement(const std::string& id, Json action, const std::string& button = "") {
    return {{"id", id},
            {"kind", "promo"},
            {"slots", {"home"}},
            {"title", "Ưu đãi " + id},
            {"subtitle", "Giảm 20% cho gói Studio"},
            {"button", button},
            {"alt", "ảnh " + id},
            {"action", action}};
}

// With nullopt the target key is left out altogether, which is a different message from a target
// holding an empty text.
Json screenAction(std::optional<std::string> target) {
    Json action{{"type", "screen"}};
    if (target) action["target"] = *target;
    return action;
}

class PromoBannerTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The defaults live under a fixed name, so values may be left from an earlier test. They
        // are removed before the store is built, so it cannot start from them.
        for (const char* key : {PromoStore::kCacheKey, PromoStore::kDeviceKey, PromoStore::kEnabledKey})
            defaults.remove(key);
        store = std::make_unique<PromoStore>(PromoStore::Dependencies{&defaults, {}, [] { return true; }});
        store->setSetup({"photo", {"community"}, [] { return std::optional<std::string>(); }});
        // Set before any QML loads, because the banners name testPromoStore in their bindings.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testPromoStore"), store.get());
    }

    // Publishes the announcements and lets the store fetch them.
    void publish(const Json& promos) {
        service.call("PUT", "/test/promos", {{"promos", promos}});
        // Runs the event loop until the refresh has finished, so the store already holds the
        // published list when this returns. Banners that are already loaded then follow it without
        // a reload.
        QCoro::waitFor(store->refresh(true));
    }

    // Builds the banners as QML text, named banner0, banner1 and so on, all on the same store;
    // extra is pasted into each of them. Each load starts with an empty opened list and a new
    // state object, so earlier pointers to cards are no longer valid.
    void loadBanners(int count = 1, const QString& extra = {}) {
        QString banners;
        for (int i = 0; i < count; ++i)
            banners += QStringLiteral(
                           "PromoBanner { objectName: \"banner%1\"; width: 540; store: testPromoStore; "
                           "onOpen: target => { host.opened = host.opened.concat([target]) }; %2 }\n")
                           .arg(i)
                           .arg(extra);
        delete ui.root();  // one screen at a time: an earlier one would still answer the store
        ui.load(QStringLiteral(R"(
            import Velmora.Home
            Item {
                id: host
                property var opened: []
                Column { x: 20; y: 20; spacing: 10; %1 }
            })")
                    .arg(banners));
        ui.settle();
        state = qobject_cast<ui::PromoBannerState*>(ui.object("promoBannerState"));
        // A fatal check inside a helper ends only the helper, so the calling test still goes on
        // after a failure here.
        ASSERT_TRUE(state);
        // Links are recorded here instead of being opened, so no test starts a browser. It is set
        // on every load because each load brings a new state object.
        state->setUrlOpener([this](const QUrl& url) { openedUrls.push_back(url.toString().toStdString()); });
    }

    // Looks inside the first banner only, since each banner has a promoCard of its own. Call it
    // again after a dismissal, when another card may have taken the place.
    QQuickItem* card() { return ui.item(ui.item("banner0"), "promoCard"); }
    double bannerHeight(const char* name = "banner0") { return ui.item(name)->implicitHeight(); }
    // The screens the banners asked the host to open.
    QStringList opened() {
        // The list crosses from QML as JSON text, which keeps an empty target as an entry: [""]
        // becomes a list with one empty string, not an empty list.
        const QByteArray text = ui.evaluate(QStringLiteral("JSON.stringify(opened)")).toString().toUtf8();
        return QVariant(QJsonDocument::fromJson(text).array().toVariantList()).toStringList();
    }

    // The events the service received since the last mark, as "kind:id", sorted: they travel on
    // parallel requests.
    std::vector<std::string> events() {
        // Asks the service anew on each call and skips what came before eventMark. Sorting puts
        // "click" and "dismiss" before "view", whatever order they arrived in, so expected lists
        // must be written in that order.
        std::vector<std::string> out;
        const Json all = service.call("GET", "/test/events");
        for (std::size_t i = eventMark; i < all.size(); ++i)
            out.push_back(all[i]["event"]["kind"].get<std::string>() + ":" + all[i]["id"].get<std::string>());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Nothing is deleted on the service; the current number of events becomes the starting index
    // for later reads.
    void markEvents() { eventMark = service.call("GET", "/test/events").size(); }
    // Returns as soon as enough events have arrived, so it cannot show that no further one
    // follows. For that use answeredEvents, which waits until the store has none under way.
    bool waitForEvents(std::size_t count) {
        return QTest::qWaitFor([&] { return events().size() >= count; }, 30000);
    }
    // The events reported so far, once each has its answer: the service then holds every one of
    // them, so one that must not come would be among them.
    std::vector<std::string> answeredEvents() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return store->eventsUnderWay() == 0; }, 30000))
            << "an event was never answered";
        return events();
    }
    // Waits for the media request, then for the card's answer to it.
    // Delegates are children of items, not always of the root object: walk the item tree.
    static bool anyFetching(const QQuickItem* item) {
        const auto media = item->findChildren<ui::PromoMedia*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(media.begin(), media.end(),
                        [](const ui::PromoMedia* m) { return m->status() == ui::PromoMedia::Status::Loading; }))
            return true;
        const auto children = item->childItems();
        return std::any_of(children.begin(), children.end(),
                           [](const QQuickItem* child) { return anyFetching(child); });
    }

    // Every card's picture fetch has ended (loaded or failed) and the views have come to rest.
    void settleMedia() {
        // Starts from the window's content item, so the media of every loaded banner is included.
        const auto fetching = [&] { return anyFetching(ui.window()->contentItem()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fetching(); }, 30000)) << "a picture fetch never ended";
        ui.settle();
    }
    // As settleMedia, once the service has had the card's request for the path: before it, a
    // fetch not yet under way would pass for one already answered.
    void settleMedia(const std::string& path, std::size_t requests) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.requests("GET", path).size() >= requests; }, 30000))
            << "the picture was never asked for";
        settleMedia();
    }

    // Members are destroyed in reverse order, and this order depends on it: the harness with its
    // QML goes before the store it is bound to, and the store goes before the defaults it points
    // to.
    UserDefaults defaults{"Velmora Promo Banner Tests"};
    std::unique_ptr<PromoStore> store;
    QmlHarness ui{QSize(620, 420)};
    // Belongs to the loaded QML and is replaced by loadBanners, so it is null before the first
    // load and must not be kept across loads.
    ui::PromoBannerState* state = nullptr;
    std::vector<std::string> openedUrls;
    std::size_t eventMark = 0;
};

TEST_F(PromoBannerTest, NoAnnouncementTakesNoSpace) {
    publish(Json::array());
    loadBanners();
    EXPECT_EQ(bannerHeight(), 0);
    EXPECT_TRUE(state->cardIds().isEmpty());

    // Published while the banner is already on screen, so this also covers a change in the store
    // that must leave the height at 0.
    Json other = announcement("A", screenAction("community"));
    other["slots"] = {"me"};
    publish(Json::array({other}));
    ui.settle();
    EXPECT_EQ(bannerHeight(), 0) << "an announcement of another slot";
}

TEST_F(PromoBannerTest, TextOnlyCardShowsAtOnceAndIsSeenOncePerRun) {
    Json notice = announcement("N1", screenAction("community"));
    notice["kind"] = "notice";
    publish(Json::array({notice}));
    // Both banners show N1, yet one view event is expected, so the count is kept per announcement
    // and not per card.
    loadBanners(2);
    EXPECT_GT(bannerHeight("banner0"), 40);
    EXPECT_EQ(bannerHeight("banner0"), bannerHeight("banner1")) << "two banners of one slot show the same card";
    EXPECT_TRUE(ui.item(ui.item("banner0"), "promoNotice")->isVisible());
    EXPECT_EQ(answeredEvents(), std::vector<std::string>{"view:N1"}) << "seen by two banners, reported once";
    ui.screenshot("promo-card-notice");
}

// Each case has its own id and path, P1 to P5, so neither a picture fetched earlier nor a view
// already reported can decide a later case. The 404 and 206 replies carry a perfectly good
// picture, which shows that the status alone is enough to hide the card.
TEST_F(PromoBannerTest, PictureShowsOnlyAfterAWholeDecodedReply) {
    const struct {
        int status;
        const char* body;
        bool shown;
        const char* why;
    } cases[] = {
        {200, kPicture, true, "200 with a picture"},
        {404, kPicture, false, "not found"},
        {204, "", false, "no content is a failure too"},
        {206, kPicture, false, "partial content is a failure too"},
        {200, "<html>no picture</html>", false, "a body that is not a picture"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        markEvents();
        const std::string id = "P" + std::to_string(++n);
        const std::string path = "/media/" + id + ".ppm";
        service.script("GET", path, c.status, c.body);
        Json promo = announcement(id, screenAction("community"));
        promo["media"] = {{"type", "image"}, {"url", path}, {"w", 1600}, {"h", 400}};
        publish(Json::array({promo}));
        loadBanners();
        // The banner has no height both before the fetch and after a failed one, so waiting for
        // the request first keeps the hidden cases from passing too early.
        settleMedia(path, 1);
        EXPECT_EQ(card()->isVisible(), c.shown);
        EXPECT_EQ(bannerHeight() > 0, c.shown);
        const auto seen = answeredEvents();
        EXPECT_EQ(seen.size(), c.shown ? 1u : 0u)
            << "a card never shown is never reported as seen: " << testing::PrintToString(seen);
        if (c.shown) {
            const auto picture = ui.item(card(), "promoPicture");
            // The content is 516 wide inside the 540 wide banner, and 1600 by 400 is an aspect of
            // 4, so the picture is 129 high. The picture sent is 2 by 2, so the height follows the
            // announced size, not the decoded one.
            EXPECT_NEAR(picture->height(), 516 / 4.0, 1) << "as wide as the card's content, at its aspect";
            ui.screenshot("promo-card-picture");
        }
    }
    const Json fetched = service.requests("GET", "/media/P1.ppm");
    ASSERT_EQ(fetched.size(), 1u) << "a media path is fetched from the service base URL";
    EXPECT_TRUE(fetched[0]["authorization"].is_null()) << "media is fetched without a token";
}

TEST_F(PromoBannerTest, AbsoluteMediaUrlIsFetchedUnchangedAndAZeroSizeHasSquareAspect) {
    service.script("GET", "/cdn/square.ppm", 200, kPicture);
    Json promo = announcement("Q", screenAction("community"));
    // The address carries a query that the script's path lacks, and the recorded target below must
    // still have it. Width and height of 0 give no usable ratio, so the aspect falls back to 1.
    promo["media"] = {{"type", "image"}, {"url", service.baseURL() + "/cdn/square.ppm?v=2"}, {"w", 0}, {"h", 0}};
    publish(Json::array({promo}));
    loadBanners();
    settleMedia();
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(service.requests("GET", "/cdn/square.ppm").at(0)["target"], "/cdn/square.ppm?v=2");
    EXPECT_DOUBLE_EQ(state->promo().value("aspect").toDouble(), 1.0);
    // At an aspect of 1 the full width of 516 would make it 516 high, so the cap of 180 decides.
    EXPECT_NEAR(ui.item(card(), "promoPicture")->height(), 180, 0.5) << "square, capped at 180";
}

TEST_F(PromoBannerTest, InvalidMediaUrlLeavesAnInvisiblePlaceholder) {
    const struct {
        const char* url;
        bool valid;
    } cases[] = {
        {"http://exa mple.test/a b.png", false},  {"relative/picture.png", false},
        {"http://cdn.example.test/a.png", false},  // plain http only to this machine
        {"ftp://cdn.example.test/a.png", false},  {"https://cdn.example.test/a.png", true},
        {"http://127.0.0.1:9/a.png", true},
    };
    // Only resolves the addresses and fetches nothing, so the valid ones need no server behind
    // them.
    for (const auto& c : cases) EXPECT_EQ(ui::PromoMedia::resolve(c.url).has_value(), c.valid) << c.url;
    Json promo = announcement("I", screenAction("community"));
    promo["media"] = {{"type", "image"}, {"url", "relative/picture.png"}, {"w", 1}, {"h", 1}};
    publish(Json::array({promo}));
    loadBanners();
    // Takes no path, because an address that cannot be resolved leads to no request to wait for.
    settleMedia();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(bannerHeight(), 0);
    EXPECT_TRUE(answeredEvents().empty());
}

TEST_F(PromoBannerTest, APictureOverTheSizeCapIsHiddenUnread) {
    service.call("POST", "/test/script",
                 {{"method", "GET"},
                  {"path", "/cdn/huge.png"},
                  {"status", 200},
                  {"bodyBytes", (32 << 20) + 1},
                  {"contentType", "image/png"},
                  {"times", 1}});
    Json promo = announcement("H", screenAction("community"));
    promo["media"] = {{"type", "image"}, {"url", "/cdn/huge.png"}, {"w", 1}, {"h", 1}};
    publish(Json::array({promo}));
    loadBanners();
    settleMedia();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(bannerHeight(), 0);
}

TEST_F(PromoBannerTest, VideoUnderReducedMotionIsHiddenAndNeverLoaded) {
    // The preference is shared by the whole process, so it is set before the banner loads and put
    // back by the guard, which also runs when a fatal check leaves the test early.
    ui::MotionPreference::shared().setProbe([] { return true; });
    const auto restore = qScopeGuard([] { ui::MotionPreference::shared().setProbe({}); });
    Json promo = announcement("V", screenAction("community"));
    promo["media"] = {{"type", "video"}, {"url", "/media/loop.avi"}, {"w", 16}, {"h", 9}};
    publish(Json::array({promo}));
    loadBanners();
    settleMedia();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(bannerHeight(), 0);
    EXPECT_TRUE(service.requests("GET", "/media/loop.avi").empty()) << "the video is never loaded";
    EXPECT_TRUE(answeredEvents().empty()) << "never shown, never reported as seen";
}

// The card shows at once with its player, which plays the video muted and starts it over at its end.
TEST_F(PromoBannerTest, VideoPlaysMutedInALoop) {
    // Fixed to false so that a machine set to reduced motion does not hide the video this test
    // needs.
    ui::MotionPreference::shared().setProbe([] { return false; });
    const auto restore = qScopeGuard([] { ui::MotionPreference::shared().setProbe({}); });
    const auto folder = freshDirectory("promo-video");
    ASSERT_TRUE(writeTestVideo(folder / "loop.avi", 160, 90, 8));
    service.call("POST", "/test/script",
                 {{"method", "GET"},
                  {"path", "/media/loop.avi"},
                  {"status", 200},
                  {"bodyFile", (folder / "loop.avi").string()},
                  {"contentType", "video/x-msvideo"},
                  {"times", 1000}});
    Json promo = announcement("V", screenAction("community"));
    promo["media"] = {{"type", "video"}, {"url", "/media/loop.avi"}, {"w", 16}, {"h", 9}};
    publish(Json::array({promo}));
    loadBanners();
    settleMedia();
    ASSERT_TRUE(card()->isVisible());
    // 516 wide at 16:9 would be about 290 high, so here too the cap of 180 applies.
    EXPECT_DOUBLE_EQ(ui.item(card(), "promoVideo")->height(), 180) << "16:9 of the card's width, at most 180 high";
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events(), std::vector<std::string>{"view:V"});

    // promoVideo is only the holder: the view with the player and the sink is found in its item
    // property, and each step is checked before the next one reads from it.
    const auto* video = ui.item(card(), "promoVideo")->property("item").value<QObject*>();
    ASSERT_TRUE(video);
    auto* player = video->property("player").value<QMediaPlayer*>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->loops(), int(QMediaPlayer::Infinite));
    EXPECT_EQ(player->audioOutput(), nullptr) << "no sound is ever played";
    // An error ends the wait as well, so a player that cannot play the file fails on the next
    // check with its own message instead of running into the time limit.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->position() > 300 || player->error() != QMediaPlayer::NoError; }, 10000))
        << "the video never played";
    ASSERT_EQ(player->error(), QMediaPlayer::NoError) << player->errorString().toStdString();
    const auto* sink = video->property("sink").value<QVideoSink*>();
    ASSERT_TRUE(sink);
    // Waited for separately, since the position can advance before a frame has reached the sink.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 30000)) << "no frame reached the view";
    EXPECT_EQ(sink->videoFrame().size(), QSize(160, 90));
    // Past the 0.8 s end the position starts over and the player keeps playing.
    qint64 latest = player->position();
    bool wrapped = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Each sample is compared with the one before, so any step backwards counts as a
            // restart, for example 760 ms followed by 40 ms. Once seen it stays true, even though
            // later samples rise again.
            wrapped = wrapped || player->position() < latest;
            latest = player->position();
            return wrapped;
        },
        10000));
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
}

TEST_F(PromoBannerTest, CloseButtonDismissesWithoutAClick) {
    publish(Json::array({announcement("C", screenAction("community")), announcement("D", screenAction("community"))}));
    loadBanners();
    // C has to be reported as seen before it is closed, so that both of its events are in the list
    // below.
    ASSERT_TRUE(waitForEvents(1));
    QQuickItem* first = card();
    ui.click(ui.item(first, "promoClose"));
    ui.settle();
    // There is no "click:C" in the list, so closing is reported as a dismissal only. "view:D" is
    // there because D comes up once C is gone.
    EXPECT_EQ(answeredEvents(), (std::vector<std::string>{"dismiss:C", "view:C", "view:D"}));
    EXPECT_TRUE(opened().isEmpty()) << "closing never runs the action";
    EXPECT_EQ(state->cardIds(), QStringList{"D"}) << "the next announcement gets a card of its own";
    EXPECT_EQ(store->promos().size(), 1u);

    ui.click(ui.item(card(), "promoClose"));
    ui.settle();
    EXPECT_EQ(bannerHeight(), 0);
}

// Every case expects one click and one view, including those whose target is dropped: the click is
// counted whether or not anything opens. Only the screens and urls columns differ.
TEST_F(PromoBannerTest, ActionsCountTheClickAndOpenOnlyScreensAndWebPages) {
    const auto web = [](std::optional<std::string> target) {
        Json action{{"type", "web"}};
        if (target) action["target"] = *target;
        return action;
    };
    const struct {
        Json action;
        QStringList screens;
        std::vector<std::string> urls;
        const char* why;
    } cases[] = {
        {screenAction("community:browse"), {"community:browse"}, {}, "a screen for the host"},
        {screenAction(std::nullopt), {""}, {}, "a screen without target: the empty text"},
        {web("https://velmora.example/khuyen-mai?ma=1"), {}, {"https://velmora.example/khuyen-mai?ma=1"}, "https"},
        {web("http://127.0.0.1:9/page"), {}, {"http://127.0.0.1:9/page"}, "http"},
        {web("javascript:alert(1)"), {}, {}, "script links are dropped"},
        {web("file:///etc/passwd"), {}, {}, "local files are dropped"},
        {web("velmora-photo://album/X"), {}, {}, "other schemes are dropped"},
        {web(std::nullopt), {}, {}, "a web action without target"},
        {Json{{"type", "survey"}, {"target", "https://velmora.example"}}, {}, {}, "an unknown type counts only"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        markEvents();
        // Cleared by hand because it belongs to the fixture, while the opened list in QML starts
        // empty with each load.
        openedUrls.clear();
        const std::string id = "A" + std::to_string(++n);
        publish(Json::array({announcement(id, c.action)}));
        loadBanners();
        // These announcements have no button text, so a click on the title is a click on the card
        // and runs the action.
        ui.click(ui.item(card(), "promoTitle"));
        ASSERT_TRUE(waitForEvents(2));
        EXPECT_EQ(events(), (std::vector<std::string>{"click:" + id, "view:" + id}));
        EXPECT_EQ(opened(), c.screens);
        EXPECT_EQ(openedUrls, c.urls);
    }
}

TEST_F(PromoBannerTest, CardWithAButtonReactsOnlyToItsButton) {
    publish(Json::array({announcement("B", screenAction("community"), "Xem ngay")}));
    loadBanners();
    ui.screenshot("promo-card-button");
    // With a button the title is inert: nothing opens here, and the list at the end holds a single
    // "click:B", the one from the button.
    ui.click(ui.item(card(), "promoTitle"));
    ui.settle();
    EXPECT_TRUE(opened().isEmpty());
    ui.click(ui.item(card(), "promoButton"));
    ui.settle();
    EXPECT_EQ(opened(), QStringList{"community"});
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events(), (std::vector<std::string>{"click:B", "view:B"}));
}

}  // namespace
}  // namespace velmora::test
