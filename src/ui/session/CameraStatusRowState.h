#pragma once

#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora::ui {

// What the camera status row says of the hub: the icon, its tone, a title and subtitle, whether
// "Kết nối" is offered and the warning line. Reads only the hub; follows each of its changes.
class CameraStatusRowState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(Tone tone READ tone NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool offersConnect READ offersConnect NOTIFY changed)
    Q_PROPERTY(QString warning READ warning NOTIFY changed)  // empty: none

public:
    // No camera, one not connected, connected and ready, connected and getting ready.
    enum class Tone { Gray, Orange, Success, Warning };
    Q_ENUM(Tone)

    explicit CameraStatusRowState(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);

    Tone tone() const;
    QString icon() const;
    QString title() const;
    QString subtitle() const;
    bool offersConnect() const;
    QString warning() const;
    // Opens a session with the chosen camera, else the first one found.
    Q_INVOKABLE void connectCamera();

Q_SIGNALS:
    void cameraChanged();
    void changed();

private:
    bool hasDevice() const { return m_camera && m_camera->camera(); }
    bool sessionOpen() const { return m_camera && m_camera->sessionOpen(); }
    QString name() const;

    CameraFollow m_camera;
};

}  // namespace velmora::ui
