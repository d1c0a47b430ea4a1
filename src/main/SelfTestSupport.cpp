/*
 * Gives the in-app tests their output, timers and synthetic input on top of the Qt event loop.
 * Timers hang on the application object, so it must exist before one is started, and their jobs
 * run in its thread. Input events are sent straight to the window rather than posted, so their
 * handlers have run when the send returns. A test's time-out is one of these timers and ends the
 * whole process.
 */
#include "SelfTestSupport.h"

#include "HeadlessExit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <charconv>
#include <cstdio>
#include <memory>

namespace velmora {

std::optional<QString> SelfTestContext::value(const char* flag) const {
    const qsizetype at = arguments.indexOf(QString::fromUtf8(flag));
    // A flag that is the last word has no value; the check keeps the read inside the list.
    if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
    return arguments[at + 1];
}

void printResult(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void after(std::chrono::milliseconds delay, std::function<void()> job) {
    QTimer::singleShot(delay, QCoreApplication::instance(), std::move(job));
}

void every(std::chrono::milliseconds interval, std::function<bool()> tick) {
    auto* timer = new QTimer(QCoreApplication::instance());  // owned by the application until it stops
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] {
        if (!tick()) return;
        // Stopped first so that no tick follows; deletion is left to the event loop because this
        // code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

void boundTest(std::chrono::milliseconds limit, const std::string& what) {
    after(limit, [what] {
        printResult("FAIL " + what + " hết giờ");
        exitProcess(1);
    });
}

void pressControlKey(const SelfTestContext& context, char key) {
    QWindow* window = context.window();
    if (!window) return;
    window->requestActivate();
    // Meant for 'a' to 'z' only: 'c' lies 2 past 'a' and gives Qt::Key_C.
    const auto code = Qt::Key(Qt::Key_A + (key - 'a'));
    QKeyEvent press(QEvent::KeyPress, code, Qt::ControlModifier, QString(QChar(key)));
    // The application's key monitor and the shortcuts handle it before this returns.
    QCoreApplication::sendEvent(window, &press);
}

void click(QWindow& window, double x, double y, Qt::KeyboardModifiers modifiers) {
    const QPointF local(x, y);
    const QPointF global = window.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&window, &press);
    // The window may be gone 100 ms later; the QPointer is then null and the release is dropped.
    after(std::chrono::milliseconds(100), [target = QPointer<QWindow>(&window), local, global, modifiers] {
        if (!target) return;
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, modifiers);
        QCoreApplication::sendEvent(target.data(), &release);
    });
}

std::string shortestNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end comes from its result; the shortest form of
    // a double needs at most 24 characters.
    return std::string(text, result.ptr);
}

std::string quotedList(const std::vector<std::string>& texts) {
    std::string list = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) list += (i ? ", \"" : "\"") + texts[i] + "\"";
    return list + "]";
}

}  // namespace velmora
