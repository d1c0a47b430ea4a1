/*
 * Checks how the remote picture places a camera frame in its area, turns clicks into touch focus
 * and draws the overlays that follow the live view feed. One test calls the placing function
 * alone; the others load QML bound to a camera hub, push a synthetic frame into the hub's feed and
 * read back pixels, item properties and signals. Frames go straight to the feed, so a picture can
 * show with or without a connected camera, while the connection decides whether a tap focuses. The
 * tests call ui.settle() before they read pixels. Those that time the focus mark first give the
 * picture state the fixture's loop.
 */
#include "camera/MonitorEngine.h"
#include "camera/RemotePictureState.h"

#include "CameraFrames.h"
#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "util/UserDefaults.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using namespace std::chrono_literals;

// The frame is scaled by the smaller of the two side ratios and the rest is split evenly. For 4000
// x 3000 in 800 x 800 the ratios are 0.2 and 0.267, so 0.2 gives 800 x 600 and the 200 points left
// over make 100 above and 100 below.
TEST(RemotePictureRules, TheFrameIsFittedAndCentred) {
    // Just the size of the image matters to the placing, so its pixels are never filled in.
    const auto frame = [](int w, int h) { return PictureRef(std::make_shared<const RgbImage>(RgbImage(w, h))); };
    const struct {
        QSizeF area;
        PictureRef picture;
        QRectF want;
        const char* why;
    } cases[] = {
        {{800, 800}, frame(4000, 3000), {0, 100, 800, 600}, "wide: bars above and below"},
        {{800, 800}, frame(3000, 4000), {100, 0, 600, 800}, "tall: bars left and right"},
        {{800, 600}, frame(400, 300), {0, 0, 800, 600}, "a small frame is enlarged"},
        {{800, 600}, PictureRef(), {0, 0, 800, 600}, "no picture: the whole area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RemotePictureState::imageRect(c.area, c.picture), c.want);
    }
}

// The remote picture over the real hub: its Panasonic remote connected to the simulated camera,
// whose live view frames the test shows to the hub's feed.
class RemotePictureTest : public testing::Test {
protected:
    // The context property has to be set before the QML loads, because the camera binding looks up
    // testCamera as the item is created. The extra text replaces %1 and so becomes one more
    // property line of the RemotePicture.
    void load(test::QmlHarness& ui, const QString& extra = {}) {
        ui.engine().rootContext()->setContextProperty("testCamera", &camera.hub);
        ui.load(QStringLiteral(R"(
            import Velmora.Camera
            Item {
                RemotePicture {
                    objectName: "remote"
                    anchors.fill: parent
                    camera: testCamera
                    engine: MonitorEngine {}
                    %1
                }
            })")
                    .arg(extra));
    }
    // Yields null when the item's picture property does not hold a RemotePictureState.
    RemotePictureState* state(test::QmlHarness& ui) {
        return ui.item("remote")->property("picture").value<RemotePictureState*>();
    }

    // A member, while each harness is local to its test body, so the window is gone before the hub
    // it is bound to.
    test::CameraHubFixture camera;
};

// Follows one click from the window to the camera's request and back to the mark on screen. The
// 4000 x 3000 frame covers y 100 to 700 of the 800 x 800 window, and the points sampled and
// clicked below are chosen from that.
TEST_F(RemotePictureTest, DrawsTheFrameFittedAndATapFocusesTheWiFiCamera) {
    ASSERT_TRUE(camera.connectRemote());
    ASSERT_TRUE(camera.hub.liveViewOverWiFi());
    test::QmlHarness ui({800, 800});
    load(ui);
    ui.settle();
    EXPECT_TRUE(ui.item("startLiveView")->isVisible()) << "live view off: the placeholder";
    ui.screenshot("camera-remote-picture-off");

    ASSERT_TRUE(test::showFrame(camera.hub.liveView(), test::solid(4000, 3000, Qt::red)));
    ui.settle();
    EXPECT_TRUE(test::near(ui.pixel(ui.root(), {400, 50}), Qt::black));
    EXPECT_TRUE(test::near(ui.pixel(ui.root(), {400, 400}), Qt::red, 12));
    EXPECT_TRUE(test::near(ui.pixel(ui.root(), {400, 750}), Qt::black));

    RemotePictureState* picture = state(ui);
    ASSERT_NE(picture, nullptr);
    // The mark's timer then runs on the loop that the test advances by hand, so it has to be set
    // before the click that starts the timer.
    picture->setLoop(&camera.loop);
    ui.click(ui.item("remote"), {400, 30});
    EXPECT_FALSE(picture->hasFocusMark()) << "a click in the black bar asks for nothing";
    // The very top edge of the picture still counts as inside it.
    ui.click(ui.item("remote"), {400, 100});
    EXPECT_TRUE(picture->hasFocusMark());
    // The position goes out in thousandths of the picture, not of the window: x 400 of 800 is 500,
    // and y 100 less the bar of 100 is 0. The request reaches the simulated camera later than the
    // click, hence the wait.
    EXPECT_TRUE(camera.settle([&] { return camera.wifiCamera.count("mode=camctrl&type=touch&value=500/0") == 1; }));
    ui.settle();
    EXPECT_TRUE(ui.item("focusMark")->isVisible());
    ui.screenshot("camera-remote-picture-focus");

    // The two advances stand on either side of the limit: at 1199 ms the mark is still there, at
    // 1200 ms it is gone.
    camera.loop.advance(1199ms);
    EXPECT_TRUE(picture->hasFocusMark());
    camera.loop.advance(1ms);
    EXPECT_FALSE(picture->hasFocusMark()) << "gone 1.2 s after the click";
}

// The first tap at 0 ms would clear its mark at 1200 ms, the second at 1000 ms clears its own at
// 2200 ms. The checks fall at 1300 ms, between the two, and at 2200 ms.
TEST_F(RemotePictureTest, ANewerClickKeepsItsOwnMark) {
    ASSERT_TRUE(camera.connectRemote());
    test::QmlHarness ui({800, 800});
    load(ui);
    ASSERT_TRUE(test::showFrame(camera.hub.liveView(), test::colourBars(4000, 3000)));
    ui.settle();
    RemotePictureState* picture = state(ui);
    picture->setLoop(&camera.loop);
    picture->tap({100, 200});
    camera.loop.advance(1000ms);
    picture->tap({300, 400});
    camera.loop.advance(300ms);
    ASSERT_TRUE(picture->hasFocusMark()) << "the first click's timer leaves the second mark";
    // The mark is kept in the item's own coordinates, exactly as tapped, not as the thousandths
    // sent to the camera.
    EXPECT_EQ(picture->focusMark(), QPointF(300, 400));
    camera.loop.advance(900ms);
    EXPECT_FALSE(picture->hasFocusMark());
}

// The remote is never connected here, so the hub reports no live view over Wi-Fi although a frame
// is showing.
TEST_F(RemotePictureTest, OverACableATapDoesNothingAndThePlainTapReplacesFocus) {
    test::QmlHarness ui({800, 800});
    load(ui, "plainTapEnabled: true");
    ASSERT_FALSE(camera.hub.liveViewOverWiFi());
    EXPECT_FALSE(ui.item("startLiveView")->isEnabled()) << "no camera offers live view";
    ASSERT_TRUE(test::showFrame(camera.hub.liveView(), test::colourBars(4000, 3000)));
    ui.settle();
    RemotePictureState* picture = state(ui);
    // Calls the state directly to show that it refuses by itself; the click further down takes the
    // way through the QML item.
    picture->tap({400, 400});
    EXPECT_FALSE(picture->hasFocusMark()) << "no focus over a cable";
    // The signal is named as text and looked up at run time, since plainTapped belongs to the QML
    // item and QQuickItem does not declare it.
    QSignalSpy plain(ui.item("remote"), SIGNAL(plainTapped()));
    ui.click(ui.item("remote"), {400, 400});
    EXPECT_EQ(plain.count(), 1);
    EXPECT_FALSE(picture->hasFocusMark());
}

TEST_F(RemotePictureTest, TheMeterBadgeFpsAndProblemLineFollowTheFeed) {
    test::QmlHarness ui({640, 420});
    ui.engine().rootContext()->setContextProperty("testCamera", &camera.hub);
    ui.load(R"(
        import QtQuick.Controls
        import Velmora.Camera
        Rectangle {
            color: "#202020"
            property int shots: 3
            RemotePicture {
                objectName: "remote"
                anchors.fill: parent
                camera: testCamera
                engine: MonitorEngine {}
                showMeter: true
            }
            FPSLabel { objectName: "fps"; x: 12; y: 12; feed: testCamera.liveView }
            LiveToggle { objectName: "toggle"; anchors.right: parent.right; camera: testCamera }
            RecordingFrame { objectName: "recording" }
            TrialLeaveQuestion { objectName: "question"; count: 3 }
        })");
    LiveViewFeed& feed = camera.hub.liveView();
    ASSERT_TRUE(test::showFrame(feed, test::greyRamp(640, 420)));
    feed.setProblem(std::optional<std::string>("Live view chậm: kiểm tra Wi-Fi"));
    ui.settle();
    EXPECT_FALSE(ui.item("meterValue")->isVisible()) << "no reading, no badge";

    const struct {
        int thirds;
        QString want;
    } readings[] = {{0, "±0"}, {1, "+⅓"}, {-7, "−2⅓"}, {9, "+3"}};
    // Readings count thirds of a stop: -7 is two whole stops and one third left over, written with
    // a true minus sign as −2⅓. Zero is a reading too and shows ±0.
    for (const auto& r : readings) {
        feed.setMeterThirds(r.thirds);
        ui.settle();
        EXPECT_EQ(ui.property("meterValue", "text").toString(), r.want) << r.thirds;
    }
    EXPECT_TRUE(ui.item("meterValue")->isVisible());
    EXPECT_TRUE(ui.item("problemLine")->isVisible());
    // Checks just the unit, because the number in front depends on how fast the test runs.
    EXPECT_TRUE(ui.property("fps", "text").toString().endsWith(" fps"));
    EXPECT_FALSE(ui.item("toggle")->isEnabled()) << "no live view over a cable without a camera";
    // The recording frame: a red outline 4 points inside the window edge, the picture inside it.
    const QColor edge = ui.pixel(ui.root(), {2, 200});
    // Column 2 lies within the 4-point outline and column 6 beyond it, so the red has to be strong
    // at the first and gone at the second.
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 80);
    EXPECT_LT(ui.pixel(ui.root(), {6, 200}).red(), 200);
    ui.screenshot("camera-remote-picture-meter-recording");

    // An empty reading differs from 0, which keeps the badge and shows ±0.
    feed.setMeterThirds(std::nullopt);
    ui.settle();
    EXPECT_FALSE(ui.item("meterValue")->isVisible()) << "a reading that goes removes the badge";

    QObject* question = ui.object("question");
    QSignalSpy discard(question, SIGNAL(discard()));
    // The dialog is a QML type, so open is called by name; its button can be found and clicked
    // once the window has settled.
    QMetaObject::invokeMethod(question, "open");
    ui.settle();
    EXPECT_EQ(ui.property("trialDiscard", "text").toString(), "Bỏ 3 ảnh thử");
    EXPECT_EQ(question->property("title").toString(), "Tạo phiên chụp với 3 ảnh này?");
    ui.screenshot("camera-trial-leave-question");
    ui.click(ui.item("trialDiscard"));
    ui.settle();
    EXPECT_EQ(discard.count(), 1);
    EXPECT_FALSE(question->property("visible").toBool());
}

TEST_F(RemotePictureTest, GuidesAndTheHistogramBoxDrawOverALivePicture) {
    test::QmlHarness ui({800, 500});
    load(ui);
    // The engine is created inside the QML, so the test reaches it through the item's property.
    MonitorEngine* engine = ui.item("remote")->property("engine").value<MonitorEngine*>();
    ASSERT_NE(engine, nullptr);
    MonitorTools tools;
    tools.histogram = true;
    tools.guide = "2.39:1";
    tools.grid = true;
    tools.centre = true;
    engine->setTools(tools);
    // 1600 x 1000 has the same shape as the 800 x 500 window, so the picture fills it without
    // bars.
    ASSERT_TRUE(test::showFrame(camera.hub.liveView(), test::colourBars(1600, 1000)));
    // The histogram is not there as soon as the frame is shown, so the test runs the event loop
    // for up to 10 seconds until the feed has one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera.hub.liveView().histogram().has_value(); }, 10000));
    ui.settle();
    EXPECT_TRUE(ui.item("monitorGuides")->isVisible());
    EXPECT_TRUE(ui.item("histogramBox")->isVisible());
    EXPECT_FALSE(ui.item("waveformBox")->isVisible()) << "no waveform picture yet";
    ui.screenshot("camera-guides-and-scopes");
    // Clears the tools kept under this key in the shared defaults, so the choices made here do not
    // carry over to what reads them next.
    UserDefaults::shared().remove(MonitorTools::kKey);
}

}  // namespace
}  // namespace velmora::ui
