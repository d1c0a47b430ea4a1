/*
 * Drives the PTP command queue without threads or real time. Jobs enter through command() or
 * enqueue(), the recording transport keeps what the queue sends, and a test answers by calling the
 * stored completion. The reply takes effect when the manual loop is drained, and time-outs fire
 * when it is advanced. So a test controls the order of sending, replying and expiring, including
 * replies that come too late.
 */
#include "camera/PtpCommandQueue.h"

#include "camera/ManualLoop.h"
#include "camera/PtpBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Records what the queue sends; the test answers each transaction by hand.
class RecordingTransport final : public PtpTransport {
public:
    // Keeping the completion with each sent operation lets a test answer after the queue has
    // already given up on it.
    struct Sent {
        PtpOperation operation;
        std::chrono::milliseconds timeout;
        Completion completion;
    };
    // Does not answer, so the job stays in flight until the test calls the completion or advances
    // the clock past the time-out.
    void send(PtpOperation operation, std::chrono::milliseconds timeout, Completion completion) override {
        sent.push_back({std::move(operation), timeout, std::move(completion)});
    }
    void abandonTransaction() override { ++abandoned; }
    void setEventHandler(EventHandler) override {}

    // Passes a response container and no transport error. The queue must not send from inside this
    // call: a push to sent could reallocate the vector while one of its completions is still
    // running. Index errors throw through at().
    void answer(std::size_t index, std::uint16_t responseCode, Bytes data = {}) {
        sent.at(index).completion(std::move(data), test::container(PTP::responseBlock, responseCode, 0), std::nullopt);
    }
    std::vector<std::uint16_t> codes() const {
        std::vector<std::uint16_t> result;
        for (const auto& s : sent) result.push_back(s.operation.code);
        return result;
    }

    // Entries stay here after they are answered, so an index is the position in sending order for
    // the whole test.
    std::vector<Sent> sent;
    int abandoned = 0;
};

struct LogEntry {
    std::string text;
    bool isError;
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
    // GoogleTest finds this by name when it prints a failed match; a leading ! marks an error
    // entry.
    friend void PrintTo(const LogEntry& e, std::ostream* os) { *os << (e.isError ? "!" : "") << e.text; }
};

class PtpCommandQueueTest : public testing::Test {
protected:
    // The loop, the transport and the flags are declared before the queue, whose constructor takes
    // the loop and whose hooks refer to the others. Destruction runs in reverse, so the queue goes
    // first.
    test::ManualLoop loop;
    RecordingTransport transport;
    bool hasTransport = true;
    bool sessionOpen = true;
    std::vector<LogEntry> logged;
    std::vector<bool> busyChanges;
    // The hooks read the fixture's fields when called, so a test can change sessionOpen halfway
    // and the queue sees the new value.
    PtpCommandQueue queue{loop,
                          {[this] { return hasTransport ? static_cast<PtpTransport*>(&transport) : nullptr; },
                           [this] { return sessionOpen; },
                           [this](const std::string& text, bool isError) {
                               logged.push_back({text, isError});
                           },
                           [this](bool busy) { busyChanges.push_back(busy); }}};

    // The call count reveals a job that is completed twice, which data and error alone would hide.
    struct Outcome {
        std::optional<Bytes> data;
        std::optional<CommandError> error;
        int calls = 0;
    };
    std::shared_ptr<Outcome> run(std::uint16_t code, std::string label, double timeout = 15, bool urgent = false,
                                 bool quiet = false) {
        // The callback shares ownership of the outcome, so it can still write when the caller has
        // dropped the returned pointer. Data and error are copied, so the outcome does not depend
        // on how long the pointers passed in stay valid.
        auto outcome = std::make_shared<Outcome>();
        queue.command(code, {}, std::move(label), quiet, timeout, urgent,
                      [outcome](const Bytes* data, const CommandError* error) {
                          ++outcome->calls;
                          if (data) outcome->data = *data;
                          if (error) outcome->error = *error;
                      });
        return outcome;
    }
    // Builds a job by hand without a failure callback, so finished records successful completions
    // only.
    PTPJob job(std::uint16_t code, std::vector<std::uint16_t>* finished, bool background = false) {
        PTPJob j;
        j.code = code;
        j.background = background;
        j.completion = [finished, code](const Bytes&, const std::optional<PTP::Container>&) {
            finished->push_back(code);
        };
        return j;
    }
};

TEST_F(PtpCommandQueueTest, RunsOneJobAtATimeAndUrgentJobsOvertakeWaitingOnes) {
    std::vector<std::uint16_t> finished;
    queue.enqueue(job(0x1001, &finished));
    queue.enqueue(job(0x1002, &finished));
    queue.enqueue(job(0x1003, &finished));
    // Urgent jobs go to the front of the waiting ones, the latest first: 0x9001 lands before
    // 0x1002, then 0x9002 before 0x9001. The job in flight is not interrupted.
    queue.enqueue(job(0x9001, &finished), true);
    queue.enqueue(job(0x9002, &finished), true);
    ASSERT_EQ(transport.sent.size(), 1u) << "nothing else is sent while a job is in flight";

    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(transport.sent.size(), i + 1);
        transport.answer(i, PTP::responseOK);
        EXPECT_EQ(transport.sent.size(), i + 1) << "the reply is handled on the loop, not on the transport's thread";
        loop.drain();
    }
    EXPECT_THAT(transport.codes(), ElementsAre(0x1001, 0x9002, 0x9001, 0x1002, 0x1003));
    EXPECT_EQ(finished, transport.codes());
    // Busy changes once at the start and once at the end, with no flicker between consecutive
    // jobs.
    EXPECT_THAT(busyChanges, ElementsAre(true, false));
}

TEST_F(PtpCommandQueueTest, WithoutASessionCommandsFailAtOnceAndHandBuiltJobsWait) {
    sessionOpen = false;
    const auto outcome = run(0x1001, "GetDeviceInfo");
    // The failure arrives inside the call itself, before the loop is drained.
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->error, (CommandError{std::nullopt, "Chưa mở phiên với máy ảnh"}));
    std::vector<std::uint16_t> finished;
    queue.enqueue(job(0x1004, &finished));
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(queue.waitingCount(), 1u);
    EXPECT_TRUE(logged.empty());

    sessionOpen = true;
    // Opening the session does not start waiting jobs by itself here; the pump does.
    queue.pump();
    EXPECT_THAT(transport.codes(), ElementsAre(0x1004));
}

// The transport says which bytes are the response; the data reach the caller as they came.
TEST_F(PtpCommandQueueTest, ChecksTheResponseTheTransportGaveAndPassesTheDataUnchanged) {
    const Bytes payload{1, 2, 3};
    const auto ok = run(0x1008, "GetObjectInfo");
    transport.answer(0, PTP::responseOK, payload);
    loop.drain();
    EXPECT_EQ(ok->data, payload);

    const auto lookalike = run(0x1009, "GetObject");
    // The payload is itself a response container with an error code. A queue that guessed from the
    // bytes would report 0x2019 instead of success.
    const Bytes wrapped = test::container(PTP::responseBlock, 0x2019, 0, {}, payload);  // bytes 4-5 read 03 00
    transport.answer(1, PTP::responseOK, wrapped);
    loop.drain();
    EXPECT_EQ(lookalike->data, wrapped) << "a payload shaped like a response is still the payload";

    const auto busy = run(0x100E, "InitiateCapture");
    transport.answer(2, 0x2019);
    loop.drain();
    EXPECT_EQ(busy->calls, 1);
    // A refused command delivers an error and no data, not an empty block.
    EXPECT_FALSE(busy->data);
    EXPECT_EQ(busy->error, (CommandError{0x2019, "Máy ảnh trả lời 0x2019"}));

    const auto noResponse = run(0x9999, "Raw");
    // With empty response bytes and no transport error the job counts as sent and succeeds; the
    // log gives the data size instead of a code.
    transport.sent[3].completion(payload, {}, std::nullopt);
    loop.drain();
    EXPECT_EQ(noResponse->data, payload);

    EXPECT_THAT(
        logged,
        ElementsAre(LogEntry{"GetObjectInfo → 0x2001 OK", false}, LogEntry{"GetObject → 0x2001 OK", false},
                    LogEntry{"InitiateCapture → 0x2019", true}, LogEntry{"Raw → đã gửi (3 byte dữ liệu)", false}));
}

TEST_F(PtpCommandQueueTest, ATimeOutFailsTheJobAbandonsTheTransactionAndStartsTheNextJob) {
    const auto first = run(0x1009, "GetObject IMG_1.JPG", 15);
    // The 2.5 s limit runs from sending, not from queueing: this job is sent at 15 s and expires
    // at 17.5 s.
    const auto second = run(0x1008, "", 2.5, false, true);
    loop.advance(14999ms);
    EXPECT_EQ(first->calls, 0);
    loop.advance(1ms);
    EXPECT_EQ(first->error, (CommandError{std::nullopt, "Máy ảnh không phản hồi (15 s)"}));
    EXPECT_EQ(transport.abandoned, 1);
    ASSERT_EQ(transport.sent.size(), 2u) << "the next job is sent at once";

    transport.answer(0, PTP::responseOK, {9, 9});  // the late reply of the first job
    loop.drain();
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 0) << "a late reply is never taken for the next job's";

    loop.advance(2500ms);
    // The message shows whole seconds, so 2.5 appears as 2.
    EXPECT_EQ(second->error->message, "Máy ảnh không phản hồi (2 s)");
    transport.answer(1, PTP::responseOK);
    loop.drain();
    EXPECT_EQ(second->calls, 1) << "nothing was waiting: the late reply is still dropped";
    // The time-out is logged even for the quiet second job; having no label, it is named by its
    // code.
    EXPECT_THAT(logged, ElementsAre(LogEntry{"GetObject IMG_1.JPG: không có phản hồi (15 s)", true},
                                    LogEntry{"0x1008: không có phản hồi (2 s)", true}));
}

TEST_F(PtpCommandQueueTest, QuietUnlabelledJobsLogOnlyTheirTimeOut) {
    run(0x1015, "", 15, false, true);
    transport.answer(0, PTP::responseOK);
    loop.drain();
    run(0x1015, "", 15, false, true);
    transport.sent[1].completion({}, {}, std::string("USB: truyền dữ liệu lỗi"));
    loop.drain();
    EXPECT_TRUE(logged.empty());
    // The label makes the difference: the same quiet command with the same transport error is now
    // logged.
    const auto labelled = run(0x1015, "GetDevicePropValue", 15, false, true);
    transport.sent[2].completion({}, {}, std::string("USB: truyền dữ liệu lỗi"));
    loop.drain();
    EXPECT_EQ(labelled->error, (CommandError{std::nullopt, "USB: truyền dữ liệu lỗi"}));
    EXPECT_THAT(logged, ElementsAre(LogEntry{"GetDevicePropValue lỗi: USB: truyền dữ liệu lỗi", true}));
}

TEST_F(PtpCommandQueueTest, FailingPendingJobsKeepsBackgroundReads) {
    std::vector<std::uint16_t> finished;
    std::vector<std::string> failures;
    auto withFailure = [&](std::uint16_t code) {
        PTPJob j = job(code, &finished);
        // Captures code by value, because the callback runs after withFailure has returned.
        j.failure = [&failures, code](const CommandError& e) { failures.push_back(PTP::hex(code) + " " + e.message); };
        return j;
    };
    queue.enqueue(job(0x1008, &finished, true));  // background, in flight
    queue.enqueue(withFailure(0x1001));
    queue.enqueue(job(0x1009, &finished, true));
    EXPECT_TRUE(queue.hasPendingCommands());
    // A background job in flight does not make the queue busy, though a command is waiting behind
    // it.
    EXPECT_FALSE(queue.busy());

    queue.failPending("Máy ảnh đã ngắt kết nối");
    EXPECT_THAT(failures, ElementsAre("0x1001 Máy ảnh đã ngắt kết nối"));
    EXPECT_EQ(queue.waitingCount(), 1u);
    EXPECT_FALSE(queue.hasPendingCommands()) << "only background jobs are left";
    transport.answer(0, PTP::responseOK);
    loop.drain();
    EXPECT_THAT(finished, ElementsAre(0x1008)) << "the in-flight background job completes normally";
    EXPECT_THAT(transport.codes(), ElementsAre(0x1008, 0x1009));

    queue.enqueue(withFailure(0x100E), true);
    transport.answer(1, PTP::responseOK);
    loop.drain();
    ASSERT_EQ(transport.sent.size(), 3u);
    queue.failPending("Phiên với máy ảnh đã đóng");
    // The count covers the whole test, so it also shows that the first failPending left the
    // background transaction alone.
    EXPECT_EQ(transport.abandoned, 1) << "an abandoned in-flight job's transaction is cancelled";
    transport.answer(2, PTP::responseOK);
    loop.drain();
    // The late OK for 0x100E is dropped: the job has already failed and must not finish as well.
    EXPECT_THAT(finished, ElementsAre(0x1008, 0x1009));
    EXPECT_THAT(failures, ElementsAre("0x1001 Máy ảnh đã ngắt kết nối", "0x100E Phiên với máy ảnh đã đóng"));
}

}  // namespace
}  // namespace velmora
