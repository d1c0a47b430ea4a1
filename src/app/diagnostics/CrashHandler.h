#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

// Writes a report with a backtrace when the process dies of a fatal signal (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGTRAP). Everything the signal handler touches is prepared at
// install time, and the handler itself only calls async-signal-safe functions; it then lets the
// signal take its default course. CrashReports takes the reports at the next launch.
class CrashHandler {
public:
    // "Crashes" under the app's data folder.
    static std::filesystem::path defaultFolder();
    // Installs the handler for the whole process (once; later calls change the folder only when
    // none was installed). False when the folder cannot be made.
    static bool install(const std::filesystem::path& folder = defaultFolder());

    // The report files left by earlier runs, oldest first.
    static std::vector<std::filesystem::path> spooledReports(const std::filesystem::path& folder);
    // A spooled report as a diagnostics payload (JSON); none when it is not a report.
    static std::optional<QByteArray> payloadFromSpool(const std::filesystem::path& file);
};

}  // namespace velmora
