#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora::ui {

// What the session panel's frame shows of the library: the project it is about (the browsed
// project, else the active one) with its live album, the selected tab, and the notice shown while
// camera shots go into another project.
class SessionPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel's project, chosen by the projects from the browsed and the active one; the tab.
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(bool hasProject READ hasProject NOTIFY changed)
    // The panel project's id, empty without one.
    Q_PROPERTY(QString projectId READ projectId NOTIFY changed)
    // Its name, or "Chưa có phiên chụp".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY changed)
    Q_PROPERTY(bool liveOn READ liveOn NOTIFY changed)
    // Shown while the panel project is not the one receiving camera shots.
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    Q_PROPERTY(velmora::CameraUse::SessionTab tab READ tab WRITE setTab NOTIFY tabChanged)
    // The tab titles in the tabs' order.
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)

public:
    explicit SessionPanelState(QObject* parent = nullptr);

    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);

    bool hasProject() const { return project() != nullptr; }
    QString projectId() const;
    QString title() const;
    bool hasLive() const;
    bool liveOn() const;
    bool noticeShown() const;
    QString noticeText() const;
    CameraUse::SessionTab tab() const;
    void setTab(CameraUse::SessionTab tab);
    QStringList tabTitles() const;

    // The notice's button: the panel project receives the camera's shots from now on.
    Q_INVOKABLE void receiveShots();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void tabChanged();

private:
    const Album* project() const;

    HeldPart<Projects> m_projects;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<CameraUse> m_cameraUse;
};

}  // namespace velmora::ui
