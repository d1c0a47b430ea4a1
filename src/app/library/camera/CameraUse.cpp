// Where the camera's shots go: the receiving project, or the test-shot folder before a session
// exists; each shot is handed to the library.
#include "library/CameraUse.h"

#include "library/BrowsingState.h"
#include "library/FileMove.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "service/Usage.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"
#include "util/Paths.h"

#include <QPointer>

#include <optional>

namespace velmora {

// m_loop is bound from m_parts, not from the moved-from parameter, so m_parts must stay declared
// before m_loop.
CameraUse::CameraUse(Parts parts, HandOvers handOvers, std::filesystem::path trialFolder)
    : m_parts(std::move(parts)), m_loop(m_parts.loop), m_handOvers(handOvers), m_trial(std::move(trialFolder)) {}

CameraUse::~CameraUse() = default;

void CameraUse::setActiveSession(std::optional<Uuid> id) {
    m_parts.catalog.setActiveSessionID(id);
    Q_EMIT activeSessionSet();
}

void CameraUse::later(std::chrono::milliseconds delay, std::function<void()> work) {
    // The guard lets `work` capture the bare `this`: once this object has gone, the timer still
    // fires but does nothing.
    m_loop.after(delay, [self = QPointer<CameraUse>(this), work = std::move(work)] {
        if (self) work();
    });
}

void CameraUse::setCamera(std::unique_ptr<CameraController> camera) {
    m_camera = std::move(camera);
    if (m_camera) {
        m_camera->onNewPhoto = [self = QPointer<CameraUse>(this)](const std::filesystem::path& file) {
            if (self) self->cameraFileArrived(file);
        };
        m_camera->onShotKept = [self = QPointer<CameraUse>(this)](const std::filesystem::path& file,
                                                                  const std::string& reason) {
            if (self)
                self->m_parts.navigation.setLastMessage(localized(
                    QT_TRANSLATE_NOOP("Velmora", "Không đặt được tên cho ảnh mới (%@); ảnh vẫn được giữ ở %@"),
                    {reason, file.string()}));
        };
        // File types and download folder are set before cameraChanged, so listeners meet a camera
        // that is already set up. A null camera only replaces the old one and is announced.
        m_camera->setImportTypes(m_parts.importer.importSettings().cameraFileTypes);
        routeCameraFiles();
    }
    Q_EMIT cameraChanged();
}

void CameraUse::applyCameraImportTypes(ImportFileTypes types) {
    // Without a camera nothing is lost, as setCamera reads the types from the import settings.
    if (m_camera) m_camera->setImportTypes(types);
}

bool CameraUse::cameraSessionOpen() const { return m_camera && m_camera->sessionOpen(); }

bool CameraUse::inReceivingSession() const {
    const auto& active = m_parts.catalog.activeSessionID();
    // An active id for which the catalog has no album counts as no session.
    if (!active || !m_parts.catalog.album(*active)) return false;
    if (m_showTether) return true;
    if (m_parts.navigation.screen() != Screen::Project) return false;
    const Album* browsed = m_parts.browsing.currentProject();
    return browsed && browsed->id == *active;
}

void CameraUse::openLiveView(std::function<void()> onCreate) {
    if (m_cameraRemote) return;
    m_trialOnCreate = std::move(onCreate);
    // The use is chosen before the remote opens, so the shots are already routed when it shows.
    beginCameraUse(inReceivingSession() ? RemoteUse::Control : RemoteUse::Trial);
    openCameraRemote();
}

void CameraUse::beginCameraUse(RemoteUse use) {
    // Ending the old series first gives the camera back its own auto-import choice. Otherwise,
    // with that choice off, a second series would save the forced `true` and restore that at its
    // end.
    if (m_remoteUse == RemoteUse::Trial) endCameraUse();
    m_remoteUse = use;
    if (use == RemoteUse::Trial) {
        if (m_camera) m_savedAutoImport = m_camera->autoImport();
        m_trial.begin();
        if (m_camera) m_camera->setAutoImport(true);  // every test shot comes down at once
    }
    Q_EMIT remoteUseChanged();
    routeCameraFiles();
}

void CameraUse::endCameraUse() {
    // The saved choice is taken out, so it is restored once at most, and it is dropped when the
    // camera has gone.
    if (const auto saved = std::exchange(m_savedAutoImport, std::nullopt); saved && m_camera)
        m_camera->setAutoImport(*saved);
    // Kept shots stay for adoptTrialShots. The check reads m_remoteUse, so it must come before the
    // reset to Control, which in turn must precede routeCameraFiles.
    if (m_remoteUse == RemoteUse::Trial && !m_trial.kept()) m_trial.discard();
    m_remoteUse = RemoteUse::Control;
    Q_EMIT remoteUseChanged();
    routeCameraFiles();
}

void CameraUse::routeCameraFiles() {
    if (!m_camera) return;
    // Test shots win over an active project, so a series started while one is active stays out of
    // its folder.
    if (m_remoteUse == RemoteUse::Trial) {
        m_camera->setDownloadDirectory(m_trial.folder());
        return;
    }
    const Album* active = m_parts.browsing.activeSession();
    const std::string* folder = active ? active->kind.sessionPath() : nullptr;
    // Reached without an active session, and also when the active one has no session path.
    if (!folder) {
        m_camera->setDownloadDirectory(paths::temporary());
        return;
    }
    const auto goc = std::filesystem::path(*folder) / "Goc";
    std::error_code ignored;  // the camera's own save reports a folder it cannot write to
    std::filesystem::create_directories(goc, ignored);
    m_camera->setDownloadDirectory(goc);
}

void CameraUse::cameraFileArrived(const std::filesystem::path& file) {
    // Both conditions matter: during a series, a file that landed in another folder still goes to
    // the library. The two paths are put in comparable form first, so that spelling does not
    // decide.
    if (m_remoteUse == RemoteUse::Trial && comparablePath(file.parent_path()) == comparablePath(m_trial.folder())) {
        m_trial.append(file);
        return;
    }
    Usage::shared().add("tether.shot", 1);
    addFromCamera(file);
}

void CameraUse::createSessionFromTrial() {
    // Marked before the remote closes, because endCameraUse discards a series that is not kept. A
    // series without shots is not marked.
    m_trial.setKept(!m_trial.shots().empty());
    // Taken out of the member, so the action runs for this series only.
    auto action = std::exchange(m_trialOnCreate, nullptr);
    m_reopenPanelAfterRemote = false;
    setShowTether(false);
    closeCameraRemote();
    later(m_handOvers.trial, [this, action = std::move(action)] {
        if (action) action();
        else openSessionWizard(1);
    });
}

void CameraUse::keepTrialShots() {
    if (!usingTrialShots() || m_trial.shots().empty()) return;
    // The mark must come before endCameraUse, or the shots would be discarded there instead of
    // reaching adoptTrialShots.
    m_trial.setKept(true);
    endCameraUse();
    adoptTrialShots();
}

void CameraUse::adoptTrialShots() {
    // Goes straight to addFromCamera, past cameraFileArrived, so adopted test shots are not
    // counted as tether.shot.
    for (const auto& shot : m_trial.take()) addFromCamera(shot);
}

void CameraUse::addFromCamera(const std::filesystem::path& file) { Q_EMIT shotArrived(file); }

}  // namespace velmora
