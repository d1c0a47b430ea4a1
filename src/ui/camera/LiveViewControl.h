#pragma once

#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <vector>

namespace velmora::ui {

// Live view of the camera hub for the switch and the picture: whether it runs and can run, whether
// it comes over the Panasonic Wi-Fi remote, and starting and stopping it.
class LiveViewControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(velmora::LiveViewFeed* feed READ feed NOTIFY cameraChanged)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool supported READ supported NOTIFY changed)
    Q_PROPERTY(bool overWiFi READ overWiFi NOTIFY changed)

public:
    explicit LiveViewControl(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    LiveViewFeed* feed() const { return m_camera ? &m_camera->liveView() : nullptr; }
    bool on() const { return m_camera && m_camera->liveView().on(); }
    bool supported() const { return m_camera && m_camera->supportsLiveView(); }
    bool overWiFi() const { return m_camera && m_camera->liveViewOverWiFi(); }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void cameraChanged();
    void changed();

private:
    CameraFollow m_camera;
};

}  // namespace velmora::ui
