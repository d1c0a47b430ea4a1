/*
 * Relays changes of the camera hub and its feed as one changed signal, and passes start and stop
 * on to the hub, doing nothing without one.
 */
#include "camera/LiveViewControl.h"

namespace velmora::ui {

LiveViewControl::LiveViewControl(QObject* parent) : QObject(parent) {}

void LiveViewControl::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.follow({&CameraController::wifiChanged, &CameraController::sessionOpenChanged,
                     &CameraController::cameraChanged, &CameraController::deviceInfoChanged},
                    this, &LiveViewControl::changed);
    // The on property is read from the feed, so the hub's signals alone would not cover it.
    m_camera.followFeed({&LiveViewFeed::onChanged}, this, &LiveViewControl::changed);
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
