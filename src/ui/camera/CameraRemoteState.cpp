/*
 * Carries the screen's actions to the camera use and its camera controller, and reports back
 * through signals. appear() and disappear() bracket what runs only on screen: the settings watch,
 * the monitor and live view. On a separate path, catalog and browsing changes emit
 * lastShotChanged, on which followLastShot() finds the photo, asks for its thumbnail and announces
 * the picture. Open strips and viewers are members, while the layout choices are read from
 * Library::defaults() each time. The camera is looked up anew for each action, since it may be
 * absent.
 */
#include "camera/CameraRemoteState.h"

#include "camera/RemoteOrientation.h"
#include "library/Library.h"
#include "util/Localized.h"

namespace velmora::ui {

CameraRemoteState::CameraRemoteState(QObject* parent) : CameraUseView(parent) {
    // The state listens to its own signal, so a setter or a followed part only has to emit
    // lastShotChanged to bring m_lastShot up to date.
    connect(this, &CameraRemoteState::lastShotChanged, this, &CameraRemoteState::followLastShot);
}

// Does nothing when the screen already said it was going; otherwise the members it needs are still
// alive here.
CameraRemoteState::~CameraRemoteState() { disappear(); }

void CameraRemoteState::setCameraUse(CameraUse* cameraUse) {
    if (cameraUse == m_cameraUse) return;
    // One list holds the connections to the old camera use, its test shots and its camera, so that
    // none of them can call in after the switch.
    for (const auto& connection : m_cameraUseConnections) disconnect(connection);
    m_cameraUseConnections.clear();
    m_cameraUse = cameraUse;
    if (cameraUse) {
        m_cameraUseConnections.push_back(
            connect(cameraUse, &CameraUse::remoteUseChanged, this, &CameraRemoteState::useChanged));
        m_cameraUseConnections.push_back(
            connect(&cameraUse->trial(), &TrialShots::shotsChanged, this, &CameraRemoteState::useChanged));
        if (CameraController* hub = cameraUse->camera()) {
            // A camera that offers live view only now (plugged in, or its remote connected).
            for (const auto signal : {&CameraController::wifiChanged, &CameraController::sessionOpenChanged,
                                      &CameraController::cameraChanged, &CameraController::deviceInfoChanged})
                m_cameraUseConnections.push_back(connect(hub, signal, this, [this] {
                    // While the screen is away a camera change must not start live view; appear()
                    // makes its own attempt.
                    if (m_shown) startLiveViewIfOff();
                }));
        }
    }
    Q_EMIT cameraUseChanged();
    Q_EMIT useChanged();
}

void CameraRemoteState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // The newest shot is the last of the project's photos: an arrival joins the project after it
    // joins the catalog.
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                     this, &CameraRemoteState::lastShotChanged);
    Q_EMIT partsChanged();
    Q_EMIT lastShotChanged();
}

void CameraRemoteState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    Q_EMIT partsChanged();
    // lastShotId() needs both the browsing and the catalog, so each setter emits this and the two
    // may be handed in in either order.
    Q_EMIT lastShotChanged();
}

// A rendering handed in after the newest shot was found still makes its thumbnail.
void CameraRemoteState::setRendering(Rendering* rendering) {
    if (!m_rendering.hold(rendering)) return;
    requestLastShotThumbnail();
    Q_EMIT partsChanged();
}

void CameraRemoteState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

QString CameraRemoteState::lastShotId() const {
    if (!m_catalog || !m_browsing) return {};
    const Album* session = m_browsing->activeSession();
    if (!session || session->photoIDs.empty()) return {};
    const Uuid& last = session->photoIDs.back();
    // The session may list a photo the catalog does not find; that counts as no newest shot, and
    // the one before it is not tried.
    return m_catalog->photo(last) ? QString::fromStdString(last.string()) : QString();
}

void CameraRemoteState::followLastShot() {
    PhotoRef shot = photo(lastShotId());
    // Catalog and album signals also come for changes that leave the newest shot as it was;
    // stopping here avoids asking for the same thumbnail again.
    if (shot == m_lastShot) return;
    // Otherwise later changes of the former shot would still be announced as changes of the newest
    // shot's picture.
    disconnect(m_lastShotChanges);
    m_lastShot = std::move(shot);
    if (m_lastShot)
        m_lastShotChanges =
            connect(m_lastShot.get(), &PhotoItem::changed, this, &CameraRemoteState::lastShotPictureChanged);
    requestLastShotThumbnail();
    Q_EMIT lastShotPictureChanged();
}

void CameraRemoteState::requestLastShotThumbnail() {
    if (m_lastShot && m_rendering) m_rendering->requestThumbnail(m_lastShot);
}

PictureRef CameraRemoteState::lastShotPicture() const {
    return m_lastShot ? PictureRef(m_lastShot->thumbnail()) : PictureRef();
}

void CameraRemoteState::setPicked(const QString& id) {
    if (id == m_picked) return;
    m_picked = id;
    Q_EMIT pickedChanged();
}

void CameraRemoteState::setShowTools(bool show) {
    if (show == m_showTools) return;
    m_showTools = show;
    Q_EMIT showToolsChanged();
}

void CameraRemoteState::setAskLeave(bool ask) {
    if (ask == m_askLeave) return;
    m_askLeave = ask;
    Q_EMIT askLeaveChanged();
}

void CameraRemoteState::setTrialViewing(const QString& file) {
    if (file == m_trialViewing) return;
    // Opening a viewer closes the value strip; closing one, with an empty name, leaves the strip
    // alone.
    if (!file.isEmpty()) setPicked({});
    m_trialViewing = file;
    Q_EMIT viewingChanged();
}

void CameraRemoteState::setViewing(const QString& photoId) {
    if (photoId == m_viewing) return;
    if (!photoId.isEmpty()) setPicked({});
    m_viewing = photoId;
    Q_EMIT viewingChanged();
}

bool CameraRemoteState::fullView() const { return Library::defaults().boolean(kFullViewKey, false); }

void CameraRemoteState::setFullView(bool on) {
    setPicked({});
    if (on == fullView()) return;
    Library::defaults().setBoolean(kFullViewKey, on);
    Q_EMIT layoutChanged();
}

bool CameraRemoteState::bands() const { return Library::defaults().boolean(kBandsKey, false); }

void CameraRemoteState::setBands(bool on) {
    if (on == bands()) return;
    Library::defaults().setBoolean(kBandsKey, on);
    Q_EMIT layoutChanged();
}

QString CameraRemoteState::orientation() const {
    const std::string stored = Library::defaults().string(RemoteOrientation::kKey).value_or("");
    const auto kind = RemoteOrientation::fromRawValue(stored).value_or(RemoteOrientation::Kind::Landscape);
    return QString::fromLatin1(RemoteOrientation::rawValue(kind).data());
}

void CameraRemoteState::setChoosingOrientation(bool choosing) {
    if (choosing == m_choosingOrientation) return;
    m_choosingOrientation = choosing;
    Q_EMIT choosingOrientationChanged();
}

void CameraRemoteState::chooseOrientation(const QString& raw) {
    const auto kind = RemoteOrientation::fromRawValue(raw.toStdString());
    if (!kind) return;
    // Compared with the orientation in effect, so choosing the present one stores nothing and
    // emits no layout change, yet still closes the strip.
    if (raw != orientation()) {
        Library::defaults().setString(RemoteOrientation::kKey, raw.toStdString());
        Q_EMIT layoutChanged();
    }
    setChoosingOrientation(false);
}

void CameraRemoteState::appear() {
    // Without a camera use the screen does not count as shown, so a later appear() can still do
    // the work.
    if (m_shown || !m_cameraUse) return;
    m_shown = true;
    startLiveViewIfOff();
    if (CameraController* hub = camera()) {
        hub->wifi().watchSettings(true);
        m_monitor.start(&hub->liveView(), m_cameraUse->remoteUse());
    }
}

void CameraRemoteState::disappear() {
    if (!m_shown) return;
    m_shown = false;
    m_toast.clear();
    CameraController* hub = camera();
    // The toast is cleared before this, so it goes even when there is no camera left to stop.
    if (!hub) return;
    hub->wifi().watchSettings(false);
    m_monitor.stop();
    if (m_startedLiveView) hub->stopLiveView();
}

void CameraRemoteState::startLiveViewIfOff() {
    CameraController* hub = camera();
    // A camera that does not support live view yet is not given up on: its later signals,
    // connected in setCameraUse(), lead back here while the screen is shown.
    if (!hub || hub->liveView().on() || !hub->supportsLiveView()) return;
    hub->startLiveView();
    // Live view can be started again later, for instance after a reconnect; the flag is already
    // set then and is announced only once.
    if (m_startedLiveView) return;
    m_startedLiveView = true;
    Q_EMIT startedLiveViewChanged();
}

void CameraRemoteState::pick(const QString& id) { setPicked(id == m_picked ? QString() : id); }

void CameraRemoteState::requestClose() {
    // With three test shots the question goes up and the screen stays; with none, or outside
    // test-shot use, it closes directly.
    if (trial() && trialCount() > 0) {
        setAskLeave(true);
        return;
    }
    close();
}

void CameraRemoteState::close() {
    if (m_cameraUse) m_cameraUse->closeCameraRemote();
}

void CameraRemoteState::createSession() {
    setAskLeave(false);
    if (m_cameraUse) m_cameraUse->createSessionFromTrial();
}

void CameraRemoteState::discardTrial() {
    setAskLeave(false);
    if (!m_cameraUse) return;
    m_cameraUse->trial().discard();
    m_cameraUse->closeCameraRemote();
}

// Without a camera the press is told on the status line, not only in the camera log.
void CameraRemoteState::capture() {
    CameraController* hub = camera();
    // A camera that cannot capture at the moment is handled like no camera: the status line gets
    // the message.
    if (hub && hub->canCapture()) return hub->capture();
    if (m_navigation) m_navigation->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối máy ảnh.")));
}

void CameraRemoteState::autofocus() {
    if (CameraController* hub = camera(); hub && hub->supportsAutofocus()) hub->autofocus();
}

void CameraRemoteState::toggleRecording() {
    CameraController* hub = camera();
    if (!hub) return;
    // The camera may answer after the screen has gone.
    hub->toggleRecording([toast = QPointer(&m_toast)](std::optional<std::string> problem) {
        if (toast && problem) toast->show(QString::fromStdString(*problem));
    });
}

PhotoRef CameraRemoteState::photo(const QString& id) const {
    // Text that is not a valid id gives null, as does a missing catalog, so callers test the
    // result before using it.
    const auto uuid = Uuid::parse(id.toStdString());
    return m_catalog && uuid ? m_catalog->photo(*uuid) : nullptr;
}

void CameraRemoteState::resetTools() {
    // Defaults depend on the use of the remote; without a camera use those for Control apply.
    m_monitor.setTools(MonitorTools::defaults(m_cameraUse ? m_cameraUse->remoteUse() : CameraUse::RemoteUse::Control));
}

void CameraRemoteState::showInLibrary(const QString& photoId) {
    setViewing({});
    if (const PhotoRef item = photo(photoId); item && m_cameraUse) m_cameraUse->showFromCameraRemote(item, false);
}

void CameraRemoteState::edit(const QString& photoId) {
    // The viewer closes even when the photo is no longer found. Only the flag passed on differs
    // from showInLibrary().
    setViewing({});
    if (const PhotoRef item = photo(photoId); item && m_cameraUse) m_cameraUse->showFromCameraRemote(item, true);
}

CameraController* CameraRemoteState::camera() const { return m_cameraUse ? m_cameraUse->camera() : nullptr; }

bool CameraRemoteState::trial() const { return m_cameraUse && m_cameraUse->remoteUse() == CameraUse::RemoteUse::Trial; }

int CameraRemoteState::trialCount() const { return m_cameraUse ? m_cameraUse->trial().count() : 0; }

}  // namespace velmora::ui
