#include "HangWatchdog.h"

#include "ReportText.h"

#include "util/Json.h"

#include <QCoreApplication>

#include <execinfo.h>
#include <csignal>
#include <cstdlib>
#include <memory>

namespace velmora {
namespace {

constexpr int kMaxStackFrames = 64;

// The signal handler can only reach static storage: one capture at a time, by the one watchdog
// that runs (the watcher thread waits for each before it asks again).
struct Capture {
    void* frames[kMaxStackFrames];
    std::atomic<int> count{0};
    std::atomic<bool> done{false};
};
Capture g_capture;

// A real-time signal: queued, not merged, and used by nothing else in the process.
int stackSignal() { return SIGRTMIN + 2; }

// Runs on the main thread, interrupting whatever keeps it busy; backtrace() was loaded before.
void onStackSignal(int) {
    g_capture.count.store(::backtrace(g_capture.frames, kMaxStackFrames), std::memory_order_relaxed);
    g_capture.done.store(true, std::memory_order_release);
}

void installStackHandler() {
    void* warmUp[1];
    ::backtrace(warmUp, 1);  // the first call loads the unwinder, which allocates
    struct sigaction action {};
    action.sa_handler = onStackSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(stackSignal(), &action, nullptr);
}

}  // namespace

HangWatchdog::HangWatchdog(Options options, Report report, QObject* parent)
    : QObject(parent),
      m_options(options),
      m_report(std::move(report)),
      m_loop(options.loop ? *options.loop : m_qtLoop),
      m_timer(m_loop, options.beat, [this] { beat(); }) {}

HangWatchdog::~HangWatchdog() {
    if (m_watcher.joinable()) {
        m_watcher.request_stop();
        m_wake.notify_all();
    }
}

void HangWatchdog::start() {
    if (m_watcher.joinable()) return;
    m_mainThread = ::pthread_self();
    installStackHandler();
    m_lastBeat = m_loop.now().time_since_epoch().count();
    m_timer.start();
    m_watcher = std::jthread([this](std::stop_token stop) { watch(stop); });
}

void HangWatchdog::beat() {
    m_timer.start();
    const auto now = m_loop.now();
    const auto last = Clock::time_point(Clock::duration(m_lastBeat.exchange(now.time_since_epoch().count())));
    if (!m_hanging.exchange(false)) return;
    std::vector<std::string> stack;
    {
        std::lock_guard lock(m_mutex);
        stack = std::exchange(m_stack, {});
    }
    // The loop turns again: the hang lasted from the last beat until now.
    m_report(payload(std::chrono::duration_cast<std::chrono::milliseconds>(now - last), stack));
}

void HangWatchdog::watch(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        m_wake.wait_for(lock, stop, m_options.beat, [] { return false; });
        const auto last = Clock::time_point(Clock::duration(m_lastBeat.load()));
        if (m_loop.now() - last < m_options.threshold || m_hanging) continue;
        // Taken once per hang, while the main thread is still stuck where it hangs.
        m_stack = mainThreadStack();
        m_hanging = true;
    }
}

std::vector<std::string> HangWatchdog::mainThreadStack() {
    g_capture.done.store(false, std::memory_order_relaxed);
    if (::pthread_kill(m_mainThread, stackSignal()) != 0) return {};
    // A thread blocked with the signal masked never answers; the report then goes without.
    for (int waited = 0; !g_capture.done.load(std::memory_order_acquire); ++waited) {
        if (waited == 100) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int count = g_capture.count.load(std::memory_order_relaxed);
    const std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(g_capture.frames, count), &std::free);
    std::vector<std::string> stack;
    // The first frames are the handler and the signal trampoline, not the hang.
    for (int i = 2; names && i < count; ++i) stack.emplace_back(names.get()[i]);
    return stack;
}

QByteArray HangWatchdog::payload(std::chrono::milliseconds duration, const std::vector<std::string>& stack) {
    const json::Json meta = {{"hangDuration", std::to_string(duration.count()) + " ms"},
                             {"appVersion", QCoreApplication::applicationVersion().toStdString()}};
    json::Json callStacks = json::Json::array();
    if (!stack.empty()) {
        json::Json frames = json::Json::array();
        for (const std::string& frame : stack) frames.push_back(reportText(frame));
        callStacks.push_back({{"threadAttributed", true}, {"frames", std::move(frames)}});
    }
    const json::Json hang = {{"diagnosticMetaData", meta}, {"callStackTree", {{"callStacks", std::move(callStacks)}}}};
    const json::Json payload = {{"hangDiagnostics", json::Json::array({hang})}};
    return QByteArray::fromStdString(json::dump(payload).value_or("{}"));
}

}  // namespace velmora
