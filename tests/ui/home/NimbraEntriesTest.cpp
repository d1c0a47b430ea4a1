// The home screen's ways to the album manager: the header's Nimbra button and a project card's
// badge, their rules as tables and their views against the local test service.
#include "../nimbra/NimbraPanelFixture.h"

#include "delivery/LiveGallery.h"
#include "home/NimbraButtonState.h"
#include "home/NimbraFacts.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/Uploads.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

// Builds the smallest gallery record these rules need. Leaving out `submitted` means no submission
// time, and the badge table expects such an album not to be new even when it has hearts:
// `listed("live", 2)` gives 2 hearts and not new.
gallery::Remote listed(const std::string& id, long long hearts, std::optional<std::string> submitted = {}) {
    gallery::Remote remote;
    remote.id = id;
    remote.hearts = hearts;
    remote.submittedAt = std::move(submitted);
    return remote;
}

// Each row pairs a usage (used, then limit) with the expected warning. 69 and 70 of 100 pin the
// threshold as inclusive, a limit of 0 must never warn, and usage above the limit must still warn.
TEST(NimbraButtonFacts, WarnsFromSeventyPercentOfTheListsUsageAndSumsUnseenHearts) {
    const struct {
        std::optional<NimbraUsage> usage;
        bool nearlyFull;
        const char* why;
    } usages[] = {
        {std::nullopt, false, "no usage listed"}, {NimbraUsage{5, 0}, false, "no limit"},
        {NimbraUsage{69, 100}, false, "below"},   {NimbraUsage{70, 100}, true, "exactly 70 %"},
        {NimbraUsage{120, 100}, true, "over"},
    };
    for (const auto& c : usages) EXPECT_EQ(ui::nimbraButtonFacts(c.usage, {}).nearlyFull, c.nearlyFull) << c.why;

    EXPECT_EQ(ui::nimbraButtonFacts(std::nullopt, {}), ui::NimbraButtonFacts{}) << "nothing new: no capsule, no album";
    // The hearts add up to 3 + 4 = 7. The album listed first has both the higher id and the fewer
    // hearts, so a result sorted by id or by hearts would not give g2.
    const auto two = ui::nimbraButtonFacts(std::nullopt, {listed("g2", 3, "t"), listed("g1", 4, "t")});
    EXPECT_EQ(two.hearts, 7);
    EXPECT_TRUE(two.hasNew);
    EXPECT_EQ(two.first, "g2") << "the first in the list's order";
}

// Each row gives a project's optional live and delivered albums, the cloud list and the expected
// badge. Albums are matched by id, so a listed album that the project doesn't own must add
// nothing.
TEST(NimbraBadgeFacts, ShowsTheProjectsAlbumsAndOpensTheFirstUnseen) {
    const LiveGallery live{.id = "live", .on = true};
    LiveGallery paused = live;
    paused.on = false;
    const LiveGallery delivered{.id = "done"};
    // Maps an album id to the submission time already seen. An album counts as new when its listed
    // time differs from the entry here or when it has no entry, as with "live" and "done" in the
    // table.
    const std::map<std::string, std::string> seen{{"seen", "t1"}};
    const struct {
        std::optional<LiveGallery> live, delivery;
        std::vector<gallery::Remote> galleries;
        ui::NimbraBadgeFacts want;
        const char* why;
    } cases[] = {
        {{}, {}, {listed("live", 3, "t")}, {}, "no cloud album: no badge"},
        {live, {}, {}, {true, true, true, 0, false, "live"}, "not listed: no hearts, not new, opens the live album"},
        {paused,
         {},
         {listed("live", 2)},
         {true, true, false, 2, false, "live"},
         "paused: the QR form, hearts on black"},
        {live,
         {},
         {listed("live", 0, "t")},
         {true, true, true, 0, true, "live"},
         "unseen without hearts: new all the same"},
        {{}, delivered, {}, {true, false, false, 0, false, "done"}, "only delivered: an empty capsule opening it"},
        {live,
         delivered,
         {listed("done", 5, "t"), listed("other", 9, "t"), listed("live", 1)},
         {true, true, true, 6, true, "done"},
         "only the delivered album unseen: it opens"},
    };
    // In the last row the hearts are 5 from "done" plus 1 from "live", making 6; the 9 of "other"
    // are left out. "live" has no submission, so the target moves to "done", although the live
    // album is the target when nothing is new.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Album project;
        project.kind = Album::Kind::session("/tmp/p");
        project.live = c.live;
        project.delivery = c.delivery;
        EXPECT_EQ(ui::nimbraBadgeFacts(project, c.galleries, seen), c.want);
    }
    // Both checks use the same album and seen map and differ only in the listed time: "t1" equals
    // the stored value, "t2" does not. Having an entry in the map is therefore not enough to
    // silence later picks.
    Album seenProject;
    seenProject.live = LiveGallery{.id = "seen"};
    EXPECT_FALSE(ui::nimbraBadgeFacts(seenProject, {listed("seen", 2, "t1")}, seen).isNew)
        << "that submission was seen";
    EXPECT_TRUE(ui::nimbraBadgeFacts(seenProject, {listed("seen", 2, "t2")}, seen).isNew) << "a later one is new";
}

// Member order matters here: `selection` holds pointers to `link`, `usage` and
// `selectionDefaults`, so they are declared before it and destroyed after it. `ui` comes last and
// is destroyed first, while the selection its QML state points to still exists.
class NimbraEntriesTest : public NimbraPanelFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so the pointer is already in place during it. The member
        // it points to was built with the fixture object, before GoogleTest calls SetUp.
        clientAlbums = &selection;
        NimbraPanelFixture::SetUp();
    }
    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Nimbra Entries Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    QmlHarness ui{QSize(520, 300)};
};

// The account at 70 of 100 photos with two unseen submissions: the button warns, sums the hearts
// and opens the manager on the first of them; a card's badge shows its album and opens it.
TEST_F(NimbraEntriesTest, TheButtonWarnsAndOpensTheFirstNewPicksAndTheBadgeItsAlbum) {
    for (const char* id : {"ga", "gb"}) {
        service.call("POST", "/test/galleries",
                     {{"token", token}, {"gallery", {{"id", id}}}, {"photos", {{{"n", "A.jpg"}}, {{"n", "B.jpg"}}}}});
        // Two hearts in each of two albums give the 4 on the button's capsule.
        service.call("POST", std::string("/test/galleries/") + id + "/submit", {{"hearts", {1, 2}}});
    }
    // Exactly on the warning threshold; the end of the test lowers it by one photo.
    service.call("POST", "/test/galleries/usage", {{"token", token}, {"usage", {{"used", 70}, {"max", 100}}}});
    expose(ui);
    ui.load(R"(
        import QtQuick
        import Velmora.Home
        Rectangle {
            color: Theme.panel
            Row {
                x: 12; y: 12
                spacing: 12
                NimbraButton { objectName: "button"; navigation: testLibrary.navigation }
                ProjectCard {
                    objectName: "card"
                    width: 260
                    albumId: "p"
                    name: "Tiệc cưới"; kind: "session"; photoCount: 2; editedCount: 0; exportedCount: 0
                    dateText: "30 thg 12 2026"; missing: false; activeProject: false; tooltip: ""
                    cover: undefined; hasCover: false; nimbraShown: true; nimbraLive: true; nimbraOn: true
                    nimbraHearts: 2; nimbraNew: true; nimbraTarget: "gb"
                }
            }
        })");
    // The state object is created by the QML, so it can be looked up only after the load. The cast
    // gives null if the object is missing or of another type, and the assertion stops the test
    // before it is used.
    auto* state = qobject_cast<ui::NimbraButtonState*>(ui.object("nimbraButtonState"));
    ASSERT_NE(state, nullptr);
    state->setSelection(&selection);
    // Blocks until the coroutine finishes while still running the event loop. Only then does
    // `settle` let the view catch up, so the checks below see the refreshed list and usage.
    QCoro::waitFor(selection.refreshGalleries());
    ui.settle();
    EXPECT_TRUE(state->nearlyFull());
    EXPECT_EQ(ui.property("nimbraButtonSymbol", "symbol").toString(), QStringLiteral("exclamationmark.icloud"));
    EXPECT_EQ(state->newText(), QStringLiteral("♥ 4 mới")) << "two hearts in each unseen album";
    EXPECT_TRUE(ui.item("nimbraButtonNew")->isVisible());
    EXPECT_EQ(state->help(), QStringLiteral("Nimbra sắp đầy — xem album, xoá album cũ (Ctrl+Shift+K)"));
    // The card's values are the literals in the QML above, not the service's answer:
    // `nimbraHearts: 2` with `nimbraNew: true` gives this text.
    EXPECT_EQ(ui.property("nimbraBadgeHearts", "text").toString(), QStringLiteral("♥ 2 mới"));
    EXPECT_EQ(ui.property("nimbraBadgeKind", "text").toString(), QStringLiteral("Live"));
    ui.screenshot(QStringLiteral("home-nimbra-button-and-badge"));

    // Copied by value before the click, so the expected id survives any change to the list.
    // Reading it from the selection also avoids assuming whether the service lists "ga" or "gb"
    // first.
    const std::string first = selection.newSelections().front().id;
    ui.click(ui.item("button"));
    EXPECT_EQ(library->navigation()->screen(), Screen::Nimbra);
    EXPECT_EQ(library->uploads()->nimbraSelected(), first);

    // The spy must exist before the click to catch the signal. The string form of SIGNAL is used
    // because a signal declared in QML has no C++ member to point to.
    QSignalSpy opened(ui.object("card"), SIGNAL(nimbraOpened(QString)));
    ui.click(ui.item("nimbraBadge"));
    ASSERT_EQ(opened.size(), 1) << "the badge's own click, not the card's";
    EXPECT_EQ(opened.front().front().toString(), QStringLiteral("gb"));

    // One photo fewer puts usage at 69 of 100, just under the threshold. The same state object
    // must drop the warning after a refresh, and both symbol and help text must return to their
    // plain forms.
    service.call("POST", "/test/galleries/usage", {{"token", token}, {"usage", {{"used", 69}, {"max", 100}}}});
    QCoro::waitFor(selection.refreshGalleries());
    ui.settle();
    EXPECT_FALSE(state->nearlyFull());
    EXPECT_EQ(ui.property("nimbraButtonSymbol", "symbol").toString(), QStringLiteral("icloud"));
    EXPECT_EQ(state->help(), QStringLiteral("Album trên Nimbra: QR, link, ảnh khách chọn (Ctrl+Shift+K)"));
}

}  // namespace
}  // namespace velmora::test
