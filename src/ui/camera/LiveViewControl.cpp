#include "camera/LiveViewControl.h"

namespace velmora::ui {

LiveViewControl::LiveViewControl(QObject* parent) : QObject(parent) {}

void LiveViewControl::setCamera(CameraController* camera) {
    if (camera == m_camera) return;
    for (const auto& connection : m_connections) disconnect(connection);
    m_connections.clear();
    m_camera = camera;
    if (camera) {
        for (const auto signal : {&CameraController::wifiChanged, &CameraController::sessionOpenChanged,
                                  &CameraController::cameraChanged, &CameraController::deviceInfoChanged})
            m_connections.push_back(connect(camera, signal, this, &LiveViewControl::changed));
        m_connections.push_back(
            connect(&camera->liveView(), &LiveViewFeed::onChanged, this, &LiveViewControl::changed));
    }
    Q_EMIT cameraChanged();
    Q_EMIT changed();
}

void LiveViewControl::start() {
    if (m_camera) m_camera->startLiveView();
}

void LiveViewControl::stop() {
    if (m_camera) m_camera->stopLiveView();
}

}  // namespace velmora::ui
