/*
 * Drives a camera hub whose Panasonic Wi-Fi remote talks to a simulated camera, and checks what
 * each of the two hands to the other. The fixture points the remote at the simulator and records
 * the state kinds and photo files the hub announces; the tests then compare these with the hub's
 * log, its PTP/IP state and the requests the simulator counted. The remote moves forward through
 * settle, which drives the manual loop, while a PTP/IP link is waited for with test::waitFor, so a
 * wait has to fit the side it watches.
 */
#include "tethering/CameraController.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "camera/LumixWiFiHarness.h"
#include "camera/PtpipCameraSim.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace velmora {
namespace {

using Kind = LumixWiFi::State::Kind;

// kAccess is a prefix of kNonce, so the two steps of the handshake can only be told apart by the
// whole query.
constexpr const char* kNonce = "mode=accctrl&type=req_acc_g";
constexpr const char* kAccess = "mode=accctrl&type=req_acc";
// A host argument the remote must not use; loopback, so a fault never leaves the machine.
constexpr const char* kIgnoredHost = "127.0.0.9";

// Drops both handlers, so no device is ever reported and a camera can reach the hub over Wi-Fi
// only.
class NoCameras final : public CameraBrowser {
public:
    void start(DeviceHandler, DeviceHandler) override {}
    bool isBrowsing() const override { return false; }
};

// The hub's Panasonic remote on a simulated camera and a hand-driven clock; the hub itself runs
// on the Qt loop.
class CameraWiFiRemoteTest : public testing::Test {
protected:
    CameraWiFiRemoteTest() {
        // The posted task is empty: it only gives the manual loop something to run whenever the
        // simulator has received a request.
        camera.onRequest = [this] { loop.post([] {}); };
        hub.wifi().setHost(camera.address());
        // The signal can fire without a change of kind, so a kind is recorded only when it differs
        // from the last one. As lastKind starts at off, a first connection records connecting as
        // its first entry.
        QObject::connect(&hub, &CameraController::wifiChanged, [this] {
            if (hub.wifi().state().kind != lastKind) kinds.push_back(lastKind = hub.wifi().state().kind);
        });
        hub.onNewPhoto = [this](const std::filesystem::path& file) { photos.push_back(file); };
    }
    bool settle(const std::function<bool()>& done) { return test::settleRemote(loop, hub.wifi(), done); }
    // Ends on failure as well as on success, so a refused connection does not have to use up the
    // wait. Callers still have to check which of the two happened.
    bool settled() {
        return settle([&] { return hub.wifi().isConnected() || hub.wifi().state().kind == Kind::failed; });
    }
    // The nonce request is answered with an error and the remote is still expected to connect, so
    // this is the short way to a connected remote. No host is passed, because the constructor has
    // already given the remote its address.
    void connectRemote() {
        camera.setDescription(test::LumixWiFiSim::description("DC-S5", "0"));
        camera.script(kNonce, {"err_unknown"});
        hub.connectWiFi(std::nullopt, "panasonic");
        ASSERT_TRUE(settled());
        ASSERT_TRUE(hub.wifi().isConnected()) << hub.wifi().state().message;
    }
    std::vector<std::pair<std::string, bool>> logLines() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& line : hub.log()) out.emplace_back(line.text, line.isError);
        return out;
    }
    bool logged(const std::string& text) const {
        return std::any_of(hub.log().begin(), hub.log().end(), [&](const auto& line) { return line.text == text; });
    }

    // The order of these members matters: the hub is built from the loop's address, the
    // simulator's port and the download folder, so all three must exist before it and outlive it.
    test::ManualLoop loop;
    test::LumixWiFiSim camera;
    std::filesystem::path downloads = test::freshDirectory("wifi-remote-downloads");
    CameraController hub{downloads, std::make_unique<NoCameras>(), {&loop, {camera.port(), camera.port()}}};
    std::vector<Kind> kinds;  // the remote's states as the hub announced them
    Kind lastKind = Kind::off;
    std::vector<std::filesystem::path> photos;
};

// Both handshakes run on one hub and one simulator, so each round has to clear what the round
// before left behind.
TEST_F(CameraWiFiRemoteTest, APanasonicConnectionRunsOnTheRemoteAtItsOwnAddressAndReachesTheHub) {
    const struct {
        const char* why;
        std::vector<std::string> nonce, access;
        std::vector<Kind> kinds;
        std::pair<std::string, bool> lastLine;
    } cases[] = {
        {"approved on the camera after a wait",
         {"ok,1a2b3c4d"},
         {"ok_under_research", "ok,,,,0123456789abcdef"},
         {Kind::connecting, Kind::waitingApproval, Kind::connected},
         {"Wi-Fi: đã nối DC-GH6.", false}},
        {"refused on the camera",
         {"err_unknown"},
         {"err_user_refused"},
         {Kind::connecting, Kind::failed},
         {"Wi-Fi: Máy ảnh đã từ chối kết nối.", true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Disconnect comes before the two clears, so that a log line or a change to off caused by
        // it is not counted as part of this case.
        hub.wifi().disconnect();
        hub.clearLog();
        kinds.clear();
        camera.setDescription(test::LumixWiFiSim::description("DC-GH6", "0"));
        camera.script(kNonce, c.nonce);
        camera.script(kAccess, c.access);
        // The simulator keeps its requests from earlier cases, so only growth beyond this count
        // shows that the present connection reached it.
        const auto sent = camera.requests().size();

        hub.connectWiFi(kIgnoredHost, "panasonic", PtpipTransport::defaultPort);
        EXPECT_EQ(hub.wifi().state().kind, Kind::connecting);
        EXPECT_EQ(hub.ptpipState().kind, PTPIPState::Kind::off) << "no PTP/IP link for a Panasonic camera";
        ASSERT_TRUE(settled());

        EXPECT_EQ(kinds, c.kinds);
        ASSERT_FALSE(hub.log().empty());
        EXPECT_EQ(logLines().front(), std::pair("Wi-Fi: tìm máy ảnh ở " + camera.address() + "…", false));
        // The expected text may stand anywhere in the log, but the error flag is read from the
        // last line, so a case fails if its log ends on a line of the other sort.
        EXPECT_TRUE(logged(c.lastLine.first));
        EXPECT_EQ(logLines().back().second, c.lastLine.second) << logLines().back().first;
        EXPECT_GT(camera.requests().size(), sent) << "the remote talked to its own host";
    }
}

TEST_F(CameraWiFiRemoteTest, AnotherBrandEndsAConnectedRemoteBeforeOpeningPTPIP) {
    test::PtpipCameraSim ptpCamera;
    connectRemote();
    hub.clearLog();

    // The remote must already be off when this call returns, with its farewell as the first log
    // line, while the PTP/IP link is only connecting and needs the wait below.
    hub.connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    EXPECT_EQ(hub.wifi().state().kind, Kind::off);
    EXPECT_EQ(lastKind, Kind::off);
    ASSERT_GE(hub.log().size(), 2u);
    EXPECT_EQ(logLines()[0], std::pair(std::string("Wi-Fi: đã ngắt máy ảnh."), false));
    EXPECT_EQ(hub.ptpipState().kind, PTPIPState::Kind::connecting);
    ASSERT_TRUE(test::waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::connected; }, 30000));

    // A remote that is not connected is left as it is.
    hub.dropPTPIP();
    // Once the earlier link is dropped, a refusal leaves the remote in failed. Opening another
    // brand must then keep that state and its message, which the comparison of whole states
    // checks.
    camera.script(kAccess, {"err_user_refused"});
    hub.connectWiFi(std::nullopt, "panasonic");
    ASSERT_TRUE(settled());
    hub.connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    EXPECT_EQ(hub.wifi().state(), LumixWiFi::State::failed("Máy ảnh đã từ chối kết nối."));
    EXPECT_EQ(hub.ptpipState().kind, PTPIPState::Kind::connecting);
}

// No connection is made here: the test calls the remote's own hooks. They give the new answer
// right after each setter, so a choice changed in the middle of a session counts from the next
// question on.
TEST_F(CameraWiFiRemoteTest, TheRemoteHandsShotsToTheHubAndReadsItsImportChoices) {
    EXPECT_TRUE(hub.wifi().wantsImport());
    hub.setAutoImport(false);
    EXPECT_FALSE(hub.wifi().wantsImport());
    EXPECT_EQ(hub.wifi().importTypes(), ImportFileTypes::Jpeg);
    hub.setImportTypes(ImportFileTypes::Both);
    EXPECT_EQ(hub.wifi().importTypes(), ImportFileTypes::Both);
    EXPECT_EQ(hub.wifi().downloadFolder(), downloads);

    // The file is written before the hook is called, as the hook passes on a path and not the
    // picture's bytes. The hub must announce that same path, count one shot and log the bare file
    // name.
    const auto shot = downloads / "P1000001.JPG";
    std::ofstream(shot) << "jpeg";
    hub.wifi().onPhoto(shot);
    EXPECT_EQ(photos, std::vector{shot});
    EXPECT_EQ(hub.shotsThisSession(), 1);
    EXPECT_TRUE(logged("Đã lưu: P1000001.JPG"));
}

// The three abilities are read before and after connecting, so the change from false to true can
// only come from the remote.
TEST_F(CameraWiFiRemoteTest, WithNoSessionOpenLiveViewAutofocusMoviesAndTheShutterGoToTheRemote) {
    EXPECT_FALSE(hub.liveViewOverWiFi());
    EXPECT_FALSE(hub.supportsLiveView());
    EXPECT_FALSE(hub.supportsAutofocus());
    connectRemote();
    EXPECT_TRUE(hub.liveViewOverWiFi());
    EXPECT_TRUE(hub.supportsLiveView());
    EXPECT_TRUE(hub.supportsAutofocus());

    hub.startLiveView();
    EXPECT_TRUE(hub.liveView().on());
    EXPECT_TRUE(hub.wifi().streaming());
    EXPECT_FALSE(logged("Bật live view…")) << "nothing started over PTP";
    // The Wi-Fi stream has one frame size: a change of sharpness does not restart it.
    const auto run = hub.liveView().generation();
    hub.setLiveViewSharp(false);
    EXPECT_EQ(hub.liveView().generation(), run);
    hub.setLiveViewSharp(true);
    hub.stopLiveView();
    EXPECT_FALSE(hub.liveView().on());
    EXPECT_FALSE(hub.wifi().streaming());

    // A single empty answer means that recording was accepted without an error text. It is there
    // before the loop is driven again, so the hub does not wait for the camera's reply.
    std::vector<std::optional<std::string>> answers;
    hub.autofocus();
    hub.toggleRecording([&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
    hub.capture();
    EXPECT_EQ(answers, std::vector<std::optional<std::string>>{std::nullopt});
    // The three commands are looked for on the simulator, after settling. A count of exactly one
    // for each also rules out a command that was sent twice.
    EXPECT_TRUE(settle([&] {
        return camera.count("mode=camcmd&value=oneshot_af") == 1 &&
               camera.count("mode=camcmd&value=video_recstart") == 1 && camera.count("mode=camcmd&value=capture") == 1;
    }));
    EXPECT_FALSE(logged("Chưa kết nối máy ảnh."));
    EXPECT_EQ(hub.busy(), false) << "no PTP command was queued";
}

}  // namespace
}  // namespace velmora
