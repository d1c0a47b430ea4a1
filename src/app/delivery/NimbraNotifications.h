#pragma once

#include "delivery/NoticeCenter.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace velmora {

// The notices of the client albums: a client has submitted picks. Posted through a notice centre
// (the desktop's, unless a test gives its own); a click opens that gallery through the opener the
// application installs (the Nimbra screen with the gallery selected).
class NimbraNotifications : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const std::string& gallery)>;

    static NimbraNotifications& shared();
    explicit NimbraNotifications(std::unique_ptr<NoticeCenter> center, QObject* parent = nullptr);

    bool available() const { return m_center->available(); }
    // The notice "sel-<gallery>", which replaces an older one of the same gallery.
    void post(const std::string& title, const std::string& body, const std::string& gallery);
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    NoticeCenter& center() { return *m_center; }

private:
    void open(const QString& gallery);

    std::unique_ptr<NoticeCenter> m_center;
    Opener m_opener;
};

}  // namespace velmora
