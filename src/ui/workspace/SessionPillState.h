#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora {
class ClientSelection;
struct LiveGallery;
}  // namespace velmora

namespace velmora::ui {

// What the session pill of the project bars shows: the camera connection, the panel project's
// live album with its waiting uploads and the client's hearts, and whether the session panel is
// shown. A click shows or hides the panel.
class SessionPillState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The albums and the active session; what is browsed; the camera and the session panel; the
    // panel's project; the live album's upload queue.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged REQUIRED)
    // The bars place the pill only while they browse a project.
    Q_PROPERTY(bool placed READ placed NOTIFY changed)
    Q_PROPERTY(bool cameraOpen READ cameraOpen NOTIFY changed)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY changed)
    Q_PROPERTY(bool liveOn READ liveOn NOTIFY changed)
    // "↑N" while N photos wait to go to the live album; empty at 0.
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)
    // "♥ N" for the client's hearted photos; empty when none.
    Q_PROPERTY(QString heartText READ heartText NOTIFY changed)
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY changed)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY changed)

public:
    explicit SessionPillState(QObject* parent = nullptr);

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    // The client albums whose hearts are counted; the shared ones unless a test gives its own.
    void setSelection(ClientSelection* selection);

    bool placed() const;
    bool cameraOpen() const;
    bool hasLive() const;
    bool liveOn() const;
    QString pendingText() const;
    QString heartText() const;
    QString toolTip() const;
    bool panelShown() const;

    // Hides a shown panel; otherwise opens it on the tab the camera use chooses.
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    const LiveGallery* live() const;
    void partMoved();
    void refresh();
    void watchCamera();

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<Projects> m_projects;
    HeldPart<Uploads> m_uploads;
    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui
