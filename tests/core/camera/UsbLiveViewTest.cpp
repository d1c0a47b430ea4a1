/*
 * Runs UsbLiveView against a scripted camera: a test queues the PTP commands it expects together
 * with their answers, drives the host's loop, and then looks at the frames, problem text and meter
 * in the recording feed, the host's log lines and its movie flag. The camera's dialect is a
 * fixture member, so a test switches maker by assigning it. An expectation has to be queued before
 * the loop reaches the moment its command goes out. host.settle() runs what is due now, while
 * host.step() also passes time, which lets the tests pin a retry or release to the millisecond.
 */
#include "camera/UsbLiveView.h"
#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/Lumix.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The Panasonic answer that counts as a wait, as 0x200F and 0x2009 do in the Sony test. 0x2002
// serves throughout as a real failure.
constexpr std::uint16_t kBusy = 0x2019;
const Bytes kFrame{0x00, 0x01, 0xFF, 0xD8, 0xFF, 0xE0, 0x10, 0x20, 0xFF, 0xD9, 0x00};

// The feed's run state without decoding: frames shown are counted.
class RecordingFeed final : public LiveViewRun {
public:
    bool on() const override { return m_on; }
    void setOn(bool on) override { m_on = on; }
    std::uint64_t generation() const override { return m_generation; }
    // The generation goes up so that work started in an earlier run can tell that its run is over.
    // The shown frames and the problem text are left alone, so a test can still read them after a
    // reset.
    void reset() override {
        ++m_generation;
        m_on = false;
        meter.reset();
        clearRunState();
    }
    // The span is only a view of someone else's bytes, so they are copied to be compared after the
    // call.
    void show(std::span<const std::uint8_t> jpeg) override { shown.emplace_back(jpeg.begin(), jpeg.end()); }
    void setProblem(std::optional<std::string> text) override { problem = std::move(text); }
    std::optional<int> meterThirds() const override { return meter; }
    void setMeterThirds(std::optional<int> thirds) override { meter = thirds; }

    std::vector<Bytes> shown;
    std::optional<std::string> problem;
    std::optional<int> meter;

private:
    bool m_on = false;
    std::uint64_t m_generation = 0;
};

// A Wi-Fi remote that records what it was asked to do.
class RecordingRemote final : public WiFiLiveControl {
public:
    bool isConnected() const override { return connected; }
    void startLiveView() override { calls.emplace_back("start"); }
    void stopLiveView() override { calls.emplace_back("stop"); }
    void autofocus() override { calls.emplace_back("autofocus"); }
    void toggleRecording() override { calls.emplace_back("movie"); }

    bool connected = false;
    std::vector<std::string> calls;
};

// The live view protocol of a built-in maker's entry.
std::optional<LiveViewProtocol> protocolOf(const char* key) { return VendorRegistry::shared().byKey(key)->liveView; }

// Builds the camera's reply: the property, the number of bytes that follow, the number of entries,
// the entry size 8, then the entries. Three sizes give 4 + 8 * 3 = 28 bytes after the first two
// words. The pairs are given width first, but the height goes first in the reply.
Bytes sizeList(std::initializer_list<std::pair<int, int>> sizes) {
    PtpBytes data;
    data.u32(Lumix::liveViewSizes).u32(std::uint32_t(4 + 8 * sizes.size())).u16(std::uint16_t(sizes.size())).u16(8);
    for (const auto& [width, height] : sizes) data.u16(std::uint16_t(height)).u16(std::uint16_t(width)).u16(0).u16(30);
    return data.bytes();
}

class UsbLiveViewTest : public testing::Test {
protected:
    // The two checks cover opposite errors: a mismatch is a command the script did not expect,
    // while an unfinished script means an expected command was not sent. A test that queues one
    // exchange too many therefore fails here, even when its own checks pass.
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
    // Queues one frame request in the form of the current dialect, which must be set beforehand
    // because it is read here and not when the request goes out. With no dialect it falls back to
    // Panasonic. Sony has no image operation of its own here: its frame is an ordinary getObject
    // with a fixed handle. An empty reply with another response code makes the request fail or
    // wait.
    void expectFrame(std::optional<Bytes> reply, std::uint16_t response = PTP::responseOK) {
        const std::string name = dialect ? dialect->name : "Panasonic";
        if (name == "Panasonic") host.expect(Lumix::liveViewImage, {}, reply, response);
        if (name == "Canon") host.expect(0x9153, {0x00200000, 0, 0}, reply, response);
        if (name == "Nikon") host.expect(0x9203, {}, reply, response);
        if (name == "Sony") host.expect(PTP::getObject, {0xFFFFC002}, reply, response);
    }
    void expectMeter(const Bytes& reply) { host.expect(Lumix::getProperty, {Lumix::meteringInfo}, reply); }

    test::ScriptedVendorHost host{test::freshDirectory("liveview-downloads")};
    RecordingFeed feed;
    std::optional<LiveViewProtocol> dialect = protocolOf("panasonic");
    bool sharp = true;
    RecordingRemote remote;
    // The lambdas read dialect and sharp at the time they are called, so a test can change either
    // after the fixture is built. The object comes last because it refers to the members above it.
    UsbLiveView live{host, feed, {[this] { return dialect; }, [this] { return sharp; }, &remote}};
};

TEST(LiveViewProtocol, ByMakerAndWhatTheCameraLists) {
    const VendorRegistry& makers = VendorRegistry::shared();
    // The protocol's name, or "none".
    const auto protocol = [&](bool sessionOpen, const std::optional<PTP::DeviceInfo>& info, const char* maker) {
        const auto found = liveViewProtocolFor(sessionOpen, info, *makers.byKey(maker));
        return found ? found->name : std::string("none");
    };
    // With no operations listed, Panasonic and Sony are already accepted by their maker alone.
    // Canon and Nikon also need their image operation in the list, 0x9153 and 0x9203.
    PTP::DeviceInfo info;
    EXPECT_EQ(protocol(true, info, "panasonic"), "Panasonic");
    EXPECT_EQ(protocol(true, info, "sony"), "Sony");
    EXPECT_EQ(protocol(true, info, "canon"), "none") << "no view-finder operation";
    EXPECT_EQ(protocol(true, info, "nikon"), "none") << "no live view image";
    EXPECT_EQ(protocol(true, info, "fujifilm"), "none");
    info.operations = {0x9153, 0x9203};
    EXPECT_EQ(protocol(true, info, "canon"), "Canon");
    EXPECT_EQ(protocol(true, info, "generic"), "none") << "a Canon that is no EOS is standard PTP";
    EXPECT_EQ(protocol(true, info, "nikon"), "Nikon");
    EXPECT_EQ(protocol(false, info, "panasonic"), "none") << "no session";
    EXPECT_EQ(protocol(true, std::nullopt, "panasonic"), "none") << "no device info";
}

TEST_F(UsbLiveViewTest, PanasonicGetsItsSizesSetsTheWidestThenStarts) {
    // With sharp on, the widest size wins, and of two equal widths the first listed: 1280×720
    // before 1280×960. With sharp off, 1920 is passed over for 1280. A camera that then offers
    // nothing but 1920×1080 gets no size command, and live view starts straight away.
    const struct {
        bool sharp;
        std::initializer_list<std::pair<int, int>> sizes;
        std::optional<std::pair<int, int>> chosen;
    } cases[] = {
        {true, {{1920, 1080}, {1280, 720}, {640, 480}}, std::pair{1920, 1080}},
        {false, {{1920, 1080}, {1280, 720}, {640, 480}}, std::pair{1280, 720}},
        {true, {{1280, 720}, {1280, 960}}, std::pair{1280, 720}},
        {false, {{1920, 1080}}, std::nullopt},
    };
    for (const auto& c : cases) {
        sharp = c.sharp;
        host.expect(Lumix::getLiveViewParameters, {Lumix::liveViewSizes}, sizeList(c.sizes));
        if (c.chosen) {
            // The last two fields repeat the 0 and 30 that sizeList writes into an entry, so the
            // size sent back has to match the one offered.
            Lumix::LiveViewSize size{c.chosen->first, c.chosen->second, 0, 30};
            host.expect(Lumix::setLiveViewParameters, {Lumix::liveViewSize}, std::nullopt, PTP::responseOK,
                        Lumix::liveViewSizeData(size));
        }
        host.expect(Lumix::liveView, {Lumix::liveViewStart});
        expectFrame(kFrame);
        // 0x8002 has to come out as -2, checked below: the top bit is the sign and the rest the
        // amount. Read as an ordinary signed 16-bit number it would be -32766.
        expectMeter(PtpBytes().u32(Lumix::meteringInfo).u32(2).u16(0x8002).bytes());
        // No meter request follows this second frame, because the half second since the last
        // reading has not passed.
        expectFrame(kFrame);
        expectFrame(std::nullopt, 0x2002);  // the loop goes on until a failure waits 0.2 s
        live.start();
        live.start();  // already on
        ASSERT_TRUE(host.settle());
        EXPECT_EQ(feed.shown.size(), 2u);
        // Turns the run off behind the live view's back, so that the stop below has nothing to
        // end. No stop command is scripted, so sending one would be a mismatch. The meter value
        // survives, as setOn touches only the flag.
        feed.setOn(false);
        EXPECT_EQ(feed.meter, -2);
        live.stop();  // already off: nothing sent
        feed.shown.clear();
    }
    EXPECT_THAT(host.lines(), Contains("Live view: chọn 1280×720"));
    EXPECT_THAT(host.lines(), Contains("Live view: cỡ có thể chọn 1920×1080@30, 1280×720@30, 640×480@30"));
}

TEST_F(UsbLiveViewTest, TwoHundredBusyAnswersEndPanasonicLiveViewWithTheHint) {
    // The refused size query does not prevent the start: no size is set and the start command
    // still follows.
    host.expect(Lumix::getLiveViewParameters, {Lumix::liveViewSizes}, std::nullopt, 0x2002);
    host.expect(Lumix::liveView, {Lumix::liveViewStart});
    expectFrame(std::nullopt, kBusy);
    live.start();
    ASSERT_TRUE(host.settle());
    // The first busy answer came with settle(), so the count goes on from 2 and the last round
    // reaches the limit. With 200 waits that makes 199 pauses of 50 ms, about 10 s. Stepping 49 ms
    // before the next request is scripted turns one sent too early into a mismatch.
    for (int wait = 2; wait <= UsbLiveView::kMaxWaits; ++wait) {
        ASSERT_TRUE(host.step(49ms));
        expectFrame(std::nullopt, kBusy);
        ASSERT_TRUE(host.step(1ms)) << "a busy Panasonic is asked again after 0.05 s";
    }
    EXPECT_FALSE(feed.on());
    const std::string hint =
        "Máy ảnh không gửi hình live view qua cáp. Bật chế độ điều khiển từ máy tính (PC Remote / Tether) trên máy rồi "
        "thử lại.";
    EXPECT_EQ(feed.problem, hint);
    EXPECT_EQ(host.lines().back(), "!" + hint);
    ASSERT_TRUE(host.step(1s)) << "no request after the end";
}

TEST_F(UsbLiveViewTest, WaitsAndFailuresAreCountedApartAndAFrameClearsBoth) {
    dialect = protocolOf("sony");
    expectFrame(std::nullopt, 0x200F);
    live.start();
    ASSERT_TRUE(host.settle());
    // Stops at 199 waits, one short of the limit, so the run is still on when the frame arrives.
    // Sony is asked again after 15 ms, not after Panasonic's 50 ms.
    for (int wait = 2; wait <= 199; ++wait) {
        expectFrame(std::nullopt, 0x200F);
        ASSERT_TRUE(host.step(15ms));
    }
    EXPECT_EQ(feed.waits, 199);
    expectFrame(kFrame);
    // A frame is followed by the next request without a pause, so both answers must be scripted
    // before the single step.
    expectFrame(std::nullopt, 0x2002);
    ASSERT_TRUE(host.step(15ms));
    EXPECT_EQ(feed.shown.size(), 1u);
    EXPECT_EQ(feed.waits, 0) << "a frame clears the counters";
    EXPECT_EQ(feed.failures, 1);

    // Failures every 0.2 s with waits between: the 15th failure in a row ends it.
    for (int failure = 2; failure <= UsbLiveView::kMaxFailures; ++failure) {
        // A round is one wait and one failure: 200 ms pass after a failure and 15 ms after a wait.
        // The wait must not clear the failure count, or the 15th failure would never be reached.
        // Rounds 2 to 15 add only 14 waits, far from the limit for waits.
        expectFrame(std::nullopt, 0x2009);  // a wait
        ASSERT_TRUE(host.step(200ms));
        expectFrame(std::nullopt, 0x2002);
        ASSERT_TRUE(host.step(15ms));
    }
    EXPECT_FALSE(feed.on());
    EXPECT_EQ(feed.problem, "Live view dừng: Máy ảnh trả lời 0x2002");
    ASSERT_TRUE(host.step(1s));
}

TEST_F(UsbLiveViewTest, AFrameOfAnEndedRunIsNeitherShownNorFollowed) {
    dialect = protocolOf("nikon");
    host.expect(0x9201, {});
    // This request is scripted directly rather than through host.expect, so its transaction number
    // is taken by hand. That keeps the numbers in step for the 0x9202 expected later.
    const std::uint32_t frameTid = host.tid++;
    host.script->expectOut(test::container(PTP::commandBlock, 0x9203, frameTid));  // its answer is held back
    live.start();
    ASSERT_TRUE(host.loop.runUntil([&] { return host.queue.inFlight() && !host.hasPendingCommands(); }))
        << "the frame request is out";
    ASSERT_TRUE(host.script->waitUntilFinished());
    live.stop();
    // The answer arrives complete and with an OK response after stop() was called. Only the end of
    // its run keeps the frame from being shown. The stop command 0x9202 is expected after it, as
    // the frame request was still in flight.
    host.script->reply(test::container(PTP::dataBlock, 0x9203, frameTid, {}, kFrame));
    host.script->reply(test::container(PTP::responseBlock, PTP::responseOK, frameTid));
    host.expect(0x9202, {});
    ASSERT_TRUE(host.settle());
    // A full second lets any follow-up request come out, which would then show as a mismatch in
    // TearDown.
    ASSERT_TRUE(host.step(1s));
    EXPECT_THAT(feed.shown, IsEmpty());
    EXPECT_FALSE(feed.on());
}

TEST_F(UsbLiveViewTest, AStartTheCameraRefusesSaysWhatToDo) {
    dialect = protocolOf("canon");
    // Canon starts by writing the value 2 to property 0xD1B0. The refusal ends the run here, so no
    // frame request is scripted.
    host.expect(0x9110, {}, std::nullopt, 0x2002, CanonEOS::setData(0xD1B0, 2));
    live.start();
    ASSERT_TRUE(host.settle());
    EXPECT_FALSE(feed.on());
    EXPECT_EQ(feed.problem,
              "Máy ảnh không bật được live view (Máy ảnh trả lời 0x2002). Xoay núm về chế độ chụp ảnh rồi thử lại.");
}

TEST_F(UsbLiveViewTest, TheMeterIsReadEveryHalfSecondAndLoggedOnlyWhenItChanges) {
    const Bytes three = PtpBytes().u32(Lumix::meteringInfo).u32(2).u16(3).bytes();
    const Bytes four = PtpBytes().u32(Lumix::meteringInfo).u32(2).u16(4).bytes();
    // A frame every 0.2 s (each followed by a failed request); the meter at 0, 0.6 and 1.2 s.
    const auto expectRound = [&](std::optional<Bytes> meter) {
        expectFrame(kFrame);
        if (meter) expectMeter(*meter);
        expectFrame(std::nullopt, 0x2002);
    };
    host.expect(Lumix::getLiveViewParameters, {Lumix::liveViewSizes}, std::nullopt, 0x2002);
    host.expect(Lumix::liveView, {Lumix::liveViewStart});
    expectRound(three);
    live.start();
    ASSERT_TRUE(host.settle());
    // With the first round at 0 s, these are the rounds at 0.2, 0.4, 0.6, 0.8, 1.0 and 1.2 s. A
    // reading is due after 0.5 s but is only taken after a frame, hence at 0.6 and then 1.2 s. {}
    // means that no meter request may come, not an empty reply.
    const std::optional<Bytes> meters[] = {{}, {}, three, {}, {}, four};
    for (const auto& meter : meters) {
        expectRound(meter);
        ASSERT_TRUE(host.step(200ms));
    }
    EXPECT_EQ(feed.meter, 4);
    const auto lines = host.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Đo sáng"); }),
              2)
        << "the same reply twice is logged once";
    // The bytes of the reply "four", low byte first: the property 0x020000B0, the length 2 and the
    // value 4.
    EXPECT_THAT(lines, Contains("Đo sáng 0x020000B0: B0 00 00 02 02 00 00 00 04 00"));
}

TEST_F(UsbLiveViewTest, SonyAutofocusLetsGoOfTheHalfPress) {
    dialect = protocolOf("sony");
    host.expect(0x9207, {0xD2C1}, std::nullopt, PTP::responseOK, Bytes{2, 0});
    live.autofocus();
    ASSERT_TRUE(host.settle());
    ASSERT_TRUE(host.step(599ms));
    // The press writes 2 and the release writes 1, 600 ms later. The release is scripted only
    // after 599 ms, so an earlier one would be a mismatch.
    host.expect(0x9207, {0xD2C1}, std::nullopt, PTP::responseOK, Bytes{1, 0});
    ASSERT_TRUE(host.step(1ms));

    host.expect(0x9207, {0xD2C1}, std::nullopt, 0x2002, Bytes{2, 0});
    live.autofocus();
    ASSERT_TRUE(host.settle());
    ASSERT_TRUE(host.step(2s)) << "no release after a refused press";
    EXPECT_EQ(host.lines().back(), "!AF: Máy ảnh trả lời 0x2002");
}

TEST_F(UsbLiveViewTest, MoviesStartAndStopInTheDialectOfTheCamera) {
    std::vector<std::optional<std::string>> answers;
    const auto done = [&](std::optional<std::string> text) { answers.push_back(std::move(text)); };

    dialect = std::nullopt;
    // With no dialect and the remote not connected, the answer comes within the call, before the
    // loop runs.
    live.toggleRecording(done);
    EXPECT_THAT(answers, ElementsAre(std::optional<std::string>("Máy ảnh này chưa quay được từ app.")));

    dialect = protocolOf("nikon");
    // Both commands are queued at once; the host's movie flag decides which one a toggle sends, so
    // the first call starts and the second stops.
    host.expect(0x920A, {});
    host.expect(0x920B, {});
    live.toggleRecording(done);
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(host.movie);
    live.toggleRecording(done);
    ASSERT_TRUE(host.settle());
    EXPECT_FALSE(host.movie);

    dialect = protocolOf("panasonic");
    host.expect(0x940C, {0x07000011});
    host.expect(0x940C, {0x07000012}, std::nullopt, 0x2002);
    live.toggleRecording(done);
    ASSERT_TRUE(host.settle());
    live.toggleRecording(done);
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(host.movie) << "a refused stop leaves it recording";
    EXPECT_EQ(answers.back(),
              "Máy ảnh không bắt đầu quay (Máy ảnh trả lời 0x2002). Xoay núm sang chế độ quay phim, "
              "kiểm tra thẻ nhớ rồi thử lại.");
    EXPECT_THAT(host.lines(), ElementsAre("Quay: bắt đầu", "Quay: dừng", "Quay: bắt đầu", "!Quay → 0x2002",
                                          "Quay: máy ảnh không nhận (Máy ảnh trả lời 0x2002)"));
}

TEST_F(UsbLiveViewTest, WithNoSessionOpenAConnectedWiFiRemoteTakesLiveViewAutofocusAndMovies) {
    const struct {
        const char* why;
        bool sessionOpen;
        bool remoteConnected;
        std::optional<LiveViewProtocol> dialect;
        std::vector<std::string> remoteCalls;
        // Empty means the request was accepted: the callback still comes exactly once, only
        // without a text.
        std::optional<std::string> movieAnswer;
    } cases[] = {
        {"no session, remote connected",
         false,
         true,
         std::nullopt,
         {"start", "stop", "autofocus", "movie"},
         std::nullopt},
        {"an open session wins over the remote", true, true, protocolOf("nikon"), {}, std::nullopt},
        {"no session, remote not connected", false, false, std::nullopt, {}, "Máy ảnh này chưa quay được từ app."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.open = c.sessionOpen;
        remote.connected = c.remoteConnected;
        remote.calls.clear();
        dialect = c.dialect;
        const auto linesBefore = host.lines().size();
        std::vector<std::optional<std::string>> answers;
        if (c.dialect) {
            // Scripted in the order the calls below send them: start, one failed frame, stop,
            // autofocus, movie. settle() does not pass the 0.2 s pause, so the stop goes out
            // before a second frame request.
            host.expect(0x9201, {});
            expectFrame(std::nullopt, 0x2002);  // the frame loop pauses 0.2 s after a failure
            host.expect(0x9202, {});
            host.expect(0x90C1, {});
            host.expect(0x920A, {});
        }

        live.start();
        ASSERT_TRUE(host.settle());
        live.stop();
        ASSERT_TRUE(host.settle());
        live.autofocus();
        ASSERT_TRUE(host.settle());
        live.toggleRecording([&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
        ASSERT_TRUE(host.settle());

        EXPECT_EQ(remote.calls, c.remoteCalls);
        EXPECT_THAT(answers, ElementsAre(c.movieAnswer));
        EXPECT_FALSE(feed.on());
        if (!c.dialect) {
            EXPECT_EQ(host.lines().size(), linesBefore) << "nothing queued, nothing logged";
        }
    }
}

TEST_F(UsbLiveViewTest, PanasonicMovieEventsOutsideTheEchoOfOurCommand) {
    const PTP::Container started(PTP::eventBlock, 0xC103, {0x06000030});
    // Marks a movie command of our own as just given, with recording off. The event 1 s later
    // counts as its echo and leaves the flag alone, although the property is still read and
    // logged. The one after 1 + 4 = 5 s counts as the user pressing the button on the camera.
    host.recordToggled(false);
    ASSERT_TRUE(host.step(1s));
    // 30 bytes are more than the log line shows, so the expected line below stops short of them.
    host.expect(Lumix::getProperty, {0x06000030}, Bytes(30, 0xAB));
    live.lumixMovieEvent(started);
    ASSERT_TRUE(host.settle());
    EXPECT_FALSE(host.movie) << "1 s after our own command: its echo";
    EXPECT_THAT(
        host.lines(),
        ElementsAre("LUMIX 0x06000030: AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB"));

    ASSERT_TRUE(host.step(4s));
    host.expect(Lumix::getProperty, {0x06000030}, Bytes{1});
    live.lumixMovieEvent(started);
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(host.movie);
    EXPECT_THAT(host.lines(), Contains("Quay: bắt đầu (trên máy ảnh)"));

    live.lumixMovieEvent(PTP::Container(PTP::eventBlock, 0xC103, {0x06000031}));
    live.lumixMovieEvent(PTP::Container(PTP::eventBlock, 0xC103));
    ASSERT_TRUE(host.settle()) << "another parameter or none: nothing";
    // This event clears the flag within the call: no property is read and the loop need not run.
    live.lumixMovieEvent(PTP::Container(PTP::eventBlock, 0xC217));
    EXPECT_FALSE(host.movie);
    EXPECT_EQ(host.lines().back(), "Quay: máy ảnh đã ghi clip");
}

}  // namespace
}  // namespace velmora
