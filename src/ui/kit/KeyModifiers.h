#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace velmora::ui {

// The modifier keys held at the last left mouse-down, so a click handler that runs later (after a
// double-click delay, or on release) still sees the Shift or Command the user pressed with.
class KeyModifiers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int atMouseDown READ atMouseDown NOTIFY atMouseDownChanged)

public:
    static KeyModifiers& shared();
    static KeyModifiers* create(QQmlEngine*, QJSEngine*);

    // Installs the click watcher on the application once; later calls do nothing.
    Q_INVOKABLE void watchClicks();
    bool watching() const { return m_watching; }

    int atMouseDown() const { return int(m_atMouseDown); }
    // Held now or at the last mouse-down. Command is Qt's Control modifier on this platform.
    Q_INVOKABLE bool shiftHeld() const;
    Q_INVOKABLE bool commandHeld() const;

Q_SIGNALS:
    void atMouseDownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyModifiers() = default;
    bool held(Qt::KeyboardModifier modifier) const;

    bool m_watching = false;
    Qt::KeyboardModifiers m_atMouseDown;
};

}  // namespace velmora::ui
