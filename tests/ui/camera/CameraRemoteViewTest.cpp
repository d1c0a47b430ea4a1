/*
 * Tests the camera remote screen against simulated cameras: its layouts, value strips, stored
 * choices, live view, test shots and shutter, along with two plain classes tested without QML. A
 * typical view test connects the fixture's Wi-Fi camera, opens the remote on the library, loads
 * kView in a QmlHarness and then clicks or types on items found by object name. Results are read
 * back from the items, the remote's state, the stored defaults or the queries the camera received.
 * Wi-Fi traffic advances through settle(), which drives the manual loop, while ui.settle() lets
 * the QML catch up, so a check needs the matching one before it.
 */
#include "camera/CameraRemoteState.h"
#include "camera/RemoteSettingsModel.h"
#include "camera/ScreenRowSettings.h"
#include "library/CameraUse.h"
#include "library/Screens.h"
#include "shell/AppLanguage.h"
#include "shell/MenuCommands.h"
#include "shell/Updates.h"

#include "CameraFrames.h"
#include "CameraRemoteFixture.h"
#include "camera/PtpipCameraSim.h"
#include "camera/vendors/RemoteSetting.h"
#include "library/Library.h"
#include "library/Navigation.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace velmora::ui {
namespace {

using Role = RemoteSettingRow::Role;

// The object names of an item's visible children, left to right.
QStringList namesByPosition(QQuickItem* row) {
    auto children = row->childItems();
    // isVisible() is also false when a parent is hidden, so a hidden row gives an empty list.
    // Unnamed children, such as a Repeater among its delegates, are dropped too.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](QQuickItem* item) { return !item->isVisible() || item->objectName().isEmpty(); }),
                   children.end());
    // Child order need not be screen order, so the names are sorted by x. Siblings share one
    // parent, which makes their x values comparable without mapping them to the scene.
    std::sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    QStringList names;
    for (QQuickItem* item : children) names << item->objectName();
    return names;
}

TEST(ScreenRowSettings, EachRowShowsItsRolesInItsOwnOrderFirstSettingOfARoleWins) {
    // Declared before the row models that read it, so it is destroyed after them.
    QStandardItemModel source;
    // Fourteen settings in scrambled order: six for each row, plus one of role Other and a second
    // ISO that must both be left out.
    const std::pair<const char*, Role> settings[] = {
        {"iso", Role::Iso},           {"wb", Role::WhiteBalance},   {"mode", Role::Mode},   {"other", Role::Other},
        {"shutter", Role::Shutter},   {"style", Role::PhotoStyle},  {"iso2", Role::Iso},    {"drive", Role::Drive},
        {"quality", Role::Quality},   {"aperture", Role::Aperture}, {"focus", Role::Focus}, {"area", Role::AfArea},
        {"metering", Role::Metering}, {"exposure", Role::Exposure},
    };
    for (const auto& [id, role] : settings) {
        // appendRow() hands the item to the model, which deletes it, also when the row is removed
        // further down.
        auto* item = new QStandardItem;
        item->setData(QString::fromLatin1(id), RemoteSettingsModel::SettingIdRole);
        item->setData(QVariant::fromValue(role), RemoteSettingsModel::RoleRole);
        source.appendRow(item);
    }
    const struct {
        ScreenRowSettings::Row row;
        QStringList want;
        const char* why;
    } cases[] = {
        {ScreenRowSettings::Row::Top,
         {"style", "quality", "focus", "area", "drive", "wb"},
         "the camera's order does not matter; other roles never show"},
        {ScreenRowSettings::Row::Bottom,
         {"mode", "metering", "shutter", "aperture", "exposure", "iso"},
         "the second ISO setting is left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScreenRowSettings row;
        row.setRow(c.row);
        row.setSourceModel(&source);
        EXPECT_EQ(row.ids(), c.want);
    }

    ScreenRowSettings bottom;
    bottom.setRow(ScreenRowSettings::Row::Bottom);
    bottom.setSourceModel(&source);
    // The spy is attached after the source is set, so only signals caused by the removal are
    // counted. The check below is for at least one, as the number of signals per change is not
    // fixed here.
    QSignalSpy ids(&bottom, &ScreenRowSettings::idsChanged);
    source.removeRow(0);  // the first ISO setting goes: the second one takes its place
    EXPECT_GE(ids.count(), 1);
    EXPECT_EQ(bottom.ids().back(), QStringLiteral("iso2"));
    // The row still has six entries: mode 0, metering 1, shutter 2, aperture 3, exposure 4, ISO 5.
    // Index 5 is now iso2, so the replacement must carry the ISO flag and the exposure style just
    // as the first ISO setting would.
    EXPECT_EQ(bottom.index(5, 0).data(ScreenRowSettings::StyleRole).toInt(), int(ScreenRowSettings::Style::Exposure));
    EXPECT_TRUE(bottom.index(5, 0).data(ScreenRowSettings::IsoRole).toBool());
    // Index 0 is the mode and index 1 the metering, which are drawn in different styles.
    EXPECT_EQ(bottom.index(0, 0).data(ScreenRowSettings::StyleRole).toInt(), int(ScreenRowSettings::Style::Boxed));
    EXPECT_EQ(bottom.index(1, 0).data(ScreenRowSettings::StyleRole).toInt(), int(ScreenRowSettings::Style::Plain));
}

class CameraRemoteViewTest : public test::CameraRemoteFixture {
protected:
    // The view sits in a Loader whose active follows shown, so setting shown to false destroys the
    // view and setting it to true builds a new one; hiding it would not test opening and closing.
    // The test... names are context properties that load() sets before the QML is read.
    static constexpr auto kView = R"(
        import Velmora.Camera
        Item {
            property bool shown: true
            Loader {
                objectName: "viewLoader"
                anchors.fill: parent
                active: parent.shown
                sourceComponent: CameraRemoteView {
                    cameraUse: testLibrary.cameraUse; catalog: testLibrary.catalog; browsing: testLibrary.browsing
                    rendering: testLibrary.rendering; navigation: testLibrary.navigation; presetUse: testLibrary.presetUse
                    selectionState: testLibrary.selectionState; editing: testLibrary.editing; finders: testFinders
                }
            }
        })";

    // Looked up on each call, because every showing creates a new view. Do not keep the pointer
    // across show(ui, false).
    CameraRemoteState* state(test::QmlHarness& ui) {
        return ui.item("cameraRemoteView")->property("remote").value<CameraRemoteState*>();
    }
    // Opens or closes the view through the Loader and lets the QML settle, but does not drive the
    // camera's loop; what the camera must do afterwards needs the fixture's settle().
    void show(test::QmlHarness& ui, bool shown) {
        ui.root()->setProperty("shown", shown);
        ui.settle();
    }
};

TEST_F(CameraRemoteViewTest, TheLayoutFollowsTheWindowsShape) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    // The choice depends on width divided by height, not on width alone: 1151/1000 = 1.151 is side
    // by side, 1150/1000 = 1.15 is still stacked, and 1000/680 = 1.47 is side by side although
    // that window is the narrowest.
    const struct {
        QSize size;
        const char* layout;
        const char* screenshot;
    } cases[] = {
        {{1151, 1000}, "sideBySideLayout", "camera-remote-side-by-side"},
        {{1150, 1000}, "stackedLayout", "camera-remote-stacked"},
        {{1000, 680}, "sideBySideLayout", "camera-remote-smallest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        test::QmlHarness ui(c.size);
        load(ui, QString::fromLatin1(kView));
        // Waits for live view to come on by itself first, because showFrame() would turn the feed
        // on when it finds it off and so hide a view that never started it.
        ASSERT_TRUE(settle([&] { return hub->liveView().on(); }));
        ASSERT_TRUE(test::showFrame(hub->liveView(), test::colourBars(1600, 1000)));
        ui.settle();
        ASSERT_NE(ui.item(QString::fromLatin1(c.layout)), nullptr);
        if (QString::fromLatin1(c.layout) == "stackedLayout") {
            EXPECT_TRUE(ui.item("settingsChips")->isVisible());
            EXPECT_GE(ui.item("settingChip_iso")->width(), 64) << "a short chip is still 64 wide";
        } else {
            // Both side-by-side windows reach the cap: 0.3 * 1151 = 345.3 is cut to 300, and 0.3 *
            // 1000 is exactly 300.
            EXPECT_EQ(ui.item("remoteSideColumn")->width(), 300) << "min(0.3 W, 300)";
            EXPECT_TRUE(ui.item("settingsList")->isVisible());
        }
        EXPECT_EQ(ui.property("remoteCameraName", "text").toString(), QStringLiteral("DC-S5"));
        EXPECT_FALSE(ui.item("sharpButton")->isVisible()) << "over Wi-Fi there is no HD switch";
        QQuickItem* fps = ui.item("fpsLabel");
        ASSERT_TRUE(fps->isVisible());
        // Scene coordinates are used because x() is relative to an item's own parent, and the
        // compared items need not share one.
        EXPECT_GT(fps->mapToScene({0, 0}).x(), ui.item("remoteCameraName")->mapToScene({0, 0}).x())
            << "in the bar after the camera's name, not at the window's corner";
        EXPECT_LT(fps->mapToScene({0, 0}).x(), ui.item("toolsButton")->mapToScene({0, 0}).x());
        EXPECT_NEAR(fps->mapToScene({0, fps->height() / 2}).y(), 24, 2) << "centred in the 48-point bar";
        EXPECT_EQ(ui.item("remoteTopBar")->height(), 48);
        ui.screenshot(QString::fromLatin1(c.screenshot));
    }
}

TEST_F(CameraRemoteViewTest, AClickOpensTheValueStripUnderItsRowAndADisabledRowIgnoresClicks) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    // The view stays loaded for the whole test, so this pointer remains good.
    CameraRemoteState* remote = state(ui);
    ui.click(ui.item("settingRow_shtrspeed"));
    EXPECT_EQ(remote->picked(), QStringLiteral("shtrspeed"));
    QQuickItem* strip = ui.item("valueStrip");
    ASSERT_NE(strip, nullptr);
    QQuickItem* row = ui.item("settingRow_shtrspeed");
    // The strip's top is expected 6 points below the bottom edge of the row, within 1 point for
    // rounding.
    EXPECT_NEAR(strip->mapToScene({0, 0}).y(), row->mapToScene({0, row->height()}).y() + 6, 1)
        << "directly below its row";
    ui.click(ui.item("settingRow_shtrspeed"));
    EXPECT_EQ(remote->picked(), QString()) << "a second click closes it";

    // Checks that the object has a camera property before casting it; a missing property or a
    // wrong type both end as null and stop the test at the assertion.
    RemoteSettingsModel* settings = ui.object("remoteSettings")->property("camera").isValid()
                                        ? qobject_cast<RemoteSettingsModel*>(ui.object("remoteSettings"))
                                        : nullptr;
    ASSERT_NE(settings, nullptr);
    // A row is fixed when it has neither a list of options nor a way to step, so a click has
    // nothing to offer.
    const auto fixed = std::find_if(settings->rows().begin(), settings->rows().end(),
                                    [](const RemoteSettingRow& r) { return r.options.empty() && !r.canStep; });
    // Skips only the rest: a failed check above still makes the test fail.
    if (fixed == settings->rows().end()) GTEST_SKIP() << "every setting of the simulated camera can be changed";
    ui.click(ui.item("settingRow_" + QString::fromStdString(fixed->id)));
    // Nothing was picked before this click, since the second click above closed the strip, so an
    // empty value shows that the click was ignored.
    EXPECT_EQ(remote->picked(), QString());
}

TEST_F(CameraRemoteViewTest, FullViewIsRememberedAndItsRowsFollowTheRoles) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    {
        test::QmlHarness ui({1200, 800});
        load(ui, QString::fromLatin1(kView));
        ui.click(ui.item("fullViewButton"));
        ASSERT_NE(ui.item("cameraScreen"), nullptr);
    }
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    ASSERT_NE(ui.item("cameraScreen"), nullptr) << "the next screen opens in the full-screen layout";
    ASSERT_TRUE(test::showFrame(hub->liveView(), test::colourBars(1600, 1000)));
    ui.settle();
    // The eleven values that connectRemote() sets are split by role, six here and five in the
    // bottom row, in an order that differs from the one in which they were set.
    EXPECT_EQ(namesByPosition(ui.item("topIndicators")),
              (QStringList{"indicator_photostyle", "indicator_quality", "indicator_focusmode", "indicator_afmode",
                           "indicator_drivemode", "indicator_whitebalance"}));
    EXPECT_EQ(namesByPosition(ui.item("bottomIndicators")),
              (QStringList{"indicator_lightmetering", "indicator_shtrspeed", "indicator_focal", "indicator_exposure",
                           "indicator_iso"}))
        << "a Wi-Fi camera reports no mode";
    // The help text names the placement a click would switch to, not the current one: it speaks of
    // the black bands while the values lie over the picture, and the other way round after the
    // click.
    EXPECT_EQ(ui.property("bandSwitch", "help").toString(), QStringLiteral("Thông số ở viền đen"));
    ui.screenshot("camera-remote-full-overlay");
    ui.click(ui.item("bandSwitch"));
    EXPECT_EQ(ui.property("bandSwitch", "help").toString(), QStringLiteral("Thông số trên hình"));
    ui.screenshot("camera-remote-full-bands");

    ui.click(ui.item("indicator_whitebalance"));
    ASSERT_NE(ui.item("valueStrip"), nullptr);
    EXPECT_LT(ui.item("valueStrip")->mapToScene({0, 0}).y(), 200) << "a top-row setting's strip is under the top row";
    ui.click(ui.item("leaveFullView"));
    EXPECT_EQ(state(ui)->picked(), QString()) << "leaving closes the strip";
    EXPECT_NE(ui.item("sideBySideLayout"), nullptr);
    // The fallback is true, so a missing key would fail here: false must really have been stored.
    EXPECT_FALSE(Library::defaults().boolean("remoteFullView", true));
}

// The bar's orientation button shows the strip in every layout; a choice is stored by its raw name
// and closes the strip, and a stored name of no orientation reads as the default.
TEST_F(CameraRemoteViewTest, TheOrientationStripOpensFromTheBarAndStoresTheChoice) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    // The capital letter makes this no valid name, as the raw name is "portrait". The first case
    // must therefore start from the default, landscape.
    Library::defaults().setString("remoteOrientation", "Portrait");
    const struct {
        QSize size;
        bool fullView;
        const char* pick;
    } cases[] = {
        {{1200, 800}, false, "portrait"},
        {{1000, 1000}, false, "landscapeTopLeft"},
        {{1200, 800}, true, "landscapeTopRight"},
    };
    // Carries each choice into the next case: landscape, then portrait, then landscapeTopLeft. As
    // every case loads a new window, this also checks that the stored choice is read back.
    QString before = QStringLiteral("landscape");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        // Stored before the QML loads, so that the view opens directly in the layout of the case.
        Library::defaults().setBoolean("remoteFullView", c.fullView);
        test::QmlHarness ui(c.size);
        load(ui, QString::fromLatin1(kView));
        CameraRemoteState* remote = state(ui);
        EXPECT_EQ(remote->orientation(), before);
        // Searches afresh on each call and tests for existence, not visibility: a strip that was
        // merely hidden would still count as shown.
        const auto stripShown = [&] { return ui.root()->findChild<QQuickItem*>("orientationStrip") != nullptr; };
        EXPECT_FALSE(stripShown()) << "closed at first";
        ui.click(ui.item("orientationButton"));
        ASSERT_TRUE(stripShown());
        EXPECT_TRUE(ui.item("orientation_" + before)->property("current").toBool());
        // The full view has its own top row in place of the bar, so the strip is measured against
        // whichever one the layout uses.
        QQuickItem* bar = ui.item(c.fullView ? "screenTopRow" : "remoteTopBar");
        EXPECT_GE(ui.item("orientationStrip")->mapToScene({0, 0}).y(), bar->mapToScene({0, bar->height()}).y() - 1)
            << "under the bar";
        ui.screenshot(QStringLiteral("camera-remote-orientation-") + QString::fromLatin1(c.pick));
        ui.click(ui.item("orientation_" + QString::fromLatin1(c.pick)));
        // Compared as an optional, so a key that was never written fails instead of passing as an
        // empty string.
        EXPECT_EQ(Library::defaults().string("remoteOrientation"), std::optional<std::string>(c.pick));
        EXPECT_FALSE(remote->choosingOrientation());
        EXPECT_FALSE(stripShown());
        before = QString::fromLatin1(c.pick);
    }
}

// Over a PTP/IP session the maker's settings carry the exposure mode, so the bottom row starts with
// it; the roles a USB camera lacks leave no gap.
TEST_F(CameraRemoteViewTest, OverAPtpSessionTheBottomRowStartsWithTheMode) {
    test::PtpipCameraSim ptpCamera;
    // Each property holds its PTP data type, the current value and the allowed values. Type 0x0004
    // is unsigned 16-bit; the exposure uses 0x0003, signed 16-bit, for its negative steps. PTP
    // counts exposure time in units of 0.1 ms, so 40 is 4 ms or 1/250 s, and the aperture in
    // hundredths, so 560 is f/5.6.
    ptpCamera.setProperty(0x500E, {0x0004, 3, {1, 2, 3, 4}});            // mode
    ptpCamera.setProperty(0x500D, {0x0004, 40, {40, 80}});               // shutter, 1/250 s (the sim speaks 16 bits)
    ptpCamera.setProperty(0x5007, {0x0004, 560, {400, 560, 800}});       // aperture
    ptpCamera.setProperty(0x5010, {0x0003, 0, {-1000, 0, 1000}});        // exposure
    ptpCamera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});  // ISO
    ptpCamera.setProperty(0x5005, {0x0004, 2, {2, 4}});                  // white balance
    ptpCamera.setProperty(0x5013, {0x0004, 1, {1, 2}});                  // drive
    Library::defaults().setBoolean("remoteFullView", true);
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    hub->connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    // Over PTP an indicator is named after the number of its setting key, not after a word such as
    // "iso" as with the Wi-Fi remote.
    const auto id = [](RemoteSetting setting) {
        return QStringLiteral("indicator_") + QString::number(settingKey(setting));
    };
    // This link is awaited on Qt's event loop, not with settle(), which drives the Wi-Fi remote's
    // manual loop. The QML is settled inside the condition so that positions are up to date when
    // the names are sorted. Seven properties were set, which gives five indicators below and two
    // above; on a timeout the names found so far are printed.
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] {
        ui.settle();
        return namesByPosition(ui.item("bottomIndicators")).size() == 5 &&
               namesByPosition(ui.item("topIndicators")).size() == 2;
    })) << namesByPosition(ui.item("bottomIndicators")).join(u' ').toStdString()
        << " / " << namesByPosition(ui.item("topIndicators")).join(u' ').toStdString();
    EXPECT_EQ(namesByPosition(ui.item("bottomIndicators")),
              (QStringList{id(RemoteSetting::mode), id(RemoteSetting::shutter), id(RemoteSetting::aperture),
                           id(RemoteSetting::exposure), id(RemoteSetting::iso)}));
    EXPECT_EQ(namesByPosition(ui.item("topIndicators")),
              (QStringList{id(RemoteSetting::driveMode), id(RemoteSetting::whiteBalance)}));
    ui.screenshot("camera-remote-full-ptp");
    // The simulated camera is local to this test and is destroyed before the fixture's hub, so the
    // session is closed and seen to be off while the camera still exists.
    hub->closePTPIP();
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return hub->ptpipState().kind == PTPIPState::Kind::off; }));
}

TEST_F(CameraRemoteViewTest, StartsLiveViewOnlyWhenOffStopsOnlyWhatItStartedAndPairsItsWatches) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    // Taken before the view exists, as the base for the checks below: one more watcher while the
    // view is open, and the same number again after each closing.
    const int watchers = hub->wifi().settingsWatchers();
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    ASSERT_TRUE(settle([&] { return hub->liveView().on(); })) << "opened while off: started";
    EXPECT_EQ(hub->wifi().settingsWatchers(), watchers + 1);
    show(ui, false);
    EXPECT_TRUE(settle([&] { return !hub->liveView().on(); })) << "closing stops what it started";
    EXPECT_EQ(hub->wifi().settingsWatchers(), watchers);

    // Started on the hub with no view open, so the next view finds live view running and must not
    // count itself as the one that started it.
    hub->startLiveView();
    ASSERT_TRUE(settle([&] { return hub->liveView().on(); }));
    show(ui, true);
    EXPECT_FALSE(state(ui)->startedLiveView());
    show(ui, false);
    // Lets pending requests finish before the check. Without this wait, live view could still read
    // as on only because a stop had not yet been carried out.
    settle([&] { return hub->wifi().transfersInFlight() == 0; });
    EXPECT_TRUE(hub->liveView().on()) << "opened while it ran: left running";
    EXPECT_EQ(hub->wifi().settingsWatchers(), watchers) << "back to the start after two showings";
}

TEST_F(CameraRemoteViewTest, EscapeWithATestShotAsksAndDiscardDeletesOnlyTheLocalCopy) {
    ASSERT_TRUE(connectRemote());
    // The screen is set before the remote opens, because this test needs the Trial use, in which
    // leaving with shots asks first; the assertion below confirms it.
    library->navigation()->setScreen(Screen::Home);
    library->cameraUse()->openLiveView({});
    ASSERT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial);
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    EXPECT_TRUE(ui.item("trialBadge")->isVisible());

    const auto shot = library->cameraUse()->trial().folder() / "P1000001.JPG";
    // No camera transfer takes place here: the file is written into the trial folder first and
    // then reported as if it had arrived, so it exists when the library hears of it.
    test::writeJpegFile(shot, test::solid(300, 200, Qt::red));
    library->cameraUse()->cameraFileArrived(shot);
    ASSERT_EQ(library->cameraUse()->trial().count(), 1);
    ui.settle();
    ASSERT_NE(ui.item("trialLastShotTile"), nullptr);

    ui.key(Qt::Key_Escape);
    QObject* question = ui.object("trialLeaveQuestion");
    ASSERT_NE(question, nullptr);
    // Either property is enough; one that the object lacks reads as false.
    EXPECT_TRUE(question->property("opened").toBool() || question->property("visible").toBool());
    EXPECT_EQ(question->property("title").toString(), QStringLiteral("Tạo phiên chụp với 1 ảnh này?"));
    EXPECT_TRUE(library->cameraUse()->cameraRemote()) << "the screen stays";

    ui.click(ui.item("trialDiscard"));
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_FALSE(library->cameraUse()->cameraRemote());
    EXPECT_EQ(library->cameraUse()->trial().count(), 0);
    // Kept in a local so that begin and end belong to the same vector. The list holds what the
    // simulated camera was asked, and no query may contain "delete".
    const std::vector<std::string> queries = wifiCamera.queries();
    EXPECT_TRUE(std::none_of(queries.begin(), queries.end(), [](const std::string& q) {
        return q.find("delete") != std::string::npos;
    })) << "nothing on the camera's card is touched";
}

TEST_F(CameraRemoteViewTest, EscapeInControlUseClosesAtOnce) {
    library->cameraUse()->openLiveView({});
    // Control use replaces the use that openLiveView() chose, so Escape closes without a question.
    // No camera is connected in this test, which is why the connect card and the dimmed shutter
    // appear.
    library->cameraUse()->beginCameraUse(CameraUse::RemoteUse::Control);
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    EXPECT_NE(ui.item("connectCard"), nullptr) << "no camera: the connect card";
    EXPECT_EQ(ui.property("noSettings", "text").toString(), QStringLiteral("Chưa nối máy ảnh."));
    EXPECT_FALSE(ui.item("shutterButton")->isEnabled());
    EXPECT_NEAR(ui.item("shutterDisc")->opacity(), 0.25, 0.01);
    ui.screenshot("camera-remote-connect-card");
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(library->cameraUse()->cameraRemote());
}

// The connect box sits below the top bar, so its tools stay within reach; its × closes the box
// alone, and the remote offers to open it again.
TEST_F(CameraRemoteViewTest, TheConnectBoxLeavesTheTopBarAndClosesAlone) {
    library->cameraUse()->openLiveView({});
    library->cameraUse()->beginCameraUse(CameraUse::RemoteUse::Control);
    test::QmlHarness ui({1280, 760});
    load(ui, QString::fromLatin1(kView));
    QQuickItem* card = ui.item("connectCard");
    ASSERT_NE(card, nullptr);
    // 48 is the height of the top bar, as checked in the layout test.
    EXPECT_GE(card->mapToScene({0, 0}).y(), 48) << "the top bar's tools are not under it";
    ui.click(ui.item("connectCardClose"));
    ui.settle();
    EXPECT_TRUE(library->cameraUse()->cameraRemote()) << "the remote stays";
    // Reads the slot's loaded item anew each time: it is null once the box is closed, while the
    // slot itself stays.
    const auto boxShown = [&] { return ui.object("connectCardSlot")->property("item").value<QObject*>() != nullptr; };
    EXPECT_FALSE(boxShown());
    ASSERT_TRUE(ui.item("connectCardOpen")->isVisible());
    ui.screenshot("camera-remote-connect-closed");
    ui.click(ui.item("connectCardOpen"));
    ui.settle();
    EXPECT_TRUE(boxShown());
}

// The toast is drawn only while it holds a problem: no empty pill over the picture.
TEST_F(CameraRemoteViewTest, TheRecordingToastShowsOnlyWhileItHoldsAProblem) {
    library->cameraUse()->openLiveView({});
    test::QmlHarness ui({1200, 800});
    load(ui, QString::fromLatin1(kView));
    EXPECT_FALSE(ui.item("recordToast")->isVisible());
    const QString problem = QStringLiteral("Máy ảnh này chưa quay được từ app.");
    state(ui)->toast()->show(problem);
    ui.settle();
    EXPECT_TRUE(ui.item("recordToast")->isVisible());
    EXPECT_EQ(ui.property("recordToastText", "text").toString(), problem);
    // With a top bar of 48 points this leaves a gap of 8 below it.
    EXPECT_NEAR(ui.item("recordToast")->mapToScene({0, 0}).y(), 56, 1) << "56 points below the top";
    state(ui)->toast()->clear();
    ui.settle();
    EXPECT_FALSE(ui.item("recordToast")->isVisible());
}

// Ctrl+Return has one owner, the menu's "Chụp"; with the remote open in its modal sheet it is the
// remote's shutter.
TEST_F(CameraRemoteViewTest, CtrlReturnTakesOnePictureWhileConnectedAndNoneWithout) {
    library->cameraUse()->openLiveView({});
    // Declared before the harness, so it outlives the QML engine that refers to it.
    MenuCommands commands(*library);
    test::QmlHarness ui({1300, 900});
    // These must be set before load(), since AppCommands binds to them when it is created; load()
    // itself adds only the library, the camera and the finders.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testCommands"), &commands);
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testUpdates"), &Updates::shared());
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLanguage"), &AppLanguage::shared());
    // The menu's commands and the remote are loaded together on purpose. Qt treats a key sequence
    // claimed by two active shortcuts as ambiguous and triggers neither as usual, so a second
    // owner of Ctrl+Return would show up here.
    load(ui, QStringLiteral(R"(
        import QtQuick.Controls
        import Velmora.Camera
        import Velmora.Shell
        Item {
            AppCommands {
                commands: testCommands
                updates: testUpdates
                language: testLanguage
            }
            WindowSheet {
                request: true
                preferredWidth: 1200
                preferredHeight: 800
                padding: 0
                closeButtonShown: false
                closePolicy: Popup.NoAutoClose
                CameraRemoteView {
                    anchors.fill: parent
                    cameraUse: testLibrary.cameraUse; catalog: testLibrary.catalog; browsing: testLibrary.browsing
                    rendering: testLibrary.rendering; navigation: testLibrary.navigation; presetUse: testLibrary.presetUse
                    selectionState: testLibrary.selectionState; editing: testLibrary.editing; finders: testFinders
                }
            }
        })"));
    const auto captures = [&] { return wifiCamera.count("mode=camcmd&value=capture"); };
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    // Drains the loop first, so that a count of 0 means no request was made and not that one is
    // still on its way.
    settle([&] { return hub->wifi().transfersInFlight() == 0; });
    EXPECT_EQ(captures(), 0u) << "not connected";
    EXPECT_EQ(library->navigation()->lastMessage(), "Chưa kết nối máy ảnh.") << "said on screen, not only in the log";

    ASSERT_TRUE(connectRemote());
    ui.settle();
    EXPECT_TRUE(ui.item("shutterButton")->isEnabled());
    ui.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(settle([&] { return captures() >= 1; }));
    // The first wait ends as soon as one capture is seen; draining the rest lets a second one from
    // the same key press show up before the count is checked.
    settle([&] { return hub->wifi().transfersInFlight() == 0; });
    EXPECT_EQ(captures(), 1u) << "exactly one";
    ui.click(ui.item("shutterButton"));
    // The count runs on from the key press, so the button's single capture brings it to 2.
    ASSERT_TRUE(settle([&] { return captures() == 2; })) << "the button too";
    EXPECT_EQ(ui.property("shutterButton", "help").toString(), QStringLiteral("Chụp (Ctrl+Enter)"))
        << "its tooltip names the Linux keys";
}

TEST(RecordProblemToast, ASecondProblemStaysItsFullTimeAndAWaitClearsOnlyItsOwnText) {
    using namespace std::chrono_literals;
    // Time moves only through advance(), so the 4 s waits take no real time and can be checked to
    // the millisecond. Declared before the toast, it also outlives it.
    test::ManualLoop clock;
    RecordProblemToast toast;
    toast.setLoop(&clock);
    const QString first = QStringLiteral("Máy ảnh này chưa quay được từ app.");
    const QString second = QStringLiteral(
        "Máy ảnh không bắt đầu quay (busy). Xoay núm sang chế độ quay phim, "
        "kiểm tra thẻ nhớ rồi thử lại.");
    // Timeline: the first text is shown at 0 s and its wait ends at 4 s; the second is shown at 2
    // s and must stay until 6 s. The checks fall at 4 s, 5.999 s and 6 s.
    toast.show(first);
    clock.advance(2s);
    toast.show(second);
    clock.advance(2s);  // the first text's wait ends
    EXPECT_EQ(toast.text(), second) << "a second problem is not lost at once";
    clock.advance(1999ms);
    EXPECT_EQ(toast.text(), second) << "it stays its full 4 s";
    clock.advance(1ms);
    EXPECT_TRUE(toast.text().isEmpty());

    // No time passes between showing, clearing and showing again, so the second text's wait starts
    // at once and ends a full 4 s later, unaffected by the clear before it.
    toast.show(first);
    toast.clear();
    EXPECT_TRUE(toast.text().isEmpty()) << "leaving the screen clears it";
    toast.show(second);
    clock.advance(4s);
    EXPECT_TRUE(toast.text().isEmpty()) << "the cleared text's wait is gone; the new one runs";
}

}  // namespace
}  // namespace velmora::ui
