#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include "kit/LibraryView.h"

#include <vector>

namespace velmora {
class ClientSelection;
class Library;
struct LiveGallery;
}  // namespace velmora

namespace velmora::ui {

// What the session pill of the project bars shows: the camera connection, the panel project's
// live album with its waiting uploads and the client's hearts, and whether the session panel is
// shown. A click shows or hides the panel.
class SessionPillState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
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

    void setLibrary(Library* library) override;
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

    // Hides a shown panel; otherwise opens it on the tab the library chooses.
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();

private:
    const LiveGallery* live() const;
    void watchCamera();

    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui
