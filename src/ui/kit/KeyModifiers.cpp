/*
 * Remembers the modifiers of the last left press through an event filter on the application, and
 * answers whether a key is held now or was held at that press. C++ and QML share one instance,
 * which records nothing until watchClicks has installed the filter.
 */
#include "kit/KeyModifiers.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QMouseEvent>

namespace velmora::ui {

KeyModifiers& KeyModifiers::shared() {
    static KeyModifiers instance;
    return instance;
}

KeyModifiers* KeyModifiers::create(QQmlEngine*, QJSEngine*) {
    // The instance is a function static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void KeyModifiers::watchClicks() {
    // Before the application exists this returns without marking the watcher installed, so a later
    // call can still do it.
    if (m_watching || !QCoreApplication::instance()) return;
    m_watching = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyModifiers::eventFilter(QObject* watched, QEvent* event) {
    // Only presses that reach a window count once: the application also sees each one forwarded to items.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && press->modifiers() != m_atMouseDown) {
            m_atMouseDown = press->modifiers();
            Q_EMIT atMouseDownChanged();
        }
    }
    return false;  // the click goes on unchanged
}

bool KeyModifiers::held(Qt::KeyboardModifier modifier) const {
    return (QGuiApplication::keyboardModifiers() | m_atMouseDown).testFlag(modifier);
}

bool KeyModifiers::shiftHeld() const { return held(Qt::ShiftModifier); }
bool KeyModifiers::commandHeld() const { return held(Qt::ControlModifier); }

}  // namespace velmora::ui
