#include "camera/ManualLoop.h"
#include "diagnostics/HangWatchdog.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The main thread stalls for real (the watcher must find it stuck to take its stack) until the
// watcher has noticed; the stall's length is the loop clock's step, not the real time it takes.
[[gnu::noinline]] bool stallUntilNoticed(const HangWatchdog& watchdog) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!watchdog.hanging()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(HangWatchdogTest, AStalledMainThreadIsReportedOnceWithItsDuration) {
    test::ManualLoop loop;
    std::vector<QByteArray> reports;
    HangWatchdog watchdog({.beat = 500ms, .threshold = 5000ms, .loop = &loop},
                          [&](const QByteArray& payload) { reports.push_back(payload); });
    watchdog.start();
    loop.advance(60s);  // a turning loop: a beat every 500 ms however far the clock moves
    EXPECT_TRUE(reports.empty()) << "a turning loop is no hang";
    EXPECT_FALSE(watchdog.hanging());

    loop.stall(4999ms);  // just under the threshold since the last beat
    loop.advance(1ms);
    EXPECT_TRUE(reports.empty()) << "a stall shorter than the threshold is no hang";

    loop.stall(6000ms);
    ASSERT_TRUE(stallUntilNoticed(watchdog)) << "the watcher never noticed the stall";
    EXPECT_TRUE(reports.empty()) << "reported only once the loop turns again";
    loop.advance(1ms);
    ASSERT_EQ(reports.size(), 1u);
    const auto hang = QJsonDocument::fromJson(reports[0]).object()["hangDiagnostics"].toArray()[0].toObject();
    EXPECT_EQ(hang["diagnosticMetaData"].toObject()["hangDuration"].toString().toStdString(), "6001 ms")
        << "from the last beat, 1 ms before the stall, until the loop turned again";
    const auto stacks = hang["callStackTree"].toObject()["callStacks"].toArray();
    ASSERT_EQ(stacks.size(), 1) << "the main thread's stack, taken while it hung";
    EXPECT_TRUE(stacks[0].toObject()["threadAttributed"].toBool());
    const auto frames = stacks[0].toObject()["frames"].toArray();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const QJsonValue& frame) {
        return frame.toString().contains("velmora_app_tests");
    })) << "frames of the hanging code, not only of the signal machinery";

    loop.advance(60s);
    EXPECT_EQ(reports.size(), 1u) << "one hang, one report";
    EXPECT_FALSE(watchdog.hanging());
}

}  // namespace
}  // namespace velmora
