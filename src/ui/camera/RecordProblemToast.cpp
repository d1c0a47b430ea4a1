/*
 * Holds one toast text and ends it after a wait, run by a supplied main loop or else by a Qt
 * timer; showing starts the wait, and clearing empties the text.
 */
#include "camera/RecordProblemToast.h"

namespace velmora::ui {

using namespace std::chrono_literals;

RecordProblemToast::RecordProblemToast(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the wait up to 5 % early
    m_timer.setInterval(4s);
    connect(&m_timer, &QTimer::timeout, this, &RecordProblemToast::timedOut);
}

void RecordProblemToast::show(const QString& text) {
    if (text.isEmpty()) return;
    m_text = text;
    m_timedText = text;
    // A callback handed to the loop is not cancelled, so its number exposes a stale one: after two
    // shows the first callback holds 1, finds 2 and does nothing.
    const int generation = ++m_generation;
    if (m_loop)
        m_loop->after(std::chrono::milliseconds(m_timer.interval()), [self = QPointer(this), generation] {
            if (self && self->m_generation == generation) self->timedOut();
        });
    else m_timer.start();
    Q_EMIT textChanged();
}

void RecordProblemToast::clear() {
    m_timer.stop();
    ++m_generation;
    m_timedText.clear();
    if (m_text.isEmpty()) return;
    m_text.clear();
    Q_EMIT textChanged();
}

void RecordProblemToast::timedOut() {
    if (m_text != m_timedText) return;
    clear();
}

}  // namespace velmora::ui
