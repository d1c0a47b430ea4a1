/*
 * Turns the signals of the camera controller into a banner that goes up on a new connection and
 * hides itself after a while. Both signals end in connectionMayHaveChanged(), which compares
 * connected() with the last known answer and acts only on a real change. The hide is timed by the
 * Qt timer, or by the loop when one is set.
 */
#include "camera/CameraBannerState.h"

#include "library/CameraUse.h"
#include "library/Library.h"
#include "tethering/CameraController.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora::ui {

using namespace std::chrono_literals;

CameraBannerState::CameraBannerState(QObject* parent) : LibraryView(parent) {
    m_hide.setSingleShot(true);
    m_hide.setInterval(10s);
    connect(&m_hide, &QTimer::timeout, this, [this] { setShown(false); });
}

void CameraBannerState::setLibrary(Library* library) {
    if (library == m_library) return;
    for (const auto& connection : m_connections) disconnect(connection);
    m_connections.clear();
    m_library = library;
    m_connected = connected();  // a camera connected before the banner existed brings none
    if (library) {
        m_connections.push_back(connect(library->cameraUse(), &CameraUse::cameraRemoteChanged, this,
                                        &CameraBannerState::remoteOpenChanged));
        if (CameraController* hub = library->cameraUse()->camera())
            for (const auto signal : {&CameraController::sessionOpenChanged, &CameraController::wifiChanged})
                m_connections.push_back(connect(hub, signal, this, &CameraBannerState::connectionMayHaveChanged));
    }
    Q_EMIT libraryChanged();
    // The new library's remote may be open or closed, so the view has to read it again.
    Q_EMIT remoteOpenChanged();
}

bool CameraBannerState::connected() const {
    CameraController* hub = m_library ? m_library->cameraUse()->camera() : nullptr;
    return hub && (hub->sessionOpen() || hub->wifi().isConnected());
}

QString CameraBannerState::cameraName() const {
    CameraController* hub = m_library ? m_library->cameraUse()->camera() : nullptr;
    if (hub)
        if (const auto name = hub->deviceName(); name && !name->empty()) return QString::fromStdString(*name);
    return QCoreApplication::translate("Velmora", "Máy ảnh");
}

void CameraBannerState::setHideAfter(int ms) {
    if (ms == m_hide.interval()) return;
    // A hide already queued on a loop keeps the delay it was queued with.
    m_hide.setInterval(ms);
    Q_EMIT hideAfterChanged();
}

void CameraBannerState::connectionMayHaveChanged() {
    const bool now = connected();
    if (now == m_connected) return;  // e.g. Wi-Fi to cable without a gap
    m_connected = now;
    m_hide.stop();
    // Voids hides still queued on the loop, which are not cancelled. Connect, disconnect, connect
    // gives 1, 2, 3: the first hide comes due with 1, finds 3 and leaves the banner up.
    const int generation = ++m_hideGeneration;
    setShown(now);
    if (!now) return;
    if (!m_loop) {
        m_hide.start();
        return;
    }
    // The loop may outlive this state, so the callback checks the pointer before it touches a
    // member.
    m_loop->after(std::chrono::milliseconds(m_hide.interval()), [self = QPointer(this), generation] {
        if (self && self->m_hideGeneration == generation) self->setShown(false);
    });
}

void CameraBannerState::setShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

void CameraBannerState::dismiss() { setShown(false); }

void CameraBannerState::openLiveView() {
    setShown(false);
    if (m_library) m_library->cameraUse()->openLiveView({});
}

bool CameraBannerState::remoteOpen() const { return m_library && m_library->cameraUse()->cameraRemote(); }

}  // namespace velmora::ui
