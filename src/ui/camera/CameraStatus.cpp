/*
 * Offers one camera's state as flags and ready-made text, worked out on each read, so nothing here
 * can go stale. The followed camera and feed signals all end in the one changed() signal, on which
 * views read everything again. While live view runs over Wi-Fi, recording, name and battery come
 * from the Wi-Fi remote, otherwise from the controller.
 */
#include "camera/CameraStatus.h"

#include <QCoreApplication>

namespace velmora::ui {

CameraStatus::CameraStatus(QObject* parent) : QObject(parent) {}

void CameraStatus::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.follow({&CameraController::wifiChanged, &CameraController::sessionOpenChanged,
                     &CameraController::cameraChanged, &CameraController::deviceInfoChanged,
                     &CameraController::recordingChanged, &CameraController::propertiesChanged,
                     &CameraController::vendorBatteryChanged, &CameraController::liveViewSharpChanged},
                    this, &CameraStatus::changed);
    // Live view over Wi-Fi begins and ends with the feed.
    m_camera.followFeed({&LiveViewFeed::onChanged}, this, &CameraStatus::changed);
    Q_EMIT cameraChanged();
    Q_EMIT changed();
}

bool CameraStatus::recording() const {
    if (!m_camera) return false;
    return m_camera->liveViewOverWiFi() ? m_camera->wifi().recording() : m_camera->recording();
}

QString CameraStatus::deviceName() const {
    return m_camera ? QString::fromStdString(m_camera->deviceName().value_or("")) : QString();
}

QString CameraStatus::remoteName() const {
    if (m_camera && m_camera->liveViewOverWiFi())
        return QString::fromStdString(m_camera->wifi().model().value_or("LUMIX"));
    // Without a connected camera, or with one that gives no name, the general word below is used.
    if (m_camera && m_camera->camera()) {
        const QString name = deviceName();
        if (!name.isEmpty()) return name;
    }
    return QCoreApplication::translate("Velmora", "Máy ảnh");
}

QString CameraStatus::battery() const {
    if (!m_camera) return {};
    const std::optional<std::string> text =
        m_camera->liveViewOverWiFi() ? m_camera->wifi().battery() : m_camera->batteryText();
    // An unknown battery level becomes empty text.
    return QString::fromStdString(text.value_or(""));
}

void CameraStatus::setLiveViewSharp(bool on) {
    // Setting the present value again does not reach the camera.
    if (m_camera && on != m_camera->liveViewSharp()) m_camera->setLiveViewSharp(on);
}

}  // namespace velmora::ui
