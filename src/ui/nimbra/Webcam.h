#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace velmora::ui {

// The machine's default camera as the webcam sheet uses it: started, shown, one still taken as a
// JPEG, stopped. The application's is Qt Multimedia's; tests give a fake.
class CameraCapture {
public:
    enum class Failure { Refused, Unavailable };
    virtual ~CameraCapture() = default;
    // The camera opened and running, or why not.
    virtual QCoro::Task<std::optional<Failure>> start() = 0;
    // Turns the camera off at once; safe at any time, also during start.
    virtual void stop() = 0;
    // One photo as JPEG bytes; none when it could not be taken.
    virtual QCoro::Task<std::optional<QByteArray>> capture() = 0;
    // The VideoOutput item the live picture goes to.
    virtual void setPreview(QObject* output) = 0;

    // Whether the system has a default camera (asked each time).
    static bool available();
    static std::unique_ptr<CameraCapture> makeDefault();
};

// The webcam sheet: the live picture of the default camera and "Chụp", which takes one photo and
// hands it over once. A sheet closed while the camera starts leaves it off; a second press while a
// photo is being taken does nothing.
class Webcam : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool canCapture READ canCapture NOTIFY changed)

public:
    static constexpr int kStartSeconds = 15;
    static constexpr int kCaptureSeconds = 15;

    Webcam(std::shared_ptr<CameraCapture> camera, std::function<void(QByteArray)> onImage, QObject* parent = nullptr);
    ~Webcam() override;

    bool running() const { return m_running; }
    QString error() const { return m_error; }
    bool canCapture() const { return m_running && !m_capturing && !m_delivered && !m_stopped; }

    Q_INVOKABLE void setPreview(QObject* output);
    // When the sheet appears, and when it leaves (also while starting).
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // "Chụp".
    Q_INVOKABLE void capture();

Q_SIGNALS:
    void changed();
    // A photo was delivered: the sheet closes.
    void closeRequested();

private:
    static QCoro::Task<> startTask(QPointer<Webcam> self, std::shared_ptr<CameraCapture> camera);
    static QCoro::Task<> captureTask(QPointer<Webcam> self, std::shared_ptr<CameraCapture> camera);

    std::shared_ptr<CameraCapture> m_camera;
    std::function<void(QByteArray)> m_onImage;
    bool m_started = false;
    bool m_stopped = false;
    bool m_running = false;
    bool m_capturing = false;
    bool m_delivered = false;
    QString m_error;
};

}  // namespace velmora::ui
