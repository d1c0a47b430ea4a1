// The session panel's frame: its headers, the notice about where camera shots go, the two tab
// strips bound to the library's tab and the sections each tab holds, drawn at 320 × 900.
#include "SessionPanelFixture.h"
#include "delivery/LiveGallery.h"
#include "library/CameraUse.h"
#include "library/Library.h"

namespace velmora {
namespace {

using test::QmlHarness;

class SessionPanelTest : public test::SessionPanelFixture {};

// A gallery that exists but is switched off. Its existence makes the dot and the status line
// appear, while the field on decides what they say.
LiveGallery pausedAlbum() {
    LiveGallery live;
    live.id = "g-paused";
    live.on = false;
    return live;
}

// Runs over both layouts with one library and a new panel each time. The second pass therefore
// starts on the Deliver tab left by the first, which the header checks do not depend on.
TEST_F(SessionPanelTest, WithoutAProjectTheHeaderSaysSoAndDeliveryOnlyHints) {
    for (const bool roomy : {false, true}) {
        SCOPED_TRACE(roomy ? "phone" : "desktop");
        QmlHarness ui({320, 900});
        loadPanel(ui, roomy);
        EXPECT_EQ(text(ui, "sessionPanelTitle"), "Chưa có phiên chụp");
        EXPECT_FALSE(shown(ui, "sessionTarget"));
        EXPECT_FALSE(shown(ui, "sessionPanelLiveDot"));
        EXPECT_EQ(shown(ui, "sessionPanelPhoneHeader"), roomy);
        EXPECT_EQ(shown(ui, "sessionPhoneTabs"), roomy);
        EXPECT_EQ(shown(ui, "sessionTabs"), !roomy);
        library->cameraUse()->setSessionTab(CameraUse::SessionTab::Deliver);
        ui.settle();
        // With no project the Deliver tab shows the hint in place of the sharing section, never
        // both.
        EXPECT_TRUE(shown(ui, "deliverHint"));
        EXPECT_EQ(text(ui, "deliverHint"), "Mở hoặc tạo một phiên chụp để giao ảnh cho khách.");
        EXPECT_FALSE(shown(ui, "liveShareSection"));
    }
}

// Two projects are in play: the browsed one gives the panel its title, the active one receives the
// shots. The notice appears while they differ, and its button makes the browsed project the active
// one.
TEST_F(SessionPanelTest, TheNoticeMakesTheBrowsedProjectReceiveTheShots) {
    const Uuid wedding = addProject("Tiệc cưới");
    const Uuid party = addProject("Sinh nhật");
    // With no active project there is no name to show, so the notice stays and puts a dash in its
    // place.
    library->setActiveSessionID(std::nullopt);
    browse(wedding);
    QmlHarness ui({320, 900});
    loadPanel(ui);
    EXPECT_EQ(text(ui, "sessionPanelTitle"), "Tiệc cưới");
    ASSERT_TRUE(shown(ui, "sessionTarget"));
    EXPECT_EQ(text(ui, "sessionTargetText"), "Ảnh chụp có dây đang vào “—”") << "no active project";

    // Only the active project changes. The notice has to name it, although the panel still browses
    // the other one.
    library->setActiveSessionID(party);
    ui.settle();
    EXPECT_EQ(text(ui, "sessionTargetText"), "Ảnh chụp có dây đang vào “Sinh nhật”");

    ui.click(ui.item("sessionTargetButton"));
    ui.settle();
    EXPECT_EQ(library->catalog().activeSessionID(), wedding);
    EXPECT_FALSE(shown(ui, "sessionTarget"));
    // The camera tab moves up to the very top, so the hidden notice may not keep its height.
    EXPECT_DOUBLE_EQ(ui.item("sessionCameraTabLoader")->y(), 0) << "takes no space once resolved";
    const auto goc = folder / "Projects" / "Tiệc cưới" / "Goc";
    // Making a project active reaches as far as the hub: its downloads now go to the "Goc" folder
    // that addProject() made.
    EXPECT_EQ(std::filesystem::path(hub->downloadDirectory()), goc) << "camera downloads re-pointed";
}

// Three states in turn: a gallery that is paused, the same one switched on, and a project without
// any, where the dot and the text disappear instead of showing a pause.
TEST_F(SessionPanelTest, TheLiveDotAndStatusLineFollowTheLiveAlbum) {
    const Uuid wedding = addProject("Tiệc cưới", pausedAlbum());
    library->setActiveSessionID(wedding);
    browse(wedding);
    QmlHarness ui({320, 900});
    loadPanel(ui, true);
    EXPECT_TRUE(shown(ui, "sessionPanelLiveDot"));
    EXPECT_FALSE(ui.property("sessionPanelLiveDot", "on").toBool());
    EXPECT_EQ(text(ui, "sessionPanelLiveText"), "Nimbra tạm dừng");
    EXPECT_EQ(text(ui, "sessionPanelCameraText"), "Chưa nối máy ảnh");

    std::vector<Album> albums = library->catalog().albums();
    // The project is the only one in a fresh catalog, so it is at index 0. The change is made to a
    // copy and reaches the panel only through setAlbums().
    albums[0].live->on = true;
    library->catalog().setAlbums(albums);
    ui.settle();
    EXPECT_TRUE(ui.property("sessionPanelLiveDot", "on").toBool());
    EXPECT_EQ(text(ui, "sessionPanelLiveText"), "Đang tải lên Nimbra");

    const Uuid plain = addProject("Kỷ yếu");
    browse(plain);
    ui.settle();
    EXPECT_FALSE(shown(ui, "sessionPanelLiveDot"));
    EXPECT_FALSE(shown(ui, "sessionPanelLiveText"));
}

// Checks the binding in both directions: a click on a strip changes the library's tab, and a tab
// set in the library moves the strip. The table is in the order of the buttons, so tabs[index]
// belongs to button number index.
TEST_F(SessionPanelTest, BothTabStripsFollowTheLibrarysTab) {
    const struct {
        CameraUse::SessionTab tab;
        const char* content;
    } tabs[] = {{CameraUse::SessionTab::Camera, "sessionCameraTab"},
                {CameraUse::SessionTab::Session, "sessionSessionTab"},
                {CameraUse::SessionTab::Deliver, "sessionDeliverTab"}};
    for (const bool roomy : {false, true}) {
        SCOPED_TRACE(roomy ? "phone" : "desktop");
        // The tab lives in the library and outlasts the panel. The first pass ends on Deliver, so
        // without this line the first click of the second pass would change nothing.
        library->cameraUse()->setSessionTab(CameraUse::SessionTab::Camera);
        QmlHarness ui({320, 900});
        loadPanel(ui, roomy);
        // Starting from Camera at index 0, this order makes every click a real change; beginning
        // with 0 would click the tab already chosen.
        for (int index : {2, 1, 0}) {
            const QString button =
                roomy ? QStringLiteral("sessionPhoneTab%1").arg(index) : QStringLiteral("pill%1").arg(index);
            QQuickItem* strip = ui.item(roomy ? "sessionPhoneTabs" : "sessionTabs");
            // Searched within the strip, so that a pill of the same name elsewhere in the panel
            // cannot be clicked by mistake.
            ui.click(ui.item(strip, button));
            ui.settle();
            EXPECT_EQ(library->cameraUse()->sessionTab(), tabs[index].tab);
            // All three contents are looked at after each click, which also proves that the
            // previous tab was hidden.
            for (const auto& each : tabs)
                EXPECT_EQ(shown(ui, each.content), each.tab == tabs[index].tab) << each.content;
        }
        library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
        ui.settle();
        EXPECT_TRUE(shown(ui, "sessionDeliverTab")) << "a tab chosen outside the panel shows at once";
        if (roomy) {
            EXPECT_TRUE(ui.item("sessionPhoneTab2")->property("selected").toBool());
        }
    }
}

// Compares one panel before and after a PTP/IP session opens, then a roomy one over the same
// library. The panel is not loaded again in between, so the settings section has to appear by
// itself.
TEST_F(SessionPanelTest, TheCameraTabHoldsTheSectionsTheConnectionAllows) {
    const Uuid wedding = addProject("Tiệc cưới");
    library->setActiveSessionID(wedding);
    QmlHarness ui({320, 900});
    loadPanel(ui);
    EXPECT_TRUE(shown(ui, "guideCard") || shown(ui, "showGuide")) << "the session guide on the desktop";
    for (const char* name : {"histogramCard", "cameraInfoCard", "diagnosticsSection"})
        EXPECT_TRUE(shown(ui, name)) << name;
    EXPECT_FALSE(shown(ui, "cameraSettingsSection")) << "no camera: no settings section";
    EXPECT_FALSE(shown(ui, "wifiSettingsSection"));
    EXPECT_FALSE(shown(ui, "liveViewCard"));
    // Gray stands for no connection. Once connected, any other colour will do, so the second check
    // only asks that it differs.
    EXPECT_EQ(ui.property("sessionPanelCameraDot", "color").value<QColor>(), QColor("gray"));

    ptpCamera.setProperty(0x500F, {0x0004, 100, {100, 200, 400}});
    ASSERT_TRUE(openPtpSession());
    ui.settle();
    EXPECT_TRUE(shown(ui, "cameraSettingsSection")) << "added as soon as the session opens";
    EXPECT_FALSE(shown(ui, "wifiSettingsSection"));
    EXPECT_NE(ui.property("sessionPanelCameraDot", "color").value<QColor>(), QColor("gray"));

    // The second panel shares the library and the open session with the first, so only the roomy
    // layout can explain the missing guide.
    QmlHarness phone({320, 900});
    loadPanel(phone, true);
    EXPECT_FALSE(shown(phone, "guideCard") || shown(phone, "showGuide")) << "no session guide while roomy";
}

// The tabs are set through the library in order and the last is Deliver, so the checks after the
// loop look at that tab.
TEST_F(SessionPanelTest, EachTabDrawsAtPanelSize) {
    const Uuid wedding = addProject("Tiệc cưới", pausedAlbum());
    library->setActiveSessionID(wedding);
    browse(wedding);
    ptpCamera.setProperty(0x500F, {0x0004, 100, {100, 200, 400}});
    ASSERT_TRUE(openPtpSession());
    QmlHarness ui({320, 900});
    loadPanel(ui);
    const struct {
        CameraUse::SessionTab tab;
        const char* shot;
    } tabs[] = {{CameraUse::SessionTab::Camera, "session-panel-camera"},
                {CameraUse::SessionTab::Session, "session-panel-session"},
                {CameraUse::SessionTab::Deliver, "session-panel-deliver"}};
    for (const auto& each : tabs) {
        library->cameraUse()->setSessionTab(each.tab);
        ui.settle();
        EXPECT_FALSE(ui.screenshot(QString::fromLatin1(each.shot)).isEmpty());
    }
    EXPECT_TRUE(shown(ui, "liveShareSection"));
    EXPECT_TRUE(shown(ui, "selectionSection"));
    // Looked up as an object and not by visibility: with nothing delivered the section exists but
    // is hidden.
    EXPECT_TRUE(ui.object("deliveredSection")) << "made, and hidden while the project delivered nothing";

    ui.click(ui.item("sessionPanelClose"));
    // The panel only asks to be closed; loadPanel() counts the requests in closes, and one click
    // must give exactly one.
    EXPECT_EQ(ui.rootProperty("closes").toInt(), 1);
}

// Needs no library, only the row itself. The alias rowWidth lets the test narrow the row from
// outside while the window keeps its size.
TEST_F(SessionPanelTest, ASettingRowStacksItsControlWhenTheTitleDoesNotFit) {
    QmlHarness ui({360, 200});
    ui.load(QStringLiteral(R"(
        import Velmora.Session
        Rectangle {
            property alias rowWidth: row.width
            color: Theme.panel
            SettingRow {
                id: row
                objectName: "row"
                width: 340
                icon: "folder"
                title: "Lưu vào một thư mục có tên khá dài"
                subtitle: ""
                control: Component { MenuValue { objectName: "value"; text: "Chọn phiên" } }
            }
        })"));
    ui.settle();
    QQuickItem* row = ui.item("row");
    EXPECT_FALSE(row->property("stacked").toBool());
    EXPECT_FALSE(ui.item("settingRowSubtitle")->isVisible()) << "an empty subtitle takes no line";
    // Kept as the base for the comparison below, as the height itself depends on the font.
    const double wideHeight = row->height();

    // From 340 down to 180 the long title and the control no longer fit side by side, so the row
    // has to switch over while it is already shown.
    ui.root()->setProperty("rowWidth", 180);
    ui.settle();
    EXPECT_TRUE(row->property("stacked").toBool());
    EXPECT_GT(row->height(), wideHeight) << "the control goes below the label";
    QQuickItem* control = ui.item("settingRowControl");
    // The control's right edge has to meet the row's new width of 180, so stacking moves it down
    // without moving it to the left side.
    EXPECT_DOUBLE_EQ(control->x() + control->width(), 180) << "at the trailing edge";
    EXPECT_GT(control->y(), ui.item("settingRowLabel")->y());
}

}  // namespace
}  // namespace velmora
