/*
 * Tests the Nimbra panels beside a project: quota card, link rules, live album, client picks,
 * session guide, edited-photos album and studio profile. Plain rules are checked on values alone;
 * the rest load a small QML scene into the harness, find its state object by name and compare
 * state, visible text and service requests. PanelsTest links the project to an album in two
 * halves, the gallery on the service and the live record in the library, and a test may set up one
 * without the other. A hand-driven timer stands in for the real wait between polls, and
 * LiveShareSectionTest adds a ready-made live section with a settable quota. Language and stored
 * defaults outlive a single test, so tests put them back or remove them first.
 */
#include "NimbraPanelFixture.h"
#include "ScreenTexts.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "export/OriginalsRows.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "nimbra/AlbumEditState.h"
#include "nimbra/AlbumKeepMenu.h"
#include "nimbra/AlbumSettingsSummaryModel.h"
#include "nimbra/DeliveredSectionState.h"
#include "nimbra/LinkActions.h"
#include "nimbra/LiveShareSectionState.h"
#include "nimbra/QuotaCard.h"
#include "nimbra/SelectionSectionState.h"
#include "nimbra/SessionGuideState.h"
#include "nimbra/StudioSectionState.h"
#include "service/Api.h"
#include "service/Studio.h"
#include "service/Usage.h"
#include "shell/AppLanguage.h"
#include "util/Localized.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

using ui::QuotaCard;

// The share is used / max and the border belongs to the upper side: 69/100 = 0.69 stays in the
// group, 70/100 = 0.70 moves out with the warning. Past the limit, 150/100 is cut to 1.0 so the
// bar doesn't overrun.
TEST(QuotaCard, LeavesTheAdvancedGroupAt70PercentAndStaysOutWithoutAnAlbum) {
    const struct {
        std::int64_t used, max;
        bool live;
        // In order: outside, inside, value, warning, hint.
        QuotaCard want;
        const char* why;
    } cases[] = {
        {69, 100, true, {false, true, 0.69, false, ""}, "below 70 %: in the group"},
        {70, 100, true, {true, false, 0.70, true, "Sắp đầy Nimbra."}, "at 70 %: out, tinted"},
        {100,
         100,
         true,
         {true, false, 1.0, true, "Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới. Xoá phiên cũ."},
         "full"},
        {150,
         100,
         true,
         {true, false, 1.0, true, "Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới. Xoá phiên cũ."},
         "over: the bar stops at full"},
        {69, 100, false, {true, true, 0.69, false, ""}, "no album: always on the panel's face"},
        {5, 0, true, {false, false, 0, false, ""}, "no limit: nowhere"},
        {5, 0, false, {false, false, 0, false, ""}, "no limit, no album: nowhere"},
    };
    // Compares field by field rather than whole cards, so a failure names the field and the case's
    // reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QuotaCard card = QuotaCard::of(NimbraUsage{c.used, c.max, {}, {}}, c.live);
        EXPECT_EQ(card.outside, c.want.outside);
        EXPECT_EQ(card.inside, c.want.inside);
        // A share such as 0.69 has no exact binary form, so it is compared within a tolerance.
        EXPECT_NEAR(card.value, c.want.value, 1e-9);
        EXPECT_EQ(card.warning, c.want.warning);
        EXPECT_EQ(card.hint, c.want.hint);
    }
    // Without a known usage the result equals a default card, which differs from a usage of zero
    // with a limit.
    EXPECT_EQ(QuotaCard::of(std::nullopt, false), QuotaCard{}) << "no usage known: no card";
}

TEST(LinkActions, OpensOnlySecureLinksAndShowsThemWithoutTheirScheme) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://nimbra.app/g/u1", true}, {"http://127.0.0.1:8080/g/u1", true},
        {"http://localhost/g/u1", true},   {"http://nimbra.app/g/u1", false},
        {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
        {"nimbra.app/g/u1", false},        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::LinkActions::canOpen(QString::fromUtf8(c.link)), c.opens) << c.link;
    // The scheme is taken out wherever it stands, not just at the front, so the one inside the
    // query goes as well.
    EXPECT_EQ(ui::LinkActions::withoutScheme(QStringLiteral("https://a.b/?next=https://c.d")),
              QStringLiteral("a.b/?next=c.d"));
    EXPECT_EQ(ui::LinkActions::withoutScheme(QStringLiteral("nimbra.app/g")), QStringLiteral("nimbra.app/g"));
}

// Replaces the wait between polls: after() stores the request and returns, and nothing happens
// until the test calls fire(). A filled `waits` therefore also tells that the state has finished a
// load and asked for its next wake.
class ManualPicksTimer : public ui::PicksTimer {
public:
    void after(double seconds, std::function<void()> wake) override { waits.push_back({seconds, std::move(wake)}); }
    void fire() {
        // The list is emptied before the callbacks run, because a callback may ask for another
        // wait through after(). Appending to the list being walked would invalidate the loop, and
        // clearing afterwards would drop the new wait.
        auto due = std::move(waits);
        waits.clear();
        for (auto& [seconds, wake] : due) wake();
    }
    // Keeps the seconds next to the callback, so a test can check the asked interval without
    // waiting it out.
    std::vector<std::pair<double, std::function<void()>>> waits;
};

// Adds client albums to the signed-in project and helpers for its live album and photos. The
// project starts without either.
class PanelsTest : public NimbraPanelFixture {
protected:
    void SetUp() override {
        clientAlbums = &selection;
        NimbraPanelFixture::SetUp();
        // These defaults are read by the panels: a stored "hidden" would keep the guide folded and
        // a stored "open" would unfold the delivery group before the test asks for it.
        for (const char* key : {"sessionGuideHidden", "advanced.sessionPanel.deliver"}) Library::defaults().remove(key);
    }

    // Gives the project a live album "gl" on the service, holding the named photos.
    void goLive(const std::vector<std::string>& names) {
        // Makes the service's half first and then the library's. An empty list gives a live album
        // without photos.
        nlohmann::json photos = nlohmann::json::array();
        for (const auto& name : names) photos.push_back({{"n", name}});
        service.call("POST", "/test/galleries", {{"token", token}, {"gallery", {{"id", "gl"}}}, {"photos", photos}});
        setLive("gl");
    }
    // The library's half alone, for an album the service already has or one the test doesn't ask
    // it about. Edits a copy of the album list and stores it back, which is how the panels get to
    // hear of the change.
    void setLive(const std::string& id) {
        std::vector<Album> albums = library->catalog().albums();
        albums[0].live = LiveGallery{
            id, "https://nimbra.app/a/" + id, "https://nimbra.app/g/" + id, "2027-01-30", true, false, std::nullopt};
        library->catalog().setAlbums(albums);
        // The guide's marks are kept per album id, and "gl" is used by many tests, so a mark from
        // an earlier one would make a step look done.
        for (const auto& mark : {"liveGuide.card." + id, "liveGuide.link." + id}) Library::defaults().remove(mark);
    }
    // Registers the item before its id enters the project, so the catalog can resolve the id once
    // the project lists it. No file is written: a test that uploads the photo has to create it on
    // disk.
    PhotoRef addPhoto(const std::string& file, std::optional<long long> copy = std::nullopt) {
        auto item = std::make_shared<PhotoItem>(Uuid::random(), folder / file, EditSettings::neutral(), false);
        if (copy) item->copyNumber = copy;
        library->catalog().registerPhoto(item);
        std::vector<Album> albums = library->catalog().albums();
        albums[0].photoIDs.push_back(item->id);
        library->catalog().setAlbums(albums);
        return item;
    }

    // Like `usage` and `selectionDefaults`, it must outlive `selection`, which holds their
    // addresses; members are destroyed in reverse order, so it does.
    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Panel Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    QmlHarness ui{QSize(420, 760)};
};

TEST_F(PanelsTest, SelectInGridMatchesStemsWithoutCaseAndCopiesByTheirOwnName) {
    // The same stem three times: a raw file, a JPEG in other letter case and a virtual copy. The
    // copy goes by its own name, "IMG_0001 (bản sao 2)", so the client's "IMG_0001.jpg" finds two
    // photos, not three.
    const PhotoRef raw = addPhoto("IMG_0001.CR3");
    const PhotoRef jpeg = addPhoto("img_0001.JPG");
    const PhotoRef copy = addPhoto("IMG_0001.CR3", 2);
    addPhoto("IMG_0002.JPG");
    // Starts in another view, so that the later grid check proves the call switched it.
    library->navigation()->setViewMode(ViewMode::Edit);

    // Returns the number of photos selected, not of names given: one name here, two photos.
    EXPECT_EQ(ui::selectInGrid(*library->browsing(), *library->selectionState(), *library->navigation(), project,
                               {"IMG_0001.jpg"}),
              2);
    EXPECT_EQ(library->selectionState()->selection(), (std::set<Uuid>{raw->id, jpeg->id}));
    EXPECT_EQ(library->selectionState()->currentID(), raw->id) << "the first match in the project's order";
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chọn 2 ảnh khách thích");

    // Two names with one match give 1; a name without a photo is skipped and doesn't fail the
    // call.
    EXPECT_EQ(ui::selectInGrid(*library->browsing(), *library->selectionState(), *library->navigation(), project,
                               {"IMG_0001 (bản sao 2).jpg", "NOT_HERE.jpg"}),
              1);
    EXPECT_EQ(library->selectionState()->selection(), std::set<Uuid>{copy->id}) << "the copy alone";
    // No match still replaces the selection, so the earlier one must not be left behind looking
    // like the client's picks.
    EXPECT_EQ(ui::selectInGrid(*library->browsing(), *library->selectionState(), *library->navigation(), project,
                               {"NOT_HERE.jpg"}),
              0);
    EXPECT_TRUE(library->selectionState()->selection().empty());
    EXPECT_FALSE(library->selectionState()->currentID());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chọn 0 ảnh khách thích");
}

// The states' own texts, free functions' included, come out of the English table the way the app
// installs it for a user who chose English.
TEST_F(PanelsTest, TheStatesTextsComeOutInEnglishWithTheEnglishTable) {
    // A stored choice would win over the language list passed to applyAtStartUp, so both keys are
    // removed first.
    for (const char* key : {AppLanguage::kChoiceKey, AppLanguage::kPreferredKey}) UserDefaults::standard().remove(key);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    // The language is shared by the whole process. The guard runs also when an ASSERT returns
    // early; without it, later tests that expect Vietnamese texts would fail.
    const auto backToVietnamese =
        qScopeGuard([] { AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS); });

    ui::selectInGrid(*library->browsing(), *library->selectionState(), *library->navigation(), project,
                     {"NOT_HERE.jpg"});
    EXPECT_EQ(library->navigation()->lastMessage(), "Selected 0 photos the client liked");

    // With nothing but an id the remote album has no PIN and no chosen change, which gives the
    // plainest text in each list.
    gallery::Remote remote;
    remote.id = "gl";
    EXPECT_EQ(ui::albumKeepMenu(remote, QDateTime::currentDateTimeUtc()).front().label, QStringLiteral("unchanged"));
    const auto rows = ui::albumSettingsRows(remote, {}, QDateTime::currentDateTimeUtc());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().text, QStringLiteral("No PIN"));

    // One row matched by exact name is enough to have the model word a badge.
    ui::OriginalsRows originals;
    PickResult exact;
    exact.how = PickResult::How::Exact;
    originals.show({{"IMG_0001.jpg", exact}}, {}, {});
    EXPECT_EQ(originals.data(originals.index(0), ui::OriginalsRows::BadgeRole).toString(), QStringLiteral("Same name"));

    goLive({});
    // The state is used without its QML: the four setters give it what the section would bind.
    ui::LiveShareSectionState live;
    live.setCatalog(library->photoCatalog());
    live.setUploads(library->uploads());
    live.setNavigation(library->navigation());
    live.setProjectId(QString::fromStdString(project.string()));
    live.copyGuestLink();
    EXPECT_EQ(library->navigation()->lastMessage(), "Guest link copied");
    EXPECT_EQ(live.sentText(), QStringLiteral("0 photos uploaded"));
    EXPECT_EQ(live.updateStaleText(), QStringLiteral("Update 0 re-edited photos"));
    // Asks for a count of 1, because the zero counts above use the English plural and would not
    // show a missing singular form.
    EXPECT_EQ(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh chờ cập nhật"), 1), "1 photo to update")
        << "the count's own form, as the panel and the session's delivery row show it";
}

// On screen in English, a live session's panels show no Vietnamese text but the user's own: the
// live album section, the client's picks with their note, and the session guide.
TEST_F(PanelsTest, TheLiveAlbumPicksAndGuideShowNoVietnameseTextInEnglish) {
    for (const char* key : {AppLanguage::kChoiceKey, AppLanguage::kPreferredKey}) UserDefaults::standard().remove(key);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    const auto backToVietnamese =
        qScopeGuard([] { AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS); });
    goLive({"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"});
    // Hearts refer to photos by position, so {1, 3} out of three photos makes the "2 photos
    // picked" below. The note is written in English, so the search for Vietnamese text doesn't
    // trip over it.
    service.call("POST", "/test/galleries/gl/submit",
                 {{"hearts", {1, 3}}, {"note", "Thank you"}, {"submittedAt", "2026-12-20T10:20:30.123Z"}});
    // The guide shows nothing without an active session, and its texts would then go unchecked.
    library->setActiveSessionID(project);
    ManualPicksTimer timer;
    expose(ui);
    ui.engine().rootContext()->setContextProperty(QStringLiteral("shownProject"),
                                                  QString::fromStdString(project.string()));
    ui.load(R"(
        import QtQuick
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            property bool shown: false
            Column {
                width: 400
                LiveShareSection { width: 400; catalog: testLibrary.catalog; uploads: testLibrary.uploads; navigation: testLibrary.navigation; projectId: shownProject }
                SelectionSection { width: 400; visible: shown; catalog: testLibrary.catalog; browsing: testLibrary.browsing; selectionState: testLibrary.selectionState; navigation: testLibrary.navigation; importer: testLibrary.importer; exports: testLibrary.exports; projectId: testProject }
                SessionGuide { width: 400; catalog: testLibrary.catalog; browsing: testLibrary.browsing; uploads: testLibrary.uploads; cameraUse: testLibrary.cameraUse; navigation: testLibrary.navigation; cameraOpen: false }
            }
        })");
    auto* live = qobject_cast<ui::LiveShareSectionState*>(ui.object("liveShareState"));
    auto* picks = qobject_cast<ui::SelectionSectionState*>(ui.object("selectionState"));
    ASSERT_TRUE(live && picks);
    // The sections find the catalog through bindings, but the client albums are handed over in
    // code after loading.
    live->setSelection(&selection);
    // Shown once the test's timer is in: a section shown at load would wait out a real 15 s.
    picks->setTimer(&timer);
    picks->setSelection(&selection);
    ui.root()->setProperty("shown", true);
    // The picks ask for their next wake after a load, so a stored wait means the answer has
    // arrived.
    ASSERT_TRUE(eventually([&] { return !timer.waits.empty(); })) << "the picks loaded";
    ui.settle();
    ASSERT_EQ(live->stage(), ui::LiveShareSectionState::Stage::Live);
    EXPECT_EQ(ui.property("selectionCount", "text").toString(), QStringLiteral("2 photos picked"));

    std::map<QString, QString> texts;
    collectTexts(ui.root(), QString(), texts);
    // Guards the search below: a scene that failed to show anything would also contain no
    // Vietnamese.
    EXPECT_GT(texts.size(), 10u);
    std::string vietnamese;
    // Texts holding the project's name are left out, since that is the user's own wording. The
    // failures are gathered into one message with their place, so a single run lists them
    // together.
    for (const auto& [text, where] : texts)
        if (hasVietnameseLetter(text) && !text.contains(QString::fromStdString(album().name)))
            vietnamese += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
    EXPECT_TRUE(vietnamese.empty()) << "shows Vietnamese:" << vietnamese;
    ui.screenshot(QStringLiteral("english-nimbra-live-session"));
}

// Each load asks for one wake 15 s later, and the wake loads again if the section is still shown.
// The request count follows it: 0 while hidden, 1 on show, 2 after the first wake, and still 2
// once hidden.
TEST_F(PanelsTest, PicksLoadOnShowAndAgainFifteenSecondsLaterOnlyWhileShown) {
    goLive({"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"});
    service.call("POST", "/test/galleries/gl/submit",
                 {{"hearts", {1, 3}}, {"note", "Cảm ơn <b>anh</b>"}, {"submittedAt", "2026-12-20T10:20:30.123Z"}});
    ManualPicksTimer timer;
    expose(ui);
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            property bool shown: false
            SelectionSection { objectName: "section"; width: 400; visible: shown; catalog: testLibrary.catalog; browsing: testLibrary.browsing; selectionState: testLibrary.selectionState; navigation: testLibrary.navigation; importer: testLibrary.importer; exports: testLibrary.exports; projectId: testProject }
        })");
    auto* state = qobject_cast<ui::SelectionSectionState*>(ui.object("selectionState"));
    ASSERT_TRUE(state);
    // Put in while the section is still hidden, so the first load already uses this timer.
    state->setTimer(&timer);
    state->setSelection(&selection);
    ui.settle();
    EXPECT_TRUE(service.requests("GET", "/v1/gallery/gl").empty()) << "nothing while hidden";

    ui.root()->setProperty("shown", true);
    ASSERT_TRUE(eventually([&] { return !timer.waits.empty(); }));
    ui.settle();
    EXPECT_EQ(service.requests("GET", "/v1/gallery/gl").size(), 1u);
    // The interval is checked as asked for; the test itself doesn't wait.
    EXPECT_EQ(timer.waits[0].first, 15);
    EXPECT_EQ(ui.property("selectionCount", "text").toString(), QStringLiteral("2 ảnh đã chọn"));
    EXPECT_TRUE(ui.property("selectionSubmitted", "text").toString().startsWith(QStringLiteral("Đã gửi ")));
    EXPECT_EQ(ui.property("selectionNote", "text").toString(), QStringLiteral("“Cảm ơn <b>anh</b>”"));
    // The client's note holds markup on purpose. As plain text the tags are shown as typed; any
    // other format could render what a client writes.
    EXPECT_EQ(ui.property("selectionNote", "textFormat").toInt(), int(Qt::PlainText));
    ui.screenshot(QStringLiteral("nimbra-selection-section"));

    timer.fire();
    ASSERT_TRUE(eventually([&] { return !timer.waits.empty(); }));
    EXPECT_EQ(service.requests("GET", "/v1/gallery/gl").size(), 2u) << "again after 15 s";

    ui.root()->setProperty("shown", false);
    ui.settle();
    // The wait asked for before hiding is still stored. Firing it must neither send a request nor
    // ask for another wait, or the polling would go on unseen.
    timer.fire();
    ui.settle();
    EXPECT_EQ(service.requests("GET", "/v1/gallery/gl").size(), 2u) << "a hidden section stops polling";
    EXPECT_TRUE(timer.waits.empty());

    ui.root()->setProperty("shown", true);
    ui.click(ui.item("copySelectionLink"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://nimbra.app/a/gl"));
    // Copying the link for the couple is also a step of the session guide, so the section leaves
    // the guide's mark for this album.
    EXPECT_TRUE(Library::defaults().boolean("liveGuide.link.gl"));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link chọn ảnh — gửi cho cô dâu chú rể");
}

// The time is read with its milliseconds: ".123Z" is understood and a bare "Z" is not. The line is
// then left out instead of showing a wrong or empty date.
TEST_F(PanelsTest, ASubmissionTimeWithoutAFractionGivesNoLine) {
    EXPECT_FALSE(ui::SelectionSectionState::submittedLine("2026-12-20T10:20:30.123Z").isEmpty());
    EXPECT_TRUE(ui::SelectionSectionState::submittedLine("2026-12-20T10:20:30Z").isEmpty());
    EXPECT_TRUE(ui::SelectionSectionState::submittedLine(std::nullopt).isEmpty());
}

// Walks the guide from no project to ready. current() counts steps from 0 while the item names
// count from 1: step 1 belongs to "guideOpenDeliver2", step 2 to "guideSkipCard3" and step 5 to
// "guideCopyLink6".
TEST_F(PanelsTest, TheGuideFollowsTheStepsAndIsReadyOnceAPhotoWentUp) {
    expose(ui);
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            property bool camera: false
            SessionGuide { objectName: "guide"; width: 400; catalog: testLibrary.catalog; browsing: testLibrary.browsing; uploads: testLibrary.uploads; cameraUse: testLibrary.cameraUse; navigation: testLibrary.navigation; cameraOpen: camera }
        })");
    auto* guide = qobject_cast<ui::SessionGuideState*>(ui.object("sessionGuideState"));
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->shown()) << "no active project: nothing";

    library->setActiveSessionID(project);
    // The camera is passed in as a property of the scene, so no real one is needed.
    ui.root()->setProperty("camera", true);
    ui.settle();
    ASSERT_TRUE(guide->shown());
    EXPECT_EQ(guide->current(), 1) << "the camera is done, the highlight stays on the album";
    EXPECT_TRUE(ui.item("guideOpenDeliver2")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-session-guide"));

    // An album the upload routes take photos into.
    const std::string album = service.call("POST", "/test/uploads/albums", {{"token", token}})["id"];
    setLive(album);
    ui.settle();
    EXPECT_EQ(guide->current(), 2) << "signed in and the album made: the card is next";
    ui.click(ui.item("guideSkipCard3"));
    ui.settle();
    EXPECT_EQ(guide->current(), 4) << "skipped: on to the test shot";

    // A small real picture: the upload reads the file from disk, and addPhoto writes none.
    QImage shot(64, 48, QImage::Format_RGB32);
    shot.fill(Qt::darkCyan);
    // Sends one photo through the engine's queue and waits until the album's count is what the
    // caller expects, so `count` is the running total and not the number sent by this call. The
    // returned check comes after settle(), when the guide has seen the new total.
    const auto send = [&](const PhotoRef& photo, long long count) {
        ASSERT_TRUE(shot.save(QString::fromStdString(photo->url.string())));
        engine->enqueue(photo->url, photo->name(), photo->id.string(), album, {});
        engine->rememberPrint(photo->settings(), album, photo->id);
        // contains() goes first because at() throws for an album that has no uploads yet.
        ASSERT_TRUE(eventually([&] { return engine->sent().contains(album) && engine->sent().at(album) == count; }));
        ui.settle();
    };
    send(addPhoto("IMG_1.JPG"), 1);
    EXPECT_EQ(guide->current(), 4) << "an imported photo went up: the camera's road is still untried";
    const PhotoRef fromCamera = addPhoto("IMG_2.JPG");
    // Has to be set before sending: the guide judges the step by whether the photo that went up
    // came from the camera.
    fromCamera->fromCamera = true;
    send(fromCamera, 2);
    EXPECT_EQ(guide->current(), 5) << "a shot from the camera went up";
    EXPECT_FALSE(ui.item("guideReady")->isVisible());

    ui.click(ui.item("guideCopyLink6"));
    ui.settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString("https://nimbra.app/a/" + album));
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Đã chép link chọn ảnh — gửi cho cô dâu chú rể qua Zalo / Messenger");
    // The copied link was the last open step. With the camera's shot already up, copying it turns
    // the guide to ready.
    EXPECT_TRUE(guide->ready());
    EXPECT_TRUE(ui.item("guideReady")->isVisible());
    EXPECT_EQ(ui.property("guideReady", "text").toString(), QStringLiteral("Sẵn sàng! Cứ chụp, ảnh tự lên cho khách."));
    ui.screenshot(QStringLiteral("nimbra-session-guide-ready"));

    ui.click(ui.item("hideGuide"));
    ui.settle();
    EXPECT_TRUE(ui.item("showGuide")->isVisible());
    EXPECT_FALSE(ui.item("guideCard")->isVisible());
    // Hiding is stored as a default, so it holds beyond this scene; SetUp removes it for the next
    // test.
    EXPECT_TRUE(Library::defaults().boolean("sessionGuideHidden"));
    ui.click(ui.item("showGuide"));
    ui.settle();
    EXPECT_TRUE(ui.item("guideCard")->isVisible());
}

// Checks the form in three rounds: load, a refused save, and a save that succeeds. Typed values
// may be replaced by the stored profile after a success, but not after a failure.
TEST_F(PanelsTest, AFailedStudioSaveKeepsWhatWasTyped) {
    Studio studio;
    studio.setTokenSource([this] { return std::optional<std::string>(token); });
    Studio::Contact stored;
    stored.instagram = "https://www.instagram.com/@anhduong";
    stored.tiktok = "https://www.tiktok.com/@anhduong";
    stored.phone = "tel:0901";
    stored.facebook = "https://www.facebook.com/anhduong";
    // Blocks until the profile is on the service, so that the form's load has something to read.
    QCoro::waitFor(studio.save("Ánh Dương", stored));
    ASSERT_FALSE(studio.error());
    ui::StudioSectionState form;
    form.setStudio(&studio);
    QSignalSpy finished(&form, &ui::StudioSectionState::finished);
    form.load();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(form.loaded());
    EXPECT_EQ(form.instagram(), QStringLiteral("@anhduong")) << "no second @";
    EXPECT_EQ(form.tiktok(), QStringLiteral("@anhduong"));
    EXPECT_EQ(form.phone(), QStringLiteral("0901"));
    EXPECT_EQ(form.facebook(), QStringLiteral("anhduong"));

    form.setName(QStringLiteral("Ánh Dương Studio"));
    form.setWebsite(QStringLiteral("https://anhduong.vn"));
    // The scripted answer serves one request: this save gets the 403 and the next one reaches the
    // real route.
    service.script("POST", "/v1/studio", 403, R"({"message":"x"})");
    form.save();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(form.error().isEmpty());
    EXPECT_EQ(form.name(), QStringLiteral("Ánh Dương Studio")) << "what was typed stays";
    EXPECT_EQ(form.website(), QStringLiteral("https://anhduong.vn"));

    form.save();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(form.error().isEmpty());
    EXPECT_EQ(form.name(), QStringLiteral("Ánh Dương Studio")) << "refilled from the stored profile";
    // The shown "@anhduong" was saved and read back; if saving kept the sign and reading added
    // one, it would grow with each save.
    EXPECT_EQ(form.instagram(), QStringLiteral("@anhduong")) << "a round trip adds no @";
}

// Gives the live section its own harness scene, a list of files it would have opened, and a way to
// set the account's usage.
class LiveShareSectionTest : public PanelsTest {
protected:
    // Loads the section for the given project id and returns its state, which the harness owns. An
    // empty id stands for no chosen project. Anything the section should find at start, such as
    // the live album or defaults, has to be set before this call.
    ui::LiveShareSectionState* open(const QString& projectId) {
        expose(ui);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("shownProject"), projectId);
        ui.load(R"(
            import Velmora.Nimbra
            Rectangle {
                color: Theme.panel
                LiveShareSection { objectName: "section"; width: 400; catalog: testLibrary.catalog; uploads: testLibrary.uploads; navigation: testLibrary.navigation; projectId: shownProject }
            })");
        auto* state = qobject_cast<ui::LiveShareSectionState*>(ui.object("liveShareState"));
        state->setSelection(&selection);
        // Records the file instead of handing it to the desktop, which would start a viewer during
        // the test.
        state->setOpener([this](const QUrl& file) { opened.push_back(file); });
        ui.settle();
        return state;
    }
    // The account's quota as a create reply reports it.
    void useQuota(int used, int max) {
        service.script("POST", "/v1/gallery", 200,
                       nlohmann::json{{"id", "q"},
                                      {"link", "l"},
                                      {"guestLink", "g"},
                                      {"expiresAt", "e"},
                                      {"usage", {{"used", used}, {"max", max}}}}
                           .dump());
        ASSERT_TRUE(QCoro::waitFor(engine->create("Quota", {})));
    }
    // Read anew at each call, since the bar's colour changes with the quota.
    QColor fill() { return ui.property("quotaFill", "color").value<QColor>(); }

    std::vector<QUrl> opened;
};

// Goes through the stages in the order the section tests them: a missing account wins even though
// a project is set, then a missing project, then a missing live album, and last the live view.
TEST_F(LiveShareSectionTest, FourStatesEachWithItsOwnContent) {
    engine->setTokenOverride(std::nullopt);
    auto* state = open(QString::fromStdString(project.string()));
    EXPECT_EQ(state->stage(), ui::LiveShareSectionState::Stage::SignedOut);
    EXPECT_EQ(ui.property("liveHint", "text").toString(),
              QStringLiteral("Đăng nhập tài khoản Velmora để khách mời quét mã QR là có ảnh mang về ngay."));
    ui.screenshot(QStringLiteral("nimbra-live-signed-out"));

    engine->setTokenOverride(token);
    // Signed in again but with no project, so the hint moves on from the account to the session.
    state->setProjectId(QString());
    ui.settle();
    EXPECT_EQ(state->stage(), ui::LiveShareSectionState::Stage::NoSession);
    EXPECT_EQ(ui.property("liveHint", "text").toString(), QStringLiteral("Chọn hoặc tạo một phiên chụp trước."));
    ui.screenshot(QStringLiteral("nimbra-live-no-session"));

    state->setProjectId(QString::fromStdString(project.string()));
    ui.settle();
    EXPECT_EQ(state->stage(), ui::LiveShareSectionState::Stage::NoAlbum);
    EXPECT_TRUE(ui.item("createLiveAlbum")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-live-no-album"));

    // Creates the album through the real button and the service, not through goLive(), so the step
    // to the live stage is the section's own work.
    ui.click(ui.item("createLiveAlbum"));
    ASSERT_TRUE(eventually([&] { return state->stage() == ui::LiveShareSectionState::Stage::Live; }));
    ui.settle();
    EXPECT_TRUE(ui.item("liveView")->isVisible());
    EXPECT_EQ(ui.property("liveSent", "text").toString(), QStringLiteral("0 ảnh đã lên"));
    EXPECT_EQ(ui.item("liveQR")->width(), 92);
    ui.screenshot(QStringLiteral("nimbra-live-album"));

    ui.click(ui.item("liveSwitch"));
    ui.settle();
    // album() reads the catalog, so this shows that the switch changed the stored record and not
    // just its own look.
    EXPECT_FALSE(album().live->on) << "the switch goes through the library";

    ui.click(ui.item("liveCopyGuestLink"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(album().live->guestLink));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link khách mời");
}

// The settings of the project's live album as the service lists them: summary, then the sheet that
// sends each changed setting in turn and stays open on a failure.
TEST_F(LiveShareSectionTest, TheAlbumSettingsSheetSendsEachChangeInOrderAndStaysOpenOnAFailure) {
    // Set 20 days ahead of now, so the album is still running whenever the test is run.
    const QDateTime expires = QDateTime::currentDateTimeUtc().addDays(20);
    service.call("POST", "/test/galleries",
                 {{"token", token},
                  {"gallery",
                   {{"id", "gl"},
                    {"title", "Tiệc cưới"},
                    {"live", true},
                    {"pin", "1234"},
                    {"faces", false},
                    {"expiresAt", expires.toString(Qt::ISODateWithMs).toStdString()}}}});
    setLive("gl");
    // SetUp removes this default, which leaves the delivery group folded; the summary and its edit
    // button are looked for inside it.
    Library::defaults().setBoolean("advanced.sessionPanel.deliver", true);
    auto* state = open(QString::fromStdString(project.string()));
    // The album can be edited once the service's list has brought its settings, which happens
    // after the section is shown.
    ASSERT_TRUE(eventually([&] { return state->editable(); })) << "the album list was asked for";
    ui.settle();
    EXPECT_TRUE(ui.item("liveSummary")->isVisible());
    const auto& rows = state->summary()->rows();
    // Two rows, the expiry and the PIN: selfie search is off and gets no row, which is why turning
    // it on later makes three.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].symbol, QStringLiteral("calendar.badge.clock"));
    EXPECT_EQ(rows[1].text, QStringLiteral("PIN 1234"));
    ui.screenshot(QStringLiteral("nimbra-live-album-summary"));

    ui.click(ui.item("liveEditAlbum"));
    ui.settle();
    auto* sheet = qobject_cast<ui::AlbumEditState*>(ui.object("albumEditState"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(ui.object("albumEditSheet")->property("visible").toBool());
    EXPECT_EQ(ui.property("albumEditName", "text").toString(), QStringLiteral("Tiệc cưới"));
    EXPECT_FALSE(ui.item("albumEditSave")->isEnabled()) << "nothing changed yet";
    EXPECT_TRUE(ui.item("albumEditFacesCard")->isVisible()) << "a live album offers selfie search";
    QSignalSpy renamed(sheet, &ui::AlbumEditState::renamed);
    // The spaces around the name are trimmed before sending, so the signal below carries "Tiệc
    // mới". Four settings change here and the guest requests don't, which decides the calls that
    // may be sent.
    sheet->setName(QStringLiteral("  Tiệc mới "));
    sheet->setDays(7);
    sheet->setUsePin(false);
    sheet->setFaces(true);
    ui.settle();
    ui.screenshot(QStringLiteral("nimbra-album-edit-sheet"));

    // Lists the setting calls in the order the service got them, by their last path part.
    // "/v1/gallery/gl/" has 15 characters, so "/v1/gallery/gl/keep" becomes "keep". Loads of the
    // album list don't match and are left out.
    const auto settingCalls = [&] {
        std::vector<std::string> calls;
        for (const auto& request : service.requests()) {
            const std::string path = request["path"];
            if (request["method"] == "POST" && path.starts_with("/v1/gallery/gl/")) calls.push_back(path.substr(15));
        }
        return calls;
    };
    service.clearRequests();
    // Fails the second of four calls, so there is one accepted change before it and two that must
    // not follow.
    service.script("POST", "/v1/gallery/gl/keep", 500, R"({"message":"x"})");
    ui.click(ui.item("albumEditSave"));
    ASSERT_TRUE(eventually([&] { return !sheet->saving(); }));
    ui.settle();
    EXPECT_EQ(settingCalls(), (std::vector<std::string>{"title", "keep"})) << "nothing after the failed call";
    // The service has already taken the new name, so the rest of the app must hear of it although
    // the save as a whole failed.
    ASSERT_EQ(renamed.count(), 1) << "the rename was taken before the failure";
    EXPECT_EQ(renamed.at(0).at(0).toString(), QStringLiteral("Tiệc mới"));
    EXPECT_EQ(ui.property("albumEditError", "text").toString(), QStringLiteral("Máy chủ báo lỗi (500): x"));
    EXPECT_TRUE(ui.object("albumEditSheet")->property("visible").toBool()) << "the edits stay for another try";
    ui.screenshot(QStringLiteral("nimbra-album-edit-failed"));

    // The scripted failure is used up; this second save reaches the real route.
    service.clearRequests();
    ui.click(ui.item("albumEditSave"));
    ASSERT_TRUE(eventually([&] { return !ui.object("albumEditSheet")->property("visible").toBool(); }));
    // The title is sent again although it was accepted before: a retry starts from the beginning
    // and doesn't remember how far it came.
    EXPECT_EQ(settingCalls(), (std::vector<std::string>{"title", "keep", "pin", "faces"}))
        << "the whole sequence again, without the unchanged guest requests";
    // A PIN is switched off by a body without the "pin" field, so its absence is the thing to
    // check.
    const auto pinCall = service.requests("POST", "/v1/gallery/gl/pin").at(0);
    EXPECT_FALSE(nlohmann::json::parse(pinCall["body"].get<std::string>()).contains("pin")) << "the PIN goes off";
    EXPECT_TRUE(sheet->error().isEmpty());
    // Saving reloads the album list, and the summary is built from that list rather than from the
    // sheet's fields.
    ASSERT_TRUE(eventually([&] { return state->summary()->rows().size() == 3; })) << "the list was reloaded";
    EXPECT_EQ(state->summary()->rows()[1].text, QStringLiteral("Không có PIN"));
    EXPECT_EQ(state->summary()->rows()[2].text, QStringLiteral("Tìm bằng selfie: bật"));
}

// Shows the rule of the quota card on screen: at 69 of 100 it stays inside the group with the
// accent colour, at 70 it stands outside in the warning colour.
TEST_F(LiveShareSectionTest, TheQuotaCardMovesOutAt70PercentAndTheErrorOffersARetry) {
    goLive({});
    auto* state = open(QString::fromStdString(project.string()));
    useQuota(69, 100);
    ui.settle();
    EXPECT_FALSE(ui.item("quotaOutside")->isVisible());
    EXPECT_TRUE(state->quotaInside());
    const QColor accent = ui.evaluate("Theme.accent").value<QColor>();
    const QColor warning = ui.evaluate("Theme.warning").value<QColor>();
    EXPECT_EQ(fill(), accent);

    useQuota(70, 100);
    ui.settle();
    EXPECT_TRUE(ui.item("quotaOutside")->isVisible());
    EXPECT_FALSE(state->quotaInside());
    EXPECT_EQ(ui.property("quotaHint", "text").toString(), QStringLiteral("Sắp đầy Nimbra."));
    EXPECT_EQ(fill(), warning);
    ui.screenshot(QStringLiteral("nimbra-live-quota-warning"));

    // Reports an error straight to the engine, so the error line can be tested without breaking a
    // connection.
    engine->report(API::Error{API::Failure::described("Mất kết nối")});
    ui.settle();
    EXPECT_TRUE(ui.item("liveError")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-live-error"));
    ui.click(ui.item("liveRetry"));
    ui.settle();
    EXPECT_FALSE(ui.item("liveError")->isVisible());
}

// A save has three results that belong together: the file, its opening and the guide's mark. The
// failing save afterwards must produce none of them.
TEST_F(LiveShareSectionTest, SavingTheCardWritesItOpensItAndMarksTheGuide) {
    goLive({});
    auto* state = open(QString::fromStdString(project.string()));
    EXPECT_EQ(state->cardFileName(), QStringLiteral("QR - Tiệc cưới"));
    const auto file = folder / "QR - Tiệc cưới.pdf";
    ASSERT_TRUE(state->saveCard(QUrl::fromLocalFile(QString::fromStdString(file.string())), true));
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Library::defaults().boolean("liveGuide.card.gl"));

    // Removes the mark of the first save, or the check after the failed one would find it.
    Library::defaults().remove("liveGuide.card.gl");
    // The folder "no" doesn't exist, so the file can't be written.
    EXPECT_FALSE(
        state->saveCard(QUrl::fromLocalFile(QString::fromStdString((folder / "no" / "c.png").string())), false));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(Library::defaults().boolean("liveGuide.card.gl")) << "a failed write leaves no mark";
}

// Follows a project from an edited-photos album alone, through getting a live album beside it, to
// moving the photo over and deleting the old album.
TEST_F(PanelsTest, TheEditedAlbumAloneThenAsTheOldAlbumBesideTheLiveOne) {
    const auto made = [&](const char* title) {
        auto creation = engine->create(title, {});
        const auto created = QCoro::waitFor(creation);
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a lambda that
        // returns a value. A failed creation goes on with an empty record.
        EXPECT_TRUE(created.has_value());
        return created.value_or(LiveGallery{});
    };
    const LiveGallery delivery = made("Tiệc cưới · Ảnh đã chỉnh");
    LiveGallery live = made("Tiệc cưới");
    // With sending switched off the live album still counts as the project's album, so the section
    // must treat the edited one as the old one.
    live.on = false;
    QImage pixels(64, 48, QImage::Format_RGB32);
    pixels.fill(QColor(200, 120, 80));
    // The move uploads the photo, so there has to be a real file behind it.
    ASSERT_TRUE(pixels.save(QString::fromStdString((folder / "IMG_0001.jpg").string())));
    const PhotoRef photo = addPhoto("IMG_0001.jpg");
    // Notes the photo as sent without uploading it; this record is what the section counts as
    // being in the old album.
    engine->rememberPrint(photo->settings(), delivery.id, photo->id);  // the older album holds it
    std::vector<Album> albums = library->catalog().albums();
    albums[0].delivery = delivery;
    library->catalog().setAlbums(albums);
    expose(ui);
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            DeliveredSection { objectName: "delivered"; width: 400; catalog: testLibrary.catalog; uploads: testLibrary.uploads; navigation: testLibrary.navigation; projectId: testProject }
        })");
    auto* state = qobject_cast<ui::DeliveredSectionState*>(ui.object("deliveredState"));
    ASSERT_TRUE(state);
    ui.settle();
    EXPECT_EQ(state->shown(), ui::DeliveredSectionState::Shown::Edited);
    EXPECT_EQ(ui.property("deliveredCounts", "text").toString(), QStringLiteral("0 ảnh đã lên")) << "no queue: no tail";
    ui.click(ui.item("deliveredCopySelection"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(delivery.link));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link chọn ảnh — khách thả tim những tấm muốn lấy");
    ui.screenshot(QStringLiteral("nimbra-delivered-edited"));

    // Fetches the list again instead of reusing the earlier copy, so the change is made on what
    // the library holds now.
    albums = library->catalog().albums();
    albums[0].live = live;
    library->catalog().setAlbums(albums);
    ui.settle();
    EXPECT_EQ(state->shown(), ui::DeliveredSectionState::Shown::Old);
    // The 1 is the photo noted for the old album and not for the live one; once it is noted for
    // both, nothing is left to move.
    EXPECT_EQ(ui.property("deliveredMove", "text").toString(), QStringLiteral("Chuyển 1 ảnh sang album phiên chụp"));
    ui.screenshot(QStringLiteral("nimbra-delivered-old"));

    // The photo's arrival in the live album waits, so the move is seen under way.
    service.hold("add", "POST", "/v1/gallery/" + live.id + "/add");
    ui.click(ui.item("deliveredMove"));
    ui.settle();
    EXPECT_TRUE(state->moving());
    EXPECT_FALSE(ui.property("deliveredMove", "enabled").toBool()) << "one run at a time";
    ui.screenshot(QStringLiteral("nimbra-delivered-moving"));
    // Waits until the request is really being held. Released earlier, there would be nothing to
    // let go.
    ASSERT_TRUE(eventually([&] { return !service.call("GET", "/test/held").empty(); }));
    service.release("add");
    ASSERT_TRUE(eventually([&] { return ui.item("deliveredDone")->isVisible(); }))
        << "old only " << state->oldOnly() << ", moving " << state->moving();
    // The print under the live album's id is the proof that the photo went there, since it was
    // noted for the old album alone before.
    EXPECT_TRUE(engine->sentPrint(live.id, photo->id).has_value());

    const std::string deletion = "/v1/gallery/" + delivery.id + "/delete";
    // The answer is scripted, so what is tested is the request and what the section does after a
    // yes.
    service.script("POST", deletion, 200, R"({"ok":true})");
    ui.click(ui.item("deliveredDelete"));
    ui.settle();
    EXPECT_TRUE(ui.object("deliveredDeleteQuestion")->property("visible").toBool());
    ui.click(ui.item("deliveredDeleteCancel"));
    ui.settle();
    EXPECT_TRUE(service.requests("POST", deletion).empty()) << "cancel sends nothing";
    ui.click(ui.item("deliveredDelete"));
    ui.settle();
    // Connected before the click, and the count is looked at before waiting: the signal may come
    // during the click already, and wait() would then sit out its time for a second one.
    QSignalSpy deleted(state, &ui::DeliveredSectionState::deleted);
    ui.click(ui.item("deliveredDeleteConfirm"));
    EXPECT_TRUE(deleted.count() > 0 || deleted.wait(30000));
    EXPECT_EQ(service.requests("POST", deletion).size(), 1u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xoá album cũ, dự án còn một album Nimbra");
    // Deleting takes the delivery record off the project too, which leaves the section without an
    // album to show and hides it.
    EXPECT_FALSE(album().delivery.has_value());
    ui.settle();
    EXPECT_FALSE(ui.item("delivered")->isVisible()) << "no album of edited photos: nothing";
}

TEST_F(PanelsTest, TheStudioSectionShowsTheProfileOrTheSignInLine) {
    // This section takes nothing from the library, so the scene needs no expose().
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle { color: Theme.panel; StudioSection { objectName: "studio"; width: 400 } })");
    ui.settle();
    EXPECT_TRUE(ui.item("studioSignIn")->isVisible()) << "no profile loaded";
    ui.screenshot(QStringLiteral("nimbra-studio-signed-out"));

    Studio studio;
    studio.setTokenSource([this] { return std::optional<std::string>(token); });
    Studio::Contact contact;
    contact.instagram = "anhduong";
    // The name holds tags on purpose: the check below wants them shown as typed, not turned into
    // italics.
    QCoro::waitFor(studio.save("Ánh Dương <i>Studio</i>", contact));
    auto* form = qobject_cast<ui::StudioSectionState*>(ui.object("studioState"));
    ASSERT_TRUE(form);
    form->setStudio(&studio);
    QSignalSpy finished(form, &ui::StudioSectionState::finished);
    form->load();
    ASSERT_TRUE(finished.wait(30000));
    ui.settle();
    EXPECT_FALSE(ui.item("studioSignIn")->isVisible());
    EXPECT_EQ(ui.property("studio-name", "text").toString(), QStringLiteral("Ánh Dương <i>Studio</i>"));
    // Stored without the sign, shown with it: "anhduong" becomes "@anhduong".
    EXPECT_EQ(ui.property("studio-instagram", "text").toString(), QStringLiteral("@anhduong"));
    ui.screenshot(QStringLiteral("nimbra-studio"));
}

// The account page reads the studio profile again when another account signs in.
TEST_F(PanelsTest, TheStudioSectionReadsAgainForAnotherAccount) {
    Studio studio;
    studio.setTokenSource([this] { return std::optional<std::string>(token); });
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle { color: Theme.panel; StudioSection { objectName: "studio"; width: 400; account: "a" } })");
    auto* form = qobject_cast<ui::StudioSectionState*>(ui.object("studioState"));
    ASSERT_TRUE(form);
    form->setStudio(&studio);
    QSignalSpy finished(form, &ui::StudioSectionState::finished);
    Studio::Contact contact;
    // The profile is saved after the section was built, so a name on screen must come from a later
    // read.
    QCoro::waitFor(studio.save("Studio An", contact));
    ui.object("studio")->setProperty("account", QStringLiteral("b"));
    ASSERT_TRUE(finished.wait(30000)) << "another account: read again";
    ui.settle();
    EXPECT_EQ(ui.property("studio-name", "text").toString(), QStringLiteral("Studio An"));
}

// Saving the QR card (PDF) and the QR image (PNG) opens the save dialog with the card's name.
TEST_F(PanelsTest, TheCardAndTheQRImageOpenTheSaveDialog) {
    goLive({"IMG_0001.JPG"});
    expose(ui);
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            LiveShareSection { objectName: "section"; width: 400; catalog: testLibrary.catalog; uploads: testLibrary.uploads; navigation: testLibrary.navigation; projectId: testProject }
        })");
    QObject* dialog = ui.object("cardSaveDialog");
    ASSERT_TRUE(dialog);
    // Both kinds go through the same dialog, one after the other, so the second turn also shows
    // that the file ending is set anew.
    for (const bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "card" : "QR image");
        // A function written in QML takes its arguments as QVariant, so the flag has to be passed
        // as one for the call to be found.
        QMetaObject::invokeMethod(ui.object("section"), "saveCard", Q_ARG(QVariant, pdf));
        ui.settle();
        EXPECT_TRUE(dialog->property("visible").toBool()) << "the dialog opened";
        EXPECT_TRUE(dialog->property("selectedFile").toUrl().toString().endsWith(pdf ? ".pdf" : ".png"));
        // The message is still unset: opening the dialog is no result yet and must not be reported
        // as one.
        EXPECT_EQ(library->navigation()->lastMessage(), std::nullopt) << "nothing to report";
        if (pdf) ui.screenshot(QStringLiteral("nimbra-card-save-dialog"));
        // Closes the dialog before the next turn; left open, the visible check there would pass
        // without a new opening.
        QMetaObject::invokeMethod(dialog, "reject");
        ui.settle();
        EXPECT_FALSE(dialog->property("visible").toBool());
    }
}

}  // namespace
}  // namespace velmora::test
