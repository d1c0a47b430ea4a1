#pragma once

#include "camera/MonitorEngine.h"
#include "camera/RecordProblemToast.h"
#include "canvas/CanvasPicture.h"
#include "kit/CameraUseView.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/Rendering.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>

#include <vector>

namespace velmora::ui {

// The camera remote screen's state: what is open on it (value strip, tools, viewers, the leave
// question), its stored layout, and its life on screen. Appearing starts live view when it was
// off and adds one settings watcher; going away undoes exactly what appearing did, also when the
// screen is destroyed without saying so.
class CameraRemoteState : public velmora::ui::CameraUseView {
    Q_OBJECT
    QML_ELEMENT
    // The catalog and the browsing that hold the active session's newest shot; the rendering that
    // makes its thumbnail; the navigation whose status line tells of a press without a camera.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraController* camera READ camera NOTIFY cameraUseChanged)
    Q_PROPERTY(velmora::ui::MonitorEngine* monitor READ monitor CONSTANT)
    Q_PROPERTY(velmora::ui::RecordProblemToast* toast READ toast CONSTANT)
    Q_PROPERTY(bool trial READ trial NOTIFY useChanged)  // test shots before any session
    Q_PROPERTY(int trialCount READ trialCount NOTIFY useChanged)
    Q_PROPERTY(QString lastShotId READ lastShotId NOTIFY lastShotChanged)  // empty: none
    // The newest shot's thumbnail, asked for when that shot becomes the newest; empty until it arrives.
    Q_PROPERTY(velmora::ui::PictureRef lastShotPicture READ lastShotPicture NOTIFY lastShotPictureChanged)
    Q_PROPERTY(QString picked READ picked WRITE setPicked NOTIFY pickedChanged)  // empty: no strip open
    Q_PROPERTY(bool showTools READ showTools WRITE setShowTools NOTIFY showToolsChanged)
    Q_PROPERTY(bool askLeave READ askLeave WRITE setAskLeave NOTIFY askLeaveChanged)
    Q_PROPERTY(QString trialViewing READ trialViewing WRITE setTrialViewing NOTIFY viewingChanged)
    Q_PROPERTY(QString viewing READ viewing WRITE setViewing NOTIFY viewingChanged)
    Q_PROPERTY(bool fullView READ fullView WRITE setFullView NOTIFY layoutChanged)
    Q_PROPERTY(bool bands READ bands WRITE setBands NOTIFY layoutChanged)
    // The raw name of the chosen orientation; a stored name of none is "landscape".
    Q_PROPERTY(QString orientation READ orientation NOTIFY layoutChanged)
    Q_PROPERTY(bool choosingOrientation READ choosingOrientation WRITE setChoosingOrientation NOTIFY
                   choosingOrientationChanged)
    Q_PROPERTY(bool startedLiveView READ startedLiveView NOTIFY startedLiveViewChanged)

public:
    static constexpr const char* kFullViewKey = "remoteFullView";
    static constexpr const char* kBandsKey = "remoteBands";

    explicit CameraRemoteState(QObject* parent = nullptr);
    ~CameraRemoteState() override;

    void setCameraUse(CameraUse* cameraUse) override;
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    CameraController* camera() const;
    MonitorEngine* monitor() { return &m_monitor; }
    RecordProblemToast* toast() { return &m_toast; }
    bool trial() const;
    int trialCount() const;
    QString lastShotId() const;
    PictureRef lastShotPicture() const;

    const QString& picked() const { return m_picked; }
    void setPicked(const QString& id);
    bool showTools() const { return m_showTools; }
    void setShowTools(bool show);
    bool askLeave() const { return m_askLeave; }
    void setAskLeave(bool ask);
    const QString& trialViewing() const { return m_trialViewing; }
    void setTrialViewing(const QString& file);
    const QString& viewing() const { return m_viewing; }
    void setViewing(const QString& photoId);
    bool fullView() const;
    // Either way closes the open value strip first.
    void setFullView(bool on);
    bool bands() const;
    void setBands(bool on);
    QString orientation() const;
    bool choosingOrientation() const { return m_choosingOrientation; }
    void setChoosingOrientation(bool choosing);
    bool startedLiveView() const { return m_startedLiveView; }
    bool shown() const { return m_shown; }

    // The screen came on screen or goes away; each at most once, in pairs.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // A click on a setting: opens its strip, or closes it when it is the open one.
    Q_INVOKABLE void pick(const QString& id);
    // The orientation strip's choice: stored by its raw name, and the strip closes. A name of no
    // orientation changes nothing.
    Q_INVOKABLE void chooseOrientation(const QString& raw);
    // The close buttons and Escape: in test-shot use with shots the leave question instead.
    Q_INVOKABLE void requestClose();
    // Closes at once; in test-shot use the local copies of unkept shots go.
    Q_INVOKABLE void close();
    Q_INVOKABLE void createSession();
    // Deletes the test shots' local copies only (never the camera's card) and closes.
    Q_INVOKABLE void discardTrial();
    Q_INVOKABLE void capture();
    Q_INVOKABLE void autofocus();
    Q_INVOKABLE void toggleRecording();
    Q_INVOKABLE void showInLibrary(const QString& photoId);
    Q_INVOKABLE void edit(const QString& photoId);
    // The monitor tools' "back to defaults", in one step.
    Q_INVOKABLE void resetTools();

    void setToastInterval(std::chrono::milliseconds interval) { m_toast.setInterval(interval); }

Q_SIGNALS:
    void partsChanged();
    void useChanged();
    void lastShotChanged();
    void lastShotPictureChanged();
    void pickedChanged();
    void showToolsChanged();
    void askLeaveChanged();
    void viewingChanged();
    void layoutChanged();
    void choosingOrientationChanged();
    void startedLiveViewChanged();

private:
    void startLiveViewIfOff();
    PhotoRef photo(const QString& id) const;
    void followLastShot();

    void requestLastShotThumbnail();

    std::vector<QMetaObject::Connection> m_cameraUseConnections;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Rendering> m_rendering;
    HeldPart<Navigation> m_navigation;
    PhotoRef m_lastShot;
    QMetaObject::Connection m_lastShotChanges;
    MonitorEngine m_monitor;
    RecordProblemToast m_toast;
    QString m_picked;
    bool m_showTools = false;
    bool m_askLeave = false;
    bool m_choosingOrientation = false;
    QString m_trialViewing;
    QString m_viewing;
    bool m_startedLiveView = false;
    bool m_shown = false;
};

}  // namespace velmora::ui
