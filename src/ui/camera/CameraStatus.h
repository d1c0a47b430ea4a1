#pragma once

#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <vector>

namespace velmora::ui {

// What the camera views show of the hub, in one place: whether a camera is connected (a USB or
// PTP/IP session, or the Panasonic Wi-Fi remote), its name and battery, live view and autofocus
// support and the recording flag of the link in use. The home screen reads it by name too.
class CameraStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool sessionOpen READ sessionOpen NOTIFY changed)
    Q_PROPERTY(bool wifiConnected READ wifiConnected NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(bool liveViewSupported READ liveViewSupported NOTIFY changed)
    Q_PROPERTY(bool overWiFi READ overWiFi NOTIFY changed)
    Q_PROPERTY(bool supportsAutofocus READ supportsAutofocus NOTIFY changed)
    Q_PROPERTY(bool recording READ recording NOTIFY changed)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)  // empty: none reported
    Q_PROPERTY(QString remoteName READ remoteName NOTIFY changed)
    Q_PROPERTY(QString battery READ battery NOTIFY changed)  // empty: unknown
    Q_PROPERTY(bool liveViewSharp READ liveViewSharp WRITE setLiveViewSharp NOTIFY changed)

public:
    explicit CameraStatus(QObject* parent = nullptr);
    ~CameraStatus() override = default;

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);

    // Virtual where the home screen reads them, so its tests can hand it a camera of their own.
    virtual bool sessionOpen() const { return m_camera && m_camera->sessionOpen(); }
    virtual bool wifiConnected() const { return m_camera && m_camera->wifi().isConnected(); }
    bool connected() const { return sessionOpen() || wifiConnected(); }
    virtual bool liveViewSupported() const { return m_camera && m_camera->supportsLiveView(); }
    bool overWiFi() const { return m_camera && m_camera->liveViewOverWiFi(); }
    bool supportsAutofocus() const { return m_camera && m_camera->supportsAutofocus(); }
    // The Wi-Fi remote's flag while live view runs over it, else the hub's.
    bool recording() const;
    virtual QString deviceName() const;
    // The top bar's name: the Wi-Fi model ("LUMIX" without one), else the USB camera's, else "Máy ảnh".
    QString remoteName() const;
    QString battery() const;
    bool liveViewSharp() const { return m_camera && m_camera->liveViewSharp(); }
    void setLiveViewSharp(bool on);

Q_SIGNALS:
    void cameraChanged();
    void changed();

private:
    CameraFollow m_camera;
};

}  // namespace velmora::ui
