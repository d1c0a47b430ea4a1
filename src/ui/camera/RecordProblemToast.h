#pragma once

#include "camera/MainLoop.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

namespace velmora::ui {

// The camera remote's recording-problem toast: a text shown for `interval` (4 s). A new text
// restarts the wait, so a second problem stays its full time; the wait only ever clears the
// text it was started for.
class RecordProblemToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The camera remote's state holds its toast")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)  // empty: no toast

public:
    explicit RecordProblemToast(QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    void show(const QString& text);
    // The toast leaves the screen: what it shows is gone with it.
    void clear();
    void setInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }
    // Times the wait; none: a Qt timer. Tests pass a loop whose clock they move, which must
    // outlive the toast.
    void setLoop(MainLoop* loop) { m_loop = loop; }

Q_SIGNALS:
    void textChanged();

private:
    void timedOut();

    QString m_text;
    QString m_timedText;  // the text the running wait was started for
    QTimer m_timer;
    MainLoop* m_loop = nullptr;
    int m_generation = 0;  // of the running wait on the loop
};

}  // namespace velmora::ui
