// The session pill of the project bars against a real library, upload engine and client albums
// on the local test service: its counts, tooltip and the click that shows or hides the panel.
#include "../nimbra/NimbraPanelFixture.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"
#include "workspace/SessionPillState.h"

namespace velmora {
namespace {

using test::QmlHarness;

// Takes the library, project and engine from the base fixture and adds what the pill needs for
// hearts: a client selection with its own usage and defaults, and a small window to draw in.
class SessionPillTest : public test::NimbraPanelFixture {
protected:
    // The base runs first because it makes the library and the project. The project must be the
    // browsed source, or the pill stays hidden.
    void SetUp() override {
        NimbraPanelFixture::SetUp();
        library->browsing()->setSource(LibrarySource::album(project));
    }

    // Passing false still leaves a gallery on the album, so the dot is drawn but off. An album
    // with no gallery has no dot at all.
    void goLive(bool on) {
        // This is a copy, so the pill learns of the change only through setAlbums below. The
        // catalog must already hold an album, since the first one is edited.
        std::vector<Album> albums = library->catalog().albums();
        albums[0].live = LiveGallery{
            "gl", "https://nimbra.app/a/gl", "https://nimbra.app/g/gl", "2027-01-30", on, false, std::nullopt};
        library->catalog().setAlbums(albums);
    }
    // Jobs that wait: the engine holds no token, so none of them starts.
    void queueUploads(int count) {
        engine->setTokenOverride(std::nullopt);
        // A count of 3 queues IMG_0.JPG to IMG_2.JPG, each under its own random identifier and all
        // for gallery "gl", the one goLive puts on the album.
        for (int i = 0; i < count; ++i) {
            const std::string name = "IMG_" + std::to_string(i) + ".JPG";
            engine->enqueue(folder / name, name, Uuid::random().string(), "gl", {});
        }
    }

    // The flag is written into the QML text as the word true or false. The library is exposed
    // before the load because the bindings name testLibrary.
    QQuickItem* loadPill(bool compact) {
        expose(ui);
        QQuickItem* root = ui.load(QStringLiteral(R"(
            import Velmora.Workspace
            Rectangle {
                color: Theme.panel
                SessionPill { objectName: "pill"; x: 10; y: 10; compact: %1
                              catalog: testLibrary.catalog; browsing: testLibrary.browsing; cameraUse: testLibrary.cameraUse
                              projects: testLibrary.projects; uploads: testLibrary.uploads }
            })")
                                       .arg(compact ? "true" : "false"));
        // The state object is looked up in the loaded scene, so the selection can be handed over
        // only now.
        state()->setSelection(&selection);
        ui.settle();
        return root;
    }
    ui::SessionPillState* state() { return qobject_cast<ui::SessionPillState*>(ui.object("sessionPillState")); }
    bool shown(const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }

    // The order of these members matters: the selection keeps pointers to the link, the usage and
    // the defaults, so they are built before it and destroyed after it.
    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Pill Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    // Declared last, so the scene is destroyed before the selection its state was given.
    QmlHarness ui{QSize(360, 80)};
};

TEST_F(SessionPillTest, CountsShowOnlyWhenThereIsSomethingToCount) {
    loadPill(false);
    EXPECT_TRUE(shown("pill")) << "a project is browsed";
    EXPECT_FALSE(shown("sessionPillDot")) << "no live album: no dot";
    EXPECT_FALSE(shown("sessionPillPending"));
    EXPECT_FALSE(shown("sessionPillHearts"));

    // The album goes live after the pill is loaded, so this also checks that a drawn pill follows
    // the catalog.
    goLive(true);
    ui.settle();
    EXPECT_TRUE(shown("sessionPillDot"));
    EXPECT_TRUE(ui.property("sessionPillDot", "on").toBool());
    EXPECT_FALSE(shown("sessionPillPending")) << "an empty queue shows no count";
    EXPECT_FALSE(shown("sessionPillHearts")) << "no client entry";

    queueUploads(3);
    ui.settle();
    EXPECT_EQ(ui.property("sessionPillPending", "text").toString(), QStringLiteral("↑3"));
    EXPECT_TRUE(shown("sessionPillPending"));

    nlohmann::json photos = nlohmann::json::array();
    for (const char* name : {"A.JPG", "B.JPG", "C.JPG"}) photos.push_back({{"n", name}});
    service.call("POST", "/test/galleries", {{"token", token}, {"gallery", {{"id", "gl"}}}, {"photos", photos}});
    // queueUploads took the token away, and it is put back before the service is asked. Waiting
    // jobs may start from here on, so the pending count is not checked again.
    engine->setTokenOverride(token);
    selection.refresh("gl");
    // The refresh is answered later. A failed wait must end the test, because the at("gl") further
    // down throws when the entry is missing.
    ASSERT_TRUE(eventually([&] { return selection.details().contains("gl"); }));
    ui.settle();
    EXPECT_FALSE(shown("sessionPillHearts")) << "an entry with no hearts";

    // Hearts on photos 1 and 3 give "♥ 2": the pill shows how many there are, not the highest
    // number.
    service.call("POST", "/test/galleries/gl/submit", {{"hearts", {1, 3}}});
    selection.refresh("gl");
    ASSERT_TRUE(eventually([&] { return !selection.details().at("gl").hearted.empty(); }));
    ui.settle();
    EXPECT_EQ(ui.property("sessionPillHearts", "text").toString(), QStringLiteral("♥ 2"));
    EXPECT_TRUE(shown("sessionPillHearts"));
    ui.screenshot(QStringLiteral("session-pill"));

    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    ui.settle();
    EXPECT_FALSE(shown("pill")) << "placed only while a project is browsed";
}

TEST_F(SessionPillTest, TheCompactCapsuleShowsOnlyTheSymbolAndTheDot) {
    // Gallery and queue are set before the load here, so the pill has to read them as it is
    // created.
    goLive(false);
    queueUploads(2);
    loadPill(true);
    // The drawn capsule is 34 high while the item around it is at least 44, so the item reaches
    // beyond what is drawn.
    EXPECT_DOUBLE_EQ(ui.item("sessionPillCapsule")->height(), 34);
    EXPECT_GE(ui.item("pill")->height(), 44);
    EXPECT_TRUE(shown("sessionPillDot"));
    EXPECT_FALSE(ui.property("sessionPillDot", "on").toBool());
    for (const char* hidden : {"sessionPillTitle", "sessionPillPending", "sessionPillHearts", "sessionPillHighlight"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // Only a change of fill is checked, so the closed colour is read before the panel opens.
    const QColor closed = ui.property("sessionPillCapsule", "color").value<QColor>();
    library->cameraUse()->setShowTether(true);
    ui.settle();
    EXPECT_NE(ui.property("sessionPillCapsule", "color").value<QColor>(), closed) << "the fill shows the panel";
    EXPECT_FALSE(shown("sessionPillHighlight"));
}

TEST_F(SessionPillTest, AClickHidesAShownPanelAndOpensAHiddenOne) {
    loadPill(false);
    EXPECT_FALSE(shown("sessionPillHighlight"));
    // Starting on the Deliver tab makes the switch to the camera tab visible.
    library->cameraUse()->setSessionTab(CameraUse::SessionTab::Deliver);
    ui.click(ui.item("pill"));
    EXPECT_TRUE(library->cameraUse()->showTether());
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Camera)
        << "no camera: the panel opens on the camera tab";
    ui.settle();
    EXPECT_TRUE(shown("sessionPillHighlight"));

    // Back to Deliver, so that a hiding click that also reset the tab would be noticed.
    library->cameraUse()->setSessionTab(CameraUse::SessionTab::Deliver);
    const auto active = library->catalog().activeSessionID();
    ui.click(ui.item("pill"));
    EXPECT_FALSE(library->cameraUse()->showTether());
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver) << "hiding changes nothing else";
    EXPECT_EQ(library->catalog().activeSessionID(), active);
}

TEST_F(SessionPillTest, TheTooltipNamesTheCameraAndTheLinuxShortcut) {
    loadPill(false);
    EXPECT_EQ(state()->toolTip(),
              QStringLiteral("Chưa cắm máy ảnh · Bảng phiên chụp: máy ảnh, cài đặt phiên, giao khách (Ctrl+Shift+T)"));
}

}  // namespace
}  // namespace velmora
