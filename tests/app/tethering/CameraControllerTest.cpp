/*
 * Drives CameraController with no hardware: BenchBrowser announces cameras, BenchCamera hands out
 * a link, and the shared UsbScript lists the containers the hub must send and the replies it gets.
 * The script has to be filled before the action that causes the traffic. Opening a session uses
 * transaction ids up to 2, so the first command a test scripts afterwards carries 3. Devices open
 * off the main thread, so tests wait for a state instead of reading it at once, and TearDown fails
 * a test whose script recorded a mismatch.
 */
#include "camera/ShotFiles.h"
#include "tethering/CameraController.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "camera/PtpBytes.h"
#include "camera/ScriptedUsbLink.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::container;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A camera on the bench: its interface replays the script; it may refuse to open.
class BenchCamera final : public CameraDevice {
public:
    // A null script makes open() fail, as for a camera that another program holds.
    BenchCamera(CameraDeviceInfo info, std::shared_ptr<test::UsbScript> script)
        : m_info(std::move(info)), m_script(std::move(script)) {}
    const CameraDeviceInfo& info() const override { return m_info; }
    Result<std::unique_ptr<UsbPtpLink>> open() override {
        ++opens;
        // Sticks once true, so a later open on another thread cannot hide an earlier one on the
        // main thread. Both this flag and the counter are atomic because open() runs on another
        // thread than the one that reads them.
        openedOnMainThread = openedOnMainThread || std::this_thread::get_id() == mainThread;
        if (!m_script) return failure("LIBUSB_ERROR_BUSY");
        return std::make_unique<test::ScriptedUsbLink>(m_script);
    }
    std::atomic<int> opens = 0;
    std::atomic<bool> openedOnMainThread = false;
    // Taken when the object is built, so a test has to create its cameras on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    CameraDeviceInfo m_info;
    std::shared_ptr<test::UsbScript> m_script;
};

// Keeps the hub's two handlers and calls them directly when a test plugs or unplugs something.
// start() has to come first, since calling an empty std::function throws.
class BenchBrowser final : public CameraBrowser {
public:
    void start(DeviceHandler added, DeviceHandler removed) override {
        m_added = std::move(added);
        m_removed = std::move(removed);
        ++starts;
    }
    bool isBrowsing() const override { return starts > 0; }
    void plug(const std::shared_ptr<CameraDevice>& device) { m_added(device); }
    void unplug(const std::shared_ptr<CameraDevice>& device) { m_removed(device); }
    int starts = 0;

private:
    DeviceHandler m_added;
    DeviceHandler m_removed;
};

// The name also serves as the product kind; without one, both stay unset and only the vendor id
// tells devices apart.
CameraDeviceInfo named(std::optional<std::string> name, std::uint16_t vendor = 0x04DA) {
    CameraDeviceInfo info;
    info.name = name;
    info.productKind = name;
    info.transportType = "USB";
    info.usbVendorID = vendor;
    return info;
}

// A PTP DeviceInfo block has no field labels, so the order of these calls is the format. The five
// arrays are operations, events, properties, capture formats and image formats; the operations
// reappear in the log as the camera's abilities.
Bytes deviceInfo(std::uint32_t extension, const std::string& manufacturer, const std::string& model) {
    return PtpBytes()
        .u16(100)
        .u32(extension)
        .u16(100)
        .string("")
        .u16(0)
        .u16Array({0x1001, 0x1002, 0x1009})
        .u16Array({0x4002})
        .u16Array({0x5001})
        .u16Array({})
        .u16Array({})
        .string(manufacturer)
        .string(model)
        .string("1.0")
        .string("SN1");
}

// The exchanges of opening a session and reading a card with three objects on one storage.
void scriptOpening(test::UsbScript& script, const Bytes& info) {
    // Container types are 1 for a command, 2 for data, 3 for a response and 4 for an event. Device
    // info is asked for before a session exists, hence transaction id 0.
    script.expectOut(container(1, PTP::getDeviceInfo, 0))
        .reply(container(2, PTP::getDeviceInfo, 0, {}, info))
        .reply(container(3, PTP::responseOK, 0));
    script.expectOut(container(1, PTP::openSession, 0, {1})).reply(container(3, PTP::responseOK, 0));
    // Ids count up from 1 once the session is open. PTP arrays start with their length, so this
    // payload is one entry followed by the storage id.
    script.expectOut(container(1, PTP::getStorageIDs, 1))
        .reply(container(2, PTP::getStorageIDs, 1, {}, PtpBytes().u32(1).u32(0x00010001)))
        .reply(container(3, PTP::responseOK, 1));
    // The two zeros after the storage id leave format and parent folder unfiltered, so the whole
    // card is listed: a count of 3, then the handles.
    script.expectOut(container(1, PTP::getObjectHandles, 2, {0x00010001, 0, 0}))
        .reply(container(2, PTP::getObjectHandles, 2, {}, PtpBytes().u32(3).u32(0x11).u32(0x12).u32(0x13)))
        .reply(container(3, PTP::responseOK, 2));
}

class CameraControllerTest : public testing::Test {
protected:
    // The hub owns the browser; this pointer only lets tests reach it. It has to be declared
    // before the hub, whose initialiser uses it.
    BenchBrowser* browser = new BenchBrowser;
    CameraController hub{test::freshDirectory("downloads"), std::unique_ptr<CameraBrowser>(browser)};
    std::shared_ptr<test::UsbScript> script = std::make_shared<test::UsbScript>();

    // Gives the log as plain strings, with errors marked by a leading "!".
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const auto& line : hub.log()) texts.push_back((line.isError ? "!" : "") + line.text);
        return texts;
    }
    void TearDown() override { EXPECT_THAT(script->mismatches(), IsEmpty()); }
    bool waitFor(const std::function<bool()>& condition) { return test::waitFor(condition, 30000); }
    // Plugs in a camera whose interface replays the opening exchanges and waits until it is ready.
    std::shared_ptr<BenchCamera> plugReadyCamera(const std::string& name) {
        // Scripted before plugging in, because the hub opens the first camera by itself as soon as
        // it appears.
        scriptOpening(*script, deviceInfo(0, "Maker", name));
        auto camera = std::make_shared<BenchCamera>(named(name), script);
        hub.start();
        browser->plug(camera);
        // EXPECT rather than ASSERT: a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitFor([&] { return hub.ready(); }));
        return camera;
    }
};

TEST_F(CameraControllerTest, FindsCamerasSkipsPhonesAndOpensASessionOnTheFirst) {
    scriptOpening(*script, deviceInfo(28, "Maker", "Camera X"));
    // With no name set, the vendor id is all that marks this one as a phone.
    auto phone = std::make_shared<BenchCamera>(named(std::nullopt, 1452), nullptr);
    auto first = std::make_shared<BenchCamera>(named("Camera X"), script);
    auto second = std::make_shared<BenchCamera>(CameraDeviceInfo{}, nullptr);
    QSignalSpy opened(&hub, &CameraController::sessionOpenChanged);

    hub.start();
    // A repeated start is harmless: the browser is started once.
    hub.start();
    EXPECT_EQ(browser->starts, 1);
    EXPECT_EQ(hub.authorization(), Authorization::Authorized);
    browser->plug(phone);
    browser->plug(first);
    ASSERT_TRUE(waitFor([&] { return hub.ready(); }));
    // Plugged in only once the first camera is ready, so that its line comes last in the log
    // compared below.
    browser->plug(second);
    ASSERT_TRUE(waitFor([&] { return hub.cameras().size() == 2; }));

    EXPECT_EQ(hub.camera(), first) << "the second camera is only listed";
    EXPECT_EQ(phone->opens + second->opens, 0);
    EXPECT_EQ(first->opens, 1);
    EXPECT_FALSE(first->openedOnMainThread) << "opening a device may wait on it: never on the main thread";
    EXPECT_TRUE(hub.sessionOpen());
    EXPECT_EQ(opened.count(), 1);
    ASSERT_TRUE(hub.deviceInfo());
    EXPECT_EQ(hub.deviceInfo()->model, "Camera X");
    EXPECT_TRUE(hub.isPanasonic()) << "vendor extension 28 whatever the name";
    EXPECT_FALSE(hub.isCanonEOS());
    EXPECT_THAT(hub.handledHandles(), ElementsAre(0x11, 0x12, 0x13)) << "what is on the card is never imported";
    EXPECT_THAT(
        lines(),
        ElementsAre("Đang tìm máy ảnh qua USB…", "Bỏ qua iPhone/iPad: không phải máy ảnh.", "Phát hiện: Camera X (USB)",
                    "Mở phiên làm việc với Camera X…", "Đã mở phiên. Khả năng: 0x1001, 0x1002, 0x1009",
                    "Sẵn sàng. Thẻ nhớ có 3 file (sẽ bỏ qua, chỉ lấy ảnh mới chụp).", "Phát hiện: máy ảnh (?)"));
}

TEST_F(CameraControllerTest, UnpluggingTheCameraResetsTheSessionAndFailsItsJobs) {
    auto camera = plugReadyCamera("Camera Y");
    auto spare = std::make_shared<BenchCamera>(named("Canon EOS R6"), nullptr);
    browser->plug(spare);
    ASSERT_TRUE(waitFor([&] { return hub.cameras().size() == 2; }));
    // Without a reply the job stays pending, so the unplugging meets a command in flight.
    script->expectOut(container(1, PTP::getObject, 3, {0x99}));  // never answered

    std::optional<CommandError> failed;
    hub.command(PTP::getObject, {0x99}, "GetObject", false, 60, false,
                [&](const Bytes*, const CommandError* error) { failed = *error; });
    // Waits until the command has really gone out; unplugging earlier would test a different case.
    ASSERT_TRUE(script->waitUntilFinished());
    EXPECT_TRUE(hub.busy());
    browser->unplug(camera);
    ASSERT_TRUE(waitFor([&] { return !hub.camera(); }));
    EXPECT_FALSE(hub.sessionOpen());
    EXPECT_FALSE(hub.ready());
    EXPECT_FALSE(hub.deviceInfo());
    EXPECT_FALSE(hub.busy());
    // There is no PTP response code, because the failure comes from the hub and not from an answer
    // of the camera.
    EXPECT_EQ(failed, (CommandError{std::nullopt, "Máy ảnh đã ngắt kết nối"}));
    EXPECT_THAT(lines(), Contains("!Máy ảnh đã ngắt kết nối."));
    EXPECT_EQ(spare->opens, 0) << "the other camera is not selected by itself";

    hub.connect();  // now the spare, which another program holds
    EXPECT_EQ(hub.camera(), spare);
    EXPECT_TRUE(hub.isCanonEOS()) << "by its name until device info arrives";
    // The spare has no script, so its open fails. The error is kept in sessionError() while the
    // camera stays selected.
    ASSERT_TRUE(waitFor([&] { return hub.sessionError().has_value(); }));
    EXPECT_EQ(*hub.sessionError(), "LIBUSB_ERROR_BUSY");
    EXPECT_FALSE(hub.sessionOpen());
    EXPECT_EQ(lines().back(),
              "!Không mở được phiên: LIBUSB_ERROR_BUSY. Hãy đóng các chương trình khác đang dùng máy ảnh (kể cả trình "
              "tự gắn máy ảnh của màn hình nền) nếu đang mở.");
}

TEST_F(CameraControllerTest, EventsAreLoggedAndHandedOn) {
    std::vector<PTP::Container> events;
    // Set before the camera is plugged in, so that no event can arrive without a listener.
    hub.onPTPEvent = [&](const PTP::Container& event) { events.push_back(event); };
    plugReadyCamera("Camera Z");
    script->event(container(4, PTP::evObjectAdded, 0, {0x55}));
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].code, PTP::evObjectAdded);
    EXPECT_EQ(lines().back(), "Sự kiện PTP: type=4 code=0x4002 params=[0x00000055]");
}

TEST_F(CameraControllerTest, AwaitedCommandsAndDisconnect) {
    auto camera = plugReadyCamera("Camera Z");
    // The data phase carries a single byte, 80, which is exactly what the awaited command returns.
    script->expectOut(container(1, PTP::getDevicePropValue, 3, {0x5001}))
        .reply(container(2, PTP::getDevicePropValue, 3, {}, Bytes{80}))
        .reply(container(3, PTP::responseOK, 3));
    // Id 4 follows the property read, as each command in a session takes the next id.
    script->expectOut(container(1, PTP::closeSession, 4)).reply(container(3, PTP::responseOK, 4));
    // Runs the event loop until the coroutine finishes, so the reply can be delivered while the
    // test waits here.
    const auto battery = QCoro::waitFor(hub.command(PTP::getDevicePropValue, {0x5001}, "Pin", false, 15));
    ASSERT_TRUE(battery);
    EXPECT_THAT(*battery, ElementsAre(80));
    EXPECT_EQ(lines().back(), "Pin → 0x2001 OK");
    hub.disconnect();
    ASSERT_TRUE(waitFor([&] { return !hub.sessionOpen(); }));
    EXPECT_FALSE(hub.ready());
    // Disconnecting ends the session but keeps the camera selected.
    EXPECT_EQ(hub.camera(), camera);
    EXPECT_EQ(lines().back(), "Đã đóng phiên.");
    // Refused by the hub itself with a message; no exchange is scripted for it.
    const auto refused = QCoro::waitFor(hub.command(PTP::getDeviceInfo, {}, "", true, 15));
    EXPECT_EQ(refused.error().message, "Chưa mở phiên với máy ảnh");
}

TEST_F(CameraControllerTest, SelectingAnotherCameraClosesTheFirstSessionPolitely) {
    plugReadyCamera("Camera Z");
    // Expected on the first camera's link, even though the hub has already moved on to the other
    // one.
    script->expectOut(container(1, PTP::closeSession, 3)).reply(container(3, PTP::responseOK, 3));
    auto other = std::make_shared<BenchCamera>(named("Camera W"), nullptr);
    browser->plug(other);
    ASSERT_TRUE(waitFor([&] { return hub.cameras().size() == 2; }));
    hub.select(other);
    EXPECT_EQ(hub.camera(), other);
    // Already false when select() returns, before the old camera has answered its close.
    EXPECT_FALSE(hub.sessionOpen());
    ASSERT_TRUE(script->waitUntilFinished());
    // The new camera cannot open, so its error marks the point where both the old close and the
    // new attempt have been dealt with.
    ASSERT_TRUE(waitFor([&] { return hub.sessionError().has_value(); }));
    EXPECT_THAT(lines(), Contains("Mở phiên làm việc với Camera W…"));
    EXPECT_THAT(lines(), testing::Not(Contains("Đã đóng phiên.")))
        << "the old camera's close does not end the new session";
}

TEST_F(CameraControllerTest, TheChosenCaptureMethodReleasesTheShutter) {
    plugReadyCamera("Camera Z");  // a standard-PTP camera
    // Both parameters are zero. The automatic and the system method must send this same container
    // for a standard camera and differ only in the logged name.
    const auto standard = [](std::uint32_t tid) { return container(1, PTP::initiateCapture, tid, {0, 0}); };
    const struct {
        CaptureMethod method;
        std::function<Bytes(std::uint32_t tid)> release;
        const char* logged;
    } cases[] = {
        {CaptureMethod::automatic(), standard, "Chụp bằng: PTP InitiateCapture"},
        {CaptureMethod::system(), standard, "Chụp bằng: Lệnh chuẩn (Apple)"},
        {CaptureMethod::of(*VendorRegistry::shared().byKey("panasonic")),
         [](std::uint32_t tid) {
             // The chosen method wins over what the camera was recognised as: this maker's own
             // operation goes to a camera that is not of that make.
             return container(1, PTP::panasonicInitiateCapture, tid, {PTP::panasonicCaptureParam});
         },
         "Chụp bằng: PTP Panasonic"},
    };
    // Opening used ids up to 2 and each release takes one more, so the three rows run as 3, 4 and
    // 5.
    std::uint32_t tid = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        hub.setCaptureMethod(c.method);
        script->expectOut(c.release(tid)).reply(container(3, PTP::responseOK, tid));
        const std::size_t before = hub.log().size();
        hub.capture();
        ASSERT_TRUE(script->waitUntilFinished());
        // A capture logs its method and then the response. The size has to be checked as well,
        // because the last line of the previous row already ends in "0x2001 OK".
        ASSERT_TRUE(waitFor([&] { return hub.log().size() >= before + 2 && lines().back().ends_with("0x2001 OK"); }));
        EXPECT_EQ(lines()[before], c.logged);
        ++tid;
    }
}

// A maker the hub has never heard of, added the way every maker is: one entry.
class PretendDriver final : public VendorDriver {
public:
    // Notes its calls, in order, in a vector that belongs to the test.
    explicit PretendDriver(std::vector<std::string>& calls) : m_calls(calls) {}
    void start() override { m_calls.push_back("start"); }
    void handleEvent(const PTP::Container& event) override { m_calls.push_back("event " + PTP::hex(event.code)); }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(CameraControllerTest, AMakerAddedAsOneEntryIsRecognisedAndAsked) {
    std::vector<std::string> calls;
    VendorEntry acme;
    acme.key = "acme";
    acme.displayName = "Acme";
    // Matches the camera named "Acme Q1" below, so upper and lower case make no difference.
    acme.recognises = [](const DeviceFacts& facts) { return facts.mentions({"acme"}); };
    acme.captureJob = CaptureJob{0x9999, {7}, "Acme Release", true};
    acme.objectAddedEvents = {0xC2AA};
    acme.makeDriver = [&calls](VendorHost&) { return std::make_unique<PretendDriver>(calls); };
    // Added before the camera is plugged in, so that the entry can be found when the hub
    // identifies it.
    const auto registration = VendorRegistry::shared().add(acme);

    plugReadyCamera("Acme Q1");
    EXPECT_EQ(hub.vendorEntry().key, "acme");
    EXPECT_FALSE(hub.isCanonEOS() || hub.isPanasonic());
    EXPECT_THAT(calls, ElementsAre("start"));

    // No capture method is set, so the automatic choice takes the entry's own job: operation
    // 0x9999 with the parameter 7.
    script->expectOut(container(1, 0x9999, 3, {7})).reply(container(3, PTP::responseOK, 3));
    hub.capture();
    ASSERT_TRUE(script->waitUntilFinished());
    ASSERT_TRUE(waitFor([&] { return lines().back() == "Acme Release → 0x2001 OK"; }));

    // Its own event announces a new file: the hub asks for the object.
    script->expectOut(container(1, PTP::getObjectInfo, 4, {0x77})).reply(container(3, 0x2009, 4));
    script->event(container(4, 0xC2AA, 0, {0x77}));
    // The camera answers the request with a code other than OK and no data, yet the handle counts
    // as handled.
    ASSERT_TRUE(waitFor([&] { return hub.handledHandles().contains(0x77); }));
    ASSERT_TRUE(script->waitUntilFinished());
    // The driver is given the event too, besides the hub's own handling of the new file.
    EXPECT_THAT(calls, ElementsAre("start", "event 0xC2AA"));
}

TEST_F(CameraControllerTest, AStreamedFileStaysInTheDownloadFolderWhateverItsName) {
    std::vector<std::filesystem::path> arrived;
    hub.onNewPhoto = [&](const std::filesystem::path& file) { arrived.push_back(file); };
    auto created = SpoolFile::create(hub.downloadDirectory());
    ASSERT_TRUE(created);
    // The spool file is moved into a shared pointer, which is then handed over to the hub together
    // with the name the camera gave.
    auto spool = std::make_shared<SpoolFile>(std::move(*created));
    ASSERT_TRUE(spool->write(Bytes{1, 2, 3}));
    hub.saveSpooled(std::move(spool), "../evil.jpg");
    ASSERT_TRUE(waitFor([&] { return !arrived.empty(); }));
    // Only the last part of the name survives: "../evil.jpg" becomes evil.jpg inside the download
    // folder, not a file beside it.
    EXPECT_EQ(arrived[0], hub.downloadDirectory() / "evil.jpg");
    EXPECT_EQ(std::filesystem::file_size(arrived[0]), 3u);
}

TEST_F(CameraControllerTest, TellsApplePhonesByKindOrVendor) {
    // Recognised by its product kind alone, since named() gives it the default vendor id; the next
    // case is the reverse, a neutral name with the phone maker's id.
    EXPECT_TRUE(CameraController::isAppleDevice(named("iPad Pro")));
    EXPECT_TRUE(CameraController::isAppleDevice(named("Accessory", 1452)));
    EXPECT_FALSE(CameraController::isAppleDevice(named("Camera")));
    // A device without a name or kind is not taken for a phone, so it is still offered as a
    // camera.
    EXPECT_FALSE(CameraController::isAppleDevice(named(std::nullopt)));
}

}  // namespace
}  // namespace velmora
