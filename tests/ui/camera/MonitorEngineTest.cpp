/*
 * Drives a MonitorEngine with frames from a LiveViewFeed and checks when it starts image work,
 * which results it keeps and what it clears. The fixture replaces the engine's clock and launcher,
 * so a frame only queues a job; the test decides when that job runs and how much time has passed.
 * Tools are kept in the shared UserDefaults, so the fixture removes their keys around each test.
 * The last test leaves the launcher alone and waits for a result computed on its own.
 */
#include "camera/MonitorEngine.h"

#include "CameraFrames.h"
#include "TestEnvironment.h"
#include "analysis/LiveScopes.h"
#include "edit/LUTStore.h"
#include "util/UserDefaults.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace velmora::ui {
namespace {

using namespace std::chrono_literals;
using Clock = MonitorEngine::Clock;
using Use = CameraUse::RemoteUse;

// An engine on a clock the test moves and a feed of synthetic frames. Its image work waits in
// `jobs` until the test runs it; the results come back through the event loop.
class MonitorEngineTest : public testing::Test {
protected:
    void SetUp() override {
        UserDefaults::shared().remove(MonitorTools::kKey);
        UserDefaults::shared().remove(MonitorTools::kLegacyHistogramKey);
        engine.setClock([this] { return now; });
        // Each job keeps the test time of its launch, so a test can check the spacing of starts
        // and decide when a job has run long enough.
        engine.setLaunch([this](std::function<void()> job) { jobs.push_back({std::move(job), now}); });
    }
    void TearDown() override {
        UserDefaults::shared().remove(MonitorTools::kKey);
        UserDefaults::shared().remove(MonitorTools::kLegacyHistogramKey);
    }

    // Every call begins with a default MonitorTools, so a tool that `change` does not set goes
    // back to its default. Nothing is added to the tools set before.
    void useTools(const std::function<void(MonitorTools&)>& change) {
        MonitorTools tools;
        change(tools);
        engine.setTools(tools);
    }
    void frame(const QImage& image = test::colourBars(320, 180)) { ASSERT_TRUE(test::showFrame(feed, image)); }
    // Runs the oldest waiting job and lets its result reach the engine.
    void finishJob() {
        ASSERT_FALSE(jobs.empty());
        // The job leaves the queue before it runs, so work launched while its result is delivered
        // can be appended without disturbing it.
        auto job = std::move(jobs.front());
        jobs.erase(jobs.begin());
        job.work();
        QCoreApplication::processEvents();
    }

    struct Job {
        std::function<void()> work;
        Clock::time_point startedAt;
    };
    Clock::time_point now = Clock::time_point(100s);
    // Declared before the engine so that it outlives it: members are destroyed in reverse order,
    // and the engine is given a pointer to this feed.
    LiveViewFeed feed;
    MonitorEngine engine;
    std::vector<Job> jobs;
};

TEST_F(MonitorEngineTest, AidsStartAtMost24TimesASecondOneAtATime) {
    engine.start(&feed, Use::Control);
    useTools([](auto& t) { t.peaking = true; });
    std::vector<Clock::time_point> starts, ends;
    // At 24 a second, starts are at least 41.7 ms apart, which with a frame every 10 ms means
    // every fifth frame: starts at 10, 60, 110 and so on to 360 ms give the 8 that are asked for
    // below.
    for (int i = 0; i < 40; ++i) {
        now += 10ms;
        // A frame that comes too soon, or while a job is running, adds no job, so the size of the
        // queue tells whether this frame started one.
        const auto launched = jobs.size();
        frame();
        if (jobs.size() > launched) starts.push_back(jobs.back().startedAt);
        // Each computation takes 25 ms of the test's clock.
        if (!jobs.empty() && now - jobs.front().startedAt >= 25ms) {
            finishJob();
            ends.push_back(now);
            EXPECT_FALSE(engine.aidsBusy());
        }
    }
    ASSERT_GE(starts.size(), 8u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], MonitorEngine::kAidsInterval) << i;
        EXPECT_GE(starts[i], ends[i - 1]) << "never two at once";
    }
    EXPECT_TRUE(engine.hasPicture());
    EXPECT_FALSE(engine.scopes()) << "no scopes were asked for";
    EXPECT_EQ(engine.scopesStarted(), 0);
}

TEST_F(MonitorEngineTest, AResultOfAnEarlierRunOrOfOlderAidsIsDropped) {
    engine.start(&feed, Use::Control);
    useTools([](auto& t) { t.zebra = true; });
    frame();
    ASSERT_EQ(jobs.size(), 1u);
    // Stopping does not take the job out of the queue, so it still runs and its result arrives at
    // an engine that has stopped.
    engine.stop();
    finishJob();
    EXPECT_FALSE(engine.hasPicture()) << "a zebra picture that ends after stop is not shown";
    EXPECT_FALSE(engine.aidsBusy());
    engine.start(&feed, Use::Control);
    EXPECT_FALSE(engine.hasPicture()) << "nor by a later start";

    // A second is far more than the interval between starts, so the rate limit cannot hold this
    // frame back.
    now += 1s;
    frame();
    ASSERT_EQ(jobs.size(), 1u);
    useTools([](auto& t) { t.zebra = true, t.zebraLevel = 80; });
    finishJob();
    EXPECT_FALSE(engine.hasPicture()) << "made for the old zebra level";
    EXPECT_FALSE(engine.aidsBusy());
    // Dropping the old result starts no replacement. The engine stays idle until the next frame,
    // whose picture is made for the new level.
    now += 1s;
    frame();
    finishJob();
    EXPECT_TRUE(engine.hasPicture());

    // Attached once a picture is showing, so the one signal it counts is that of the clearing.
    QSignalSpy cleared(&engine, &MonitorEngine::pictureChanged);
    useTools([](auto& t) { t.desqueeze = 1.0; });
    EXPECT_FALSE(engine.hasPicture()) << "no aids: cleared at once, before any frame";
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(MonitorEngineTest, ScopesRunAtMostTenTimesASecondAndClearWhenTurnedOff) {
    engine.start(&feed, Use::Control);
    useTools([](auto& t) { t.waveform = true, t.peaking = true; });
    frame();
    EXPECT_EQ(jobs.size(), 2u) << "the first frame starts both kinds at once";
    finishJob();
    finishJob();
    ASSERT_TRUE(engine.scopes());
    EXPECT_TRUE(engine.scopes()->waveform);
    // Both scopes are computed although only the waveform is on.
    EXPECT_TRUE(engine.scopes()->vectorscope);

    // The limit is inclusive: 50 ms after the last start is too early for the scopes, exactly 100
    // ms is enough.
    now += 50ms;
    frame();
    EXPECT_EQ(engine.scopesStarted(), 1) << "within 100 ms of the last start";
    now += 50ms;
    frame();
    EXPECT_EQ(engine.scopesStarted(), 2);

    // The second scopes job is still waiting at this point; the loop below runs it after the
    // scopes were turned off.
    useTools([](auto& t) { t.peaking = true; });
    EXPECT_FALSE(engine.scopes()) << "cleared at once";
    while (!jobs.empty()) finishJob();
    EXPECT_FALSE(engine.scopes()) << "a computation that finishes afterwards does not publish";
    EXPECT_FALSE(engine.scopesBusy());

    useTools([](auto& t) { t.vectorscope = true; });
    now += 1s;
    frame();
    finishJob();
    ASSERT_TRUE(engine.scopes());
    feed.reset();
    EXPECT_FALSE(engine.hasPicture());
    EXPECT_TRUE(engine.scopes()) << "an absent frame leaves the scopes showing";
}

TEST_F(MonitorEngineTest, TheFirstStartStoresTheDefaultsAndAnEqualValueStoresNothing) {
    // With nothing stored, the defaults turn the histogram on. That differs from the tools a new
    // engine holds, so it counts as a change and is saved.
    engine.start(&feed, Use::Trial);
    EXPECT_TRUE(engine.tools().histogram);
    EXPECT_TRUE(UserDefaults::shared().contains(MonitorTools::kKey)) << "saved at once";

    // Removing the key lets the next check tell a new save from the one made by the start.
    UserDefaults::shared().remove(MonitorTools::kKey);
    engine.setTools(engine.tools());
    EXPECT_FALSE(UserDefaults::shared().contains(MonitorTools::kKey)) << "an equal value saves nothing";

    MonitorEngine second;
    UserDefaults::shared().setBoolean(MonitorTools::kLegacyHistogramKey, false);
    second.start(&feed, Use::Control);
    EXPECT_EQ(second.tools(), MonitorTools()) << "defaults equal to the initial value";
    EXPECT_FALSE(UserDefaults::shared().contains(MonitorTools::kKey));
}

// The scopes measure the LUT-graded 192 × 108 copy of the frame, whatever its shape; the work
// runs off the main thread.
TEST_F(MonitorEngineTest, WithALutTheScopesMeasureTheGradedSmallCopy) {
    const auto folder = test::freshDirectory("monitor-luts");
    LUTStore::shared().setDirectory(folder);
    // Every colour to pure red.
    std::string cube = "LUT_3D_SIZE 2\n";
    // A cube of size 2 needs 2 x 2 x 2 = 8 entries.
    for (int i = 0; i < 8; ++i) cube += "1 0 0\n";
    const auto lut = LUTStore::shared().add(cube, "Red");
    ASSERT_TRUE(lut);

    MonitorEngine threaded;
    threaded.start(&feed, Use::Control);
    MonitorTools tools;
    tools.waveform = tools.parade = true;
    tools.lut = lut->id;
    threaded.setTools(tools);
    // At 640 x 120 the frame is much wider in shape than 192 x 108, so the copy has to squeeze it
    // to fill that size.
    const QImage wide = test::greyRamp(640, 120);
    frame(wide);
    ASSERT_TRUE(QTest::qWaitFor([&] { return threaded.scopes().has_value(); }, 10000));

    // The expected scopes are built by hand in three steps: shrink the frame, grade the small
    // copy, then measure it.
    MonitorRenderer grading;
    MonitorAids aids;
    aids.lut = lut->id;
    grading.setAids(aids);
    const auto graded = grading.render(stretched(*feed.frame(), 192, 108));
    ASSERT_TRUE(graded);
    RgbImage copy(192, 108);
    // The graded picture has four bytes a pixel and the copy three, so the fourth byte of each
    // pixel is left out.
    for (int y = 0; y < 108; ++y)
        for (int x = 0; x < 192; ++x) std::memcpy(copy.row(y) + 3 * x, graded->row(y) + 4 * x, 3);
    // With waveform and parade both on, the waveform is computed as a parade, so that is the kind
    // to compare with.
    const auto want = LiveScopes::of(copy, LiveScopes::Waveform::parade);
    ASSERT_TRUE(want && want->waveform);
    const auto& got = *threaded.scopes()->waveform;
    ASSERT_EQ(got.width, want->waveform->width);
    ASSERT_EQ(got.height, want->waveform->height);
    for (int y = 0; y < got.height; ++y)
        ASSERT_EQ(std::memcmp(got.row(y), want->waveform->at(0, y), std::size_t(got.width) * 4), 0) << "row " << y;
    LUTStore::shared().setDirectory(std::nullopt);
}

}  // namespace
}  // namespace velmora::ui
