#include "diagnostics/HangWatchdog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(HangWatchdogTest, AStalledMainThreadIsReportedOnceWithItsDuration) {
    std::vector<QByteArray> reports;
    HangWatchdog watchdog({.beat = 20ms, .threshold = 150ms}, [&](const QByteArray& payload) { reports.push_back(payload); });
    watchdog.start();
    QTest::qWait(200);
    EXPECT_TRUE(reports.empty()) << "a turning loop is no hang";

    std::this_thread::sleep_for(400ms);  // the main thread stalls
    QTest::qWait(200);
    ASSERT_EQ(reports.size(), 1u);
    const auto hang = QJsonDocument::fromJson(reports[0]).object()["hangDiagnostics"].toArray()[0].toObject();
    const int milliseconds = hang["diagnosticMetaData"].toObject()["hangDuration"].toString().split(' ')[0].toInt();
    EXPECT_GE(milliseconds, 350);
    QTest::qWait(100);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace velmora
