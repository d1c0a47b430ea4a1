#pragma once

#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace velmora::ui {

// The camera diagnostics: the capture method, the device information line, reading and probing,
// one raw PTP operation typed in hexadecimal (operations that erase or reset the camera wait for a
// confirmation), and copying the tether log.
class DiagnosticsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(QStringList captureMethods READ captureMethods CONSTANT)
    Q_PROPERTY(int captureMethod READ captureMethod WRITE setCaptureMethod NOTIFY changed)
    Q_PROPERTY(QString infoLine READ infoLine NOTIFY changed)  // empty: no device information yet
    Q_PROPERTY(bool sessionOpen READ sessionOpen NOTIFY changed)
    Q_PROPERTY(bool canProbe READ canProbe NOTIFY changed)
    Q_PROPERTY(QString pendingOperation READ pendingOperation NOTIFY pendingChanged)  // empty: none

public:
    // A raw operation as typed: the opcode and the parameters that parsed; none without an opcode.
    struct RawCommand {
        std::uint16_t opcode = 0;
        std::vector<std::uint32_t> params;
        friend bool operator==(const RawCommand&, const RawCommand&) = default;
    };
    static std::optional<RawCommand> parse(const QString& opcode, const QString& params);
    // The standard operation's name when it erases or resets something on the camera.
    static std::optional<QString> destructiveName(std::uint16_t opcode);
    // "HH:mm:ss text" per line in local time, oldest first, joined by line feeds; no error marks.
    static QString logText(const std::deque<CameraController::LogLine>& log);

    explicit DiagnosticsState(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    static QStringList captureMethods();
    int captureMethod() const;
    void setCaptureMethod(int index);
    QString infoLine() const;
    bool sessionOpen() const { return m_camera && m_camera->sessionOpen(); }
    bool canProbe() const { return sessionOpen() && m_camera->isPanasonic(); }
    QString pendingOperation() const;

    // Sends the typed operation; false when the opcode does not parse or the operation waits
    // for confirmSend (then pendingOperation names it).
    Q_INVOKABLE bool send(const QString& opcode, const QString& params);
    Q_INVOKABLE void confirmSend();
    Q_INVOKABLE void cancelSend();
    Q_INVOKABLE void readDeviceInfo();
    Q_INVOKABLE void probe();
    Q_INVOKABLE void clearLog();
    Q_INVOKABLE void copyLog();
    // Where copyLog puts its text; the system clipboard unless replaced.
    void setClipboard(std::function<void(const QString&)> clipboard) { m_clipboard = std::move(clipboard); }

Q_SIGNALS:
    void cameraChanged();
    void changed();
    void pendingChanged();

private:
    void setPending(std::optional<RawCommand> command);

    CameraFollow m_camera;
    std::optional<RawCommand> m_pending;
    std::function<void(const QString&)> m_clipboard;
};

}  // namespace velmora::ui
