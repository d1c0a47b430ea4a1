/*
 * Checks that hang and crash payloads are byte for byte what QJsonDocument's compact writer gives
 * for the same content. Each test builds the expected document from Qt JSON objects, gets the
 * actual one from the code under test and compares the two as std::string. Both feed in the same
 * awkward frames, so escaping and malformed UTF-8 are covered on both paths. The hang test takes
 * the version from the application; the crash test puts it in a spool file on disk.
 */
#include "TestEnvironment.h"

#include "diagnostics/CrashHandler.h"
#include "diagnostics/HangWatchdog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Texts a report can hold (one line each, as the crash spool keeps them): quotes and backslashes,
// control characters, Vietnamese, a malformed byte and a sequence cut short.
const std::vector<std::string> kOddFrames{"0 velmora \"main\" \\ +0x1f", "tab\there\rreturn\x01\x1f\x7f",
                                          "ảnh Đám cưới", "bad \xff byte", "cut \xe1\xba"};

// The reports as Qt's JSON writer wrote them before they went through the project's helper: the
// service reads them, so every byte stays.
QByteArray qtHangPayload(std::chrono::milliseconds duration, const std::vector<std::string>& stack) {
    // QJsonObject keeps its keys sorted, so the order written here does not reach the output. The
    // version is read at the time of the call, so a test has to set it first.
    const QJsonObject meta{{QStringLiteral("hangDuration"), QStringLiteral("%1 ms").arg(duration.count())},
                           {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()}};
    QJsonArray callStacks;
    // An empty stack gives an empty callStacks list, not one entry without frames.
    if (!stack.empty()) {
        QJsonArray frames;
        for (const std::string& frame : stack) frames.append(QString::fromStdString(frame));
        callStacks.append(QJsonObject{{QStringLiteral("threadAttributed"), true}, {QStringLiteral("frames"), frames}});
    }
    const QJsonObject hang{{QStringLiteral("diagnosticMetaData"), meta},
                           {QStringLiteral("callStackTree"), QJsonObject{{QStringLiteral("callStacks"), callStacks}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("hangDiagnostics"), QJsonArray{hang}}})
        .toJson(QJsonDocument::Compact);
}

TEST(ReportJson, AHangReportKeepsTheBytesOfQtsWriter) {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3 \"β\""));
    EXPECT_EQ(HangWatchdog::payload(6001ms, kOddFrames).toStdString(), qtHangPayload(6001ms, kOddFrames).toStdString());
    EXPECT_EQ(HangWatchdog::payload(5000ms, {}).toStdString(), qtHangPayload(5000ms, {}).toStdString())
        << "a hang without a stack";
    // The version is shared by the whole process; clearing it keeps it from leaking into later
    // tests.
    QCoreApplication::setApplicationVersion({});
}

TEST(ReportJson, ACrashReportKeepsTheBytesOfQtsWriter) {
    const auto file = test::freshDirectory("crash-json") / "crash.spool";
    {
        // The block ends the stream's life, so all bytes are flushed before the spool is read
        // back. Binary mode keeps them unchanged.
        std::ofstream out(file, std::ios::binary);
        out << "signal 11\ncode 1\npid 4242\ntime 1735689600\nversion 1.2.3 \xce\xb2\nbacktrace\n";
        for (const std::string& frame : kOddFrames) out << frame << '\n';
    }
    // The spool holds only the number 11; the name SIGSEGV has to be derived from it.
    QJsonObject meta{
        {QStringLiteral("signal"), 11},         {QStringLiteral("signalName"), QStringLiteral("SIGSEGV")},
        {QStringLiteral("code"), 1LL},          {QStringLiteral("pid"), 4242LL},
        {QStringLiteral("time"), 1735689600LL}, {QStringLiteral("appVersion"), QString::fromUtf8("1.2.3 \xce\xb2")}};
    QJsonArray frames;
    for (const std::string& frame : kOddFrames) frames.append(QString::fromUtf8(frame.data(), qsizetype(frame.size())));
    const QJsonObject crash{
        {QStringLiteral("diagnosticMetaData"), meta},
        {QStringLiteral("callStackTree"),
         QJsonObject{{QStringLiteral("callStacks"), QJsonArray{QJsonObject{{QStringLiteral("frames"), frames}}}}}}};
    const QByteArray expected = QJsonDocument(QJsonObject{{QStringLiteral("crashDiagnostics"), QJsonArray{crash}}})
                                    .toJson(QJsonDocument::Compact);
    const auto payload = CrashHandler::payloadFromSpool(file);
    // Stops here on an empty result, because the next line dereferences it.
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace velmora
