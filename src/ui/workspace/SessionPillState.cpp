#include "workspace/SessionPillState.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"

namespace velmora::ui {

SessionPillState::SessionPillState(QObject* parent) : LibraryView(parent), m_selection(&ClientSelection::shared()) {}

void SessionPillState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watchCamera();
    Q_EMIT changed();
}

void SessionPillState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                      .browsing = {&BrowsingState::sourceChanged},
                      .cameraUse = {&CameraUse::showTetherChanged, &CameraUse::cameraChanged}},
                     [this] {
                         watchCamera();
                         Q_EMIT changed();
                     }))
        return;
    watchCamera();
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

// The hub, the upload queue and the client picks redraw the pill as they change.
void SessionPillState::watchCamera() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    if (!m_library) return;
    const auto refresh = [this] { Q_EMIT changed(); };
    if (CameraController* camera = m_library->cameraUse()->camera()) {
        m_connections.push_back(connect(camera, &CameraController::sessionOpenChanged, this, refresh));
        m_connections.push_back(connect(camera, &CameraController::cameraChanged, this, refresh));
    }
    m_connections.push_back(connect(&m_library->uploads()->liveShare(), &LiveShare::queueChanged, this, refresh));
    if (m_selection) m_connections.push_back(connect(m_selection, &ClientSelection::detailsChanged, this, refresh));
}

bool SessionPillState::panelShown() const { return m_library && m_library->cameraUse()->showTether(); }

bool SessionPillState::placed() const {
    const Album* browsed = m_library ? m_library->browsing()->currentProject() : nullptr;
    return browsed && browsed->kind.isSession();
}

bool SessionPillState::cameraOpen() const {
    const CameraController* camera = m_library ? m_library->cameraUse()->camera() : nullptr;
    return camera && camera->sessionOpen();
}

const LiveGallery* SessionPillState::live() const {
    const Album* project = m_library ? m_library->projects()->panelSession() : nullptr;
    return project && project->live ? &*project->live : nullptr;
}

bool SessionPillState::hasLive() const { return live() != nullptr; }

bool SessionPillState::liveOn() const { return live() && live()->on; }

QString SessionPillState::pendingText() const {
    const LiveGallery* album = live();
    const int waiting = album ? m_library->uploads()->liveShare().pending(album->id) : 0;
    if (waiting < 1) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "↑%lld"), {std::to_string(waiting)}));
}

QString SessionPillState::heartText() const {
    const LiveGallery* album = live();
    if (!album || !m_selection) return {};
    const auto& details = m_selection->details();
    const auto found = details.find(album->id);
    if (found == details.end() || found->second.hearted.empty()) return {};
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "♥ %lld"), {std::to_string(found->second.hearted.size())}));
}

QString SessionPillState::toolTip() const {
    std::string camera;
    if (cameraOpen()) {
        const std::optional<std::string> name = m_library->cameraUse()->camera()->deviceName();
        camera = localized(QT_TRANSLATE_NOOP("Velmora", "Đã nối %@"),
                           {name && !name->empty() ? *name : localized(QT_TRANSLATE_NOOP("Velmora", "máy ảnh"))});
    } else {
        camera = localized(QT_TRANSLATE_NOOP("Velmora", "Chưa cắm máy ảnh"));
    }
    return QString::fromStdString(
        camera + " · " +
        localized(QT_TRANSLATE_NOOP("Velmora", "Bảng phiên chụp: máy ảnh, cài đặt phiên, giao khách (%@)"),
                  {"Ctrl+Shift+T"}));
}

void SessionPillState::toggle() {
    if (!m_library) return;
    if (m_library->cameraUse()->showTether()) {
        m_library->cameraUse()->setShowTether(false);
        return;
    }
    m_library->cameraUse()->openSessionPanel(std::nullopt, std::nullopt);
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_SessionPillState.cpp"
