/*
 * Keeps a reload loop going on one single-shot timer. Each wake-up awaits a tick and only then
 * arms the timer again, so a slow refresh pushes the next check back rather than overlapping it.
 */
#include "delivery/GalleryWatcher.h"

namespace velmora {

GalleryWatcher::GalleryWatcher(ClientSelection& selection, ClientSelection::WatchClock& clock, QObject* parent)
    : QObject(parent), m_selection(&selection), m_clock(clock) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTick);
    connect(&m_timer, &QTimer::timeout, this, [this] { tickThenWait(); });
}

void GalleryWatcher::start() {
    QTimer::singleShot(0, this, [this] { tickThenWait(); });
}

bool GalleryWatcher::due(double elapsed, bool active, bool wasActive) {
    if (active && elapsed >= kActiveInterval) return true;
    if (!active && elapsed >= kInactiveInterval) return true;
    return active && !wasActive && elapsed >= kComingToFront;
}

QCoro::Task<> GalleryWatcher::tickThenWait() {
    QPointer<GalleryWatcher> self(this);
    co_await tick();
    if (self) m_timer.start();
}

QCoro::Task<> GalleryWatcher::tick() {
    if (m_ticking) co_return;
    const bool active = m_clock.active();
    // Swapped before the due check, so a tick that reloads nothing still uses up the change:
    // coming to the front 40 s after a reload is too early, and the next one waits for 300 s.
    const bool wasActive = std::exchange(m_wasActive, active);
    const bool isDue = !m_lastReload || due(m_clock.now() - *m_lastReload, active, wasActive);
    if (!isDue || !m_selection) co_return;
    m_ticking = true;
    QPointer<GalleryWatcher> self(this);
    QPointer<ClientSelection> selection = m_selection;
    co_await selection->refreshGalleries();
    // Runs even if the watcher died during the refresh; only the lines below need it.
    if (selection) selection->notifySubmissions();
    if (!self) co_return;
    m_lastReload = m_clock.now();
    m_ticking = false;
    Q_EMIT reloaded();
}

}  // namespace velmora
