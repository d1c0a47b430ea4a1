/*
 * Keeps one settings watch on the held camera's Wi-Fi remote, ending it when another camera is set
 * or this object goes.
 */
#include "camera/SettingsWatch.h"

namespace velmora::ui {

SettingsWatch::SettingsWatch(QObject* parent) : QObject(parent) {}

SettingsWatch::~SettingsWatch() {
    if (m_camera) m_camera->wifi().watchSettings(false);
}

void SettingsWatch::setCamera(CameraController* camera) {
    if (camera == m_camera) return;
    if (m_camera) m_camera->wifi().watchSettings(false);
    m_camera = camera;
    if (m_camera) m_camera->wifi().watchSettings(true);
    Q_EMIT cameraChanged();
}

}  // namespace velmora::ui
