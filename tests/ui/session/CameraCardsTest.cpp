// The session panel's camera cards drawn at the panel's width (320) over the real camera hub: a
// PTP/IP session with a simulated camera of standard PTP on 127.0.0.1, the Panasonic remote on a
// simulated camera at 127.0.0.2, and for the histogram card a library with one photo.
#include "CameraTabFixture.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "session/CableGuideState.h"
#include "session/CameraInfoState.h"

#include <cstdlib>

namespace velmora {
namespace {

using test::QmlHarness;

// Shares the info card's QML among the tests. Its names testCamera and testFinders are resolved
// when the card is loaded, so they must be known to the engine by then.
class CameraCardsTest : public test::CameraTabFixture {
protected:
    static constexpr const char* kInfoCard = R"(
        import Velmora.Session
        Rectangle {
            color: Theme.panel
            CameraInfoCard { width: 320; camera: testCamera; finders: testFinders }
        })";
};

TEST_F(CameraCardsTest, WithoutACameraTheInfoCardSaysHowToConnectAndShowsPlaceholders) {
    QmlHarness ui({320, 560});
    load(ui, kInfoCard);
    EXPECT_EQ(text(ui, "cameraInfoName"), QStringLiteral("Chưa kết nối"));
    EXPECT_EQ(ui.property("cameraStatusDot", "color").value<QColor>(), QColor("gray"));
    EXPECT_TRUE(shown(ui, "cameraNotConnected"));
    EXPECT_EQ(text(ui, "cameraNotConnectedTitle"), QStringLiteral("Cắm máy ảnh bằng cáp USB"));
    EXPECT_FALSE(shown(ui, "cameraConnect")) << "no USB camera and none detected";
    EXPECT_TRUE(shown(ui, "cameraInfoWiFiBox"));
    EXPECT_FALSE(shown(ui, "cameraReadouts"));
    EXPECT_FALSE(shown(ui, "cameraDisconnect"));
    // The line's tooltip joins the cable hint and every maker's USB setting.
    QString tip;
    // Looks for the tooltip by class name among the line's children, because Qt's attached tooltip
    // type is not part of its public C++ headers. If none is found, tip stays empty and the
    // comparison below fails.
    for (QObject* attached : ui.item("cameraNotConnectedLine")->children())
        if (QLatin1String(attached->metaObject()->className()) == QLatin1String("QQuickToolTipAttached"))
            tip = attached->property("text").toString();
    EXPECT_EQ(tip, ui::CableGuideState::cableHint() + u' ' + ui::CableGuideState::cameraMenuHint());
    // Makes sure the joined tooltip really has a second half; an empty hint would pass the
    // comparison above.
    EXPECT_FALSE(ui::CableGuideState::cameraMenuHint().isEmpty());
    ui.screenshot(QStringLiteral("session-camera-info-not-connected"));

    // Reads the state object directly, without QML, over the same unconnected hub. Quality has a
    // longer dash than the other placeholders, while exposure and white balance show text of their
    // own.
    ui::CameraInfoState info;
    info.setCamera(&hub);
    EXPECT_EQ(info.mode(), QStringLiteral("–"));
    EXPECT_EQ(info.shutter(), QStringLiteral("–"));
    EXPECT_EQ(info.aperture(), QStringLiteral("–"));
    EXPECT_EQ(info.iso(), QStringLiteral("–"));
    EXPECT_EQ(info.exposure(), QStringLiteral("0.0"));
    EXPECT_EQ(info.whiteBalance(), QStringLiteral("WB"));
    EXPECT_EQ(info.quality(), QStringLiteral("—"));
    EXPECT_EQ(info.battery(), QString());
    EXPECT_EQ(info.evThirds(), 0);
}

// The remote counts as connected for the name and the status dot, yet the Wi-Fi box stays visible,
// unlike in a PTP/IP session.
TEST_F(CameraCardsTest, TheWiFiRemoteAloneShowsItsModelAndOnlyTheWiFiBox) {
    ASSERT_TRUE(connectRemote());
    QmlHarness ui({320, 560});
    load(ui, kInfoCard);
    EXPECT_EQ(text(ui, "cameraInfoName"), QStringLiteral("DC-S5"));
    EXPECT_EQ(ui.property("cameraStatusDot", "color").value<QColor>(), ui.evaluate("Theme.success").value<QColor>());
    EXPECT_FALSE(shown(ui, "cameraNotConnected"));
    EXPECT_TRUE(shown(ui, "cameraInfoWiFiBox"));
}

TEST_F(CameraCardsTest, AStandardCameraShowsItsReadoutsAndTheRulerMarksItsBias) {
    describeStandardCamera();
    ASSERT_TRUE(openSession());
    QmlHarness ui({320, 560});
    load(ui, kInfoCard);
    // The readouts arrive some time after the session opens, so the test polls until the battery
    // shows. settle() inside the condition lets the bindings catch up between two polls.
    ASSERT_TRUE(waitFor([&] {
        ui.settle();
        return text(ui, "cameraBattery") == "80";
    }));
    EXPECT_TRUE(shown(ui, "cameraReadouts"));
    EXPECT_TRUE(shown(ui, "cameraDisconnect"));
    EXPECT_TRUE(shown(ui, "cameraInfoWiFi")) << "a PTP/IP session";
    EXPECT_FALSE(shown(ui, "cameraNotConnected"));
    EXPECT_FALSE(shown(ui, "cameraInfoWiFiBox"));
    EXPECT_EQ(text(ui, "cameraShutter"), QStringLiteral("1/250"));
    EXPECT_EQ(text(ui, "cameraAperture"), QStringLiteral("f/2.8"));
    EXPECT_EQ(text(ui, "cameraIso"), QStringLiteral("100"));
    EXPECT_EQ(text(ui, "cameraExposure"), QStringLiteral("+0.3")) << "the label without \" EV\"";
    // Mode and quality keep their placeholders even with a session open.
    EXPECT_EQ(text(ui, "cameraMode"), QStringLiteral("–"));
    EXPECT_EQ(text(ui, "cameraQuality"), QStringLiteral("—"));
    // The expected text comes from the same formatter the protocol code has, so this checks which
    // property is shown and not its wording.
    EXPECT_EQ(text(ui, "cameraWhiteBalance"), QString::fromStdString(PTP::format(PTP::Prop::whiteBalance, 2)));

    QQuickItem* ruler = ui.item(QStringLiteral("evRuler"));
    EXPECT_EQ(QSizeF(ruler->width(), ruler->height()), QSizeF(120, 14));
    EXPECT_TRUE(ui.item(ruler, QStringLiteral("evTick18")));
    // The ruler covers 18 thirds of a stop, from -9 to +9, over 120 pixels. A bias of 0.333 EV is
    // 0.999 thirds, so the marker stands at 120 * 9.999 / 18 = 66.66, a hair before the whole
    // third at 66.67.
    EXPECT_NEAR(ruler->property("markerX").toDouble(), 120 * (0.999 + 9) / 18, 1e-9)
        << "just left of the first tick right of centre";
    EXPECT_LT(ruler->property("markerX").toDouble(), ui.item(ruler, QStringLiteral("evTick10"))->x());
    ui.screenshot(QStringLiteral("session-camera-info"));
}

TEST_F(CameraCardsTest, TheTimerIsStoredAndPressingDuringACountdownCancelsIt) {
    describeStandardCamera();
    // Gives the simulated camera a picture to deliver for the one capture that gets through at the
    // end.
    ptpCamera.setNextShot({"IMG_0001.JPG", test::makeJpeg(32, 24)});
    ASSERT_TRUE(openSession());
    QmlHarness ui({320, 560});
    load(ui, kInfoCard);
    EXPECT_EQ(text(ui, "cameraTimer"), QStringLiteral("Hẹn giờ: tắt"));

    ui.click(ui.item(QStringLiteral("cameraTimer")));
    // Lets the list of delays open before one of its entries is looked up.
    ui.settle();
    ui.click(ui.item(QStringLiteral("cameraTimerChoice5")));
    ui.settle();
    EXPECT_EQ(UserDefaults::shared().integer("timerSeconds"), 5);
    EXPECT_EQ(text(ui, "cameraTimer"), QStringLiteral("Hẹn giờ: 5s"));

    QQuickItem* capture = ui.item(QStringLiteral("cameraCaptureButton"));
    ui.click(capture);
    ui.settle();
    // The press starts the countdown at the stored delay and shows it on the button; nothing is
    // sent to the camera yet.
    EXPECT_EQ(hub.countdown(), 5);
    EXPECT_EQ(text(ui, "cameraCountdown"), QStringLiteral("5"));
    EXPECT_EQ(ui.property("cameraCaptureDisc", "color").value<QColor>(), ui.evaluate("Theme.warning").value<QColor>());
    ui.screenshot(QStringLiteral("session-camera-info-countdown"));
    // The same button cancels while a countdown runs. The capture count of 0 below shows that the
    // first press never took a picture.
    ui.click(capture);
    ui.settle();
    EXPECT_EQ(hub.countdown(), 0);
    EXPECT_FALSE(shown(ui, "cameraCountdown"));
    EXPECT_EQ(captures(), 0u);

    // Timer off: the press reaches the camera at once.
    ui::CameraInfoState info;
    // A second state object on the same hub: its change of the timer has to reach the button
    // already on screen.
    info.setCamera(&hub);
    info.setTimer(0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(UserDefaults::shared().integer("timerSeconds", -1), 0);
    // 7 is not among the choices, so it is ignored and the timer keeps its 0.
    info.setTimer(7);
    EXPECT_EQ(info.timer(), 0) << "only the offered delays";
    ui.click(capture);
    // The capture travels over the network connection, so its arrival is waited for, not read at
    // once.
    ASSERT_TRUE(waitFor([&] { return captures() == 1; }));
    EXPECT_EQ(hub.countdown(), 0);
}

TEST_F(CameraCardsTest, ACountdownStartedAgainAfterACancelKeepsItsOwnPace) {
    hub.capture(5);
    hub.cancelCountdown();
    // Taken before the restart, so the measured time cannot come out shorter than the countdown's
    // own.
    const auto restarted = std::chrono::steady_clock::now();
    hub.capture(5);
    // Waits for 3 or less, not for exactly 3: a countdown that runs too fast still ends the wait
    // and then fails the checks below.
    ASSERT_TRUE(waitFor([&] { return hub.countdown() <= 3; }, 10000));
    // Two ticks of a second each: the cancelled countdown's ticks must not count for this one.
    EXPECT_GE(std::chrono::steady_clock::now() - restarted, std::chrono::milliseconds(1900));
    EXPECT_EQ(hub.countdown(), 3);
    // Stops the countdown before it can reach 0 and take a picture.
    hub.cancelCountdown();
}

TEST_F(CameraCardsTest, AStoredTimerOutsideTheChoicesReadsAsOff) {
    // 4 is not a choice and reads as 0, while 10 is accepted. The hub picks up the new value
    // without being told of the change.
    UserDefaults::shared().setInteger("timerSeconds", 4);
    EXPECT_EQ(hub.selfTimer(), 0);
    UserDefaults::shared().setInteger("timerSeconds", 10);
    EXPECT_EQ(hub.selfTimer(), 10);
}

// Adds a library with its catalogue in a folder named after the running test, so the tests do not
// share photos.
class HistogramCardTest : public CameraCardsTest {
protected:
    void SetUp() override {
        CameraCardsTest::SetUp();
        folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Has to come before the library is made, so that it starts with the variable pointing
        // into the test's folder.
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        library = test::makeTestLibrary();
    }
    void TearDown() override {
        // Releases the library while the variable still names its catalogue, and before the base
        // class takes down what it set up.
        library.reset();
        unsetenv("VELMORA_CATALOG");
        CameraCardsTest::TearDown();
    }
    // Registers a photo in the catalogue without writing an image file, so the card has just the
    // name and the given facts to go by.
    PhotoRef addPhoto(const std::string& name, PhotoMeta meta) {
        auto item = std::make_shared<PhotoItem>(Uuid::random(), folder / name, EditSettings::neutral(), true);
        item->meta = meta;
        library->catalog().registerPhoto(item);
        return item;
    }

    std::filesystem::path folder;
    test::TestLibrary library;
};

TEST_F(HistogramCardTest, TheSummaryTellsTheCurrentPhotosCaptureFactsAndItsKind) {
    PhotoMeta meta;
    meta.iso = 100;
    meta.focal = 34.5;
    // Chosen to show the rounding: 34.5 becomes 35mm, and 0.004 s is written as its inverse,
    // 1/250s.
    meta.aperture = 2.8;
    meta.shutter = 0.004;
    const PhotoRef jpeg = addPhoto("A.JPG", meta);
    const PhotoRef raw = addPhoto("B.RW2", PhotoMeta{});

    QmlHarness ui({320, 200});
    // Must be set before load(), since the card's bindings look up testLibrary when they are
    // created.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), test::libraryObject(library.get()));
    load(ui, R"(
        import Velmora.Session
        Rectangle {
            color: Theme.panel
            HistogramCard {
                width: 320
                selectionState: testLibrary.selectionState
                rendering: testLibrary.rendering
                camera: testCamera
            }
        })");
    // Two photos are registered but none is current, so the card still says there is no photo.
    EXPECT_EQ(text(ui, "histogramSummaryNote"), QStringLiteral("Chưa có ảnh"));
    EXPECT_FALSE(shown(ui, "histogramRawBadge"));

    library->selectionState()->setCurrentID(jpeg->id);
    ui.settle();
    EXPECT_FALSE(shown(ui, "histogramSummaryNote"));
    QStringList facts;
    for (int i = 0; i < 4; ++i) facts << text(ui, ("histogramFact" + std::to_string(i)).c_str());
    EXPECT_EQ(facts.join(' '), QStringLiteral("ISO 100 35mm f/2.8 1/250s"));
    EXPECT_FALSE(shown(ui, "histogramRawBadge"));
    EXPECT_EQ(ui.item(QStringLiteral("histogramChart"))->height(), 86);
    ui.screenshot(QStringLiteral("session-histogram-card"));

    // With no capture facts the note returns as if no photo were chosen. The badge does not depend
    // on those facts and still marks the photo as raw.
    library->selectionState()->setCurrentID(raw->id);
    ui.settle();
    EXPECT_EQ(text(ui, "histogramSummaryNote"), QStringLiteral("Chưa có ảnh")) << "a photo without capture facts";
    EXPECT_TRUE(shown(ui, "histogramRawBadge"));
}

}  // namespace
}  // namespace velmora
