#include "AnimationClock.h"

#include <QtQuickTest/quicktest.h>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSignalSpy>

namespace velmora::test {
namespace {

// The longest transition a view may run; anything longer is a looping animation.
constexpr std::chrono::milliseconds kLongestTransition{2000};

void deliverPostedEvents() {
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

AnimationClock& AnimationClock::installed() {
    static AnimationClock* const clock = [] {
        auto* created = new AnimationClock;  // owned by the application object
        created->install();
        return created;
    }();
    return *clock;
}

AnimationClock::AnimationClock() : QAnimationDriver(QCoreApplication::instance()) {
    m_realTime.setInterval(kFrame);
    QObject::connect(&m_realTime, &QTimer::timeout, this, [this] { step(); });
}

void AnimationClock::start() {
    QAnimationDriver::start();
    m_realTime.start();
}

void AnimationClock::stop() {
    m_realTime.stop();
    QAnimationDriver::stop();
}

void AnimationClock::step() {
    m_elapsed += kFrame.count();
    advance();
}

bool AnimationClock::runToRest(std::chrono::milliseconds limit) {
    for (std::chrono::milliseconds played{0}; isRunning(); played += kFrame) {
        if (played >= limit) return false;
        step();
        deliverPostedEvents();  // a finished transition may start the next one
    }
    return true;
}

namespace {

// A polish may start a transition (a layout changes an animated height) and a finished
// transition may need a polish: repeat until neither is pending.
void settleLayout(QQuickWindow* window) {
    for (int round = 0; round < 8; ++round) {
        deliverPostedEvents();
        AnimationClock::installed().runToRest(kLongestTransition);
        if (!window || !QQuickTest::qIsPolishScheduled(window)) break;
        QQuickTest::qWaitForPolish(window);
    }
}

}  // namespace

void settleWindow(QQuickWindow* window) {
    settleLayout(window);
    if (window && window->isExposed()) {
        // Views that measure themselves after a frame (frameSwapped) see one drawn.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        drawn.wait(5000);
    }
    // What arrived while the frame was drawn (a model change from another thread) is laid out
    // too: items made or moved by it are placed before the test reads or presses them.
    settleLayout(window);
}

}  // namespace velmora::test
