/*
 * Runs one stored callback from a single QTimer, so starting again swaps the callback, interval
 * and repeat mode together.
 */
#include "canvas/ToolTimer.h"

namespace velmora::ui {

QtToolTimer::QtToolTimer() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_fire) m_fire();
    });
}

void QtToolTimer::start(std::chrono::milliseconds interval, bool repeating, std::function<void()> fire) {
    m_fire = std::move(fire);
    m_timer.setSingleShot(!repeating);
    m_timer.start(interval);
}

}  // namespace velmora::ui
