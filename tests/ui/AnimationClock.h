#pragma once

#include <QAnimationDriver>
#include <QTimer>

#include <chrono>

class QQuickWindow;

namespace velmora::test {

// The clock of every Qt Quick animation in the test process. Between settles it follows real
// time in frame steps, so a QTRY wait still sees animations move; `runToRest` plays the running
// animations to their end at once, so no test waits a fixed time for a transition.
class AnimationClock : public QAnimationDriver {
public:
    static constexpr std::chrono::milliseconds kFrame{16};

    // Installed on first use, for the rest of the process.
    static AnimationClock& installed();

    qint64 elapsed() const override { return m_elapsed; }
    // Advances in frame steps until no animation runs or `limit` of animation time has passed
    // (a looping animation never comes to rest). Returns whether the animations came to rest.
    bool runToRest(std::chrono::milliseconds limit);

protected:
    void start() override;
    void stop() override;

private:
    AnimationClock();
    void step();

    qint64 m_elapsed = 0;
    QTimer m_realTime;
};

// Lets a window come to rest: posted events delivered, every finite animation played to its end,
// pending polish done and a frame drawn. Waits on those conditions, never on a fixed time.
void settleWindow(QQuickWindow* window);

}  // namespace velmora::test
