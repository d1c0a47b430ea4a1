#pragma once

#include "camera/LoopTimer.h"
#include "tethering/QtMainLoop.h"

#include <QByteArray>
#include <QObject>

#include <pthread.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

// Notices when the main thread stops turning its event loop: a timer there beats every
// `beat`; a watcher thread reports a hang once the beats have stopped for `threshold`, and
// hands the report (a JSON document) to `report` on the main thread when the loop turns again,
// with the hang's whole duration and the main thread's stack as it was while it hung (taken by
// signalling the main thread, whose handler unwinds its own stack). Beats and time follow the
// main loop's clock, so a test moves the clock while the main thread really stalls.
class HangWatchdog : public QObject {
    Q_OBJECT

public:
    struct Options {
        std::chrono::milliseconds beat{500};
        std::chrono::milliseconds threshold{5000};
        MainLoop* loop = nullptr;  // where the beats run, by its clock; none: the Qt event loop
    };
    using Report = std::function<void(const QByteArray& payload)>;

    HangWatchdog(Options options, Report report, QObject* parent = nullptr);
    ~HangWatchdog() override;

    void start();
    // A hang was noticed and is not reported yet (the loop has not turned since).
    bool hanging() const { return m_hanging; }
    // `stack`: the main thread's frames, innermost first; empty when none could be taken.
    static QByteArray payload(std::chrono::milliseconds duration, const std::vector<std::string>& stack = {});

private:
    void beat();
    void watch(std::stop_token stop);
    std::vector<std::string> mainThreadStack();

    using Clock = std::chrono::steady_clock;
    Options m_options;
    Report m_report;
    QtMainLoop m_qtLoop{this};
    MainLoop& m_loop;
    LoopTimer m_timer;
    std::atomic<Clock::rep> m_lastBeat{0};
    std::atomic<bool> m_hanging{false};
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    pthread_t m_mainThread{};
    std::vector<std::string> m_stack;  // of the current hang; guarded by m_mutex
    std::jthread m_watcher;
};

}  // namespace velmora
