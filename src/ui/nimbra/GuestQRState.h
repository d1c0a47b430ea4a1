#pragma once

#include "kit/HeldPart.h"
#include "library/PhotoCatalog.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora {
class ClientSelection;
class Studio;
struct LiveGallery;
}  // namespace velmora

namespace velmora::ui {

// What the guest QR sheet shows for a project's live album: the project's name, the guest link,
// the studio's name, and the PIN, selfie search and requests as they stand now.
class GuestQRState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog of the project and its live album.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY catalogChanged REQUIRED)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY changed)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString guestLink READ guestLink NOTIFY changed)
    Q_PROPERTY(QString studio READ studio NOTIFY changed)
    Q_PROPERTY(QString pin READ pin NOTIFY changed)
    Q_PROPERTY(bool faces READ faces NOTIFY changed)
    Q_PROPERTY(bool requests READ requests NOTIFY changed)

public:
    explicit GuestQRState(QObject* parent = nullptr);
    ~GuestQRState() override;

    // The client albums and the studio profile; none: the shared ones.
    void setSelection(ClientSelection* selection);
    void setStudio(Studio* studio);

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& id);

    bool hasLive() const { return live() != nullptr; }
    QString title() const;
    QString guestLink() const;
    QString studio() const;
    QString pin() const;
    bool faces() const;
    bool requests() const;

Q_SIGNALS:
    void catalogChanged();
    void changed();

private:
    const LiveGallery* live() const;
    ClientSelection& selection() const;
    Studio& studioModel() const;
    void watch();

    HeldPart<PhotoCatalog> m_catalog;
    QPointer<ClientSelection> m_selection;
    QPointer<Studio> m_studio;
    std::vector<QMetaObject::Connection> m_watches;
    QString m_projectId;
};

}  // namespace velmora::ui
