/*
 * Posts gallery notices through a notice centre and passes a click on one to the installed opener,
 * by way of the centre's activated signal and open().
 */
#include "delivery/NimbraNotifications.h"

#include "delivery/DesktopNotices.h"

#include <QCoreApplication>

namespace velmora {

NimbraNotifications& NimbraNotifications::shared() {
    // Owned by the application.
    static NimbraNotifications* notices =
        new NimbraNotifications(std::make_unique<DesktopNotices>(), QCoreApplication::instance());
    return *notices;
}

NimbraNotifications::NimbraNotifications(std::unique_ptr<NoticeCenter> center, QObject* parent)
    : QObject(parent), m_center(std::move(center)) {
    connect(m_center.get(), &NoticeCenter::activated, this, &NimbraNotifications::open);
}

void NimbraNotifications::post(const std::string& title, const std::string& body, const std::string& gallery) {
    // The gallery is part of the identifier, so notices of different galleries stand side by side:
    // gallery "a1" posts as "sel-a1".
    m_center->post({.identifier = "sel-" + gallery, .title = title, .body = body, .gallery = gallery});
}

void NimbraNotifications::open(const QString& gallery) {
    // Without an opener (no window yet) a click changes nothing.
    if (m_opener && !gallery.isEmpty()) m_opener(gallery.toStdString());
}

}  // namespace velmora
