// Sixty camera JPEGs of 24 MP at two a second into a project with a live album, while the test
// service drops, refuses and stalls requests over a 20 Mbit/s uplink and the app is killed with
// SIGKILL once and started again on the same catalog. Every photo must reach the guests exactly
// once. VELMORA_SOAK_SEED replays another seed.
#include "LiveRoadSoak.h"
#include "TestEnvironment.h"
#include "TestService.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <cstdlib>
#include <iostream>

namespace velmora {
namespace {

// The venue's plan with the idle time-outs shortened tenfold (2 s for calls, 6 s for copies):
// each stall outlasts the time-out it meets.
nlohmann::json venuePlan() {
    nlohmann::json rules = nlohmann::json::array();
    for (const auto& [prefix, stallMs] : {std::pair{"/v1/gallery/", 2500}, std::pair{"/storage/", 6500}})
        rules.push_back({{"prefix", prefix}, {"drop", 0.10}, {"error", 0.05}, {"stall", 0.02}, {"stallMs", stallMs}});
    return {{"rules", rules}, {"uplinkBytesPerSecond", 20'000'000 / 8}};
}

TEST(LiveRoadScenario, SixtyShotsThroughFaultsAndAKillReachTheGuestsOnceEach) {
    test::ScopedEnvironment scale("VELMORA_UPLOAD_TIMEOUT_SCALE", "0.1");
    soak::Options options;
    options.root = test::freshDirectory("live-road-scenario");
    options.service = VELMORA_TEST_SERVICE;
    options.shots = 60;
    options.kills = 1;
    const char* seed = std::getenv("VELMORA_SOAK_SEED");
    options.seed = seed ? std::strtoull(seed, nullptr, 10) : 1;
    options.plan = venuePlan();
    options.drainLimitSeconds = 60;

    const soak::Report report = soak::run(options);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(report.kills, 1);
    EXPECT_EQ(report.latencyMs.size(), std::size_t(options.shots));
    EXPECT_GT(report.faultsInjected, 0) << "the plan was in force";
    std::cout << "seed " << options.seed << ": arrival to guest-visible p50 " << soak::percentile(report.latencyMs, 0.5)
              << " ms, p95 " << soak::percentile(report.latencyMs, 0.95) << " ms, max "
              << soak::percentile(report.latencyMs, 1.0) << " ms; drain " << report.drainMs << " ms; "
              << report.faultsInjected << " faults; copy bytes sent " << report.bytesSent << ", read "
              << report.bytesReceived << ", held ones again " << report.bytesResent << ", in " << report.triesShort
              << " tries cut short " << report.bytesShort << ", needed " << report.bytesNeeded << "\n";
    std::filesystem::remove_all(options.root);
}

// The driver's waits sleep between events. Its loop once spun a core at full load beside the app it
// drove, so the app's workers had that much less of a busy machine.
TEST(LiveRoadScenario, TheDriversWaitsSleepBetweenEvents) {
    using namespace std::chrono_literals;
    int tests = 0;
    bool set = false;
    QTimer::singleShot(200ms, [&] { set = true; });
    EXPECT_TRUE(soak::turnEventsUntil(
        [&] {
            ++tests;
            return set;
        },
        10s, 20ms));
    EXPECT_LT(tests, 50) << "a spinning wait tests its condition tens of thousands of times in 200 ms";
    tests = 0;
    EXPECT_FALSE(soak::turnEventsUntil(
        [&] {
            ++tests;
            return false;
        },
        100ms, 20ms));
    EXPECT_GE(tests, 2);
    EXPECT_LT(tests, 20);
}

}  // namespace
}  // namespace velmora
