/*
 * Implements the camera interface on a capture session that joins a QCamera, a QImageCapture and
 * the preview output. Starting and capturing both turn Qt's signals into one awaited done():
 * handlers tied to a local waiter record the outcome, then the coroutine resumes, or gives up
 * after its time limit. The QCamera is made by start, while the session lives as long as the
 * object, so the preview can be set earlier.
 */
#include "nimbra/Webcam.h"

#include <QBuffer>
#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

#include <qcoro/qcorosignal.h>

#include <chrono>

namespace velmora::ui {

namespace {

// Tells when whichever of the watched signals came first.
class WebcamWaiter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void done();
};

// Qt Multimedia's camera. Qt 6.4 has no permission API: a refusal is known only when the device
// says so in its error.
class MultimediaCameraCapture : public CameraCapture {
public:
    QCoro::Task<std::optional<Failure>> start() override {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull()) co_return Failure::Unavailable;
        m_camera = std::make_unique<QCamera>(device);
        m_session.setCamera(m_camera.get());
        m_session.setImageCapture(&m_capture);
        // As the context object of both connections, the waiter cuts them when this coroutine
        // ends, so the lambdas do not use their captured references afterwards.
        WebcamWaiter waiter;
        std::optional<Failure> failure;
        QObject::connect(m_camera.get(), &QCamera::activeChanged, &waiter, [&waiter](bool active) {
            if (active) Q_EMIT waiter.done();
        });
        QObject::connect(
            m_camera.get(), &QCamera::errorOccurred, &waiter, [&waiter, &failure](QCamera::Error, const QString& text) {
                // The missing first letter lets the case-sensitive search match both "Permission"
                // and "permission".
                failure = text.contains(QLatin1String("ermission")) ? Failure::Refused : Failure::Unavailable;
                Q_EMIT waiter.done();
            });
        m_camera->start();
        // The camera may become active or fail within start() itself, before anything awaits
        // done(); waiting then would last until the time limit.
        if (!m_camera->isActive() && !failure) {
            const auto ended =
                co_await qCoro(&waiter, &WebcamWaiter::done, std::chrono::seconds(Webcam::kStartSeconds));
            if (!ended) failure = Failure::Unavailable;
        }
        // A signal alone does not prove success: stop() may have turned the camera off again
        // before the coroutine resumed.
        if (!failure && !(m_camera && m_camera->isActive())) failure = Failure::Unavailable;
        if (failure) stop();
        co_return failure;
    }

    void stop() override {
        // The QCamera object is kept, since a start still waiting on it reads its state
        // afterwards.
        if (m_camera) m_camera->stop();
    }

    QCoro::Task<std::optional<QByteArray>> capture() override {
        if (!m_camera || !m_camera->isActive() || !m_capture.isReadyForCapture()) co_return std::nullopt;
        WebcamWaiter waiter;
        QImage still;
        QObject::connect(&m_capture, &QImageCapture::imageCaptured, &waiter, [&](int, const QImage& image) {
            still = image;
            Q_EMIT waiter.done();
        });
        // An error leaves the still null, so the capture ends as no photo without using up the
        // time limit.
        QObject::connect(&m_capture, &QImageCapture::errorOccurred, &waiter, [&] { Q_EMIT waiter.done(); });
        m_capture.capture();
        const auto ended = co_await qCoro(&waiter, &WebcamWaiter::done, std::chrono::seconds(Webcam::kCaptureSeconds));
        if (!ended || still.isNull()) co_return std::nullopt;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!still.save(&buffer, "JPEG")) co_return std::nullopt;
        co_return jpeg;
    }

    void setPreview(QObject* output) override { m_session.setVideoOutput(output); }

private:
    QMediaCaptureSession m_session;
    QImageCapture m_capture;
    // Declared last, so it is destroyed before the session it was set on.
    std::unique_ptr<QCamera> m_camera;
};

}  // namespace

bool CameraCapture::available() { return !QMediaDevices::defaultVideoInput().isNull(); }

std::unique_ptr<CameraCapture> CameraCapture::makeDefault() { return std::make_unique<MultimediaCameraCapture>(); }

}  // namespace velmora::ui

#include "WebcamCamera.moc"
