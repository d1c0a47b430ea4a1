/*
 * Drives PtpCommandQueue through the real UsbPtpTransport over a scripted USB interface, so the
 * tests fix the exact bytes sent and the answers received. run() starts a command and returns an
 * Outcome that the queue's callback fills; settled() runs the loop until it holds data or an
 * error. Two clocks are at work: the queue's time-outs follow the manual loop and move with
 * loop.advance(), while the transport's own run in real time. The transport also works beside the
 * test thread, so tests wait for the script to be used up before adding to it, and for the
 * transport to be idle before the final check.
 */
#include "camera/PtpCommandQueue.h"
#include "camera/UsbPtpTransport.h"

#include "camera/ManualLoop.h"
#include "camera/PtpBytes.h"
#include "camera/ScriptedUsbLink.h"

#include "TestEnvironment.h"
#include "util/ProcessMemory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer runtime's own count
#endif

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::container;
using test::PtpBytes;
using testing::ElementsAre;
using testing::IsEmpty;

// The queue over the real USB transport over a scripted interface: byte-exact exchanges.
class UsbPtpTransportTest : public testing::Test {
protected:
    // Shared, because the link is moved into the transport while the test goes on adding to the
    // same script.
    std::shared_ptr<test::UsbScript> script = std::make_shared<test::UsbScript>();
    // This log and its mutex are declared before the transport and so destroyed after it. The
    // transport's callback uses both and could otherwise touch them once they are gone.
    std::vector<std::string> transportLog;
    std::mutex transportLogMutex;
    UsbPtpTransport transport{std::make_unique<test::ScriptedUsbLink>(script), [this](const std::string& text, bool) {
                                  std::lock_guard lock(transportLogMutex);
                                  transportLog.push_back(text);
                              }};
    test::ManualLoop loop;
    // Comes after the loop and the transport, so it is destroyed first, while both still exist.
    PtpCommandQueue queue{loop, {[this] { return &transport; }, [] { return true; }, {}, {}}};

    // Both fields are empty while the command is pending. A command without a data phase still
    // ends with data, an empty block, and so counts as settled.
    struct Outcome {
        std::optional<Bytes> data;
        std::optional<CommandError> error;
    };
    // The callback holds its own share of the outcome, so a late call has somewhere to write even
    // if the test has dropped its pointer.
    std::shared_ptr<Outcome> run(std::uint16_t code, std::vector<std::uint32_t> params, double timeout = 15) {
        auto outcome = std::make_shared<Outcome>();
        queue.command(code, std::move(params), "", true, timeout, false,
                      [outcome](const Bytes* data, const CommandError* error) {
                          if (data) outcome->data = *data;
                          if (error) outcome->error = *error;
                      });
        return outcome;
    }
    bool settled(const std::shared_ptr<Outcome>& o) {
        return loop.runUntil([&] { return o->data || o->error; });
    }
    // The length 4 counts both 16-bit fields, itself included. With 0x2019 in place of the OK
    // code, the device is still busy.
    static Bytes deviceStatusOK() { return PtpBytes().u16(4).u16(PTP::responseOK); }
    static Bytes cancelOf(std::uint32_t transaction) { return PtpBytes().u16(kUsbCancelCode).u32(transaction); }
    void TearDown() override { EXPECT_THAT(script->mismatches(), IsEmpty()); }
};

// Transactions are numbered from 0 on a fresh link, as before a session; OpenSession takes 0
// and the session's transactions follow from 1.
TEST_F(UsbPtpTransportTest, NumbersTransactionsAndReadsDataThenResponse) {
    // An array begins with its count, here 2, followed by the handles themselves.
    const Bytes handles = PtpBytes().u32(2).u32(0x101).u32(0x102);
    script->expectOut(container(1, PTP::openSession, 0, {1})).reply(container(3, PTP::responseOK, 0));
    script->expectOut(container(1, PTP::getObjectHandles, 1, {0xFFFFFFFF, 0, 0}))
        .reply(container(2, PTP::getObjectHandles, 1, {}, handles))
        .reply(container(3, PTP::responseOK, 1));
    const auto open = run(PTP::openSession, {1});
    ASSERT_TRUE(settled(open));
    EXPECT_FALSE(open->error);
    const auto list = run(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0});
    ASSERT_TRUE(settled(list));
    ASSERT_TRUE(list->data);
    EXPECT_THAT(PTP::parseUInt32Array(*list->data), ElementsAre(0x101, 0x102));
}

TEST_F(UsbPtpTransportTest, SendsTheDataPhaseAfterTheCommand) {
    const Bytes value{0x01, 0x00};
    script->expectOut(container(1, PTP::setDevicePropValue, 0, {0xD207}))
        .expectOut(container(2, PTP::setDevicePropValue, 0, {}, value))
        .reply(container(3, PTP::responseOK, 0));
    // The job is built by hand because run() has no way to pass outgoing data. The command and
    // data containers carry the same transaction number 0, and the completion gets an empty block,
    // as the camera sent only a response.
    auto outcome = std::make_shared<Outcome>();
    PTPJob job;
    job.code = PTP::setDevicePropValue;
    job.params = {0xD207};
    job.outData = value;
    job.completion = [outcome](const Bytes& data, const std::optional<PTP::Container>& response) {
        outcome->data = data;
        EXPECT_EQ(response->code, PTP::responseOK);
    };
    queue.enqueue(std::move(job));
    ASSERT_TRUE(settled(outcome));
    EXPECT_THAT(*outcome->data, IsEmpty());
}

TEST_F(UsbPtpTransportTest, ReassemblesADataPhaseSplitOverTransfers) {
    Bytes big(3000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = std::uint8_t(i * 7);
    // The 12-byte header makes 3012 bytes, sent as transfers of 512, 512, 0 and 1988. The length
    // in the header decides when the data phase is over, so the empty transfer in the middle must
    // not end it.
    const Bytes whole = container(2, PTP::getObject, 0, {}, big);
    script->expectOut(container(1, PTP::getObject, 0, {0x101}))
        .reply(Bytes(whole.begin(), whole.begin() + 512))
        .reply(Bytes(whole.begin() + 512, whole.begin() + 1024))
        .reply({})  // a zero-length packet
        .reply(Bytes(whole.begin() + 1024, whole.end()))
        .reply(container(3, PTP::responseOK, 0));
    const auto object = run(PTP::getObject, {0x101});
    ASSERT_TRUE(settled(object));
    EXPECT_EQ(object->data, big);
}

TEST_F(UsbPtpTransportTest, SplitsContainersThatShareATransfer) {
    // 500 bytes and the 12-byte header fill exactly 512, so the response begins at byte 512 of the
    // same transfer. The bytes left after the data container have to be kept and read as the next
    // one.
    const Bytes payload(500, 0x42);
    Bytes joined = container(2, PTP::getObject, 0, {}, payload);
    const Bytes response = container(3, PTP::responseOK, 0);
    joined.insert(joined.end(), response.begin(), response.end());
    script->expectOut(container(1, PTP::getObject, 0, {0x101})).reply(joined);
    // A second command with an answer of its own shows that nothing from the joined transfer is
    // left over. Its error code could not come from the earlier OK.
    script->expectOut(container(1, PTP::getObjectInfo, 1, {0x101})).reply(container(3, 0x2009, 1));
    const auto object = run(PTP::getObject, {0x101});
    ASSERT_TRUE(settled(object));
    EXPECT_EQ(object->data, payload);
    const auto next = run(PTP::getObjectInfo, {0x101});
    ASSERT_TRUE(settled(next));
    EXPECT_EQ(next->error->responseCode, 0x2009);
}

TEST_F(UsbPtpTransportTest, APayloadThatLooksLikeAResponseIsStillThePayload) {
    // Type, code and transaction equal those of a real response, so only its place inside a data
    // container tells it apart. Taken for the response, it would turn the camera's refusal into a
    // success.
    const Bytes lookalike = container(3, PTP::responseOK, 0, {7});  // bytes 4-5 read 03 00
    script->expectOut(container(1, PTP::getObjectInfo, 0, {0x101}))
        .reply(container(2, PTP::getObjectInfo, 0, {}, lookalike))
        .reply(container(3, 0x2009, 0));
    const auto info = run(PTP::getObjectInfo, {0x101});
    ASSERT_TRUE(settled(info));
    EXPECT_EQ(info->error->responseCode, 0x2009) << "the camera's own response decides";
}

// Bytes the process holds now. Under the address sanitizer freed blocks wait in its quarantine and
// stay resident, so its allocator's count of live bytes stands in.
std::int64_t heldBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    // The result is used without a check, so a caller first has to make sure that
    // memoryFootprint() gives a value, as the test below does.
    return memoryFootprint()->current;
#endif
}

// 60 MB through the fake device into a file: the transport holds one transfer at a time.
TEST_F(UsbPtpTransportTest, ALargeObjectStreamsToItsSinkWithBoundedMemory) {
    constexpr std::uint64_t kSize = 60ull << 20;
    const auto file = test::freshDirectory("usb-stream") / "object.bin";
    std::ofstream out(file, std::ios::binary);
    ASSERT_TRUE(memoryFootprint());
    // The starting point is taken before the transfer is scripted and queued, so later readings
    // count only growth from there.
    const std::int64_t before = heldBytes();
    std::int64_t grownMost = 0;
    std::uint64_t chunks = 0;
    script->expectOut(container(1, PTP::getObject, 0, {0x101}))
        .replyData(PTP::getObject, 0, kSize)
        .reply(container(3, PTP::responseOK, 0));

    auto outcome = std::make_shared<Outcome>();
    PTPJob job;
    job.code = PTP::getObject;
    job.params = {0x101};
    job.expectedDataSize = kSize;
    job.dataSink = [&](std::span<const std::uint8_t> chunk) {
        out.write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(chunk.size()));
        // Samples memory at every eighth chunk and keeps the largest growth, so a peak in the
        // middle of the transfer counts even if the memory is released by the end.
        if (++chunks % 8 == 0) grownMost = std::max(grownMost, heldBytes() - before);
        // The sink reports the state of the stream: false once a write has failed.
        return bool(out);
    };
    job.completion = [outcome](const Bytes& data, const std::optional<PTP::Container>&) { outcome->data = data; };
    job.failure = [outcome](const CommandError& error) { outcome->error = error; };
    job.timeout = 120;
    queue.enqueue(std::move(job));
    ASSERT_TRUE(loop.runUntil([&] { return outcome->data || outcome->error; }, std::chrono::seconds(60)));
    ASSERT_FALSE(outcome->error) << outcome->error->message;
    EXPECT_THAT(*outcome->data, IsEmpty()) << "nothing of the object kept in memory";
    // 24 MiB leaves room for buffers and noise, yet a transport that collected the 60 MiB object
    // would exceed it well before the end.
    EXPECT_LT(grownMost, 24 << 20) << "memory grew with the object";
    // Closing writes out what the stream still buffers; without it the file read back could be
    // short.
    out.close();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(1 << 20);
    std::uint64_t offset = 0;
    std::uint64_t wrong = 0;
    // A short last block makes read() fail although bytes arrived, so gcount() is asked as well.
    // Here 60 MiB are exactly 60 blocks, and the 61st read returns nothing and ends the loop.
    while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            wrong += std::uint8_t(block[std::size_t(i)]) != test::UsbScript::patternByte(offset + std::uint64_t(i));
        offset += std::uint64_t(in.gcount());
    }
    EXPECT_EQ(offset, kSize);
    EXPECT_EQ(wrong, 0u);
}

TEST_F(UsbPtpTransportTest, ADataPhaseOverItsCapIsRefusedBeforeItIsRead) {
    // The first two cases lie one byte over their limit: 1000 + 1048576 + 1 = 1049577, and 64 MiB
    // + 1. In the third, the 12-byte header brings the length field to 0xFFFFFFFF, the most 32
    // bits can hold. The expected 4 GiB would allow that size, so only the hard cap can refuse it.
    const struct {
        std::optional<std::uint64_t> expected;
        std::uint64_t declared;
        const char* why;
    } cases[] = {
        {1000, 1000 + (1 << 20) + 1, "past the expected size and its 1 MiB margin"},
        {std::nullopt, (64ull << 20) + 1, "past 64 MB when no size is expected"},
        {4ull << 30, 0xFFFFFFFFull - 12, "past the hard cap whatever is expected"},
    };
    // The cases share one link, and a refused transfer uses up its number too, so the count runs
    // on from case to case.
    std::uint32_t transaction = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The length field includes the 12-byte header, while the error message names the payload
        // alone.
        Bytes head =
            PtpBytes().u32(std::uint32_t(c.declared + 12)).u16(PTP::dataBlock).u16(PTP::getObject).u32(transaction);
        head.resize(head.size() + 500, 0x55);  // the first bytes of a transfer the camera would go on with
        script->expectOut(container(1, PTP::getObject, transaction, {0x101}))
            .reply(head)
            .expectClassOut(kUsbCancelRequest, cancelOf(transaction))
            .classReply(kUsbGetDeviceStatusRequest, deviceStatusOK());
        auto outcome = std::make_shared<Outcome>();
        PTPJob job;
        job.code = PTP::getObject;
        job.params = {0x101};
        job.expectedDataSize = c.expected;
        job.completion = [outcome](const Bytes& data, const auto&) { outcome->data = data; };
        job.failure = [outcome](const CommandError& error) { outcome->error = error; };
        queue.enqueue(std::move(job));
        ASSERT_TRUE(settled(outcome));
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->message,
                  "Máy ảnh gửi nhiều dữ liệu hơn dự kiến (" + std::to_string(c.declared) + " byte) — đã ngắt.");
        // The job's error does not say that the cancel exchange is over, so the script is checked
        // only once the transport is idle.
        transport.waitUntilIdle();
        EXPECT_TRUE(script->finished());
        ++transaction;
    }
}

TEST_F(UsbPtpTransportTest, AfterATimeOutCancelsWaitsForIdleAndDiscardsTheLateReply) {
    const Bytes lateData = PtpBytes().u32(0xDEAD);
    // Job 1 never answers; the queue gives up after 30 s of its own clock.
    script->expectOut(container(1, PTP::getObjectInfo, 0, {0x101}));
    const auto first = run(PTP::getObjectInfo, {0x101}, 30);
    ASSERT_TRUE(script->waitUntilFinished());
    // Added only after the command has gone out, so the camera is silent until the time-out. The
    // cancel then reads away the late data, finds the device busy with 0x2019 and asks again until
    // it gets OK. Only after that may transaction 1 be sent.
    script->expectClassOut(kUsbCancelRequest, cancelOf(0))
        .reply(container(2, PTP::getObjectInfo, 0, {}, lateData))  // drained while cancelling
        .classReply(kUsbGetDeviceStatusRequest, PtpBytes().u16(4).u16(0x2019))
        .classReply(kUsbGetDeviceStatusRequest, deviceStatusOK());
    // Job 2: a stale response of transaction 1 arrives first and must not be taken for job 2's.
    const Bytes wanted = PtpBytes().u32(0xBEEF);
    // The first response carries number 0, that of the job given up, and does not match the
    // current 1. It has to be skipped, which leaves the log line checked at the end.
    script->expectOut(container(1, PTP::getObjectInfo, 1, {0x102}))
        .reply(container(3, PTP::responseOK, 0))
        .reply(container(2, PTP::getObjectInfo, 1, {}, wanted))
        .reply(container(3, PTP::responseOK, 1));
    loop.advance(30s);
    EXPECT_EQ(first->error->message, "Máy ảnh không phản hồi (30 s)");
    const auto second = run(PTP::getObjectInfo, {0x102});
    ASSERT_TRUE(settled(second));
    EXPECT_EQ(second->data, wanted);
    // The late data was read only to clear the pipe and must not reach the job that has already
    // failed.
    EXPECT_FALSE(first->data);
    EXPECT_TRUE(script->finished());
    std::lock_guard lock(transportLogMutex);
    EXPECT_THAT(transportLog, testing::Contains(testing::HasSubstr("giao dịch cũ 0")));
}

TEST_F(UsbPtpTransportTest, ItsOwnTimeOutAlsoCancelsBeforeTheNextTransaction) {
    script->expectOut(container(1, PTP::getObjectInfo, 0, {0x101}));
    const auto first = run(PTP::getObjectInfo, {0x101}, 0.3);  // the wire gives up before the queue's clock moves
    ASSERT_TRUE(script->waitUntilFinished());
    script->expectClassOut(kUsbCancelRequest, cancelOf(0)).classReply(kUsbGetDeviceStatusRequest, deviceStatusOK());
    // In the script this follows the cancel and the OK status, so sending transaction 1 any
    // earlier would be a mismatch.
    script->expectOut(container(1, PTP::getObjectInfo, 1, {0x102})).reply(container(3, PTP::responseOK, 1));
    ASSERT_TRUE(settled(first));
    EXPECT_EQ(first->error->message, "USB: hết thời gian chờ");
    const auto second = run(PTP::getObjectInfo, {0x102});
    ASSERT_TRUE(settled(second));
    EXPECT_TRUE(second->data);
    // Passes the 0.3 s that the queue itself had set for the first job. A second cancel sent now
    // would not be in the script.
    loop.advance(1s);  // the queue's own time-out of the first job finds nothing to cancel
    transport.waitUntilIdle();
    EXPECT_TRUE(script->finished());
}

TEST_F(UsbPtpTransportTest, ResetsTheDeviceWhenItNeverComesBackToIdle) {
    script->expectOut(container(1, PTP::getObject, 0, {0x101}));
    const auto first = run(PTP::getObject, {0x101}, 30);
    ASSERT_TRUE(script->waitUntilFinished());
    script->expectClassOut(kUsbCancelRequest, cancelOf(0));
    // Three busy answers are what the transport accepts before it resets the device. A fourth
    // query or an earlier reset would not fit the script.
    for (int i = 0; i < 3; ++i) script->classReply(kUsbGetDeviceStatusRequest, PtpBytes().u16(4).u16(0x2019));
    script->expectClassOut(kUsbDeviceResetRequest, {});
    loop.advance(30s);
    transport.waitUntilIdle();
    EXPECT_TRUE(script->finished());
}

TEST_F(UsbPtpTransportTest, AnUnpluggedCameraFailsTheTransaction) {
    script->expectOut(container(1, PTP::getDeviceInfo, 0));
    const auto info = run(PTP::getDeviceInfo, {});
    ASSERT_TRUE(script->waitUntilFinished());
    // The command has gone out by now, so the loss of the device hits the wait for the answer and
    // not the sending.
    script->unplug();
    ASSERT_TRUE(settled(info));
    EXPECT_EQ(info->error->message, "USB: thiết bị không còn");
}

TEST_F(UsbPtpTransportTest, DeliversEventsAssembledFromInterruptTransfers) {
    std::mutex mutex;
    std::vector<PTP::Container> events;
    // The handler runs beside the test thread, so the list is guarded and the test polls for the
    // events rather than driving the loop.
    transport.setEventHandler([&](Bytes bytes) {
        std::lock_guard lock(mutex);
        events.push_back(*PTP::Container::parse(bytes));
    });
    // The event is 16 bytes long, a 12-byte header and one parameter, and arrives in two halves.
    // The first already holds the length 16, which tells the transport to wait for the rest.
    const Bytes added = container(4, PTP::evObjectAdded, 7, {0x1234});
    script->event(Bytes(added.begin(), added.begin() + 8));
    script->event(Bytes(added.begin() + 8, added.end()));
    // An assembler that believed this length would go on waiting for more bytes and swallow the
    // real event behind it.
    script->event(PtpBytes().u32(0x7FFFFFFF).u16(4).u16(1).u32(0));  // not an event: skipped
    script->event(container(4, PTP::evCaptureComplete, 8));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        {
            // The lock ends with this inner block, before the sleep, so the handler can add events
            // meanwhile. Running past the deadline only leaves the loop; the size check below then
            // reports what is absent.
            std::lock_guard lock(mutex);
            if (events.size() >= 2 || std::chrono::steady_clock::now() > deadline) break;
        }
        std::this_thread::sleep_for(5ms);
    }
    std::lock_guard lock(mutex);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, PTP::evObjectAdded);
    EXPECT_THAT(events[0].params, ElementsAre(0x1234));
    EXPECT_EQ(events[1].code, PTP::evCaptureComplete);
}

}  // namespace
}  // namespace velmora
