/*
 * Drives the community sheet, the home strip and the two editor panels as real QML against a local
 * HTTP service, then checks both what is on screen and which requests the service received. Each
 * sheet test follows the same path: seed items through the service's test endpoints, load QML with
 * its inputs passed as context properties, wait for the store to go idle, act by click, key or
 * state call, and compare. The fixture holds the shared state: a signed-in account and its token,
 * an optional library with three picked photos, and a count of sign-ins. Seeding and context
 * properties have to come before the load. Plain tests at the end cover address checking, tag
 * splitting and the identities of sheet openings without any window.
 */
#include "TestLibrary.h"
#include "account/FirstLaunchFixture.h"
#include "community/CommunityDetailState.h"
#include "community/CommunityImageAddress.h"
#include "community/CommunityShareState.h"
#include "community/CommunityShareText.h"
#include "community/CommunitySheetState.h"
#include "community/CommunityStripState.h"
#include "edit/Preset.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "presets/CommunityThumbnail.h"
#include "presets/SharedPayloads.h"

#include <gtest/gtest.h>

#include <QFont>

#include <QBuffer>
#include <QImage>
#include <QQmlContext>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <map>

namespace velmora::test {
namespace {

using ui::CommunitySheetState;

// A small JPEG as an inline address: the fixture thumbnails decode without any network.
std::string inlineJPEG(QColor colour) {
    QImage image(8, 10, QImage::Format_RGB32);
    // The QImage constructor leaves its pixels uninitialised, so the fill is what makes the
    // encoded picture the same on each run.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return "data:image/jpeg;base64," + bytes.toBase64().toStdString();
}

// The community sheet against the local test service: 45 presets with inline thumbnails, a
// signed-in account, sign-in recorded instead of run, the sheet state reached from the view.
class CommunitySheetTest : public FirstLaunchFixture {
protected:
    // The session has to be stored before makeAuth, because the token is dereferenced right
    // afterwards with no sign-in step between. That token later marks seeded items as belonging to
    // this account.
    void SetUp() override {
        FirstLaunchFixture::SetUp();
        storeSession("sheet@example.test");
        makeAuth();
        token = *auth->sessionToken();
        // A null default lets the `testLibrary ? … : null` bindings in open() resolve. Without the
        // property, the bare name would be a ReferenceError in QML rather than a false condition.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), nullptr);
    }
    // The library outlives the base teardown because the QML context was handed a raw pointer to
    // it. The catalog override goes last, so the variable stays in place for as long as the
    // library exists.
    void TearDown() override {
        FirstLaunchFixture::TearDown();
        library.reset();
        catalog.reset();
    }

    // Three photos of a project open in the editor, all three picked, as `testLibrary`.
    Library& editThreePhotos() {
        // The override has to be in place before makeTestLibrary, so that the library is built
        // with a fresh catalog path. It is held by the fixture because the variable must stay set
        // after this helper returns.
        catalog = std::make_unique<ScopedEnvironment>(
            "VELMORA_CATALOG", (freshDirectory("community-catalog") / "catalog.glintcat.json").string());
        library = makeTestLibrary();
        Album project;
        project.id = Uuid::random();
        project.name = "Cưới";
        project.kind = Album::Kind::session(freshDirectory("community-project").string());
        std::set<Uuid> picked;
        for (int i = 0; i < 3; ++i) {
            // Only a path is given; no image file is written here. A test that needs pixels
            // supplies them itself, as the sharing test does through its render hook.
            auto photo = std::make_shared<PhotoItem>(
                Uuid::random(), freshDirectory("community-photos") / ("IMG_" + std::to_string(i) + ".JPG"),
                EditSettings::neutral(), false);
            library->catalog().registerPhoto(photo);
            project.photoIDs.push_back(photo->id);
            picked.insert(photo->id);
        }
        library->catalog().setAlbums({project});
        library->browsing()->setSource(LibrarySource::album(project.id));
        library->navigation()->setScreen(Screen::Project);
        library->navigation()->setViewMode(ViewMode::Edit);
        library->selectionState()->setCurrentID(project.photoIDs.front());
        library->selectionState()->setSelection(picked);
        // The apply test depends on this number: its button title and its message both name three
        // photos.
        EXPECT_EQ(library->selectionState()->targets().size(), 3u);
        // Replaces the null from SetUp. Callers run this helper before loading any QML, so the
        // bindings see the library from their first evaluation.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
        return *library;
    }

    // Creates one item through the service's test endpoint and returns its id. Keys in `extra`
    // replace the defaults as whole top-level values, so passing an `author` would drop the
    // default name instead of merging with it. With `mine`, the signed-in account owns the item.
    std::string seed(const std::string& title, nlohmann::json extra = nlohmann::json::object(), bool mine = false) {
        nlohmann::json item{{"kind", "photo_preset"},
                            {"title", title},
                            {"description", ""},
                            {"tags", nlohmann::json::array()},
                            {"downloads", 0},
                            {"likes", 0},
                            {"createdAt", "2024-05-01T10:20:30Z"},
                            {"author", {{"name", "Lan"}}},
                            {"thumbnailURL", thumbnail}};
        // A caller that writes `{}` for `extra` passes a null json, not an empty object, and
        // update() throws on null. The check lets such calls keep the defaults.
        if (extra.is_object()) item.update(extra);
        nlohmann::json body{{"item", item}};
        if (mine) body["ownerToken"] = token;
        return service.call("POST", "/test/community/items", body)["id"].get<std::string>();
    }
    // Gives the items falling creation times, so that newest-first order equals seeding order
    // without ties: item 0 gets 10:59:59, item 44 gets 10:59:15 and item 60 gets 10:58:59. The
    // minute would drop below zero from item 3600 on, which bounds `count`.
    void seedMany(int count) {
        for (int i = 0; i < count; ++i) {
            char created[32];
            std::snprintf(created, sizeof created, "2024-05-01T10:%02d:%02dZ", 59 - i / 60, 59 - i % 60);
            seed("Item " + std::to_string(i), {{"createdAt", created}});
        }
    }
    // Matches on the path whatever the query string, so first pages, later pages and searches all
    // count. The number runs from the start of the test or the last clearRequests().
    std::size_t lists() { return service.requests("GET", "/v1/community/items").size(); }

    // The sheet, opened with `start`, in a window of its minimum size; its sign-in only counted, or
    // the sheet's own (through the account manager) with `ownSignIn`.
    CommunitySheetState& open(const ui::CommunityStart& start = ui::CommunityStart::browse(), bool ownSignIn = false) {
        // Set before the load because the QML text binds `start` to this name while the sheet is
        // being created.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testStart"), QVariant::fromValue(start));
        ui.load(
            QStringLiteral("import Velmora.Community\nCommunitySheet {\n"
                           "  presetUse: testLibrary ? testLibrary.presetUse : null\n"
                           "  navigation: testLibrary ? testLibrary.navigation : null\n"
                           "  selectionState: testLibrary ? testLibrary.selectionState : null\n"
                           "  editing: testLibrary ? testLibrary.editing : null\n"
                           "  rendering: testLibrary ? testLibrary.rendering : null\n"
                           "  auth: testAuth; start: testStart\n}"));
        auto* state = ui.root()->property("sheetState").value<CommunitySheetState*>();
        EXPECT_NE(state, nullptr);
        // The hook captures the fixture, which outlives the sheet's use in the test. With
        // `ownSignIn` no hooks are set at all, so the sign-in the sheet came with stays in force.
        if (!ownSignIn) state->setHooks({.signIn = [this] { ++signIns; }, .render = {}});
        return *state;
    }
    // Both conditions are needed: just after typing, the store is not loading yet, but a search is
    // still due. The wait returns at once if nothing is under way, so it can't detect a load that
    // has yet to begin; tests that expect one also wait for its result. It gives false on a
    // timeout, hence the ASSERT around the calls.
    bool waitIdle(CommunitySheetState& state) {
        return QTest::qWaitFor([&] { return !state.store()->loading() && !state.searchPending(); }, kConditionTimeout);
    }
    // The grid's cards now built (the views parent them visually only).
    std::vector<QQuickItem*> cards() {
        std::vector<QQuickItem*> found;
        // Walks childItems() depth first, since a search by QObject parent would miss these cards.
        // The result holds only delegates that exist at the moment, in child order and not in
        // reading order, so callers sort by position or look up by title.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("communityCard")) found.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(ui.window()->contentItem());
        return found;
    }

    // Declared before `library` because members are destroyed in reverse order: even without
    // TearDown, the library would go before the environment override.
    std::unique_ptr<ScopedEnvironment> catalog;
    TestLibrary library;
    std::string token;
    std::string thumbnail = inlineJPEG(QColor(200, 120, 90));
    int signIns = 0;
};

TEST_F(CommunitySheetTest, BrowsePagesOnceWhenTheLastCardShowsAndStopsAtTheEnd) {
    // One and a half pages: at 30 items a page, the first request brings 30 and the second the
    // remaining 15.
    seedMany(45);
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    EXPECT_EQ(state.store()->count(), 30);
    EXPECT_EQ(lists(), 1u);
    ui.settle();
    ui.screenshot(QStringLiteral("community-browse"));
    // The first row fills the width: cards of 170–240 points, 12 apart, 14 from the edges.
    std::vector<QRectF> firstRow;
    // Finds the topmost row whatever order the cards come in. A card more than a point higher
    // restarts the row, and one within a point joins it: tops of 300, 14 and 14 leave the last
    // two.
    for (QQuickItem* card : cards()) {
        const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        if (firstRow.empty() || box.top() < firstRow.front().top() - 1) firstRow = {box};
        else if (std::abs(box.top() - firstRow.front().top()) <= 1) firstRow.push_back(box);
    }
    // The spacing checks compare neighbours, so the row has to run from left to right first.
    std::sort(firstRow.begin(), firstRow.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    ASSERT_GE(firstRow.size(), 2u);
    EXPECT_NEAR(firstRow.front().left(), 14, 1);
    EXPECT_NEAR(firstRow[1].left() - firstRow[0].right(), 12, 1);
    EXPECT_GE(firstRow.front().width(), 170);
    EXPECT_LE(firstRow.front().width(), 240);
    // The space at the right must be less than 26 points: the 14 of the edge plus the 12 between
    // cards. A wider gap would mean the cards were not stretched to fill the row.
    EXPECT_LT(ui.window()->width() - firstRow.back().right(), 14 + 12) << "no empty column at the right";

    auto* grid = ui.item(QStringLiteral("communityGrid"));
    // Brings the last card into view, which is what makes the sheet ask for the next page.
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    ui.settle();
    ASSERT_TRUE(waitIdle(state));
    // Waiting for idle alone could succeed before the second page was even requested, so the count
    // is awaited too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.store()->count() == 45; }, kConditionTimeout));
    const auto listed = service.requests("GET", "/v1/community/items");
    ASSERT_EQ(listed.size(), 2u);
    // The offset equals the number of items already held, 30, so the second page neither repeats
    // nor skips an item.
    EXPECT_EQ(listed.back()["target"], "/v1/community/items?kind=photo_preset&sort=new&limit=30&offset=30");
    EXPECT_FALSE(state.store()->hasMore());

    // Leaving the end and coming back shows the last card a second time. With hasMore() false this
    // must not send a third request.
    QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
    ui.settle();
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    ui.settle();
    EXPECT_EQ(lists(), 2u) << "no request once the service said there is no more";
}

TEST_F(CommunitySheetTest, TypingASearchSendsOneRequestWithTheFinalText) {
    seedMany(3);
    seed("Cưới sáng", {{"tags", {"cưới"}}});
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    const std::size_t before = lists();
    auto* field = ui.item(QStringLiteral("communitySearch"));
    field->forceActiveFocus();
    ui.type(QStringLiteral("cưới"));
    // Checked straight after the last key, while the search is still held back. This is the state
    // that waitIdle has to wait out, and the reason several keystrokes end in a single request.
    EXPECT_TRUE(state.searchPending());
    ASSERT_TRUE(waitIdle(state));
    const auto listed = service.requests("GET", "/v1/community/items");
    ASSERT_EQ(listed.size(), before + 1);
    // The text travels as percent-encoded UTF-8, so “ư” goes out as %C6%B0. The offset is back at
    // 0 because a new query starts a new list.
    EXPECT_EQ(listed.back()["target"], "/v1/community/items?kind=photo_preset&sort=new&limit=30&offset=0&q=" +
                                           QUrl::toPercentEncoding(QStringLiteral("cưới")).toStdString());
    EXPECT_EQ(state.store()->count(), 1);

    // Goes to the store directly, past the search field, to show that the empty text follows the
    // store's query and quotes it.
    state.store()->setQuery("zzz");
    ASSERT_TRUE(waitIdle(state));
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("communityEmptyText"), "text").toString(),
              QStringLiteral("Không tìm thấy preset nào khớp “zzz”."));
    EXPECT_FALSE(ui.item(QStringLiteral("communityFirstShare"))->isVisible()) << "only without a query";
}

TEST_F(CommunitySheetTest, BulkDeleteKeepsTheFailedItemPickedAndSelectModeOn) {
    const std::string first = seed("Một", {}, true), second = seed("Hai", {}, true), third = seed("Ba", {}, true);
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    // Switching to the user's own items loads the list again, so the test has to go idle once more
    // before it picks anything.
    state.store()->setMine(true);
    ASSERT_TRUE(waitIdle(state));
    ui.settle();
    ASSERT_TRUE(state.selectOffered());
    state.togglePicking();
    // In select mode a tap picks the card instead of opening its detail. The order of taps makes
    // the item that will fail the second of three.
    for (const auto& id : {first, second, third}) state.tap(QString::fromStdString(id));
    ASSERT_EQ(state.picked().size(), 3);
    EXPECT_EQ(state.menu(QString::fromStdString(first)).size(), 1) << "a picked card among several: the bulk entry";
    EXPECT_EQ(state.deleteQuestion(state.picked()), QStringLiteral("Xoá 3 mục khỏi kho cộng đồng?"));

    // Only this one DELETE is scripted to fail; the other two reach the service as usual. With the
    // failure in the middle, the request for the third item shows whether the run carries on after
    // an error.
    service.script("DELETE", "/v1/community/items/" + second, 500, R"({"message":"lỗi máy chủ"})");
    ui.settle();
    ui.click(ui.item(QStringLiteral("pickDelete")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("confirmDelete"); }, kConditionTimeout));
    ui.settle();
    // The spy is attached before the click because the signal can fire while the click is still
    // being handled.
    QSignalSpy done(&state, &CommunitySheetState::deletionsDone);
    ui.click(ui.item(QStringLiteral("confirmDelete")));
    // The click settles the window, and the run may end inside it: a wait for the next signal would miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, kConditionTimeout));
    ui.settle();
    EXPECT_EQ(state.store()->count(), 1);
    // Deleted items leave the selection and the failed one stays: three picked less two deleted
    // leaves exactly `second`, ready for another try.
    EXPECT_EQ(state.picked(), QStringList{QString::fromStdString(second)});
    EXPECT_TRUE(state.picking());
    EXPECT_EQ(ui.property(QStringLiteral("pickCount"), "text").toString(), QStringLiteral("1 đã chọn"));
    EXPECT_TRUE(ui.item(QStringLiteral("communityGridError"))->isVisible());
    EXPECT_EQ(service.requests("DELETE", "/v1/community/items/" + third).size(), 1u) << "the run went on";
}

TEST_F(CommunitySheetTest, MenusFollowOwnershipHiddenStatusAndSignIn) {
    const std::string own = seed("Của tôi", {}, true);
    const std::string other = seed("Của Lan");
    const std::string hidden = seed("Ẩn", {{"status", "hidden"}, {"id", "hidden-one"}}, true);
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    // Flattens the menu, a list of sections that each hold a list of entries, into one list of
    // names. An entry without a command is listed by its title, which is why the report entry
    // appears as “Báo cáo” beside “open”.
    auto commands = [&](const std::string& id) {
        QStringList list;
        for (const QVariant& section : state.menu(QString::fromStdString(id)))
            for (const QVariant& entry : section.toList()) {
                const QVariantMap map = entry.toMap();
                list.append(map["command"].toString().isEmpty() ? map["title"].toString() : map["command"].toString());
            }
        return list;
    };
    EXPECT_EQ(commands(own), (QStringList{"open", "delete"}));
    EXPECT_EQ(commands(other), (QStringList{"open", "Báo cáo"}));
    EXPECT_EQ(commands(hidden), (QStringList{"open", "delete"}));

    state.report(QString::fromStdString(other), QStringLiteral("spam"));
    // The notice only appears once the report has been dealt with, so waiting for it also
    // guarantees that the request below has been recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state.notice().isEmpty(); }, kConditionTimeout));
    EXPECT_EQ(service.requests("POST", "/v1/community/items/" + other + "/report").size(), 1u);

    // The item and the open sheet stay the same, so the shorter menu comes from the account alone:
    // each call to menu() works from the current sign-in state.
    auth->signOut();
    EXPECT_EQ(commands(other), QStringList{"open"}) << "signed out: no report";
    EXPECT_FALSE(state.selectOffered());
    ui.settle();
    EXPECT_FALSE(ui.item(QStringLiteral("mineFilter"))->isVisible());
}

TEST_F(CommunitySheetTest, HiddenBadgeOnlyForExactlyHiddenAndUnsafeThumbnailsFail) {
    // The capital H is the point: the badge needs the exact string “hidden”, and any other
    // spelling counts as a visible item.
    seed("Hoa", {{"status", "Hidden"}, {"createdAt", "2024-05-01T10:00:03Z"}});
    seed("Ẩn", {{"status", "hidden"}, {"createdAt", "2024-05-01T10:00:02Z"}}, true);
    seed("Tệp", {{"thumbnailURL", "file:///etc/passwd"}, {"createdAt", "2024-05-01T10:00:01Z"}});
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    ui.settle();
    // This local hides the fixture's shown() helper for the rest of the test.
    const auto shown = cards();
    ASSERT_EQ(shown.size(), 3u);
    // Cards come in child order, so they are looked up by title and not by position.
    std::map<QString, QQuickItem*> byTitle;
    for (QQuickItem* card : shown) byTitle[card->property("title").toString()] = card;
    EXPECT_FALSE(ui.item(byTitle["Hoa"], QStringLiteral("hiddenBadge"))->isVisible()) << "\"Hidden\" is not hidden";
    EXPECT_TRUE(ui.item(byTitle["Ẩn"], QStringLiteral("hiddenBadge"))->isVisible());
    // The inline picture becomes ready some time after the card exists, so this is awaited. The
    // file address below is refused without any load, so its failure can be read directly.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ui.item(byTitle["Hoa"], QStringLiteral("cardThumb"))->property("ready").toBool(); },
        kConditionTimeout));
    EXPECT_TRUE(ui.item(byTitle["Tệp"], QStringLiteral("cardThumb"))->property("failed").toBool());
}

TEST_F(CommunitySheetTest, DetailLoadsThePayloadAndALikeSignedOutOnlyAsksForSignIn) {
    // The payload travels as a string inside the item, JSON within JSON, which is why it is dumped
    // before it is seeded.
    nlohmann::json payload{{"format", "velmora.preset"},
                           {"version", 1},
                           {"name", "Sáng"},
                           {"settings", json::toJson(EditSettings::neutral()).value()}};
    const std::string id = seed("Sáng", {{"payload", payload.dump()},
                                         {"tags", {"1", "2", "3", "4", "5", "6", "7"}},
                                         {"description", "<b>không in đậm</b>"}});
    // Valid JSON, but its format is a number where a preset has the string “velmora.preset”. It
    // parses and still can't be read as a preset, which leads to the Failed state and not to a
    // network error.
    const std::string broken = seed("Hỏng", {{"payload", "{\"format\": 3}"}});
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    state.openDetail(QString::fromStdString(id));
    ui.settle();
    auto* detail = state.detail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->payload() == ui::CommunityDetailState::Payload::Preset; },
                                kConditionTimeout));
    // Seven tags were seeded, and the detail keeps six.
    EXPECT_EQ(detail->tags().size(), 6);
    // Neutral settings change nothing, and the line says so instead of listing adjustments.
    EXPECT_EQ(detail->payloadLine(), QStringLiteral("Không thay đổi gì"));
    ui.settle();
    ui.screenshot(QStringLiteral("community-detail"));

    auth->signOut();
    ui.click(ui.item(QStringLiteral("likeButton")));
    EXPECT_EQ(signIns, 1);
    // An empty request list could merely mean that a like was still on its way. Ruling out running
    // requests first makes the check below conclusive.
    EXPECT_FALSE(requestsUnderWay());
    EXPECT_TRUE(service.requests("POST", "/v1/community/items/" + id + "/like").empty());

    state.back();
    state.openDetail(QString::fromStdString(broken));
    // Fetched again after the second openDetail, since the pointer taken earlier belonged to the
    // first item.
    auto* other = state.detail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->payload() == ui::CommunityDetailState::Payload::Failed; },
                                kConditionTimeout));
    EXPECT_EQ(other->loadError(), QStringLiteral("Preset này không đọc được (có thể cần bản Velmora Photo mới hơn)."));
}

TEST_F(CommunitySheetTest, ShareFormStartsOnThePresetWording) {
    // No library was set up, so the sheet has no photo, and the empty argument names no preset
    // either. That leaves the form with nothing to send.
    auto& state = open(ui::CommunityStart::share({}));
    ui.settle();
    EXPECT_EQ(state.screen(), CommunitySheetState::Screen::Share);
    ASSERT_NE(state.shareForm(), nullptr);
    EXPECT_FALSE(state.shareForm()->canShare()) << "no photo and no preset: nothing to share";
    // The privacy note is a paragraph at its own size, never shrunk onto one line.
    const auto privacyReadable = [&] {
        QQuickItem* note = ui.item(QStringLiteral("sharePrivacy"));
        if (!note) return;
        EXPECT_EQ(note->property("font").value<QFont>().pixelSize(), 11);
        EXPECT_GT(note->property("lineCount").toInt(), 1);
        EXPECT_FALSE(note->property("truncated").toBool());
    };
    privacyReadable();
    ui.screenshot(QStringLiteral("community-share-preset"));
    state.back();
    // openShare() chooses its form by the store's kind, so the kind has to change first for the
    // LUT form to appear.
    state.store()->setKind(CommunityStore::Kind::LUT);
    state.openShare();
    ui.settle();
    ASSERT_NE(state.lutShareForm(), nullptr);
    privacyReadable();
    ui.screenshot(QStringLiteral("community-share-lut"));
}

// Signed out, on a build the environment points at a service and a sign-in client (as the README's
// walk-through does), the share form offers the Google sign-in, and a press starts it.
TEST_F(CommunitySheetTest, SignedOutTheShareFormOffersTheSignInAndAPressStartsIt) {
    // Both overrides are set before the sheet is loaded and last until the test returns, so they
    // cover the press as well.
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    ScopedEnvironment client{"VELMORA_GOOGLE_CLIENT_ID", "123-abc.apps.googleusercontent.com"};
    // SetUp signs the account in, and a signed-in user would not be offered this button.
    auth->signOut();
    open(ui::CommunityStart::share({}), true);
    ui.settle();
    QQuickItem* signIn = ui.item(QStringLiteral("shareSignIn"));
    ASSERT_TRUE(signIn && signIn->isVisible());
    EXPECT_TRUE(signIn->isEnabled());
    ui.click(signIn);
    // The address is recorded in `openedUrls` for the test to read. The client id set above has to
    // turn up in it, which ties the press to the configured service.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !openedUrls.empty(); }, kConditionTimeout));
    EXPECT_TRUE(openedUrls[0].toString().contains(QStringLiteral("client_id=123-abc.apps.googleusercontent.com")))
        << openedUrls[0].toString().toStdString();
    EXPECT_EQ(signIns, 0) << "the sheet's own sign-in ran";
}

TEST_F(CommunitySheetTest, PullingTheGridDownPastTheTopLoadsTheListAgain) {
    seedMany(3);
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    ui.settle();
    ASSERT_EQ(lists(), 1u);
    auto* grid = ui.item(QStringLiteral("communityGrid"));
    // Moves 30 points, from 40 to 70, while the second drag moves 300, from 40 to 340. The
    // threshold for a refresh lies somewhere between the two.
    ui.drag(grid, QPointF(grid->width() / 2, 40), QPointF(grid->width() / 2, 40 + 30), 3);
    ui.settle();
    EXPECT_EQ(lists(), 1u) << "a short pull is a scroll, not a refresh";
    ui.drag(grid, QPointF(grid->width() / 2, 40), QPointF(grid->width() / 2, 340), 12);
    // The sheet is idle until the refresh starts, so the second request is awaited first and only
    // then the end of its load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists() == 2u; }, kConditionTimeout));
    ASSERT_TRUE(waitIdle(state));
    EXPECT_EQ(service.requests("GET", "/v1/community/items").back()["target"],
              "/v1/community/items?kind=photo_preset&sort=new&limit=30&offset=0");
    // Three and not six: a refresh starts at offset 0 and replaces the list instead of appending
    // to it.
    EXPECT_EQ(state.store()->count(), 3);
}

TEST_F(CommunitySheetTest, ApplyingToThreePickedPhotosTellsTheCountAndCountsOneDownload) {
    // Comes before open() so that the sheet is created with the three picked photos already bound.
    Library& photos = editThreePhotos();
    EditSettings bright = EditSettings::neutral();
    bright.basic.exposure = 0.7;
    nlohmann::json payload{
        {"format", "velmora.preset"}, {"version", 1}, {"name", "T"}, {"settings", json::toJson(bright).value()}};
    const std::string id = seed("T", {{"payload", payload.dump()}});
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    state.openDetail(QString::fromStdString(id));
    auto* detail = state.detail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->payload() == ui::CommunityDetailState::Payload::Preset; },
                                kConditionTimeout));
    ui.settle();
    auto* apply = ui.item(QStringLiteral("applyButton"));
    ASSERT_TRUE(apply->isEnabled());
    EXPECT_EQ(detail->applyTitle(), QStringLiteral("Áp dụng cho 3 ảnh đang chọn"));

    QSignalSpy counted(detail, &ui::CommunityDetailState::downloadCounted);
    ui.click(apply);
    // Read without waiting, because applying works on the open photos and its message is there
    // when the click returns. Only the download count needs the service.
    EXPECT_EQ(ui.property(QStringLiteral("detailMessage"), "text").toString(),
              QStringLiteral("Đã áp dụng “T” cho 3 ảnh"));
    for (const PhotoRef& photo : photos.selectionState()->targets())
        EXPECT_DOUBLE_EQ(photo->settings().basic.exposure, 0.7);
    // The count may already have arrived while the click was handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !counted.isEmpty(); }, kConditionTimeout));
    // One use of the preset is one download, however many photos it was applied to: three photos
    // changed, one request.
    EXPECT_EQ(service.requests("POST", "/v1/community/items/" + id + "/download").size(), 1u);
    EXPECT_EQ(detail->downloadsText(), QStringLiteral("1 lượt dùng"));
}

TEST_F(CommunitySheetTest, SharingPostsTheItemThenTheBeforeThenTheAfterPicture) {
    Library& photos = editThreePhotos();
    EditSettings edited = EditSettings::neutral();
    edited.basic.exposure = 1;
    // Changes the current photo only, so its edit differs from the neutral settings. That makes
    // the before and after pictures distinguishable by the settings they are rendered with.
    photos.selectionState()->current()->setSettings(edited);
    auto& state = open();
    ASSERT_TRUE(waitIdle(state));
    std::vector<std::pair<int, EditSettings>> renders;  // the long side and settings of each picture asked for
    // Replaces the picture source with one that notes each request and returns a plain grey image,
    // since the photos have no files behind them. The sign-in hook stays empty because the account
    // is already signed in.
    state.setHooks(
        {.signIn = {},
         .render = [&renders](EditSettings settings, PhotoRef, int side) -> QCoro::Task<std::optional<RgbImage>> {
             renders.emplace_back(side, std::move(settings));
             RgbImage picture(40, 50);
             std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t(180));
             co_return picture;
         }});
    state.openShare();
    ui.settle();
    auto* form = state.shareForm();
    ASSERT_NE(form, nullptr);
    // The preview comes through the render hook and arrives after the form opens, so the test
    // waits for it before filling in the fields.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->previewURL().isEmpty(); }, kConditionTimeout));
    ui.item(QStringLiteral("shareTitle"))->forceActiveFocus();
    // The surrounding spaces must be gone from the posted title. The tags typed below hold an
    // empty piece and stray spaces, and have to arrive as just “cưới” and “studio”.
    ui.type(QStringLiteral("  Nắng cưới  "));
    ui.item(QStringLiteral("shareTags"))->forceActiveFocus();
    ui.type(QStringLiteral(" cưới ,, studio , "));
    ui.settle();
    ASSERT_TRUE(form->canShare());

    // Drops the requests made while browsing, so that the three posts counted below all come from
    // the share.
    service.clearRequests();
    QSignalSpy shared(form, &ui::CommunityShareForm::shared);
    ui.click(ui.item(QStringLiteral("shareSend")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shared.isEmpty(); }, kConditionTimeout));
    std::vector<nlohmann::json> posts;
    // Goes through the full list in order of arrival instead of asking per path, because the
    // sequence of item, before and after is what is being tested.
    for (const auto& request : service.requests())
        if (request["method"] == "POST") posts.push_back(request);
    ASSERT_EQ(posts.size(), 3u);
    const auto body = nlohmann::json::parse(posts[0]["body"].get<std::string>());
    EXPECT_EQ(posts[0]["path"], "/v1/community/items");
    EXPECT_EQ(body["title"], "Nắng cưới");
    EXPECT_EQ(body["kind"], "photo_preset");
    EXPECT_EQ(body["tags"], (nlohmann::json{"cưới", "studio"}));
    EXPECT_TRUE(body["thumbnail"].get<std::string>().starts_with("data:image/jpeg;base64,"));
    EXPECT_EQ(nlohmann::json::parse(body["payload"].get<std::string>())["format"], "velmora.preset");
    // The service assigns the id, so it is read from the stored items, where the one just shared
    // is the last. The two picture addresses are then built from it.
    const std::string item = service.call("GET", "/test/community/items").back()["id"].get<std::string>();
    EXPECT_EQ(posts[1]["path"], "/v1/community/items/" + item + "/before");
    EXPECT_EQ(posts[2]["path"], "/v1/community/items/" + item + "/after");
    EXPECT_EQ(posts[1]["contentType"], "image/jpeg");
    // The list also holds renders for other uses, such as the preview. Matching on both the side
    // and the settings picks out the comparison pictures, and each must have been rendered exactly
    // once.
    const auto comparePicture = [&](const EditSettings& settings) {
        return std::count(renders.begin(), renders.end(), std::pair{CommunityThumbnail::kCompareSide, settings}) == 1;
    };
    EXPECT_TRUE(comparePicture(EditSettings::neutral())) << "the before picture is the photo as imported";
    EXPECT_TRUE(comparePicture(forSharing(edited)));
    EXPECT_EQ(state.screen(), CommunitySheetState::Screen::Browse);
    EXPECT_TRUE(state.store()->mine()) << "after a share the sheet shows the user's own items";

    // An item whose before picture the service refuses: no after, and the line says so.
    service.script("POST", "/v1/community/items", 200, R"({"id":"gone-1"})");
    service.clearRequests();
    state.openShare();
    auto* again = state.shareForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again->previewURL().isEmpty(); }, kConditionTimeout));
    again->setTitle(QStringLiteral("Lần hai"));
    QSignalSpy sharedAgain(again, &ui::CommunityShareForm::shared);
    again->share();
    // The signal still comes although the pictures failed: by then the item is shared, and the
    // trouble is only reported in the message.
    ASSERT_TRUE(sharedAgain.wait(kConditionTimeout));
    EXPECT_EQ(service.requests("POST", "/v1/community/items/gone-1/before").size(), 1u);
    EXPECT_TRUE(service.requests("POST", "/v1/community/items/gone-1/after").empty());
    // Only the beginning is compared, because the reason for the failure follows the colon.
    EXPECT_TRUE(QString::fromStdString(photos.navigation()->lastMessage().value_or(""))
                    .startsWith(QStringLiteral("Đã chia sẻ “Lần hai”, nhưng chưa gửi được ảnh trước / sau: ")))
        << photos.navigation()->lastMessage().value_or("");
}

TEST_F(CommunitySheetTest, TheHomeStripShowsAtMostTenPopularTilesWithoutHiddenOnes) {
    // Downloads fall from 100 to 89, so popular order equals the numbering. The two hidden items,
    // at 500 and 400, would lead the list. They must be dropped before the cut to ten; cutting
    // first would leave only eight tiles.
    for (int i = 0; i < 12; ++i) seed("Phổ biến " + std::to_string(i), {{"downloads", 100 - i}});
    seed("Ẩn một", {{"status", "hidden"}, {"downloads", 500}}, true);
    seed("Ẩn hai", {{"status", "hidden"}, {"downloads", 400}}, true);
    ui.load(QStringLiteral(
        "import Velmora.Community\n"
        "CommunityStrip { property communityStart chosen; auth: testAuth; onChoose: (start) => chosen = start }"));
    auto* tiles = ui.item(QStringLiteral("stripTiles"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tiles->property("count").toInt() > 0; }, kConditionTimeout));
    ui.settle();
    ASSERT_EQ(tiles->property("count").toInt(), 10);
    // The titles are read from the model, with the role found by name, so tiles that have no
    // delegate built are checked as well.
    auto* rows = tiles->property("model").value<QAbstractItemModel*>();
    const int titleRole = rows->roleNames().key("title");
    for (int row = 0; row < rows->rowCount(); ++row)
        EXPECT_EQ(rows->index(row, 0).data(titleRole).toString(), QStringLiteral("Phổ biến %1").arg(row));
    EXPECT_EQ(service.requests("GET", "/v1/community/items").front()["target"],
              "/v1/community/items?kind=photo_preset&sort=popular&limit=30&offset=0");

    ui.click(ui.item(QStringLiteral("stripTile")));
    // The strip hands over the tapped item itself in the start value, so whoever opens the sheet
    // gets the item along with the request.
    const auto chosen = ui.rootProperty("chosen").value<ui::CommunityStart>();
    ASSERT_EQ(chosen.kind, ui::CommunityStart::Kind::Item);
    EXPECT_EQ(chosen.item->title, "Phổ biến 0");
    ui.screenshot(QStringLiteral("community-strip"));
}

TEST_F(CommunitySheetTest, TheEditorsPresetAndLUTPanelsOpenTheSheetAndGetItBackClosed) {
    editThreePhotos();
    seedMany(2);
    ui.load(QStringLiteral(
        "import Velmora.Looks\nPresetPanel { width: 376; selectionState: testLibrary.selectionState; presetUse: "
        "testLibrary.presetUse; importer: testLibrary.importer; rendering: testLibrary.rendering; editing: "
        "testLibrary.editing; navigation: testLibrary.navigation; auth: testAuth }"));
    ui.settle();
    // Looks the sheet up afresh on each call, as it comes and goes with the panel's request. It
    // gives null while no sheet exists, so callers first wait until one is shown.
    const auto sheetState = [&] {
        QQuickItem* sheet = find("communitySheet");
        return sheet ? sheet->property("sheetState").value<CommunitySheetState*>() : nullptr;
    };
    // Reads the opening request that the panel keeps in its own state object, named by `state`.
    // The sheet is open while this is set, and closing has to reset it.
    const auto opening = [&](const char* state) {
        return ui.property(QString::fromLatin1(state), "community").value<ui::CommunityStart>();
    };

    ui.click(ui.item(QStringLiteral("lookAction_community")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("communitySheet"); }, kConditionTimeout));
    ASSERT_TRUE(waitIdle(*sheetState()));
    EXPECT_EQ(sheetState()->screen(), CommunitySheetState::Screen::Browse);
    EXPECT_FALSE(sheetState()->isLUT());
    EXPECT_EQ(sheetState()->store()->count(), 2);
    ui.settle();
    ui.click(ui.item(QStringLiteral("communityClose")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("communitySheet"); }, kConditionTimeout));
    EXPECT_FALSE(opening("presetState").isSet()) << "closing the sheet clears the panel's request";

    ui.click(ui.item(QStringLiteral("lookAction_share")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("communitySheet"); }, kConditionTimeout));
    EXPECT_EQ(sheetState()->screen(), CommunitySheetState::Screen::Share);
    ASSERT_NE(sheetState()->shareForm(), nullptr);
    // An empty source stands for the photo's own edit, while a preset would be named here by its
    // id.
    EXPECT_TRUE(sheetState()->shareForm()->source().isEmpty()) << "the current photo's edit";
    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_EQ(sheetState()->screen(), CommunitySheetState::Screen::Browse) << "Escape leads back first";
    ui.key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("communitySheet"); }, kConditionTimeout));
    EXPECT_FALSE(opening("presetState").isSet());

    // Loads the LUT panel in place of the preset panel, with the same library and account behind
    // it.
    ui.load(
        QStringLiteral("import Velmora.Looks\nLUTPanel { width: 376; selectionState: testLibrary.selectionState; "
                       "editing: testLibrary.editing; rendering: testLibrary.rendering; presetUse: "
                       "testLibrary.presetUse; navigation: testLibrary.navigation; auth: testAuth }"));
    ui.settle();
    // Starts the count at zero, so that the single list request below proves the sheet opened on
    // LUTs directly and did not load presets first.
    service.clearRequests();
    ui.click(ui.item(QStringLiteral("lookAction_community")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("communitySheet"); }, kConditionTimeout));
    ASSERT_TRUE(waitIdle(*sheetState()));
    EXPECT_TRUE(sheetState()->isLUT());
    const auto listed = service.requests("GET", "/v1/community/items");
    ASSERT_EQ(listed.size(), 1u) << "one list, of LUTs";
    EXPECT_EQ(listed[0]["target"], "/v1/community/items?kind=lut&sort=new&limit=30&offset=0");
    ui.settle();
    ui.click(ui.item(QStringLiteral("communityClose")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("communitySheet"); }, kConditionTimeout));
    EXPECT_FALSE(opening("lutState").isSet());
}

TEST(CommunityImageAddressTest, OnlyHttpsLoopbackHttpAndInlinePicturesLoad) {
    // Plain http passes only for the loopback hosts, and inline data only for some picture types:
    // SVG is refused although it is an image type. The case with `<script>` has an accepted type
    // but characters outside base64, so the data is checked and not just the prefix.
    const struct {
        const char* address;
        bool loads;
    } cases[] = {
        {"https://cdn.example.test/a.jpg", true},
        {"http://127.0.0.1:8080/a.jpg", true},
        {"http://localhost/a.jpg", true},
        {"http://cdn.example.test/a.jpg", false},
        {"file:///etc/passwd", false},
        {"qrc:/qt/qml/Velmora/Kit/Theme.qml", false},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"data:image/svg+xml;base64,PHN2Zz4=", false},
        {"data:text/html;base64,PGI+", false},
        {"data:image/jpeg;base64,<script>", false},
        {"", false},
    };
    // checked() returns an empty address for anything it refuses, so being non-empty is the whole
    // verdict.
    for (const auto& c : cases)
        EXPECT_EQ(!ui::CommunityImageAddress::checked(QString::fromUtf8(c.address)).isEmpty(), c.loads) << c.address;
    // The letters alone reach the cap and the prefix takes the address 23 characters over it.
    // Decoded, the data would be about a quarter smaller, so the limit has to apply to the text as
    // written.
    const QString huge =
        QStringLiteral("data:image/jpeg;base64,") + QString(ui::CommunityImageAddress::kMaxInlineBytes, u'A');
    EXPECT_TRUE(ui::CommunityImageAddress::checked(huge).isEmpty()) << "over the byte cap";
}

TEST(CommunityShareTextTest, TagsAreTrimmedNonEmptyPiecesInOrder) {
    EXPECT_EQ(ui::splitTags(QStringLiteral(" cưới ,, studio , ")), (std::vector<std::string>{"cưới", "studio"}));
    // Repeats are kept and order is preserved; a piece that holds only a tab counts as empty and
    // is dropped.
    EXPECT_EQ(ui::splitTags(QStringLiteral("a,a,\t,b")), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_TRUE(ui::splitTags(QString()).empty());
    // Length is measured after trimming: this leaves one character, which is too short, while “ab”
    // in the next line leaves two and passes.
    EXPECT_FALSE(ui::titleLongEnough(QStringLiteral(" a \t")));
    EXPECT_TRUE(ui::titleLongEnough(QStringLiteral(" ab ")));
}

TEST(CommunityStartTest, IdentitiesNameTheOpening) {
    using ui::CommunityStart;
    CommunityItem item;
    item.id = "x1";
    // An empty source still gives a usable identity: “share-photo” for presets and a bare
    // “share-lut-” for LUTs. Only the default value has an empty identity.
    const struct {
        CommunityStart start;
        const char* identity;
    } cases[] = {
        {CommunityStart{}, ""},
        {CommunityStart::browse(), "browse"},
        {CommunityStart::browseLUTs(), "browse-lut"},
        {CommunityStart::share({}), "share-photo"},
        {CommunityStart::share(QStringLiteral("AB-12")), "share-AB-12"},
        {CommunityStart::shareLUT({}), "share-lut-"},
        {CommunityStart::shareLUT(QStringLiteral("abc")), "share-lut-abc"},
        {CommunityStart::of(item), "item-x1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.identity(), QString::fromUtf8(c.identity));
        // Ties the two together: a start counts as set exactly when its identity has at least one
        // character.
        EXPECT_EQ(c.start.isSet(), *c.identity != 0);
    }
}

}  // namespace
}  // namespace velmora::test
