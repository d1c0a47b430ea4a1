#pragma once

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace velmora::ui {

// The timer an on-image tool runs its repeats and delayed steps on. Tools take a factory, so
// tests hand in timers they fire by hand instead of waiting on the clock.
class ToolTimer {
public:
    virtual ~ToolTimer() = default;
    // Replaces any running schedule: `fire` runs after `interval`, again and again when repeating.
    virtual void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

using ToolTimerFactory = std::function<std::unique_ptr<ToolTimer>()>;

// A ToolTimer on the main thread's event loop.
class QtToolTimer final : public ToolTimer {
public:
    QtToolTimer();
    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> fire) override;
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

inline ToolTimerFactory qtToolTimers() {
    return [] { return std::make_unique<QtToolTimer>(); };
}

}  // namespace velmora::ui
