/*
 * One single-shot timer serves every message: a new text restarts it, and the text goes to the
 * callback when the wait ends.
 */
#include "canvas/MessageLinger.h"

namespace velmora::ui {

MessageLinger::MessageLinger(Expire expire) : m_expire(std::move(expire)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kLinger);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { expireNow(); });
}

void MessageLinger::show(const QString& text) {
    if (text.isEmpty()) {
        m_timer.stop();
        m_text.clear();
        return;
    }
    if (text == m_text && m_timer.isActive()) return;
    m_text = text;
    ++m_starts;
    m_timer.start();
}

void MessageLinger::expireNow() {
    if (m_text.isEmpty()) return;
    m_timer.stop();
    // Emptied before the callback runs, so a text the callback shows in turn is kept.
    const QString text = std::exchange(m_text, QString());
    if (m_expire) m_expire(text);
}

}  // namespace velmora::ui
