/*
 * Records a fatal signal in a small text file and later turns such files into JSON crash reports.
 * install() prepares everything the signal handler needs, because little may be done safely once
 * the process has failed. The handler writes one "key value" line per fact, then a backtrace, and
 * lets the signal end the process. After a restart, spooledReports() finds the files and
 * payloadFromSpool() parses them, so the handler's line format and the parser have to change
 * together.
 */
#include "CrashHandler.h"

#include "ReportText.h"

#include "util/Json.h"
#include "util/Paths.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
// The prefix and the extension are used both to name a file in install() and to recognise it in
// spooledReports().
constexpr const char* kSpoolPrefix = "crash-";
constexpr const char* kSpoolExtension = ".txt";
constexpr int kMaxFrames = 128;

// Prepared at install time: the handler must not allocate, format with stdio or take locks.
// A process has one set of signal handlers, so this state is process-wide by nature.
struct PreparedState {
    char path[4096] = {};
    char version[64] = {};
    bool installed = false;
};
PreparedState g_prepared;
// An alternate stack, so a stack overflow can still be reported.
alignas(16) char g_alternateStack[1 << 16];

void writeText(int fd, const char* text) {
    std::size_t length = std::strlen(text);
    // write() may take only part of the text, so the rest is sent again. An error ends the
    // attempt, since the handler has no way to report it.
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= std::size_t(written);
    }
}

void writeNumber(int fd, long long value) {
    char digits[24];
    int at = int(sizeof digits) - 1;
    digits[at] = '\0';
    const bool negative = value < 0;
    // Subtracting from zero as unsigned also works for the smallest long long, whose positive
    // value doesn't fit the signed type.
    unsigned long long magnitude = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    do {
        // Digits are filled in from the right, just before the terminator: 11 puts a '1' at index
        // 22 and another at 21. The bound in the loop keeps a place for the minus sign.
        digits[--at] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && at > 1);
    if (negative) digits[--at] = '-';
    writeText(fd, digits + at);
}

void onFatalSignal(int signal, siginfo_t* info, void*) {
    // The file is created only now, so a run without a crash leaves none behind. Mode 0600 keeps
    // it readable by its owner alone.
    const int fd = ::open(g_prepared.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "signal ");
        writeNumber(fd, signal);
        writeText(fd, "\ncode ");
        writeNumber(fd, info ? info->si_code : 0);
        writeText(fd, "\npid ");
        writeNumber(fd, ::getpid());
        writeText(fd, "\ntime ");
        writeNumber(fd, (long long)::time(nullptr));
        writeText(fd, "\nversion ");
        writeText(fd, g_prepared.version);
        // This line has to come last, because the parser takes everything after it as stack
        // frames.
        writeText(fd, "\nbacktrace\n");
        void* frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // Let the signal end the process as it would have (core dump, exit status).
    struct sigaction fallback {};
    // The signal is blocked while its own handler runs, so the one raised below stays pending and
    // takes the default action when the handler returns.
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

std::string signalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    default: return "SIG" + std::to_string(signal);
    }
}

}  // namespace

fs::path CrashHandler::defaultFolder() { return paths::appData() / "Crashes"; }

bool CrashHandler::install(const fs::path& folder) {
    // The first call wins: a later one reports success but keeps the first folder and file name.
    if (g_prepared.installed) return true;
    if (!paths::ensureDirectory(folder)) return false;
    // The process id and the start time keep runs apart. This time is the one of the installation;
    // the file's own "time" line holds the moment of the crash.
    const std::string path = (folder / (kSpoolPrefix + std::to_string(::getpid()) + "-" +
                                        std::to_string(std::time(nullptr)) + kSpoolExtension))
                                 .string();
    // A path that doesn't fit along with its terminator is refused, since a cut one would name
    // another file. The version below is simply cut at 63 bytes; both arrays start zeroed, so they
    // stay terminated.
    if (path.size() >= sizeof g_prepared.path) return false;
    std::strncpy(g_prepared.path, path.c_str(), sizeof g_prepared.path - 1);
    const std::string version = QCoreApplication::applicationVersion().toStdString();
    std::strncpy(g_prepared.version, version.c_str(), sizeof g_prepared.version - 1);
    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    // The system keeps an alternate stack per thread, so this one serves the thread that calls
    // install().
    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_ONSTACK selects the alternate stack, and SA_RESETHAND restores the default action on
    // entry, so the same fault inside the handler ends the process instead of entering it again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // The handlers come after the path, the version and the stack, as a signal may arrive right
    // after this loop begins.
    for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
    g_prepared.installed = true;
    return true;
}

std::vector<fs::path> CrashHandler::spooledReports(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    // A folder that is missing or can't be opened gives an empty range, and so an empty list.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kSpoolPrefix) || entry.path().extension() != kSpoolExtension) continue;
        found.emplace_back(entry.last_write_time(error), entry.path());
    }
    // Pairs compare by time first and path second: the oldest report leads, and equal times still
    // have a fixed order.
    std::sort(found.begin(), found.end());
    std::vector<fs::path> files;
    for (auto& [time, path] : found) files.push_back(std::move(path));
    return files;
}

std::optional<QByteArray> CrashHandler::payloadFromSpool(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    json::Json meta = json::Json::object();
    json::Json frames = json::Json::array();
    bool inBacktrace = false;
    bool sawSignal = false;
    std::string line;
    while (std::getline(in, line)) {
        if (inBacktrace) {
            frames.push_back(reportText(line));
            continue;
        }
        const auto space = line.find(' ');
        // Without a space the whole line is the key, as for "backtrace". From "signal 11" come the
        // key "signal" and the value "11", which on Linux is stored as 11 and "SIGSEGV".
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "backtrace") {
            inBacktrace = true;
        } else if (key == "signal") {
            const int signal = std::atoi(value.c_str());
            meta["signal"] = signal;
            meta["signalName"] = reportText(signalName(signal));
            sawSignal = true;
        } else if (key == "code" || key == "pid" || key == "time") {
            meta[key] = std::atoll(value.c_str());
        } else if (key == "version") {
            meta["appVersion"] = reportText(value);
        }
    }
    // The signal is the first thing written, so a file without it holds no usable report. A file
    // cut off later still gives a payload with the lines it has.
    if (!sawSignal) return std::nullopt;
    // All frames go into a single call stack, in the order of the file.
    json::Json crash = {{"diagnosticMetaData", std::move(meta)},
                        {"callStackTree", {{"callStacks", json::Json::array({{{"frames", std::move(frames)}}})}}}};
    const json::Json payload = {{"crashDiagnostics", json::Json::array({std::move(crash)})}};
    const auto text = json::dump(payload);
    if (!text) return std::nullopt;
    return QByteArray::fromStdString(*text);
}

}  // namespace velmora
