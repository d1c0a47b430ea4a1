// How the rest of the app asks for the shooting-session wizard, how the wizard starts a session,
// and the session panel's texts.
#include "delivery/GoogleDrive.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveShare.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QDateTime>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace velmora {
namespace {

// Spaces and tabs only: a name never holds a newline worth keeping, but one is not trimmed either.
std::string trimmedSpacesAndTabs(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The connection step is skipped when the camera is already reachable.
void CameraUse::openSessionWizard(int step, std::string name) {
    const bool reachable = m_camera && (m_camera->sessionOpen() || m_camera->wifi().isConnected());
    m_wizardName = trimmedSpacesAndTabs(name);
    setWizardStepRequest(step == 0 && reachable ? 1 : step);
    setSessionWizard(true);
}

void CameraUse::setSessionWizard(bool open) {
    m_sessionWizard = open;
    Q_EMIT sessionWizardChanged();
}

void CameraUse::setWizardStepRequest(std::optional<int> step) {
    m_wizardStepRequest = step;
    Q_EMIT wizardStepRequestChanged();
}

void CameraUse::setSessionReady(std::optional<Uuid> project) {
    m_sessionReady = project;
    Q_EMIT sessionReadyChanged();
}

std::string CameraUse::timestampName() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy HH'h'mm")).toStdString();
}

QCoro::Task<> CameraUse::startPhoneSession(std::string named, std::optional<LiveAlbumOptions> cloud) {
    std::string name = trimmedSpacesAndTabs(named);
    if (name.empty()) name = localized(QT_TRANSLATE_NOOP("Velmora", "Phiên chụp")) + " " + timestampName();
    m_parts.projects.newSession(name);
    if (!m_parts.catalog.activeSessionID()) co_return;
    const Uuid project = *m_parts.catalog.activeSessionID();
    adoptTrialShots();
    if (UserDefaults::shared().boolean("autoUploadNewSessions") && m_parts.uploads.googleDrive() &&
        m_parts.uploads.googleDrive()->tokens())
        m_parts.exports.setGoogleDriveAuto(true, project);
    QPointer<CameraUse> self(this);
    // Without a token the session simply starts without an album, and says nothing.
    if (cloud && m_parts.uploads.liveShare().token()) {
        const LiveAlbumRequest request = cloud->request();
        auto creation = m_parts.uploads.createLive(project, request);
        co_await creation;
    }
    if (!self) co_return;
    m_parts.navigation.openProject(project);
    if (const Album* started = m_parts.catalog.album(project); started && started->live) setSessionReady(project);
}

void CameraUse::startPhoneSessionAfterHandOver(std::string named, std::optional<LiveAlbumOptions> cloud) {
    later(m_handOvers.wizard, [this, named = std::move(named), cloud = std::move(cloud)] {
        [[maybe_unused]] auto task = startPhoneSession(named, cloud);
    });
}

std::string CameraUse::title(SessionTab tab) {
    switch (tab) {
    case SessionTab::Camera: return localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh"));
    case SessionTab::Session: return localized(QT_TRANSLATE_NOOP("Velmora", "Phiên"));
    case SessionTab::Deliver: return localized(QT_TRANSLATE_NOOP("Velmora", "Giao khách"));
    }
    return {};
}

}  // namespace velmora
