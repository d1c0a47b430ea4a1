#pragma once

#include "delivery/ClientSelection.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace velmora {

// Keeps the gallery list fresh while the app runs: every 15 s it asks whether a reload is due
// (300 s after the last one while the app is in front, 1800 s while it is not, 60 s on coming to
// the front) and, when it is, reloads and runs the notice pass. The next tick is 15 s after the
// tick's work, so at most one reload of the watcher runs at a time.
class GalleryWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kTick{15};
    static constexpr double kActiveInterval = 300;
    static constexpr double kInactiveInterval = 1800;
    static constexpr double kComingToFront = 60;

    GalleryWatcher(ClientSelection& selection, ClientSelection::WatchClock& clock, QObject* parent = nullptr);

    // The first tick runs at once (from the event loop), the next ones on the timer.
    void start();
    // One tick; the timer's, and the tests' with their own clock.
    QCoro::Task<> tick();

    // Whether a tick with this much time since the last reload reloads.
    static bool due(double elapsed, bool active, bool wasActive);

Q_SIGNALS:
    // A tick's reload and notice pass ended.
    void reloaded();

private:
    QCoro::Task<> tickThenWait();

    QPointer<ClientSelection> m_selection;
    ClientSelection::WatchClock& m_clock;
    std::optional<double> m_lastReload;  // none: the distant past
    bool m_wasActive = false;
    bool m_ticking = false;
    QTimer m_timer;
};

}  // namespace velmora
