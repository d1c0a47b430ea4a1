/*
 * Gathers what the session pill shows from the camera, the panel project's live album, the upload
 * queue and the client's hearts. The getters hold no copies and compute their answer on each call,
 * so a redraw needs only the changed signal. Signals of the held parts go through refresh, which
 * also rebuilds the connections to the objects reached through those parts; signals of these inner
 * objects emit changed directly.
 */
#include "workspace/SessionPillState.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"

namespace velmora::ui {

SessionPillState::SessionPillState(QObject* parent) : QObject(parent), m_selection(&ClientSelection::shared()) {}

void SessionPillState::setSelection(ClientSelection* selection) {
    // Null is allowed: watchCamera then skips the connection and heartText is empty.
    m_selection = selection;
    watchCamera();
    Q_EMIT changed();
}

void SessionPillState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged}, this,
                     &SessionPillState::refresh);
    partMoved();
}

void SessionPillState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &SessionPillState::refresh);
    partMoved();
}

void SessionPillState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::showTetherChanged, &CameraUse::cameraChanged}, this, &SessionPillState::refresh);
    partMoved();
}

void SessionPillState::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    partMoved();
}

// The queue's own signal is connected in watchCamera, which partMoved reaches through refresh.
void SessionPillState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    partMoved();
}

void SessionPillState::partMoved() {
    Q_EMIT partsChanged();
    refresh();
}

void SessionPillState::refresh() {
    // The camera can be replaced while the camera use stays the same, so the connections are
    // renewed before QML reads the new state.
    watchCamera();
    Q_EMIT changed();
}

// The hub, the upload queue and the client picks redraw the pill as they change.
void SessionPillState::watchCamera() {
    // Old connections go first; otherwise each refresh would add another set, and one camera
    // signal would emit changed several times.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    // Emits changed without calling the refresh method, so these signals do not tear down and
    // rebuild the connections they arrive on.
    const auto refresh = [this] { Q_EMIT changed(); };
    if (CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr) {
        m_connections.push_back(connect(camera, &CameraController::sessionOpenChanged, this, refresh));
        m_connections.push_back(connect(camera, &CameraController::cameraChanged, this, refresh));
    }
    if (m_uploads) m_connections.push_back(connect(&m_uploads->liveShare(), &LiveShare::queueChanged, this, refresh));
    if (m_selection) m_connections.push_back(connect(m_selection, &ClientSelection::detailsChanged, this, refresh));
}

bool SessionPillState::panelShown() const { return m_cameraUse && m_cameraUse->showTether(); }

// Goes by the browsed project, while live() takes the panel's project; the two need not be the
// same album.
bool SessionPillState::placed() const {
    const Album* browsed = m_browsing ? m_browsing->currentProject() : nullptr;
    return browsed && browsed->kind.isSession();
}

bool SessionPillState::cameraOpen() const {
    const CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr;
    return camera && camera->sessionOpen();
}

// The pointer leads into the album's own optional value. Callers use it at once and do not store
// it, since it must not outlive that album.
const LiveGallery* SessionPillState::live() const {
    const Album* project = m_projects ? m_projects->panelSession() : nullptr;
    return project && project->live ? &*project->live : nullptr;
}

bool SessionPillState::hasLive() const { return live() != nullptr; }

// True only for an album that exists and is switched on; hasLive is also true for one that is off.
bool SessionPillState::liveOn() const { return live() && live()->on; }

QString SessionPillState::pendingText() const {
    const LiveGallery* album = live();
    // Counts as 0 without a live album or uploads, so the text is then empty; 3 waiting photos
    // give "↑3".
    const int waiting = album && m_uploads ? m_uploads->liveShare().pending(album->id) : 0;
    if (waiting < 1) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "↑%lld"), {std::to_string(waiting)}));
}

QString SessionPillState::heartText() const {
    const LiveGallery* album = live();
    if (!album || !m_selection) return {};
    const auto& details = m_selection->details();
    const auto found = details.find(album->id);
    // An album without fetched details and one with no hearts look the same: no text.
    if (found == details.end() || found->second.hearted.empty()) return {};
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "♥ %lld"), {std::to_string(found->second.hearted.size())}));
}

QString SessionPillState::toolTip() const {
    std::string camera;
    if (cameraOpen()) {
        // cameraOpen() has just shown that both the camera use and its camera are there, so
        // neither is tested again.
        const std::optional<std::string> name = m_cameraUse->camera()->deviceName();
        // A missing or empty device name is replaced by the general word for a camera.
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
    if (!m_cameraUse) return;
    if (m_cameraUse->showTether()) {
        m_cameraUse->setShowTether(false);
        return;
    }
    // No tab is named here, unlike the pick card, which asks for the delivery tab.
    m_cameraUse->openSessionPanel(std::nullopt, std::nullopt);
}

}  // namespace velmora::ui
