#pragma once

#include "kit/LibraryView.h"
#include "library/CameraUse.h"
#include "library/Projects.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora::ui {

// What the session panel's frame shows of the library: the project it is about (the browsed
// project, else the active one) with its live album, the selected tab, and the notice shown while
// camera shots go into another project.
class SessionPanelState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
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

    void setLibrary(Library* library) override;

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
    void changed();
    void tabChanged();

private:
    const Album* project() const;

    QMetaObject::Connection m_tab;
};

}  // namespace velmora::ui
