#pragma once

#include "delivery/NoticeCenter.h"

#include <QDBusConnection>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class QDBusPendingCallWatcher;

namespace velmora {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus; silent when there is none. A click ("default" action) reports the notice's gallery.
class DesktopNotices : public NoticeCenter {
    Q_OBJECT
public:
    explicit DesktopNotices(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool available() const override;
    void post(const Notice& notice) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    // The server's capabilities, asked once before the first notice: the body is escaped only
    // where the server reads it as markup.
    void askCapabilities();
    void send(const Notice& notice);

    QDBusConnection m_bus;
    std::optional<QStringList> m_capabilities;
    bool m_asking = false;
    std::vector<Notice> m_waiting;            // posted while the capabilities were asked
    std::map<std::string, uint> m_shown;      // identifier -> the server's id, for replacing
    std::map<uint, std::string> m_galleries;  // the server's id -> gallery, until closed
};

}  // namespace velmora
