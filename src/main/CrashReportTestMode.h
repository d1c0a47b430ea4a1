#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--test-crash-report api`: sends a fixed sample crash report to the diagnostics endpoint of
// the service at `api` and prints "PASS gửi báo cáo mẫu" or "FAIL gửi báo cáo mẫu". The
// arguments are those after the flag. Returns the exit code: 0 when accepted, 1 otherwise.
int runCrashReportTest(const std::vector<std::string>& args);

}  // namespace velmora
