/*
 * Asks login1 over D-Bus for an idle lock and keeps the file descriptor that stands for it. hold()
 * records at once what the caller wants, ask() sends the request, and the lock arrives later in
 * the watcher's callback. m_wanted and m_asking let that callback tell whether its answer is still
 * the one wanted.
 */
#include "shell/SleepInhibitor.h"

#include "util/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace velmora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

SleepInhibitor::~SleepInhibitor() = default;  // the descriptor closes with m_lock: the lock ends

void SleepInhibitor::hold(bool held, const std::string& reason) {
    if (held == m_wanted) return;
    m_wanted = held;
    // Counts releases as well as requests: hold on, off and on again gives 1, 2 and 3, so a lock
    // granted to request 1 no longer matches and is not stored in place of the one for request 3.
    ++m_asking;
    if (held) return ask(reason);
    // A release before any lock arrived changes nothing in locked(), so it sends no signal.
    const bool had = m_lock.isValid();
    m_lock = {};
    if (had) Q_EMIT lockChanged();
}

void SleepInhibitor::ask(const std::string& reason) {
    if (!m_bus.isConnected()) return;
    // "idle": automatic idle actions such as suspend wait; a sleep the user asks for still goes.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << QStringLiteral("Velmora Photo") << QString::fromStdString(reason)
         << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const int asking = m_asking;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, asking](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answered;
        if (reply.isError()) {
            Log::info("export", "No idle sleep lock: " + reply.error().message().toStdString());
            Q_EMIT refused();
            return;
        }
        if (asking != m_asking || !m_wanted) return;  // released meanwhile: the reply's copy closes here
        m_lock = reply.value();
        Q_EMIT lockChanged();
    });
}

}  // namespace velmora
