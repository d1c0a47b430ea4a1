#include "diagnostics/HangWatchdog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(HangWatchdogTest, AStalledMainThreadIsReportedOnceWithItsDuration) {
    std::vector<QByteArray> reports;
    HangWatchdog watchdog({.beat = 20ms, .threshold = 150ms}, [&](const QByteArray& payload) { reports.push_back(payload); });
    watchdog.start();
    // A window in which a hang must not be reported: no condition can end it sooner.
    QTest::qWait(200);
    EXPECT_TRUE(reports.empty()) << "a turning loop is no hang";

    std::this_thread::sleep_for(400ms);  // the main thread stalls (the stall itself is the input)
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() == 1u; }, 30000));
    const auto hang = QJsonDocument::fromJson(reports[0]).object()["hangDiagnostics"].toArray()[0].toObject();
    const int milliseconds = hang["diagnosticMetaData"].toObject()["hangDuration"].toString().split(' ')[0].toInt();
    EXPECT_GE(milliseconds, 350);
    const auto stacks = hang["callStackTree"].toObject()["callStacks"].toArray();
    ASSERT_EQ(stacks.size(), 1) << "the main thread's stack, taken while it hung";
    EXPECT_TRUE(stacks[0].toObject()["threadAttributed"].toBool());
    const auto frames = stacks[0].toObject()["frames"].toArray();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const QJsonValue& frame) {
        return frame.toString().contains("velmora_app_tests");
    })) << "frames of the hanging code, not only of the signal machinery";
    QTest::qWait(100);  // a second report must not follow: no condition can end this sooner
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace velmora
