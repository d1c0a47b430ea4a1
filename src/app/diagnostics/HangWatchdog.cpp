#include "HangWatchdog.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

HangWatchdog::HangWatchdog(Options options, Report report, QObject* parent)
    : QObject(parent), m_options(options), m_report(std::move(report)) {
    m_timer.setInterval(m_options.beat);
    connect(&m_timer, &QTimer::timeout, this, &HangWatchdog::beat);
}

HangWatchdog::~HangWatchdog() {
    if (m_watcher.joinable()) {
        m_watcher.request_stop();
        m_wake.notify_all();
    }
}

void HangWatchdog::start() {
    if (m_watcher.joinable()) return;
    m_lastBeat = Clock::now().time_since_epoch().count();
    m_timer.start();
    m_watcher = std::jthread([this](std::stop_token stop) { watch(stop); });
}

void HangWatchdog::beat() {
    const auto now = Clock::now();
    const auto last = Clock::time_point(Clock::duration(m_lastBeat.exchange(now.time_since_epoch().count())));
    if (!m_hanging.exchange(false)) return;
    // The loop turns again: the hang lasted from the last beat until now.
    m_report(payload(std::chrono::duration_cast<std::chrono::milliseconds>(now - last)));
}

void HangWatchdog::watch(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        m_wake.wait_for(lock, stop, m_options.beat, [] { return false; });
        const auto last = Clock::time_point(Clock::duration(m_lastBeat.load()));
        if (Clock::now() - last >= m_options.threshold) m_hanging = true;
    }
}

QByteArray HangWatchdog::payload(std::chrono::milliseconds duration) {
    const QJsonObject meta{{QStringLiteral("hangDuration"), QStringLiteral("%1 ms").arg(duration.count())},
                           {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()}};
    const QJsonObject hang{{QStringLiteral("diagnosticMetaData"), meta},
                           {QStringLiteral("callStackTree"), QJsonObject{{QStringLiteral("callStacks"), QJsonArray{}}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("hangDiagnostics"), QJsonArray{hang}}}).toJson(QJsonDocument::Compact);
}

}  // namespace velmora
