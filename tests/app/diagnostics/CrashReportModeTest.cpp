/*
 * Runs the built executable in its crash-report mode as a separate process and compares its exit
 * code and whole standard output, first with a running service and then with an address where
 * sending is expected to fail.
 */
#include "TestService.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace velmora {
namespace {

// The crash-report mode of the real executable sends its sample to the service it is given.
TEST(CrashReportModeTest, SendsTheSampleAndSaysWhetherItWasAccepted) {
    test::TestService service;
    ASSERT_TRUE(service.running());
    const struct {
        std::string api;
        int exitCode;
        const char* line;
    } cases[] = {
        {service.baseURL(), 0, "PASS gửi báo cáo mẫu\n"},
        {"http://127.0.0.1:9", 1, "FAIL gửi báo cáo mẫu\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.api);
        QProcess mode;
        mode.start(QStringLiteral(VELMORA_EXECUTABLE), {"--test-crash-report", QString::fromStdString(c.api)});
        ASSERT_TRUE(mode.waitForFinished(30000));
        EXPECT_EQ(mode.exitCode(), c.exitCode);
        EXPECT_EQ(mode.readAllStandardOutput().toStdString(), c.line);
    }
    // Two runs but one report: only the run given the service's own address may have delivered its
    // sample.
    const auto sent = service.call("GET", "/test/diagnostics");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["payload"].get<std::string>().size(), 170u);
}

}  // namespace
}  // namespace velmora
