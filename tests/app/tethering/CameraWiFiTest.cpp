/*
 * Runs the hub against a simulated PTP/IP camera and follows a session from the handshake through
 * settings, captures and downloads to its close or its failure. The fixture gives the simulator
 * two properties and collects the files the hub announces. Shots are queued on the simulator
 * first, then connectToSim opens the session, and only after that may a test arm a transfer fault
 * or capture. Results arrive through the event loop, so nearly every check follows a waitFor on
 * the state it depends on.
 */
#include "tethering/CameraController.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "camera/PtpipCameraSim.h"
#include "util/UserDefaults.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace velmora {
namespace {

using test::PtpipCameraSim;
using testing::Contains;
using testing::HasSubstr;

// Drops both handlers, so any session in these tests was opened over Wi-Fi.
class NoUsbCameras final : public CameraBrowser {
public:
    void start(DeviceHandler, DeviceHandler) override {}
    bool isBrowsing() const override { return false; }
};

// A file that cannot be opened gives empty bytes and no error, so a comparison with a real picture
// fails instead of throwing.
Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class CameraWiFiTest : public testing::Test {
protected:
    // The "shots" folder is only named here and not created. Its parent is a fresh folder, which
    // leaves a known place above it where a stray file would show.
    CameraWiFiTest()
        : downloads(test::freshDirectory("wifi-downloads") / "shots"),
          hub(downloads, std::make_unique<NoUsbCameras>()) {
        // 0x500F is the property the tests later change through PTP::Prop::iso: it starts at 400
        // and lists four allowed values. 0x5001 is the one batteryText shows as 55%.
        camera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});
        camera.setProperty(0x5001, {0x0002, 55, {}});
        hub.onNewPhoto = [this](const std::filesystem::path& file) { photos.push_back(file); };
        hub.setEventSettle(std::chrono::milliseconds(20));  // no other report of a shot comes here
    }
    static bool waitFor(const std::function<bool()>& condition, int ms = 30000) { return test::waitFor(condition, ms); }
    // The spaces around the address are deliberate: the hub has to trim them to connect. Connected
    // can be reached before the properties are in, hence the second wait. Its 2 matches the two
    // setProperty calls in the constructor and has to change with them.
    void connectToSim() {
        hub.connectWiFi(" 127.0.0.1 ", "nikon", camera.port());
        ASSERT_EQ(hub.ptpipState().kind, PTPIPState::Kind::connecting);
        ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::connected; }))
            << hub.ptpipState().message;
        ASSERT_TRUE(waitFor([&] { return hub.properties().size() == 2; }));
    }
    // The list is fetched once and kept, so that begin and end belong to the same list.
    long requestsOf(std::uint16_t code) const {
        const auto requests = camera.requests();
        return std::count_if(requests.begin(), requests.end(), [code](const auto& r) { return r.code == code; });
    }
    // Counts requests by their first parameter. The test for an empty list must come first, since
    // a request without parameters has no element 0.
    long requestsOf(std::uint16_t code, std::uint32_t param) const {
        const auto requests = camera.requests();
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
            return r.code == code && !r.params.empty() && r.params[0] == param;
        });
    }
    // Looks for a part of a line, so a test can name just the piece it cares about, such as "Tải
    // lại DSC_0002.JPG".
    bool logged(const std::string& text) const {
        return std::any_of(hub.log().begin(), hub.log().end(),
                           [&](const auto& line) { return line.text.find(text) != std::string::npos; });
    }

    // The hub's initialiser uses downloads, so that member has to be declared before it. The
    // simulator comes first and so is destroyed after the hub.
    PtpipCameraSim camera;
    std::filesystem::path downloads;
    CameraController hub;
    std::vector<std::filesystem::path> photos;
};

TEST_F(CameraWiFiTest, OpensASessionReadsTheCameraAndItsSettings) {
    connectToSim();
    EXPECT_TRUE(hub.sessionOpen());
    EXPECT_TRUE(logged("Đã mở phiên qua Wi-Fi — Sim Z 9."));
    ASSERT_TRUE(hub.deviceInfo());
    EXPECT_EQ(hub.ptpipName(), "Z 9");
    EXPECT_EQ(hub.properties().at(0x500F).current, 400);
    EXPECT_EQ(hub.batteryText(), "55%");
    EXPECT_EQ(camera.initiatorName(), "Velmora");
    EXPECT_EQ(camera.requests().front().code, PTP::openSession);
    // The settings are filled in separately from the raw properties that connectToSim waited for,
    // so they need a wait of their own.
    ASSERT_TRUE(waitFor([&] { return hub.settings().contains(settingKey(RemoteSetting::iso)); }));
    EXPECT_FALSE(hub.isReadOnly(RemoteSetting::iso)) << "the maker driver's tables reach the hub's answers";
    EXPECT_FALSE(hub.supportsLiveView()) << "a Nikon camera without the live view image operation";
    std::optional<std::string> movieAnswer;
    // An unsupported movie request is answered within the call, with a text for the user; an empty
    // answer would leave movieAnswer unset and fail the check.
    hub.toggleRecording([&](std::optional<std::string> text) { movieAnswer = std::move(text); });
    EXPECT_EQ(movieAnswer, "Máy ảnh này chưa quay được từ app.");
    hub.startLiveView();
    EXPECT_FALSE(hub.liveView().on()) << "nothing to start";

    hub.setProperty(PTP::Prop::iso, 800);
    ASSERT_TRUE(waitFor([&] { return hub.properties().at(0x500F).current == 800; }));
    EXPECT_EQ(camera.propertyValue(0x500F), 800);
    // Read back from the camera a moment later: every standard property again, the battery too,
    // which the maker's own settings reads never ask for.
    ASSERT_TRUE(waitFor([&] { return requestsOf(PTP::getDevicePropDesc, 0x5001) == 2; }));

    // The last request can be checked only once the state is off, because closing still sends
    // closeSession to the camera.
    hub.closePTPIP();
    ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::off; }));
    EXPECT_FALSE(hub.sessionOpen());
    EXPECT_EQ(camera.requests().back().code, PTP::closeSession);
}

// The second name tries to climb two folders up and must lose its folders, leaving x.jpg. The
// third repeats the first name with other bytes, so it must be stored as DSC_0001_1.JPG and leave
// the first file as it was.
TEST_F(CameraWiFiTest, ACaptureIsDownloadedByteForByteUnderASafeName) {
    const Bytes first = test::makeJpeg(320, 240);
    const Bytes second = test::makeJpeg(64, 48);
    camera.setNextShot({"DSC_0001.JPG", first});
    camera.setNextShot({"../../x.jpg", second});
    camera.setNextShot({"DSC_0001.JPG", second});
    connectToSim();

    // Each file is awaited before the next release, which keeps photos in the order the shots were
    // queued.
    for (std::size_t shot = 1; shot <= 3; ++shot) {
        hub.capture();
        ASSERT_TRUE(waitFor([&] { return photos.size() == shot; })) << shot;
    }
    EXPECT_EQ(photos[0], downloads / "DSC_0001.JPG");
    EXPECT_EQ(fileBytes(photos[0]), first);
    EXPECT_EQ(photos[1], downloads / "x.jpg");
    EXPECT_EQ(fileBytes(photos[1]), second);
    EXPECT_EQ(photos[2], downloads / "DSC_0001_1.JPG");
    EXPECT_EQ(hub.shotsThisSession(), 3);
    // This is exactly where "../../x.jpg" would land if it were joined to the download folder
    // unchanged.
    EXPECT_FALSE(std::filesystem::exists(downloads.parent_path().parent_path() / "x.jpg"));
    EXPECT_TRUE(logged("Chụp bằng: PTP Nikon")) << "a Nikon camera is released by the maker's driver";
    EXPECT_TRUE(logged("InitiateCapture → 0x2001 OK")) << "the camera lists no Nikon shooting operation";
}

TEST_F(CameraWiFiTest, ALargeShotIsStreamedToDiskAndLeavesNoTemporaryFile) {
    Bytes large = test::makeJpeg(640, 480);
    // The extra 12345 bytes put the shot above the size from which the hub streams to disk, so the
    // test must follow kStreamedObjectSize and not a fixed number.
    large.resize(CameraController::kStreamedObjectSize + 12345, 0xA5);  // readers stop at the end-of-image marker
    camera.setNextShot({"DSC_0100.JPG", large});
    connectToSim();
    hub.capture();
    ASSERT_TRUE(waitFor([&] { return photos.size() == 1; }));
    EXPECT_EQ(photos[0], downloads / "DSC_0100.JPG");
    EXPECT_EQ(fileBytes(photos[0]), large);
    // One entry in the folder, the shot itself, shows that nothing else was left next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(downloads), {}), 1);
}

TEST_F(CameraWiFiTest, AnIncompleteDownloadIsAskedForOnceMore) {
    const Bytes jpeg = test::makeJpeg(320, 240);
    camera.setNextShot({"DSC_0002.JPG", jpeg});
    connectToSim();
    // Armed only after connecting, so that the fault meets the transfer of the picture and not the
    // opening of the session.
    camera.arm(PtpipCameraSim::Fault::truncatedTransfer);
    hub.capture();
    ASSERT_TRUE(waitFor([&] { return photos.size() == 1; }));
    EXPECT_EQ(fileBytes(photos[0]), jpeg);
    EXPECT_TRUE(logged("Tải lại DSC_0002.JPG"));
    // One cut transfer and one repeat make two requests, and only the whole file was announced.
    EXPECT_EQ(requestsOf(PTP::getObject), 2);
}

// Unlike a short transfer, a lost link cannot be mended by asking again: the retry is logged, then
// the session ends as failed with the cause in its message. No photo may be announced and no
// partial file may stay behind.
TEST_F(CameraWiFiTest, ALinkDroppedMidTransferIsReportedAndRetriedOnce) {
    camera.setNextShot({"DSC_0003.JPG", test::makeJpeg(320, 240)});
    connectToSim();
    camera.arm(PtpipCameraSim::Fault::dropMidTransfer);
    hub.capture();
    ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::failed; }));
    EXPECT_EQ(hub.ptpipState().message, "Mất kết nối Wi-Fi với máy ảnh: Máy ảnh đã đóng kết nối Wi-Fi");
    EXPECT_FALSE(hub.sessionOpen());
    EXPECT_TRUE(logged("Tải lại DSC_0003.JPG"));
    EXPECT_TRUE(photos.empty());
    // The folder may not exist at all, as nothing was saved; is_empty would throw on a missing
    // path, so existence is tested first.
    EXPECT_TRUE(!std::filesystem::exists(downloads) || std::filesystem::is_empty(downloads));
}

// A blank address is turned down within the call, before the simulator sees a connection. A
// refusal by the camera arrives later, and its text must appear both in the link's state and as
// the session error.
TEST_F(CameraWiFiTest, FailuresToConnectAreShown) {
    hub.connectWiFi("   ", "canon", camera.port());
    EXPECT_EQ(hub.ptpipState(), PTPIPState::failed("Nhập địa chỉ IP của máy ảnh."));
    EXPECT_EQ(camera.commandConnections(), 0);

    camera.arm(PtpipCameraSim::Fault::refuse);
    hub.connectWiFi("127.0.0.1", "sony", camera.port());
    ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::failed; }));
    EXPECT_THAT(hub.ptpipState().message, HasSubstr("mã 0x2019"));
    EXPECT_EQ(hub.sessionError(), hub.ptpipState().message);
}

// An unknown stored brand reads as panasonic. The address is stored with its spaces, since
// trimming belongs to connecting, and with no camera connected the name shown is that of the
// brand.
TEST_F(CameraWiFiTest, BrandAndAddressAreStoredChoices) {
    UserDefaults::shared().setString("wifiBrand", "olympus");
    EXPECT_EQ(hub.wifiBrand(), "panasonic");
    hub.setWiFiBrand("fujifilm");
    EXPECT_EQ(hub.wifiBrand(), "fujifilm");
    hub.setPtpipHost(" 10.0.0.9 ");
    EXPECT_EQ(hub.ptpipHost(), " 10.0.0.9 ");
    EXPECT_EQ(hub.ptpipName(), "Fujifilm");
    EXPECT_EQ(UserDefaults::shared().string("wifiBrand"), "fujifilm");
    hub.setWiFiBrand("panasonic");
    // The stored word differs from the one the hub uses, so both directions must be translated:
    // panasonic is written as lumix and read back as panasonic.
    EXPECT_EQ(UserDefaults::shared().string("wifiBrand"), "lumix") << "kept as the brand the settings always held";
    EXPECT_EQ(hub.wifiBrand(), "panasonic");
}

}  // namespace
}  // namespace velmora
