#include "tethering/QtMainLoop.h"

#include <QMetaObject>
#include <QTimer>

namespace velmora {

void QtMainLoop::post(std::function<void()> work) {
    if (!m_context) return;
    QMetaObject::invokeMethod(m_context.data(), std::move(work), Qt::QueuedConnection);
}

void QtMainLoop::after(std::chrono::milliseconds delay, std::function<void()> work) {
    if (!m_context) return;
    // Timers belong to the context's thread; from elsewhere, arm them there first.
    QMetaObject::invokeMethod(m_context.data(), [context = m_context, delay, work = std::move(work)]() mutable {
        // Precise: Qt's default for delays of seconds may fire up to 5 % early.
        if (context) QTimer::singleShot(delay, Qt::PreciseTimer, context.data(), std::move(work));
    });
}

}  // namespace velmora
