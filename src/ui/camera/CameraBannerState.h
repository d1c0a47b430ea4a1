#pragma once

#include "camera/MainLoop.h"
#include "kit/LibraryView.h"
#include "library/CameraUse.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <vector>

namespace velmora::ui {

// The camera-connected banner: up when a camera connects (a cable session or the Wi-Fi remote),
// down `hideAfter` (10 s) later or at once when it disconnects; a reconnect restarts the count.
// A camera already connected when the banner is made brings none. The view draws it only while
// the camera remote is closed; `shown` does not change for that.
class CameraBannerState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool remoteOpen READ remoteOpen NOTIFY remoteOpenChanged)
    Q_PROPERTY(QString cameraName READ cameraName NOTIFY shownChanged)
    Q_PROPERTY(int hideAfter READ hideAfter WRITE setHideAfter NOTIFY hideAfterChanged)  // milliseconds

public:
    explicit CameraBannerState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    bool shown() const { return m_shown; }
    bool remoteOpen() const;
    QString cameraName() const;
    int hideAfter() const { return m_hide.interval(); }
    void setHideAfter(int ms);

    // Times the automatic hide; none: a Qt timer. Tests pass a loop whose clock they move, which
    // must outlive this state.
    void setLoop(MainLoop* loop) { m_loop = loop; }

    // The close button: down now; the pending hide runs on and finds it down.
    Q_INVOKABLE void dismiss();
    // "Live view": down, then the camera remote for the camera's present use.
    Q_INVOKABLE void openLiveView();

Q_SIGNALS:
    void shownChanged();
    void remoteOpenChanged();
    void hideAfterChanged();

private:
    bool connected() const;
    void connectionMayHaveChanged();
    void setShown(bool shown);

    std::vector<QMetaObject::Connection> m_connections;
    bool m_connected = false;
    bool m_shown = false;
    QTimer m_hide;
    MainLoop* m_loop = nullptr;
    int m_hideGeneration = 0;  // a hide on the loop runs only if no change came after it
};

}  // namespace velmora::ui
