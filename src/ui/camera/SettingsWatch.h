#pragma once

#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// One watcher of the camera's settings for as long as it exists: while the Wi-Fi remote has any,
// it re-reads the settings every few seconds. Made and destroyed with the view that shows them.
class SettingsWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)

public:
    explicit SettingsWatch(QObject* parent = nullptr);
    ~SettingsWatch() override;

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);

Q_SIGNALS:
    void cameraChanged();

private:
    QPointer<CameraController> m_camera;
};

}  // namespace velmora::ui
