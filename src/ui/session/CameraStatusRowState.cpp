/*
 * Derives the texts and tone of a status row from the hub each time they are read. Nothing is
 * cached: a followed hub signal is passed on as changed(), and QML then asks the getters again.
 * They share hasDevice() and sessionOpen(), which are false without a hub, so a branch behind
 * either may use the pointer directly.
 */
#include "session/CameraStatusRowState.h"

#include "kit/QtText.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {}  // namespace

CameraStatusRowState::CameraStatusRowState(QObject* parent) : QObject(parent) {}

void CameraStatusRowState::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    // A getter that reads a further fact of the hub needs the matching signal in this list to stay
    // current.
    m_camera.follow(
        {&CameraController::camerasChanged, &CameraController::cameraChanged, &CameraController::sessionOpenChanged,
         &CameraController::readyChanged, &CameraController::shotsThisSessionChanged,
         &CameraController::authorizationChanged, &CameraController::deviceInfoChanged},
        this, &CameraStatusRowState::changed);
    Q_EMIT cameraChanged();
    // The other properties notify through this signal, so a switch of camera must send both.
    Q_EMIT changed();
}

CameraStatusRowState::Tone CameraStatusRowState::tone() const {
    // The order matters: ready() is asked only once a device and an open session are certain.
    if (!hasDevice()) return Tone::Gray;
    if (!sessionOpen()) return Tone::Orange;
    return m_camera->ready() ? Tone::Success : Tone::Warning;
}

QString CameraStatusRowState::icon() const {
    return hasDevice() ? QStringLiteral("camera.fill") : QStringLiteral("cable.connector.slash");
}

QString CameraStatusRowState::name() const {
    // A missing name and an empty one both fall through to the generic word for a camera.
    if (hasDevice())
        if (const auto& named = m_camera->camera()->info().name; named && !named->empty())
            return QString::fromStdString(*named);
    return say(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh"));
}

QString CameraStatusRowState::title() const {
    if (!sessionOpen()) {
        if (!hasDevice()) return say(QT_TRANSLATE_NOOP("Velmora", "Chưa cắm máy ảnh"));
        return say(QT_TRANSLATE_NOOP("Velmora", "%1 · chưa kết nối")).arg(name());
    }
    if (m_camera->ready()) return say(QT_TRANSLATE_NOOP("Velmora", "Đã kết nối %1")).arg(name());
    return say(QT_TRANSLATE_NOOP("Velmora", "%1 · đang chuẩn bị")).arg(name());
}

QString CameraStatusRowState::subtitle() const {
    if (sessionOpen()) return say(QT_TRANSLATE_NOOP("Velmora", "%1 đã chụp")).arg(m_camera->shotsThisSession());
    if (hasDevice()) return say(QT_TRANSLATE_NOOP("Velmora", "Bấm Kết nối để bắt đầu nhận ảnh."));
    return say(QT_TRANSLATE_NOOP("Velmora", "Cắm máy ảnh bằng cáp USB"));
}

bool CameraStatusRowState::offersConnect() const {
    // A found camera is enough even if none is chosen yet. In contrast to the button, the title
    // speaks only of the chosen one.
    return m_camera && !m_camera->sessionOpen() && (m_camera->camera() || !m_camera->cameras().empty());
}

QString CameraStatusRowState::warning() const {
    // The permission test comes before hasDevice(), so the udev advice appears even when no camera
    // is chosen.
    if (!m_camera) return {};
    // Linux has no camera permission of its own: "denied" is the USB device the user may not open.
    if (m_camera->authorization() == Authorization::Denied)
        return say(QT_TRANSLATE_NOOP("Velmora",
                                     "Chưa được phép mở máy ảnh qua USB: cài quy tắc udev của Velmora (xem "
                                     "README), rồi rút và cắm lại máy ảnh."));
    // Reached only when access is not denied, so the permission advice outranks the connection
    // hint.
    if (hasDevice())
        if (const auto hint = m_camera->connectionHint()) return QString::fromStdString(*hint);
    return {};
}

void CameraStatusRowState::connectCamera() {
    if (m_camera) m_camera->connect();
}

}  // namespace velmora::ui
