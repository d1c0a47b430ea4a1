// A lossy network: a failed attempt holds back its own job, not the queue, and the queue's pause
// after a run of failures ends with the first success; a copy that reached the service is not sent
// again, also by the next run of the app. An attempt fails only once each request's tries
// (ReplyPace::kTries) ran out.
#include "LiveShareFixture.h"

#include <QCoreApplication>

namespace velmora::test {
namespace {

// These tests and the fixture's settle() wait with QTest::qWaitFor, whose sleep between checks
// lets the engine's background work settle: with test::waitFor a back-off advanced in the same
// pass as the attempt that ended left a job unstarted for good now and then, and a copy in doubt
// was now and then not sent again.

using testing::ElementsAre;

constexpr int kTries = upload::ReplyPace::kTries;

class LiveShareBackOffTest : public LiveShareFixture {
protected:
    // Enqueues and lets the write that holds the job reach the disk, so the job could start.
    void enqueueStored(const std::string& name, const std::string& uid) {
        enqueue(photo(name), uid);
        engine->flush();
        QCoreApplication::processEvents();  // the write's report
    }
    std::string addPath() const { return "/v1/gallery/" + album + "/add"; }
    bool runs(const std::string& uid) const { return engine->running().contains(album + "/" + uid); }
};

TEST_F(LiveShareBackOffTest, ALostRequestHoldsBackOnlyItsOwnJob) {
    service.script("POST", addPath(), 500, R"({"message":"x"})", kTries);
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    EXPECT_EQ(clock.waits.front(), 2);

    // The clock stands still: B goes up while A waits out its back-off.
    enqueueStored("B.jpg", "PB");
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->sent().contains(album) && engine->running().empty(); }, 30000));
    EXPECT_EQ(engine->sent().at(album), 1);
    ASSERT_EQ(engine->queue().size(), 1u);
    EXPECT_EQ(engine->queue().front().uid, "PA");
    EXPECT_TRUE(engine->waiting());

    clock.advance(2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 2);
    EXPECT_THAT(clock.waits, ElementsAre(2)) << "one wake, for A";
}

TEST_F(LiveShareBackOffTest, ARunOfFailuresPausesTheQueueUntilTheFirstSuccess) {
    service.hold("slow", "POST", addPath());
    start();
    enqueueStored("D.jpg", "PD");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.call("GET", "/test/held").empty(); }, 30000));

    // Three attempts fail in a row while D's reply is on its way: the network looks down.
    service.script("POST", addPath(), 500, R"({"message":"x"})", 3 * kTries);
    int failed = 0;
    for (const char* uid : {"PA", "PB", "PC"}) {
        enqueueStored(std::string(uid) + ".jpg", uid);
        ++failed;
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->failures() == failed && !runs(uid); }, 30000)) << uid;
    }
    enqueueStored("E.jpg", "PE");
    EXPECT_FALSE(runs("PE")) << "the queue pauses";
    EXPECT_TRUE(engine->waiting());

    // D's success shows the network is back: E starts at once, before any back-off ran out.
    service.release("slow");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return engine->sent().contains(album) && engine->sent().at(album) == 2; }, 30000));
    EXPECT_EQ(clock.seconds, 0);
    EXPECT_EQ(engine->failures(), 0);

    // The three failed jobs wait only their own first back-off.
    clock.advance(2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 5);
    EXPECT_TRUE(engine->queue().empty());
}

TEST_F(LiveShareBackOffTest, AnAttemptAfterALostConfirmationSendsNoCopyAgain) {
    service.script("POST", "/v1/gallery/" + album + "/done", 500, R"({"message":"x"})", kTries);
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    clock.advance(clock.waits.back());
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(service.requests("POST", "/v1/gallery/" + album + "/add").size(), 2u);
    for (const char* kind : {"t", "v"})
        EXPECT_EQ(service.requests("PUT", "/storage/" + album + "/1/" + kind).size(), 1u) << kind;

    // A service that lacks a copy it took says so at "done": then both go again.
    service.script("POST", "/v1/gallery/" + album + "/done", 200, R"({"ready":[]})");
    enqueueStored("B.jpg", "PB");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 2 && engine->running().empty(); }, 30000));
    clock.advance(clock.waits.back());
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 2);
    for (const char* kind : {"t", "v"})
        EXPECT_EQ(service.requests("PUT", "/storage/" + album + "/2/" + kind).size(), 2u) << kind;
}

// The app ends (killed, say) after a job's copies reached the service and before its "done" went
// through: the next run asks "done" first and sends neither copy again.
TEST_F(LiveShareBackOffTest, AJobOfAnEarlierRunWhoseCopiesReachedTheServiceSendsNoneAgain) {
    service.script("POST", "/v1/gallery/" + album + "/done", 500, R"({"message":"x"})", kTries);
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    for (const char* kind : {"t", "v"})
        ASSERT_EQ(service.requests("PUT", "/storage/" + album + "/1/" + kind).size(), 1u) << kind;

    start();  // the next run, on the same queue file
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_TRUE(engine->queue().empty());
    for (const char* kind : {"t", "v"})
        EXPECT_EQ(service.requests("PUT", "/storage/" + album + "/1/" + kind).size(), 1u) << kind;
}

// Killed with one copy on the service and the other cut: the next run asks "done" before any
// copy goes and after each, so the one the service holds does not go again.
TEST_F(LiveShareBackOffTest, AJobOfAnEarlierRunSendsOnlyTheCopiesTheServiceLacks) {
    const std::string prefix = "/storage/" + album + "/1/";
    service.call("POST", "/test/uploads/drop", {{"path", prefix + "t"}, {"afterBytes", 100}});
    service.script("POST", "/v1/gallery/" + album + "/done", 500, R"({"message":"x"})", kTries);
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    ASSERT_EQ(service.requests("PUT", prefix + "v").size(), 1u);

    start();  // the next run, on the same queue file
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(service.requests("PUT", prefix + "t").size(), 2u);
    EXPECT_EQ(service.requests("PUT", prefix + "v").size(), 1u);
}

// A copy whose connection failed may or may not be on the service: "done" tells, and only a copy
// the service lacks goes again, within the same attempt.
TEST_F(LiveShareBackOffTest, ACopyWhoseReplyWasLostGoesAgainOnlyWhenTheServiceLacksIt) {
    const nlohmann::json cut = {{"afterBytes", 100}}, stored = {{"afterStoring", true}};
    const struct {
        const char* why;
        nlohmann::json thumb, view;  // the drop of each copy's first send
        std::size_t thumbPuts, viewPuts;
    } cases[] = {
        {"both cut inside their bodies", cut, cut, 2, 2},
        {"both stored, then their replies lost", stored, stored, 1, 1},
        // In doubt, the smaller copy goes again first, and "done" after it tells whether the other must.
        {"the thumbnail cut, the view stored", cut, stored, 2, 1},
        {"the thumbnail stored, the view cut", stored, cut, 2, 2},
    };
    start();
    std::int64_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ++index;
        const std::string prefix = "/storage/" + album + "/" + std::to_string(index) + "/";
        for (const auto& [kind, how] : {std::pair{"t", c.thumb}, std::pair{"v", c.view}}) {
            nlohmann::json drop = how;
            drop["path"] = prefix + kind;
            service.call("POST", "/test/uploads/drop", drop);
        }
        enqueueStored("P" + std::to_string(index) + ".jpg", "P" + std::to_string(index));
        ASSERT_TRUE(settle());
        EXPECT_EQ(engine->sent().at(album), index);
        EXPECT_TRUE(clock.waits.empty()) << "no attempt failed";
        EXPECT_EQ(service.requests("PUT", prefix + "t").size(), c.thumbPuts);
        EXPECT_EQ(service.requests("PUT", prefix + "v").size(), c.viewPuts);
        EXPECT_FALSE(blob(album + "/" + std::to_string(index) + "/v").empty());
    }
}

// The doubt about a copy whose reply was lost outlives an attempt that fails on its next copy:
// the next attempt sends the copy the service lacks, asks "done", and sends the doubtful one no more.
TEST_F(LiveShareBackOffTest, ACopyStoredBeforeItsReplyWasLostIsNotSentAgainByTheNextAttempt) {
    const std::string prefix = "/storage/" + album + "/1/";
    service.call("POST", "/test/uploads/drop", {{"path", prefix + "t"}, {"afterStoring", true}});
    service.script("PUT", prefix + "v", 503, R"({"message":"x"})", kTries);
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    clock.advance(clock.waits.back());
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(service.requests("PUT", prefix + "t").size(), 1u);
    EXPECT_FALSE(blob(album + "/1/v").empty());
}

TEST_F(LiveShareBackOffTest, AJobThatGotACopyThroughStartsItsBackOffAfresh) {
    service.script("POST", addPath(), 500, R"({"message":"x"})", 2 * kTries);
    // Cut before and after "done" found it missing.
    service.call("POST", "/test/uploads/drop",
                 {{"path", "/storage/" + album + "/1/v"}, {"afterBytes", 100}, {"times", 2}});
    start();
    enqueueStored("A.jpg", "PA");
    for (std::size_t failure = 1; failure <= 3; ++failure) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return clock.waits.size() == failure && engine->running().empty(); }, 30000));
        clock.advance(clock.waits.back());
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    // Two attempts refused outright, then one whose thumbnail went up before the view was cut.
    EXPECT_THAT(clock.waits, ElementsAre(2, 4, 2));
    EXPECT_EQ(engine->failures(), 0);
}

// Once the network has shown its pace, a request that goes silent is given up long before its
// idle time-out (20 s): the photo goes up on a second "add" while the first still hangs.
TEST_F(LiveShareBackOffTest, AStalledRequestIsTriedAgainWhileItStillHangs) {
    start();
    enqueueStored("A.jpg", "PA");
    ASSERT_TRUE(settle());
    service.hold("stall", "POST", addPath());
    enqueueStored("B.jpg", "PB");
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->sent().at(album) == 2 && engine->running().empty(); }, 15000));
    EXPECT_FALSE(service.call("GET", "/test/held").empty()) << "the first add still hangs";
    EXPECT_TRUE(clock.waits.empty()) << "no attempt failed";
    service.release("stall");
}

}  // namespace
}  // namespace velmora::test
