#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace velmora::test {

// Until `predicate` holds or `timeoutMs` have passed. Like QTest::qWaitFor the predicate is checked
// after each pass of the event loop, but between passes the thread waits for the next event instead
// of sleeping 10 ms: work that hops between threads through queued calls (an upload's body goes to
// the network thread one block per call) moves at its own pace, not one hop per 10 ms. A timer wakes
// the wait at that pace for conditions that no event of this thread announces.
template <typename Predicate>
[[nodiscard]] bool waitFor(Predicate predicate, int timeoutMs = 5000) {
    if (predicate()) return true;
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QTimer wake;
    wake.start(10);
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (predicate()) return true;
    } while (!deadline.hasExpired());
    return predicate();
}

}  // namespace velmora::test
