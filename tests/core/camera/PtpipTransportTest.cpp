/*
 * Runs the PTP/IP transport over real loopback sockets against a simulated camera. Each test
 * builds a transport, connects, usually opens a session, and then sends operations through helpers
 * that block until the completion has run. Events and link closures arrive through callbacks,
 * which store them in the fixture under its mutex; tests poll for them with waitFor. Faults are
 * armed in the simulator to show which errors end the link and which leave it usable. Error texts
 * are compared literally because they are what the user reads.
 */
#include "camera/PtpipTransport.h"
#include "camera/vendors/VendorEntry.h"

#include "camera/PtpDataSets.h"
#include "camera/PtpipCameraSim.h"
#include "util/UserDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <future>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::PtpipCameraSim;
using testing::HasSubstr;

// The response is empty when the transport supplied too few bytes to form a container, as a failed
// transaction may.
struct Reply {
    Bytes data;
    std::optional<PTP::Container> response;
    std::optional<std::string> error;
};

class PtpipTransportTest : public testing::Test {
protected:
    // Installs the callbacks before connect() is called, so that an early event or closure is not
    // missed. They capture the fixture; the transports made here are locals of the test body and
    // are gone before the fixture's fields.
    std::unique_ptr<PtpipTransport> make(std::uint16_t port) {
        const auto guid = PtpipTransport::storedGUID();
        auto transport = std::make_unique<PtpipTransport>("127.0.0.1", port, PtpipFraming{}, "Velmora", guid);
        transport->onClosed = [this](std::optional<std::string> reason) {
            std::lock_guard lock(mutex);
            // A closure without a reason is kept as an empty string, so it still counts as one
            // notification.
            closedReasons.push_back(reason.value_or(""));
        };
        transport->setEventHandler([this](Bytes bytes) {
            std::lock_guard lock(mutex);
            if (auto event = PTP::Container::parse(bytes)) events.push_back(*event);
        });
        return transport;
    }
    // Turns the asynchronous call into a blocking one. The completion refers to the local promise,
    // so this function must not return before it has run; a second completion would throw from
    // set_value.
    static std::optional<std::string> connect(PtpipTransport& transport, std::chrono::milliseconds timeout = 5s) {
        std::promise<std::optional<std::string>> done;
        transport.connect(timeout, [&](std::optional<std::string> error) { done.set_value(std::move(error)); });
        return done.get_future().get();
    }
    // Returns after the completion, so consecutive calls are strictly one after another. A test
    // that must act during a transaction has to call the transport directly.
    static Reply send(PtpipTransport& transport, PtpOperation operation, std::chrono::milliseconds timeout = 5s) {
        std::promise<Reply> done;
        transport.send(std::move(operation), timeout,
                       [&](Bytes data, Bytes response, std::optional<std::string> error) {
                           done.set_value({std::move(data), PTP::Container::parse(response), std::move(error)});
                       });
        return done.get_future().get();
    }
    bool waitFor(const std::function<bool()>& condition) {
        // Tries 500 times with 10 ms between them, about 5 s in all, before it gives up.
        for (int i = 0; i < 500; ++i) {
            {
                // The condition runs with the mutex held, so it must not lock it again: std::mutex
                // is not recursive. The lock is released before the sleep, otherwise the callbacks
                // could not record anything.
                std::lock_guard lock(mutex);
                if (condition()) return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    PtpipCameraSim camera;
    // Guards closedReasons and events, which the transport's callbacks fill while the test body
    // reads them.
    std::mutex mutex;
    std::vector<std::string> closedReasons;
    std::vector<PTP::Container> events;
};

TEST_F(PtpipTransportTest, HandshakeOpensASessionAndNumbersTransactions) {
    camera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    EXPECT_EQ(transport->cameraName(), "Sim Z 9");
    EXPECT_EQ(camera.initiatorName(), "Velmora");
    const auto guid = PtpipTransport::storedGUID();
    EXPECT_EQ(camera.initiatorGUID(), Bytes(guid.begin(), guid.end()));

    // The fields of an operation are the code, the parameters, the data to send and the expected
    // size of the data to receive.
    const Reply opened = send(*transport, {PTP::openSession, {1}, {}, {}});
    ASSERT_EQ(opened.error, std::nullopt);
    EXPECT_EQ(opened.response->code, PTP::responseOK);
    const Reply info = send(*transport, {PTP::getDeviceInfo, {}, {}, {}});
    ASSERT_EQ(info.error, std::nullopt);
    const auto parsed = PTP::DeviceInfo::parse(info.data);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->model, "Z 9");
    EXPECT_TRUE(parsed->supports(PTP::initiateCapture));
    // OpenSession went out as transaction 0, so the first command after it is number 1.
    EXPECT_EQ(info.response->transactionID, 1u);
    send(*transport, {PTP::openSession, {1}, {}, {}});  // 0 again, the counter stays
    send(*transport, {PTP::getStorageIDs, {}, {}, {}});

    std::vector<std::uint32_t> ids;
    for (const auto& request : camera.requests()) ids.push_back(request.transactionID);
    // The second OpenSession uses 0 again without resetting the counter, so the next command is 2
    // and not 1.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 1, 0, 2}));
}

TEST_F(PtpipTransportTest, CaptureRaisesObjectAddedAndTheObjectArrivesWhole) {
    const Bytes jpeg = test::makeJpeg(320, 240);
    camera.setNextShot({"DSC_0001.JPG", jpeg});
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});

    ASSERT_EQ(send(*transport, {PTP::initiateCapture, {0, 0}, {}, {}}).error, std::nullopt);
    // The event is not tied to the command's reply and may come after it, so the test has to wait.
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    std::uint32_t handle;
    {
        // Another event could be appended at this moment and move the vector's contents, so the
        // handle is copied out under the lock.
        std::lock_guard lock(mutex);
        EXPECT_EQ(events[0].type, PTP::eventBlock);
        EXPECT_EQ(events[0].code, PTP::evObjectAdded);
        handle = events[0].params.at(0);
    }
    const Reply info = send(*transport, {PTP::getObjectInfo, {handle}, {}, {}});
    const auto object = PTP::ObjectInfo::parse(info.data);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->filename, "DSC_0001.JPG");
    // Passes the size from the object info as the expected size, the normal sequence for a
    // download: event, info, object.
    const Reply file = send(*transport, {PTP::getObject, {handle}, {}, object->compressedSize});
    ASSERT_EQ(file.error, std::nullopt);
    EXPECT_EQ(file.data, jpeg);
}

TEST_F(PtpipTransportTest, AStreamedObjectGoesToTheSinkOnly) {
    const Bytes jpeg = test::makeJpeg(320, 240);
    camera.addObject(0x42, {"IMG_0042.JPG", jpeg});
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    Bytes sunk;
    PtpOperation operation{PTP::getObject, {0x42}, {}, jpeg.size()};
    // The chunks are appended in order of arrival; returning true asks for more.
    operation.dataSink = [&](std::span<const std::uint8_t> chunk) {
        sunk.insert(sunk.end(), chunk.begin(), chunk.end());
        return true;
    };
    const Reply file = send(*transport, operation);
    ASSERT_EQ(file.error, std::nullopt);
    // Bytes handed to the sink are not collected a second time, so a large file need not be held
    // in memory by the transport.
    EXPECT_TRUE(file.data.empty());
    EXPECT_EQ(sunk, jpeg);

    // A refusing sink fails this operation only. The following plain download succeeds, so what
    // was left of the refused transfer did not end up in the next reply.
    operation.dataSink = [](std::span<const std::uint8_t>) { return false; };  // the disk is full
    EXPECT_EQ(send(*transport, operation).error, "Không ghi được dữ liệu từ máy ảnh");
    EXPECT_EQ(send(*transport, {PTP::getObject, {0x42}, {}, {}}).data, jpeg);  // the link is still in step
}

TEST_F(PtpipTransportTest, SetsAPropertyWithADataPhase) {
    camera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    // The value is sent as two little-endian bytes: 20 03 is 0x0320, or 800.
    const Reply set = send(*transport, {PTP::setDevicePropValue, {0x500F}, Bytes{0x20, 0x03}, {}});
    ASSERT_EQ(set.error, std::nullopt);
    EXPECT_EQ(set.response->code, PTP::responseOK);
    EXPECT_EQ(camera.propertyValue(0x500F), 800);
}

TEST_F(PtpipTransportTest, AnOversizedDataPacketIsRefusedBeforeItIsRead) {
    camera.addObject(0x42, {"IMG_0042.JPG", test::makeJpeg(64, 48)});
    // The handshake and the session are expected to work with the fault armed; it shows in the
    // object transfer.
    camera.arm(PtpipCameraSim::Fault::oversizedLength);
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    // The expected size of 4096 is the limit against which the announced length is measured.
    const Reply file = send(*transport, {PTP::getObject, {0x42}, {}, std::uint64_t(4096)});
    ASSERT_TRUE(file.error);
    EXPECT_THAT(*file.error, HasSubstr("nhiều dữ liệu hơn dự kiến"));
    EXPECT_TRUE(file.data.empty());
    // Exactly one notification is expected, although the command failed as well.
    ASSERT_TRUE(waitFor([&] { return closedReasons.size() == 1; }));
    // The link cannot be trusted any more: later commands fail at once.
    EXPECT_EQ(send(*transport, {PTP::getDeviceInfo, {}, {}, {}}).error, "Mất kết nối Wi-Fi với máy ảnh");
}

TEST_F(PtpipTransportTest, ALinkDroppedMidTransferIsReported) {
    camera.addObject(0x42, {"IMG_0042.JPG", test::makeJpeg(320, 240)});
    camera.arm(PtpipCameraSim::Fault::dropMidTransfer);
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    const Reply file = send(*transport, {PTP::getObject, {0x42}, {}, {}});
    ASSERT_TRUE(file.error);
    // Bytes received before the break are not handed out, so a caller cannot mistake half a file
    // for a whole one.
    EXPECT_TRUE(file.data.empty());
    ASSERT_TRUE(waitFor([&] { return !closedReasons.empty(); }));
    EXPECT_EQ(closedReasons[0], "Máy ảnh đã đóng kết nối Wi-Fi");
}

TEST_F(PtpipTransportTest, ACameraThatGoesAwayBetweenCommandsIsReported) {
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    // No command is running, so the transport has to notice the closed link while idle and not as
    // the failure of a transaction.
    camera.dropLink();
    ASSERT_TRUE(waitFor([&] { return closedReasons.size() == 1; }));
    EXPECT_EQ(closedReasons[0], "Máy ảnh đã đóng kết nối Wi-Fi");
    EXPECT_EQ(send(*transport, {PTP::getDeviceInfo, {}, {}, {}}).error, "Mất kết nối Wi-Fi với máy ảnh");
}

// The camera stops while the initiator still holds both connections (a test that ends early):
// it stops at once, and the initiator sees the link end.
TEST_F(PtpipTransportTest, ACameraThatStopsWhileTheLinkIsHeldEndsIt) {
    // A separate simulator on the heap, so that reset() can destroy it while the transport still
    // exists.
    auto leaving = std::make_unique<PtpipCameraSim>();
    auto transport = make(leaving->port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    leaving.reset();
    ASSERT_TRUE(waitFor([&] { return closedReasons.size() == 1; }));
    EXPECT_EQ(closedReasons[0], "Máy ảnh đã đóng kết nối Wi-Fi");
}

TEST_F(PtpipTransportTest, RepliesOfOtherTransactionsAreDropped) {
    // The camera sends a response with a foreign transaction ID first. Taking it would end the
    // command early and leave the real reply to be read by the next one.
    camera.arm(PtpipCameraSim::Fault::staleResponseFirst);
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    const Reply info = send(*transport, {PTP::getDeviceInfo, {}, {}, {}});
    ASSERT_EQ(info.error, std::nullopt);
    EXPECT_EQ(info.response->code, PTP::responseOK);
    EXPECT_TRUE(PTP::DeviceInfo::parse(info.data));
}

TEST_F(PtpipTransportTest, AGivenUpTransactionDoesNotBlockTheNextOne) {
    const Bytes jpeg = test::makeJpeg(320, 240);
    camera.addObject(0x42, {"IMG_0042.JPG", jpeg});
    camera.arm(PtpipCameraSim::Fault::stallMidTransfer);
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    send(*transport, {PTP::openSession, {1}, {}, {}});
    // The short time-out ends the wait for the stalled transfer; the connection itself stays open.
    EXPECT_TRUE(send(*transport, {PTP::getObject, {0x42}, {}, {}}, 300ms).error);
    const Reply again = send(*transport, {PTP::getObject, {0x42}, {}, {}});
    ASSERT_EQ(again.error, std::nullopt);
    // An exact match also shows that no bytes of the abandoned transfer were mixed into the new
    // one.
    EXPECT_EQ(again.data, jpeg);
}

TEST_F(PtpipTransportTest, ConnectFailuresReadAsTheUserShouldSeeThem) {
    camera.arm(PtpipCameraSim::Fault::refuse);
    auto refused = make(camera.port());
    EXPECT_EQ(connect(*refused),
              "Máy ảnh từ chối kết nối (mã 0x2019). Chọn cho phép / ghép nối trên màn hình máy ảnh rồi thử lại.");
    // The link was never established, so the failure is reported by connect() alone and not a
    // second time through onClosed.
    EXPECT_TRUE(closedReasons.empty());

    // A loopback port nobody listens on.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind() lets the system choose a free one, and getsockname() reads back
    // which. Closing the socket then leaves a port number on which nothing listens.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    // The socket address stores the port in network byte order.
    const std::uint16_t closedPort = ntohs(address.sin_port);
    ::close(probe);
    auto nobody = make(closedPort);
    EXPECT_EQ(connect(*nobody), "Máy ảnh ở 127.0.0.1 không nhận kết nối điều khiển (cổng " +
                                    std::to_string(closedPort) +
                                    "). Bật chế độ điều khiển từ xa qua Wi-Fi trên máy ảnh rồi thử lại.");
    // Port 0 is refused with a message of its own. The temporary transport lives until the end of
    // the statement, and connect() has finished by then.
    EXPECT_EQ(connect(*make(0)), "Cổng không hợp lệ");
    // A transport that never connected answers like one whose link was lost.
    EXPECT_EQ(send(*nobody, {PTP::getDeviceInfo, {}, {}, {}}).error, "Mất kết nối Wi-Fi với máy ảnh");
}

TEST_F(PtpipTransportTest, CloseFailsThePendingTransactionWithoutNotifying) {
    camera.addObject(0x42, {"IMG_0042.JPG", test::makeJpeg(64, 48)});
    camera.arm(PtpipCameraSim::Fault::stallMidTransfer);
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    // The send helper would block until the reply, so the completion is collected here through a
    // promise while the test goes on to close the link.
    std::promise<std::optional<std::string>> done;
    transport->send({PTP::getObject, {0x42}, {}, {}}, 5s,
                    [&](Bytes, Bytes, std::optional<std::string> error) { done.set_value(std::move(error)); });
    // Closed while the camera holds the transfer half sent, not before it began.
    ASSERT_TRUE(waitFor([&] { return camera.stalledTransfers() == 1; }));
    transport->close();
    // Closing must still complete the pending operation, otherwise this get() would wait for ever.
    EXPECT_EQ(done.get_future().get(), "Mất kết nối Wi-Fi với máy ảnh");
    // The caller closed the link itself, so onClosed stays silent; it is meant for closures that
    // come from elsewhere.
    EXPECT_TRUE(closedReasons.empty());
}

TEST_F(PtpipTransportTest, TheStandardRequestAnnouncesNameAndVersion) {
    auto transport = make(camera.port());
    ASSERT_EQ(connect(*transport), std::nullopt);
    // The sum is 8 bytes of packet header, 16 of GUID, 16 of name and 4 of version.
    EXPECT_EQ(camera.initRequestSize(), 44u);  // GUID, "Velmora" and its terminator, version 1.0
}

TEST_F(PtpipTransportTest, TheFujifilmFlavourSpeaksContainers) {
    PtpipCameraSim fuji(true);
    camera.setProperty(0x500F, {0x0004, 400, {}});
    const auto guid = PtpipTransport::storedGUID();
    // Only the framing argument differs from the transports of make(); commands, transaction
    // numbers and data sets are then checked in the same way.
    PtpipTransport transport("127.0.0.1", fuji.port(), fujifilmFraming(), "Velmora", guid);
    std::vector<std::string> lines;
    transport.onLog = [&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    };
    transport.setEventHandler([this](Bytes bytes) {
        std::lock_guard lock(mutex);
        if (auto event = PTP::Container::parse(bytes)) events.push_back(*event);
    });
    // Its event port has no listener here: the link works without events.
    ASSERT_EQ(connect(transport), std::nullopt);
    EXPECT_EQ(fuji.initRequestSize(), 82u);
    EXPECT_EQ(fuji.initiatorName(), "Velmora");
    EXPECT_EQ(fuji.initiatorGUID(), Bytes(guid.begin(), guid.end()));
    // This flavour's handshake leaves the camera name empty, so callers cannot rely on having one
    // after connecting.
    EXPECT_TRUE(transport.cameraName().empty());
    {
        std::lock_guard lock(mutex);
        // The log must say that connecting went on despite the missing event link, since connect()
        // itself reports no error.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const auto& l) { return l.find("vẫn tiếp tục") != std::string::npos; }));
    }

    EXPECT_EQ(send(transport, {PTP::openSession, {1}, {}, {}}).response->code, PTP::responseOK);
    const Reply info = send(transport, {PTP::getDeviceInfo, {}, {}, {}});
    ASSERT_EQ(info.error, std::nullopt);
    EXPECT_EQ(PTP::DeviceInfo::parse(info.data)->model, "Z 9");
    EXPECT_EQ(info.response->transactionID, 1u);
    ASSERT_EQ(send(transport, {PTP::setDevicePropValue, {0x500F}, Bytes{0x20, 0x03}, {}}).error, std::nullopt);
    EXPECT_EQ(fuji.propertyValue(0x500F), 800);
    send(transport, {PTP::initiateCapture, {0, 0}, {}, {}});
    // The capture must still deliver its event to the handler, although the connection began
    // without an event link.
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].code, PTP::evObjectAdded);
}

TEST_F(PtpipTransportTest, PacketHelpersAndTheStoredIdentifier) {
    const Bytes name = PtpipTransport::utf16z("Velmora");
    // Seven letters and the terminator make 8 units of 2 bytes.
    EXPECT_EQ(name.size(), 16u);
    EXPECT_EQ(PtpipTransport::readUTF16z(name), "Velmora");
    // An empty packet is just its header: the length, which counts itself, and then the type, 14,
    // each in four little-endian bytes.
    EXPECT_EQ(PtpipTransport::packet(PtpipTransport::Packet::probeResponse, {}), (Bytes{8, 0, 0, 0, 14, 0, 0, 0}));

    // Text that does not parse as an identifier is replaced by a new one, which is stored, so the
    // next call returns the same value. The camera is shown this identifier in the handshake, so
    // it should not change from one connection to the next.
    UserDefaults::shared().setString("ptpipGUID", "not a uuid");
    const auto fresh = PtpipTransport::storedGUID();
    const auto stored = UserDefaults::shared().string("ptpipGUID");
    ASSERT_TRUE(stored);
    EXPECT_NE(*stored, "not a uuid");
    EXPECT_EQ(PtpipTransport::storedGUID(), fresh);
    UserDefaults::shared().setString("ptpipGUID", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    const auto kept = PtpipTransport::storedGUID();
    // The bytes follow the order of the written text: the first hex pair is byte 0 and the last is
    // byte 15, with no group swapped.
    EXPECT_EQ(kept[0], 0xE6);
    EXPECT_EQ(kept[15], 0x5F);
}

}  // namespace
}  // namespace velmora
