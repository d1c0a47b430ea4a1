/*
 * Drives one camera through the life of a sheet: start, one delivered photo, stop. The waits run
 * in static coroutines that hold a QPointer to the sheet and a shared_ptr to the camera, so the
 * camera outlives a sheet destroyed meanwhile. After a wait they check both the pointer and
 * m_stopped before touching the sheet's state.
 */
#include "nimbra/Webcam.h"

#include "util/Localized.h"

namespace velmora::ui {

namespace {

QString webcamText(const char* key) { return QString::fromStdString(localized(key)); }

}  // namespace

Webcam::Webcam(std::shared_ptr<CameraCapture> camera, std::function<void(QByteArray)> onImage, QObject* parent)
    : QObject(parent), m_camera(std::move(camera)), m_onImage(std::move(onImage)) {}

Webcam::~Webcam() {
    if (m_camera) m_camera->stop();
}

void Webcam::setPreview(QObject* output) {
    if (m_camera) m_camera->setPreview(output);
}

void Webcam::start() {
    // Neither flag is ever cleared, so this object starts its camera at most once, also after a
    // failure.
    if (m_started || m_stopped || !m_camera) return;
    m_started = true;
    startTask(this, m_camera);
}

void Webcam::stop() {
    if (m_stopped) return;
    // Set before the camera stops: it makes canCapture false and tells a waiting coroutine to drop
    // its result.
    m_stopped = true;
    if (m_camera) m_camera->stop();
    Q_EMIT changed();
}

QCoro::Task<> Webcam::startTask(QPointer<Webcam> self, std::shared_ptr<CameraCapture> camera) {
    const std::optional<CameraCapture::Failure> failure = co_await camera->start();
    // The sheet may have closed meanwhile: then the camera goes off again at once.
    if (!self || self->m_stopped) {
        camera->stop();
        co_return;
    }
    if (failure) {
        self->m_error =
            *failure == CameraCapture::Failure::Refused
                ? webcamText(QT_TRANSLATE_NOOP(
                      "Velmora", "Chưa cho phép dùng camera — bật trong Cài đặt hệ thống › Quyền riêng tư › Camera"))
                : webcamText(QT_TRANSLATE_NOOP("Velmora", "Không mở được webcam"));
    } else {
        self->m_running = true;
    }
    Q_EMIT self->changed();
}

void Webcam::capture() {
    if (!canCapture()) return;
    m_capturing = true;
    Q_EMIT changed();
    captureTask(this, m_camera);
}

QCoro::Task<> Webcam::captureTask(QPointer<Webcam> self, std::shared_ptr<CameraCapture> camera) {
    std::optional<QByteArray> photo = co_await camera->capture();
    if (!self || self->m_stopped) co_return;
    self->m_capturing = false;
    // m_delivered stays false here, so canCapture is true again and another press can retry.
    if (!photo || photo->isEmpty()) {
        self->m_error = webcamText(QT_TRANSLATE_NOOP("Velmora", "Chưa chụp được — thử lại"));
        Q_EMIT self->changed();
        co_return;
    }
    // Set before changed goes out, so canCapture already reads false and a second photo cannot be
    // taken during the handover.
    self->m_delivered = true;
    Q_EMIT self->changed();
    if (self->m_onImage) self->m_onImage(std::move(*photo));
    // The callback may have destroyed the sheet, so the pointer is tested again.
    if (self) Q_EMIT self->closeRequested();
}

}  // namespace velmora::ui
