/*
 * Sends notices over D-Bus without blocking and turns clicks on them back into gallery signals.
 * The first notice waits until the server has told its capabilities, since these decide how the
 * body is written; later ones go out directly. Each answer to Notify brings the server's id, which
 * is stored in two maps: one lets the next notice with the same identifier replace the old one,
 * the other leads from a click to its gallery. A closing signal clears both.
 */
#include "delivery/DesktopNotices.h"

#include "util/Localized.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace velmora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DesktopNotices::DesktopNotices(QDBusConnection bus, QObject* parent) : NoticeCenter(parent), m_bus(std::move(bus)) {
    // Without a bus nothing is subscribed, and post drops each notice because available() stays
    // false.
    if (!m_bus.isConnected()) return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

bool DesktopNotices::available() const { return m_bus.isConnected(); }

void DesktopNotices::post(const Notice& notice) {
    if (!available()) return;
    if (m_capabilities) return send(notice);
    m_waiting.push_back(notice);
    askCapabilities();
}

void DesktopNotices::askCapabilities() {
    // One question at a time: notices posted meanwhile only join m_waiting and leave together when
    // the answer comes.
    if (m_asking) return;
    m_asking = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QStringList> reply = *answered;
        // Reset before the error check, so that after a failed call the next post can ask again.
        m_asking = false;
        // No server: the notices are dropped now and asked for again with the next one.
        if (reply.isError()) {
            m_waiting.clear();
            return;
        }
        m_capabilities = reply.value();
        // The list is emptied before the loop starts, so no notice stays queued for a second
        // sending.
        for (const Notice& notice : std::exchange(m_waiting, {})) send(notice);
    });
}

// Needs m_capabilities to be set; both callers see to that.
void DesktopNotices::send(const Notice& notice) {
    // Gallery titles are the photographer's own text, but a server that reads markup must still show
    // them as typed.
    const bool markup = m_capabilities->contains(QStringLiteral("body-markup"));
    const QString body = markup ? qt(notice.body).toHtmlEscaped() : qt(notice.body);
    const auto shown = m_shown.find(notice.identifier);
    // In the notification protocol 0 asks for a new notice, while a known id replaces the one on
    // screen.
    const uint replaces = shown == m_shown.end() ? 0 : shown->second;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("velmora")},
                            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}};
    // Actions are pairs of key and label; the key "default" is the one actionInvoked looks for.
    const QStringList actions{QStringLiteral("default"), qt(localized(QT_TRANSLATE_NOOP("Velmora", "Mở album")))};
    // No icon of its own: the desktop entry names the app.
    call << QStringLiteral("Velmora Photo") << replaces << QString() << qt(notice.title) << body << actions << hints
         << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier = notice.identifier, gallery = notice.gallery](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<uint> reply = *answered;
                if (reply.isError()) return;
                const uint id = reply.value();
                // If the server answers with another id, the old one must not keep its gallery:
                // when 7 becomes 9, the entry for 7 goes and the identifier then points to 9.
                if (const auto old = m_shown.find(identifier); old != m_shown.end() && old->second != id)
                    m_galleries.erase(old->second);
                m_shown[identifier] = id;
                m_galleries[id] = gallery;
            });
}

void DesktopNotices::actionInvoked(uint id, const QString& action) {
    if (action != QStringLiteral("default")) return;
    // An id without an entry, such as one already closed, is ignored.
    const auto found = m_galleries.find(id);
    if (found != m_galleries.end()) Q_EMIT activated(qt(found->second));
}

void DesktopNotices::notificationClosed(uint id, uint) {
    const auto found = m_galleries.find(id);
    if (found == m_galleries.end()) return;
    // Closed notices cannot be replaced any more; the next one of that gallery is a new notice.
    std::erase_if(m_shown, [id](const auto& entry) { return entry.second == id; });
    m_galleries.erase(found);
}

}  // namespace velmora
