/*
 * Tests the webcam shot with a fake camera, from the object that runs it up to the album detail
 * that uses the photo. A shared script says what the camera answers and records what was asked of
 * it; the tests keep it, so they can read it after the camera is gone. Gates hold a start or a
 * capture in the middle, which lets a test act at that moment and then finish the gate. Since
 * starting and shooting are coroutines, results are waited for and not read straight after the
 * call.
 */
#include "AlbumDetailFixture.h"
#include "nimbra/Webcam.h"

#include <QBuffer>
#include <QFuture>
#include <QPromise>
#include <QQmlContext>

#include <qcoro/qcorofuture.h>

#include <deque>

namespace velmora::test {
namespace {

using ui::CameraCapture;
using ui::Webcam;

// The picture is plain and encoded the same way each time, so two calls give equal bytes and a
// delivered photo can be compared with a fresh one.
QByteArray webcamFixtureJpeg() {
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(QColor(200, 150, 120));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

// What the fake camera does and what was asked of it. A start or a capture may wait for the
// test's gate.
struct WebcamScript {
    std::optional<CameraCapture::Failure> startFailure;
    std::shared_ptr<QPromise<void>> startGate;
    std::shared_ptr<QPromise<void>> captureGate;
    // The answers to the captures, in order. An entry without a value is a failed shot, and so is
    // a capture once the queue is empty.
    std::deque<std::optional<QByteArray>> photos;
    int starts = 0, stops = 0, captures = 0;
    bool on = false;
    // Not owned. The tests only look at whether an output was set.
    QObject* preview = nullptr;
};

class FakeWebcamCamera : public CameraCapture {
public:
    explicit FakeWebcamCamera(std::shared_ptr<WebcamScript> script) : m_script(std::move(script)) {}
    QCoro::Task<std::optional<Failure>> start() override {
        // The coroutine keeps its own hold on the script. It may resume after the camera object is
        // destroyed, as when a sheet goes away during the start, and m_script could not be read
        // then.
        auto script = m_script;
        ++script->starts;
        if (script->startGate) co_await script->startGate->future();
        // The camera comes on only after the gate. A stop() made during the wait is therefore
        // undone here, and a further stop is needed to turn it off again.
        if (!script->startFailure) script->on = true;
        co_return script->startFailure;
    }
    void stop() override {
        // Counts every call, also when the camera is already off. The closing test depends on
        // that.
        ++m_script->stops;
        m_script->on = false;
    }
    QCoro::Task<std::optional<QByteArray>> capture() override {
        auto script = m_script;
        // Counted before the gate, so a test can see that a shot was asked for while it is still
        // held.
        ++script->captures;
        if (script->captureGate) co_await script->captureGate->future();
        if (script->photos.empty()) co_return std::nullopt;
        auto photo = script->photos.front();
        script->photos.pop_front();
        co_return photo;
    }
    void setPreview(QObject* output) override { m_script->preview = output; }

private:
    std::shared_ptr<WebcamScript> m_script;
};

std::shared_ptr<QPromise<void>> webcamGate() {
    auto gate = std::make_shared<QPromise<void>>();
    // Started but not finished: whoever awaits its future is suspended until the test calls
    // finish().
    gate->start();
    return gate;
}

// Declare the run before the webcam it makes and do not move it. The delivery callback holds a
// pointer to the run and has to find it for as long as the webcam lives.
struct WebcamRun {
    std::shared_ptr<WebcamScript> script = std::make_shared<WebcamScript>();
    std::vector<QByteArray> delivered;
    std::unique_ptr<Webcam> make() {
        return std::make_unique<Webcam>(std::make_shared<FakeWebcamCamera>(script),
                                        [this](QByteArray photo) { delivered.push_back(std::move(photo)); });
    }
};

TEST(Webcam, RefusedAndMissingCamerasSayWhyAndNeverOfferTheShot) {
    struct Case {
        CameraCapture::Failure failure;
        QString text;
    };
    for (const Case& c :
         {Case{CameraCapture::Failure::Refused,
               QStringLiteral("Chưa cho phép dùng camera — bật trong Cài đặt hệ thống › Quyền riêng tư › Camera")},
          Case{CameraCapture::Failure::Unavailable, QStringLiteral("Không mở được webcam")}}) {
        WebcamRun run;
        run.script->startFailure = c.failure;
        auto webcam = run.make();
        EXPECT_FALSE(webcam->canCapture());
        webcam->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !webcam->error().isEmpty(); }));
        EXPECT_EQ(webcam->error(), c.text);
        EXPECT_FALSE(webcam->running());
        webcam->capture();
        // The webcam itself turns the shot down; the request never reaches the camera.
        EXPECT_EQ(run.script->captures, 0);
    }
}

TEST(Webcam, OnePhotoIsDeliveredOnceAfterAFailedShot) {
    WebcamRun run;
    // One failed shot, one good one, and a spare. The spare makes a second delivery possible, so
    // the single delivery checked below is not just an empty queue.
    run.script->photos = {std::nullopt, webcamFixtureJpeg(), webcamFixtureJpeg()};
    auto webcam = run.make();
    QSignalSpy closing(webcam.get(), &Webcam::closeRequested);
    // Can still be set after make(), because the camera reads the script when it is started.
    run.script->startGate = webcamGate();
    webcam->start();
    EXPECT_FALSE(webcam->canCapture()) << "not before the camera runs";
    run.script->startGate->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return webcam->running(); }));
    EXPECT_TRUE(webcam->canCapture());

    webcam->capture();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !webcam->error().isEmpty(); }));
    EXPECT_EQ(webcam->error(), QStringLiteral("Chưa chụp được — thử lại"));
    // A failed shot is not the end: the error shows, nothing is delivered, and the next shot is
    // allowed.
    EXPECT_TRUE(webcam->canCapture());
    EXPECT_TRUE(run.delivered.empty());

    run.script->captureGate = webcamGate();
    webcam->capture();
    EXPECT_FALSE(webcam->canCapture()) << "no second shot while one is taken";
    webcam->capture();
    // Two are the failed shot and the held one. The call just above did not get through to the
    // camera.
    EXPECT_EQ(run.script->captures, 2);
    run.script->captureGate->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.delivered.empty(); }));
    EXPECT_EQ(run.delivered, std::vector<QByteArray>{webcamFixtureJpeg()});
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(webcam->canCapture()) << "only the first photo goes on";
    webcam->capture();
    EXPECT_EQ(run.script->captures, 2);
}

TEST(Webcam, ClosingWhileTheCameraStartsLeavesItOff) {
    WebcamRun run;
    run.script->startGate = webcamGate();
    auto webcam = run.make();
    webcam->start();
    webcam->stop();
    run.script->startGate->finish();
    // The first stop comes from the call above, the second once the late start has switched the
    // camera on. Waiting for "off" alone would prove nothing, as the camera is also off before the
    // gate is finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.script->stops >= 2; }));
    EXPECT_FALSE(run.script->on) << "the camera that came up late goes off again";
    EXPECT_FALSE(webcam->running());
    EXPECT_FALSE(webcam->canCapture());

    // A sheet that goes away entirely while starting does the same.
    WebcamRun gone;
    gone.script->startGate = webcamGate();
    auto doomed = gone.make();
    doomed->start();
    // Destroys the webcam while its start is still suspended. The camera must be turned off all
    // the same when the start completes.
    doomed.reset();
    gone.script->startGate->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.script->stops >= 2; }));
    EXPECT_FALSE(gone.script->on);
}

// The sheet: black until the camera runs, "Chụp" only once it does, Return shoots, Escape closes
// and turns the camera off.
TEST(WebcamSheet, ShowsTheCamerasStatesAndReturnTakesThePhoto) {
    WebcamRun run;
    run.script->startGate = webcamGate();
    run.script->photos = {webcamFixtureJpeg()};
    auto webcam = run.make();
    QmlHarness ui{QSize(700, 600)};
    // Set before the load, because the sheet reads testWebcam while it is created. The webcam is
    // declared before the harness, so the QML goes away first and does not outlive the object it
    // uses.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testWebcam"), webcam.get());
    ui.load(QStringLiteral(R"(
        import Velmora.Nimbra
        Item {
            property int dismissals: 0
            WebcamSheet { objectName: "sheet"; webcam: testWebcam; onDismissed: parent.dismissals++ }
        })"));
    QMetaObject::invokeMethod(ui.object("sheet"), "open");
    ui.settle();
    // Opening the sheet starts the camera; the test itself never calls start(). The gate keeps it
    // starting, so the button can be seen disabled first.
    EXPECT_EQ(run.script->starts, 1);
    EXPECT_TRUE(run.script->preview) << "the live picture has its output";
    EXPECT_FALSE(ui.item("webcamShoot")->isEnabled());
    EXPECT_EQ(ui.item("webcamPreview")->width(), 480);
    EXPECT_EQ(ui.item("webcamPreview")->height(), 360);
    run.script->startGate->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.item("webcamShoot")->isEnabled(); }));
    ui.screenshot(QStringLiteral("nimbra-webcam-sheet-700x600"));
    ui.key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.delivered.empty(); }));
    EXPECT_EQ(run.delivered.size(), 1u);

    ui.key(Qt::Key_Escape);
    ui.settle();
    // Counts over the whole run: taking the photo and pressing Escape together give one dismissal.
    EXPECT_EQ(ui.rootProperty("dismissals").toInt(), 1);
    EXPECT_FALSE(run.script->on);
}

// Through the album detail: the dialog offers the webcam only with a camera, the photo goes to
// the selection by face, and the sheet closes.
TEST_F(AlbumDetailTest, TheWebcamsPhotoGoesToTheSelectionByFace) {
    WebcamRun run;
    run.script->photos = {webcamFixtureJpeg()};
    // The state asks through a reference to this flag. Switching it to true later changes the
    // offer without loading the album again, so the answer is not one remembered from the first
    // time.
    bool camera = false;
    AlbumDetailState state;
    state.setDependencies(
        {.selection = &selection,
         .studio = &studio,
         .uploads = &uploads,
         .clock = &clock,
         .camera = [&]() -> std::unique_ptr<CameraCapture> { return std::make_unique<FakeWebcamCamera>(run.script); },
         .hasCamera = [&] { return camera; }});
    handParts(state, library.get());
    state.setAlbumId(QStringLiteral("gl"));
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    state.appear();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_FALSE(state.cameraOffered());
    camera = true;
    EXPECT_TRUE(state.cameraOffered());

    state.openWebcam();
    ASSERT_TRUE(state.webcam());
    // No sheet is open here, so the test does the sheet's part and starts the camera itself.
    state.webcam()->start();
    ASSERT_TRUE(eventually([&] { return state.webcam()->canCapture(); }));
    state.webcam()->capture();
    // Delivering the photo ends the session: the state lets go of its webcam, and the camera is
    // off by then.
    ASSERT_TRUE(eventually([&] { return state.webcam() == nullptr; }));
    EXPECT_FALSE(run.script->on);
    // Either sign will do. The search may still be running, or it may have ended already and left
    // its message.
    EXPECT_TRUE(state.faceBusy() || library->navigation()->lastMessage().has_value()) << "the search started";
}

}  // namespace
}  // namespace velmora::test
