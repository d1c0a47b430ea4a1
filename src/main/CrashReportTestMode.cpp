#include "CrashReportTestMode.h"

#include "diagnostics/CrashReports.h"

#include <cstdio>

namespace velmora {
namespace {

// The shape of a platform crash payload: one crash of signal 11, no call stacks (170 bytes).
constexpr const char* kSampleReport =
    R"({"crashDiagnostics":[{"diagnosticMetaData":{"exceptionType":1,"signal":11,"appVersion":"test"},)"
    R"("callStackTree":{"callStacks":[]}}],"timeStampBegin":"2026-11-10 00:00:00"})";

}  // namespace

int runCrashReportTest(const std::vector<std::string>& args) {
    const bool accepted = !args.empty() && CrashReports::send(QByteArray(kSampleReport), args[0]);
    std::printf("%s gửi báo cáo mẫu\n", accepted ? "PASS" : "FAIL");
    std::fflush(stdout);
    return accepted ? 0 : 1;
}

}  // namespace velmora
